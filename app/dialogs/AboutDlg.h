#pragma once
#include <QDialog>

#include "app/EditionProfile.h"

class CHyperlinkStatic;
class QBoxLayout;
class QLabel;

// About box: the program's name, version and the lines the edition gives it, texts and
// links to the maker's (or the quote service's) addresses.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(const CEditionProfile& profile, QWidget* parent = nullptr);

private:
    void AddLine(QBoxLayout* lines, const AboutLine& line);
    QLabel* AddTitle(QBoxLayout* lines, const QString& title);
    QLabel* AddVersion(QBoxLayout* lines);
    QLabel* AddText(QBoxLayout* lines, const QString& text);
    CHyperlinkStatic* AddLink(QBoxLayout* lines, const QString& text, const QString& objectName, const QString& target);
};
