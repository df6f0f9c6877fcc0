#pragma once
#include "cli/ConsoleUserInterface.h"
#include "cli/CountOptions.h"
#include "core/CountingContext.h"
#include "core/Settings.h"
#include "document/LexitallyDoc.h"

class ITextCollector;

namespace exit_status {
constexpr int kDone = 0;
constexpr int kLeftOut = 1;  // a file was left out, or the work could not be done
constexpr int kUsage = 2;
constexpr int kOutputFailed = 3;  // the list could not be written (a full disk, a closed pipe)
}  // namespace exit_status

// Makes a settings store the process's for a command's run.
class CScopedSettingsStore {
public:
    explicit CScopedSettingsStore(ISettingsStore& store) { SetSettingsStore(&store); }
    ~CScopedSettingsStore() { SetSettingsStore(nullptr); }
    CScopedSettingsStore(const CScopedSettingsStore&) = delete;
    CScopedSettingsStore& operator=(const CScopedSettingsStore&) = delete;
};

enum class CountOutcome { AllCounted, SomeLeftOut, NotStarted };

// Counts the options' paths into the document with the stored settings as the options change
// them for this run; settings receives what the count used. A path that does not exist is
// reported and makes the outcome SomeLeftOut.
// The text of each file counted goes to textCollector when one is given.
CountOutcome CountPaths(const CountOptions& options, CConsoleUserInterface& console, CLexitallyDoc& document,
                        CountingSettings& settings, ITextCollector* textCollector = nullptr);
// The paths of the list in its order, which the analysis bands them in.
std::vector<std::string> ListOrder(const CLexitallyDoc& document);
