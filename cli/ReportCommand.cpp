#include "cli/ReportCommand.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "analysis/AnalysisCollection.h"
#include "cli/PathCounting.h"
#include "core/Exceptions.h"
#include "core/QtSettingsStore.h"
#include "office/automation/WordEngineApplication.h"
#include "reports/AddressBook.h"
#include "reports/ContactPropertyTags.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportTemplates.h"

namespace {

void PrintError(const QString& text) { std::fprintf(stderr, "lexitally: %s\n", text.toLocal8Bit().constData()); }

void PrintProblems(const CAddressBook& book) {
    for (const AddressBookProblem& problem : book.Problems()) PrintError(QStringLiteral("warning: ") + problem.Text());
}

// The customer the options name, decided before anything is counted. Nothing when none
// was asked for; an error when the one asked for cannot be found.
std::optional<ContactProperties> FindCustomer(const ReportRequest& request, QString& error) {
    CAddressBook book;
    if (!request.contactFile.empty()) {
        const QString file = QString::fromLocal8Bit(request.contactFile.c_str());
        if (!QFileInfo(file).isFile()) {
            error = QStringLiteral("cannot read the contact file '%1'").arg(file);
            return std::nullopt;
        }
        book.Load(file);
        PrintProblems(book);
        if (book.Count() == 0) {
            error = QStringLiteral("the contact file '%1' holds no contact").arg(file);
            return std::nullopt;
        }
        return ContactPropertiesByTag(book.Contact(0));
    }
    if (request.customer.empty()) return ContactProperties();
    book.Load(CAddressBook::ConfiguredPath());
    PrintProblems(book);
    const QList<int> found = book.Search(QString::fromLocal8Bit(request.customer.c_str()));
    if (found.size() == 1) return ContactPropertiesByTag(book.Contact(found.first()));
    QStringList names;
    for (int index : found) names.append(book.Contact(index).FormattedName());
    error = found.isEmpty()
                ? QStringLiteral("no contact of the address book '%1' matches '%2'")
                      .arg(book.Path(), QString::fromLocal8Bit(request.customer.c_str()))
                : QStringLiteral("%1 contacts match '%2': %3")
                      .arg(found.size())
                      .arg(QString::fromLocal8Bit(request.customer.c_str()), names.join(QStringLiteral(", ")));
    return std::nullopt;
}

// The command line asks nothing: the customer is the one of the options, a rate of 0 stays 0.
class CCommandLineReportPrompts : public IReportPrompts {
public:
    explicit CCommandLineReportPrompts(ContactProperties customer) : m_customer(std::move(customer)) {}
    std::optional<ContactProperties> ChooseCustomer() override {
        if (m_customer.empty()) return std::nullopt;
        return m_customer;
    }
    void AskForRate(RateUnit, const FileListTotals&) override {}

private:
    ContactProperties m_customer;
};

// The template's path, or nothing with the error when there is no such template.
std::optional<QString> FindTemplate(const std::string& name, QString& error) {
    const CReportTemplates templates;
    const QString templateName = QString::fromLocal8Bit(name.c_str());
    if (auto invalid = CReportTemplates::ValidateTemplateName(templateName)) {
        error = *invalid;
        return std::nullopt;
    }
    const QStringList names = templates.Names();
    if (!names.contains(templateName)) {
        error = QStringLiteral("there is no report template '%1' in '%2'%3")
                    .arg(templateName, templates.Folder(),
                         names.isEmpty() ? QString() : QStringLiteral(" (there are: %1)").arg(names.join(", ")));
        return std::nullopt;
    }
    return templates.PathOf(templateName);
}

// Whether the template shows analysis fields, asked before the count so that only such a
// report collects the text. A template that cannot be read fails later, when the report is made.
bool TemplateUsesAnalysis(const QString& templatePath) {
    try {
        CCommandLineReportPrompts prompts({});
        return CReportGenerator(std::make_shared<office::automation::CEngineWordApplication>(), prompts)
            .UsesAnalysis(templatePath);
    } catch (const std::exception&) {
        return false;
    }
}

bool WriteReport(const QString& templatePath, const ContactProperties& customer, const CLexitallyDoc& document,
                 const JobAnalysis* analysis, const std::string& output) {
    try {
        CCommandLineReportPrompts prompts(customer);
        auto word = std::make_shared<office::automation::CEngineWordApplication>();
        CReportGenerator(word, prompts)
            .Generate(templatePath, document, analysis)
            ->SaveAs(output, office::kSaveFormatDocument);
        return true;
    } catch (const CDispatchException& failure) {
        PrintError(QString::fromStdString(failure.Description()));
    } catch (const COleException& failure) {
        PrintError(QStringLiteral("the report could not be made (error %1)")
                       .arg(uint32_t(failure.Scode()), 8, 16, QLatin1Char('0')));
    }
    return false;
}

}  // namespace

bool IsReportCommand(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], "report") == 0; }

int RunReportCommand(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    std::string usageError;
    const auto options = ParseCountOptions(arguments, usageError, CommandKind::Report);
    if (!options) {
        std::fprintf(stderr, "lexitally: %s\n\n%s", usageError.c_str(), ReportUsage());
        return exit_status::kUsage;
    }
    if (options->help) {
        std::fputs(ReportUsage(), stdout);
        return exit_status::kDone;
    }

    QCoreApplication application(argc, argv);
    // The Pro edition's settings, templates and address book.
    QCoreApplication::setOrganizationName(QLatin1String(kOrganization));
    QCoreApplication::setApplicationName(QLatin1String(kProApplicationName));
    CQtSettingsStore store{QLatin1String(kProApplicationName)};
    CScopedSettingsStore storeInUse(store);

    QString error;
    const std::optional<QString> templatePath = FindTemplate(options->report.templateName, error);
    const std::optional<ContactProperties> customer =
        templatePath ? FindCustomer(options->report, error) : std::nullopt;
    if (!customer) {
        PrintError(error);
        return exit_status::kLeftOut;
    }

    CConsoleUserInterface console(stderr, isatty(STDERR_FILENO) != 0);
    CLexitallyDoc document;
    CountingSettings settings;
    // The report's own count collects the text for the analysis, so the bands are those of
    // the files counted.
    CAnalysisCollection collection;
    const bool analyse = TemplateUsesAnalysis(*templatePath);
    const CountOutcome outcome = CountPaths(*options, console, document, settings, analyse ? &collection : nullptr);
    if (outcome == CountOutcome::NotStarted) return exit_status::kLeftOut;
    const std::optional<JobAnalysis> analysis =
        analyse ? std::optional<JobAnalysis>(collection.Analyze(ListOrder(document))) : std::nullopt;
    if (!WriteReport(*templatePath, *customer, document, analysis ? &*analysis : nullptr, options->report.output))
        return exit_status::kLeftOut;
    std::printf("%s\n", options->report.output.c_str());
    return outcome == CountOutcome::AllCounted ? exit_status::kDone : exit_status::kLeftOut;
}
