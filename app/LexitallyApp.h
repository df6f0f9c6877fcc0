#pragma once
#include <QString>
#include <memory>
#include <string>

#include "app/ProgramContext.h"
#include "app/StartOptions.h"

class CCountingEnvironment;
class CEditionProfile;
class CCountingPool;
class CInterfaceLanguage;
class CLexitallyDoc;
class CMainFrame;
class CQtSettingsStore;

// The running desktop program: finds its edition and folder, sets up the settings, the
// file list and its window, starts the counting, runs until the user quits and closes
// everything in order. A QApplication must exist.
class CLexitallyApp {
public:
    // programName is argv[0] as given: a link's name chooses the edition, not its target.
    CLexitallyApp(const std::string& programName, const StartOptions& options);
    ~CLexitallyApp();
    CLexitallyApp(const CLexitallyApp&) = delete;
    CLexitallyApp& operator=(const CLexitallyApp&) = delete;

    // Start-up, the event loop and exit; returns the exit status.
    int Run();

    const ProgramContext& Context() const { return m_context; }

private:
    // false ends the program without an event loop.
    bool InitInstance();
    void ExitInstance();
    void ShowTipAtStartUp();
    // Files counted at a time: the setting "Counting Jobs", or one per processor core.
    static unsigned CountingJobs();

    std::unique_ptr<CInterfaceLanguage> m_language;
    ProgramContext m_context;
    StartOptions m_options;
    int m_exitStatus = 0;
    std::unique_ptr<CQtSettingsStore> m_settings;
    std::unique_ptr<CLexitallyDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CCountingEnvironment> m_counting;
    std::unique_ptr<CCountingPool> m_pool;
};

// The edition's document: the quote service's keeps reference files and quotes.
std::unique_ptr<CLexitallyDoc> MakeEditionDocument(const CEditionProfile& profile);

// The program's folder, the edition and its name, the manual's path (its start page in the
// given language when the manual has one).
ProgramContext MakeProgramContext(const QString& programFolder, const std::string& programName,
                                  const QString& language = {});
