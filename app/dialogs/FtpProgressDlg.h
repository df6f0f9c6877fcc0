#pragma once
#include <QDialog>

#include "quote/FtpProgress.h"

class QLabel;
class QProgressBar;

// The small modal window of an FTP transfer: status line, progress bar and Cancel. The
// transfer's worker thread reaches it only through queued calls; Cancel (the button, Escape
// or the close box) asks the transfer to stop and the window stays until the worker ends it.
class CFtpProgressDlg : public QDialog, public IFtpProgress {
    Q_OBJECT
public:
    explicit CFtpProgressDlg(QWidget* parent = nullptr);

    // IFtpProgress
    void RunModal(CFtpTransfer& transfer) override;
    void SetStatus(const std::string& text) override;
    void SetProgress(int percent) override;
    void Finish() override;

    QString StatusText() const;
    int Progress() const;

signals:
    // While the window is shown, for tests and pictures that act on it.
    void Shown();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_status;
    QProgressBar* m_progress;
    CFtpTransfer* m_transfer = nullptr;
};
