#pragma once
#include <QDialog>

#include "app/Edition.h"

class CHyperlinkStatic;
class QBoxLayout;
class QLabel;

// About box: the program's name, version and the maker's addresses. The quote-service edition
// has its own box, which names the agency's service first.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    CAboutDlg(Edition edition, QWidget* parent = nullptr);

private:
    void AddLexitallyLines(QBoxLayout* lines, Edition edition);
    void AddQuoteServiceLines(QBoxLayout* lines);
    QLabel* AddTitle(QBoxLayout* lines, const QString& title);
    QLabel* AddVersion(QBoxLayout* lines);
    QLabel* AddText(QBoxLayout* lines, const QString& text);
    CHyperlinkStatic* AddLink(QBoxLayout* lines, const QString& text, const char* objectName,
                              const QString& target = {});
};
