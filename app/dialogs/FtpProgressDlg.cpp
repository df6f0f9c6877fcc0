/*
 * Progress window that an FTP transfer drives through IFtpProgress. RunModal attaches the transfer
 * and runs the modal loop. SetStatus, SetProgress and Finish only post lambdas as queued calls,
 * which run on the dialog's thread. Cancel sets the transfer's cancel flag without closing. The
 * window ends only when Finish's queued done(Rejected) runs.
 */
#include "app/dialogs/FtpProgressDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Strings.h"
#include "quote/FtpTransfer.h"

CFtpProgressDlg::CFtpProgressDlg(QWidget* parent)
    : QDialog(parent), m_status(new QLabel), m_progress(new QProgressBar) {
    setWindowTitle(QString::fromStdString(LoadString(IDS_QUOTE_APP_NAME)));
    setObjectName(QStringLiteral("ftpProgressDialog"));
    m_status->setObjectName(QStringLiteral("ftpStatus"));
    m_status->setMinimumWidth(360);
    m_progress->setObjectName(QStringLiteral("ftpProgress"));
    // The bar's range is 0 to 100, matching the percent that SetProgress passes.
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &CFtpProgressDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addWidget(buttons);
}

void CFtpProgressDlg::RunModal(CFtpTransfer& transfer) {
    // The transfer is attached only while exec runs. Outside that, reject has nothing to cancel.
    m_transfer = &transfer;
    m_progress->setValue(0);
    exec();
    m_transfer = nullptr;
}

void CFtpProgressDlg::SetStatus(const std::string& text) {
    QMetaObject::invokeMethod(
        this, [this, text = QString::fromStdString(text)] { m_status->setText(text); }, Qt::QueuedConnection);
}

void CFtpProgressDlg::SetProgress(int percent) {
    QMetaObject::invokeMethod(
        this, [this, percent] { m_progress->setValue(percent); }, Qt::QueuedConnection);
}

// Queued after every status of the worker, so the window closes after the last one; a
// Finish queued before exec() starts ends the window as soon as its loop runs.
void CFtpProgressDlg::Finish() {
    QMetaObject::invokeMethod(
        this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

void CFtpProgressDlg::reject() {
    // QDialog::reject is not called, so Cancel, Escape and the close box leave the window open.
    if (m_transfer) m_transfer->SetCancelled(true);
}

void CFtpProgressDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Emitted after the base class has shown the window.
    emit Shown();
}

QString CFtpProgressDlg::StatusText() const { return m_status->text(); }

int CFtpProgressDlg::Progress() const { return m_progress->value(); }
