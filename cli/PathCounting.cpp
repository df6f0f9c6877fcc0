#include "cli/PathCounting.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "cli/OutputText.h"
#include "document/CountJob.h"
#include "document/CountingPool.h"
#include "office/CountingEnvironment.h"

namespace {

// The stored counting settings, changed for this run only by the options.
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
            std::string named = path.empty() ? path : Absolute(path);
            if (isatty(STDERR_FILENO))
                named = output_text::ForTerminal(QString::fromUtf8(named), false).toUtf8().toStdString();
            std::fprintf(stderr, "lexitally: cannot access '%s': %s\n", named.c_str(), std::strerror(reason));
            allExist = false;
        }
    }
    return allExist;
}

}  // namespace

CountOutcome CountPaths(const CountOptions& options, CConsoleUserInterface& console, CLexitallyDoc& document,
                        CountingSettings& settings, ITextCollector* textCollector) {
    ApplyCountingSettings(options);
    bool allFound = CheckPathsExist(options.paths);
    CCountingEnvironment environment(console, false);
    if (!environment.Start()) return CountOutcome::NotStarted;
    CCountingPool pool(options.jobs.value_or(CCountingPool::DefaultSize()),
                       [](IUserInterface& workerUi) { return CCountingEnvironment::MakeStarted(workerUi, false); });

    document.AddObserver(&console);
    std::vector<std::string> paths;
    for (const auto& path : options.paths) paths.push_back(Absolute(path));
    const CStopToken neverStopped;
    settings = CountingSettings::Current();
    CCountJob job(pool, console, document, settings, neverStopped);
    job.SetTextCollector(textCollector);
    job.AddPaths(paths);
    console.ClearProgress();
    document.RemoveObserver(&console);
    return allFound && document.GetFailureCount() == 0 ? CountOutcome::AllCounted : CountOutcome::SomeLeftOut;
}

std::vector<std::string> ListOrder(const CLexitallyDoc& document) {
    std::vector<std::string> paths;
    for (const auto& entry : document.GetList()) paths.push_back(entry->GetPath());
    return paths;
}
