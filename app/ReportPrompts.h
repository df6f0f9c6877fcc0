#pragma once
#include <QCoreApplication>
#include <QString>

#include "app/DialogRunner.h"
#include "reports/ReportPrompts.h"

class QWidget;

// The report's questions as dialogs: the contact chooser over the configured address book,
// and the Calculate costs dialog for a rate that is 0.
class CDesktopReportPrompts : public IReportPrompts {
    Q_DECLARE_TR_FUNCTIONS(CDesktopReportPrompts)

public:
    CDesktopReportPrompts(QWidget& window, DialogRunner& runDialog);

    std::optional<ContactProperties> ChooseCustomer() override;
    void AskForRate(RateUnit unit, const FileListTotals& totals) override;

private:
    // Damaged cards and unreadable files are skipped; the user is told which, and the report
    // goes on.
    void ShowAddressBookProblems(const class CAddressBook& book);

    QWidget& m_window;
    DialogRunner& m_runDialog;
};
