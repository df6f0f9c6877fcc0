#include "app/ReportPrompts.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "app/dialogs/ContactChooserDlg.h"
#include "app/dialogs/CostsDlg.h"
#include "core/Strings.h"
#include "reports/AddressBook.h"
#include "reports/ContactPropertyTags.h"

namespace {

// A list of problems stays readable in a message box when it is cut here.
constexpr int kProblemsShown = 10;

int ZeroRateCaption(RateUnit unit) {
    switch (unit) {
        case RateUnit::Words:
            return IDS_WORD_RATE_ZERO;
        case RateUnit::Characters:
            return IDS_CHARACTER_RATE_ZERO;
        case RateUnit::Lines:
            break;
    }
    return IDS_LINE_RATE_ZERO;
}

}  // namespace

CDesktopReportPrompts::CDesktopReportPrompts(QWidget& window, DialogRunner& runDialog)
    : m_window(window), m_runDialog(runDialog) {}

std::optional<ContactProperties> CDesktopReportPrompts::ChooseCustomer() {
    CAddressBook book;
    book.Load(CAddressBook::ConfiguredPath());
    ShowAddressBookProblems(book);
    CContactChooserDlg chooser(book, &m_window);
    m_runDialog(chooser);
    if (!chooser.Chosen()) return std::nullopt;
    return ContactPropertiesByTag(book.Contact(*chooser.Chosen()));
}

void CDesktopReportPrompts::AskForRate(RateUnit unit, const FileListTotals& totals) {
    CCostsDlg dialog(totals.words, totals.characters, totals.standardLines,
                     QString::fromStdString(LoadString(ZeroRateCaption(unit))), &m_window);
    m_runDialog(dialog);
}

void CDesktopReportPrompts::ShowAddressBookProblems(const CAddressBook& book) {
    const auto& problems = book.Problems();
    if (problems.isEmpty()) return;
    QStringList lines;
    for (qsizetype i = 0; i < problems.size() && i < kProblemsShown; ++i) lines.append(problems[i].Text());
    if (problems.size() > kProblemsShown) {
        lines.append(tr("and %n more", nullptr, int(problems.size() - kProblemsShown)));
    }
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    tr("Some entries of the address book could not be read and are left out:") +
                        QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')),
                    QMessageBox::Ok, &m_window);
    m_runDialog(box);
}
