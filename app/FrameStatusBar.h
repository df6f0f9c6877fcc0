#pragma once
#include <QStatusBar>

struct FileListTotals;
class QAction;
class QLabel;
class QToolButton;

// The main window's status bar: prompts and the spinner on the left, the totals pane on
// the right.
class CFrameStatusBar : public QStatusBar {
    Q_OBJECT
public:
    CFrameStatusBar(bool showTotals, QWidget* parent);

    void SetTotals(const FileListTotals& totals);
    QString TotalsText() const;
    // The spinner, which turns while a count runs.
    void ShowProcessing(const QString& text);
    void ClearProcessing();
    // While a count runs: how far it has come, and the button that stops it.
    void ShowCountProgress(const QString& text, QAction* stop);
    void EndCountProgress(const QString& outcome);

private:
    QLabel* m_totals;
    QLabel* m_progress;
    QToolButton* m_stopButton;
    bool m_showTotals;
    QString m_processingText;  // the spinner's text while it shows
};

// "Totals: Words %s  Chars %s  Lines %s  Files %d" in the user's number format.
QString FormatTotals(const FileListTotals& totals);
