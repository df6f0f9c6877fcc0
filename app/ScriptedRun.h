#pragma once
#include <QObject>
#include <QString>
#include <functional>

#include "app/StartOptions.h"

class CLexitallyDoc;
class CMainFrame;
class QDialog;
class QWidget;

// Runs the hidden script options once the window is up: adds a folder without asking,
// takes the screenshots, quits. No dialog waits for a user meanwhile: folders are answered
// with Yes to All and messages go to standard error.
class CScriptedRun : public QObject {
    Q_OBJECT
public:
    CScriptedRun(const StartOptions& options, CMainFrame& frame, CLexitallyDoc& document);
    // Queues the run behind the start-up.
    void Start();

private:
    void Run();
    void AddFolder();
    void TakeScreenshots();
    void ListReferenceFiles();
    // Shows a dialog, saves its picture under the name of the shot taken, and closes it.
    int ShootDialog(QDialog& dialog);
    void Shoot(const QString& name, const std::function<void()>& openDialog);
    void ShootAnalysis();
    void Save(QWidget& widget, const QString& name) const;

    StartOptions m_options;
    CMainFrame& m_frame;
    CLexitallyDoc& m_document;
    QString m_shotName;
};
