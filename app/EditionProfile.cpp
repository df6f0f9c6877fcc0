#include "app/EditionProfile.h"

#include <algorithm>

#include "app/AppStrings.h"
#include "app/dialogs/WebAddresses.h"
#include "core/Strings.h"
#include "reports/ReportTemplates.h"

namespace {

// The report templates fill these sub-menus when the window is made and whenever the menu opens.
MenuDescription ReportsMenu() {
    using namespace menu_names;
    return {CEditionProfile::tr("&Reports"),
            {MenuItem::EmptySubMenu(CEditionProfile::tr("&New"), kNewReport), kSeparator, Command::NewTemplate,
             MenuItem::EmptySubMenu(CEditionProfile::tr("&Edit Template"), kEditTemplate),
             MenuItem::EmptySubMenu(CEditionProfile::tr("&Delete Template"), kDeleteTemplate)},
            QLatin1String(kReports)};
}

AboutLine Text(const QString& text) { return {AboutLine::Kind::Text, text, {}, {}}; }

AboutLine Link(const QString& text, const char* objectName, const QString& target = {}) {
    return {AboutLine::Kind::Link, text, QLatin1String(objectName), target};
}

AboutLine Gap() { return {AboutLine::Kind::Gap, {}, {}, {}}; }

AboutContent LexitallyAbout(const QString& name) {
    return {CEditionProfile::tr("About Lexitally"),
            name,
            {Link(QLatin1String(web::kProductPage), "productLink"), Text(QStringLiteral("Northgate Software")),
             Link(QLatin1String(web::kSupportMail), "supportLink",
                  QStringLiteral("mailto:") + QLatin1String(web::kSupportMail))}};
}

// Names the agency's service first and the maker below.
AboutContent QuoteServiceAbout(const QString& name) {
    return {
        name,
        name,
        {Link(QLatin1String(web::kQuoteServiceHelpPage), "quoteHelpLink"),
         Text(CEditionProfile::tr("Support: %1").arg(QLatin1String(web::kQuoteServiceSupportMail))), Gap(),
         Link(CEditionProfile::tr("Powered by Northgate Software"), "productLink", QLatin1String(web::kProductPage)),
         Link(QLatin1String(web::kMakerHomePage), "makerLink"),
         Text(CEditionProfile::tr("Based on Lexitally technology"))}};
}

}  // namespace

MenuItem MenuItem::EmptySubMenu(const QString& title, const char* objectName) {
    MenuItem item(kSeparator);
    item.subMenuTitle = title;
    item.objectName = QLatin1String(objectName);
    return item;
}

CEditionProfile::CEditionProfile(Edition edition) : m_edition(edition) {
    switch (edition) {
        case Edition::Professional:
            SetUpCountingEdition(QLatin1String(kProApplicationName), true);
            m_screenshotSuffix = QStringLiteral("-pro");
            return;
        case Edition::QuoteService:
            SetUpQuoteService();
            return;
        case Edition::Standard:
            break;
    }
    SetUpCountingEdition(QString::fromStdString(LoadString(IDS_APP_TITLE)), false);
}

void CEditionProfile::SetUpCountingEdition(const QString& name, bool withReports) {
    m_applicationName = name;
    m_menus = {
        {tr("&File"),
         {Command::Add, Command::AddFolder, Command::RemoveAll, kSeparator, Command::Print, Command::PrintPreview,
          kSeparator, Command::Exit}},
        {tr("&Edit"), {Command::Undo, kSeparator, Command::CutFileList, Command::CopyFileList, Command::PasteFiles}},
        {tr("&View"), {Command::ViewToolbar, Command::ViewStatusBar}}};
    if (withReports) m_menus.push_back(ReportsMenu());
    m_menus.push_back(
        {tr("&Tools"),
         {Command::Explorer, Command::Costs, Command::Analysis, Command::MatchWeights, Command::Options}});
    m_menus.push_back({tr("&Help"), {Command::HelpTopics, Command::TipOfTheDay, kSeparator, Command::About}});
    m_toolBar = {Command::Add,         Command::AddFolder,    Command::RemoveAll,  kSeparator,
                 Command::CutFileList, Command::CopyFileList, Command::PasteFiles, kSeparator,
                 Command::Explorer,    Command::Costs,        Command::About};
    m_nameColumnTitle = AppString(IDS_COLUMN_FILE);
    m_emptyListHint = tr("Drop files or folders here, paste them (Ctrl+V), or use Add (Ctrl+O).");
    m_aboutMenuText = tr("&About Lexitally...");
    m_about = LexitallyAbout(name);
}

// The quote service sends files on rather than counting them: no counts, no accelerators,
// no tips, and a list of reference files below the source files.
void CEditionProfile::SetUpQuoteService() {
    m_applicationName = QString::fromStdString(LoadString(IDS_QUOTE_APP_NAME));
    m_menus = {{tr("&File"), {Command::Add, Command::AddFolder, Command::RemoveAll, kSeparator, Command::Exit}},
               {tr("&Tools"), {Command::Explorer, Command::FtpServer}},
               {tr("&Help"), {Command::About}}};
    m_toolBar = {Command::Add,          Command::AddFolder,
                 Command::RemoveAll,    kSeparator,
                 Command::RequestQuote, Command::CheckPreviousQuote,
                 Command::Upload,       kSeparator,
                 Command::Explorer,     Command::About};
    m_accelerators = false;
    m_showsCounts = false;
    m_nameColumnTitle = AppString(IDS_COLUMN_SOURCE_FILE);
    m_emptyListHint = tr("Drop files or folders here, or use Add.");
    m_referenceFiles = true;
    m_takesAnyFile = true;
    m_aboutMenuText = tr("&About Verbalis...");
    m_about = QuoteServiceAbout(m_applicationName);
    m_tipAtStartUp = false;
    m_screenshotSuffix = QStringLiteral("-quotera");
}

bool CEditionProfile::Has(Command command) const {
    if (command == kSeparator) return false;
    if (std::find(m_toolBar.begin(), m_toolBar.end(), command) != m_toolBar.end()) return true;
    return std::any_of(m_menus.begin(), m_menus.end(), [command](const MenuDescription& menu) {
        return std::any_of(menu.items.begin(), menu.items.end(), [command](const MenuItem& item) {
            return item.subMenuTitle.isEmpty() && item.command == command;
        });
    });
}

bool CEditionProfile::CanChoose(Command command) const { return Has(command); }
