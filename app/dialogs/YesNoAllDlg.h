#pragma once
#include <QDialog>

class QDialogButtonBox;

// A question with four answers, asked for each folder that is added: Yes, Yes to All, No and
// No to All.
class CYesNoAllDlg : public QDialog {
    Q_OBJECT

public:
    // exec() returns one of these; Escape and the close box answer No.
    enum Answer { Yes = 1, No = 2, YesToAll = 1000, NoToAll = 1001 };

    CYesNoAllDlg(const QString& question, const QString& title, QWidget* parent = nullptr);

public slots:
    void reject() override;

private:
    void AddAnswerButton(QDialogButtonBox* buttons, const QString& caption, Answer answer);
};
