#pragma once
#include <QDialog>

#include "app/DialogRunner.h"

class QLineEdit;

// Asks for the number of a previous quote; OK keeps the window open until the number is of
// the form the service gives ("03227125-7046").
class CQuoteNumberDlg : public QDialog {
    Q_OBJECT
public:
    // The message about a wrong number is run through runDialog.
    explicit CQuoteNumberDlg(DialogRunner& runDialog, QWidget* parent = nullptr);
    QString Number() const;
    void SetNumber(const QString& number);

public slots:
    void accept() override;

private:
    DialogRunner& m_runDialog;
    QLineEdit* m_number;
};
