#include "app/LexitallyApp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "app/InterfaceLanguage.h"
#include "app/MainFrame.h"
#include "app/ScriptedRun.h"
#include "app/dialogs/TipDlg.h"
#include "core/Exceptions.h"
#include "core/QtSettingsStore.h"
#include "core/Settings.h"
#include "core/Strings.h"
#include "document/CountingPool.h"
#include "document/LexitallyDoc.h"
#include "office/CountingEnvironment.h"
#include "quote/VerbalisDoc.h"

namespace {
const char* const kStringsFile = "strings.txt";
const char* const kHelpFolder = "help/";
const char* const kHelpStartPage = "index.html";
}  // namespace

ProgramContext MakeProgramContext(const QString& programFolder, const std::string& programName,
                                  const QString& language) {
    ProgramContext context;
    context.programFolder = programFolder.endsWith(QLatin1Char('/')) ? programFolder : programFolder + QLatin1Char('/');
    context.profile = CEditionProfile(EditionFromProgramName(QString::fromLocal8Bit(programName.c_str())));
    const QString helpFolder = context.programFolder + QLatin1String(kHelpFolder);
    // The manual's start page in the window's language where there is one; its other pages are English.
    const QString translated = helpFolder + language + QLatin1Char('/') + QLatin1String(kHelpStartPage);
    context.helpFilePath =
        !language.isEmpty() && QFileInfo::exists(translated) ? translated : helpFolder + QLatin1String(kHelpStartPage);
    return context;
}

std::unique_ptr<CLexitallyDoc> MakeEditionDocument(const CEditionProfile& profile) {
    if (profile.HasReferenceFiles()) return std::make_unique<CVerbalisDoc>();
    return std::make_unique<CLexitallyDoc>();
}

CLexitallyApp::CLexitallyApp(const std::string& programName, const StartOptions& options)
    : m_language(std::make_unique<CInterfaceLanguage>(QLocale::system())), m_options(options) {
    const QString programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // The texts are read before anything shows one, the edition's name included: the language's
    // texts first, so that the user's strings file replaces them too.
    if (!m_language->StringsFileName().isEmpty())
        LoadStringOverrides((programFolder + m_language->StringsFileName()).toStdString());
    LoadStringOverrides((programFolder + QLatin1String(kStringsFile)).toStdString());
    m_context = MakeProgramContext(programFolder, programName, m_language->Language());
}

CLexitallyApp::~CLexitallyApp() { ExitInstance(); }

unsigned CLexitallyApp::CountingJobs() {
    const int stored = Settings().GetProfileInt("", settings::kCountingJobs, 0);
    return stored > 0 ? static_cast<unsigned>(stored) : CCountingPool::DefaultSize();
}

int CLexitallyApp::Run() {
    if (!InitInstance()) return m_exitStatus;
    const int status = QApplication::exec();
    ExitInstance();
    return status;
}

bool CLexitallyApp::InitInstance() {
    QCoreApplication::setOrganizationName(QLatin1String(kOrganization));
    const QString& applicationName = m_context.profile.ApplicationName();
    QCoreApplication::setApplicationName(applicationName);
    // Lets the desktop match the window with its menu entry (resources/desktop).
    QGuiApplication::setDesktopFileName(m_context.profile.DesktopFileName());
    m_settings = std::make_unique<CQtSettingsStore>(applicationName);
    SetSettingsStore(m_settings.get());
    // Started by an automation client: there is nothing to serve on this platform.
    if (m_options.automation) return false;

    m_document = MakeEditionDocument(m_context.profile);
    m_document->SetApplicationName(applicationName.toStdString());
    m_frame = std::make_unique<CMainFrame>(m_context, *m_document);
    m_frame->show();

    const bool takesAnyFile = m_context.profile.TakesAnyFile();
    m_counting = std::make_unique<CCountingEnvironment>(*m_frame, takesAnyFile);
    if (!m_counting->Start()) {
        m_exitStatus = 1;  // the reason has been shown
        return false;
    }
    m_pool = std::make_unique<CCountingPool>(CountingJobs(), [takesAnyFile](IUserInterface& workerUi) {
        return CCountingEnvironment::MakeStarted(workerUi, takesAnyFile);
    });
    m_frame->AttachCounting(*m_pool, m_counting->Registry());
    try {
        SynchroniseCountingSettings(*m_frame);
    } catch (const CUserException&) {
        // Told already; the values in memory still hold for this run.
    }
    if (m_options.Scripted())
        (new CScriptedRun(m_options, *m_frame, *m_document))->Start();
    else if (m_context.profile.ShowsTipAtStartUp())
        ShowTipAtStartUp();
    return true;
}

void CLexitallyApp::ShowTipAtStartUp() {
    // Made even when not shown: the dialog moves on to the next tip either way.
    CTipDlg tip(m_context.TipsFilePath(), m_frame.get());
    if (tip.ShowAtStartUp()) tip.exec();
}

void CLexitallyApp::ExitInstance() {
    // A running count ends before its workers go; the word processor is let go while
    // messages can still be shown.
    if (m_frame) m_frame->EndCounting();
    m_pool.reset();
    m_counting.reset();
    m_frame.reset();
    m_document.reset();
    if (m_settings) SetSettingsStore(nullptr);
    m_settings.reset();
}
