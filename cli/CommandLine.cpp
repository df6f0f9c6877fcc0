#include "cli/CommandLine.h"

#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "cli/ConsoleUserInterface.h"
#include "cli/CountOptions.h"
#include "cli/ListPrinter.h"
#include "core/QtSettingsStore.h"
#include "core/Settings.h"
#include "core/Strings.h"
#include "document/CountJob.h"
#include "document/CountingPool.h"
#include "document/LexitallyDoc.h"
#include "office/CountingEnvironment.h"

namespace {

constexpr int kExitCounted = 0;
constexpr int kExitLeftOut = 1;
constexpr int kExitUsage = 2;

// The counting settings of the standard edition, changed for this run only by the options.
void ApplyCountingSettings(const CountOptions& options) {
    const bool withSpaces = options.withSpaces.value_or(GetProfileFlag(settings::kCharactersWithSpaces, false));
    const int stored = Settings().GetProfileInt("", settings::kCharactersPerLine, settings::kDefaultCharactersPerLine);
    const uint32_t lineLength =
        options.lineLength.value_or(stored > 0 ? static_cast<uint32_t>(stored) : settings::kDefaultCharactersPerLine);
    OverrideCountingCache(withSpaces, lineLength);
    OverrideIncludeObjects(options.includeObjects);
}

// Paths are listed as given, made absolute, so that a folder counted from elsewhere lists
// the same paths.
std::string Absolute(const std::string& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// A path the user named that does not exist is an error on the command line, where the
// desktop program would quietly add nothing. The message names the path made absolute, so
// that it says in which folder the file was looked for.
bool CheckPathsExist(const std::vector<std::string>& paths) {
    bool allExist = true;
    for (const auto& path : paths) {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0) {
            const int reason = errno;
            const std::string named = path.empty() ? path : Absolute(path);
            std::fprintf(stderr, "lexitally: cannot access '%s': %s\n", named.c_str(), std::strerror(reason));
            allExist = false;
        }
    }
    return allExist;
}

}  // namespace

bool IsCountCommand(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], "count") == 0; }

int RunCountCommand(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 2, argv + argc);
    std::string error;
    const auto options = ParseCountOptions(arguments, error);
    if (!options) {
        std::fprintf(stderr, "lexitally: %s\n\n%s", error.c_str(), CountUsage());
        return kExitUsage;
    }
    if (options->help) {
        std::fputs(CountUsage(), stdout);
        return kExitCounted;
    }

    QCoreApplication application(argc, argv);
    CQtSettingsStore store(QString::fromStdString(LoadString(IDS_APP_TITLE)));
    SetSettingsStore(&store);
    CConsoleUserInterface console(stderr, isatty(STDERR_FILENO) != 0);
    ApplyCountingSettings(*options);

    int status = CheckPathsExist(options->paths) ? kExitCounted : kExitLeftOut;
    CCountingEnvironment environment(console, false);
    if (!environment.Start()) return kExitLeftOut;
    CCountingPool pool(options->jobs.value_or(CCountingPool::DefaultSize()),
                       [](IUserInterface& workerUi) { return CCountingEnvironment::MakeStarted(workerUi, false); });

    CLexitallyDoc document;
    document.AddObserver(&console);
    std::vector<std::string> paths;
    for (const auto& path : options->paths) paths.push_back(Absolute(path));
    const CStopToken neverStopped;
    const CountingSettings settings = CountingSettings::Current();
    CCountJob(pool, console, document, settings, neverStopped).AddPaths(paths);
    console.ClearProgress();

    const QByteArray output = FormatFileList(document, options->format, settings).toUtf8();
    std::fwrite(output.constData(), 1, static_cast<size_t>(output.size()), stdout);
    std::fflush(stdout);
    if (document.GetFailureCount() > 0) status = kExitLeftOut;
    SetSettingsStore(nullptr);
    return status;
}

int RunCommandLine(int argc, char** argv) {
    if (IsCountCommand(argc, argv)) return RunCountCommand(argc, argv);
    std::fputs(CountUsage(), stderr);
    return kExitUsage;
}
