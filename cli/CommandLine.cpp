#include "cli/CommandLine.h"

#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "analysis/AnalysisCollection.h"
#include "cli/AnalysisPrinter.h"
#include "cli/ConsoleUserInterface.h"
#include "cli/CountOptions.h"
#include "cli/ListPrinter.h"
#include "cli/OutputText.h"
#include "cli/PathCounting.h"
#include "cli/ReportCommand.h"
#include "core/QtSettingsStore.h"
#include "core/Strings.h"
#include "document/LexitallyDoc.h"
#include "document/Rates.h"

namespace {

// False when any of the list is lost: a short write, or an error that only flushing or
// closing reveals (a full disk, a closed pipe).
bool WriteStandardOutput(const QByteArray& output) {
    errno = 0;
    const auto size = static_cast<size_t>(output.size());
    const bool written = std::fwrite(output.constData(), 1, size, stdout) == size;
    const bool flushed = std::fflush(stdout) == 0;
    const bool closed = std::fclose(stdout) == 0;
    return written && flushed && closed;
}

using ListFormatter = std::function<QString(const CountOptions&, const CLexitallyDoc&, const CountingSettings&)>;

// Parses the options of a command that counts paths and prints what format makes of the count.
int RunListCommand(int argc, char** argv, CommandKind kind, const char* usage, ITextCollector* textCollector,
                   const ListFormatter& format) {
    std::vector<std::string> arguments(argv + 2, argv + argc);
    std::string error;
    const auto options = ParseCountOptions(arguments, error, kind);
    if (!options) {
        std::fprintf(stderr, "lexitally: %s\n\n%s", error.c_str(), usage);
        return exit_status::kUsage;
    }
    if (options->help) {
        std::fputs(usage, stdout);
        return exit_status::kDone;
    }

    QCoreApplication application(argc, argv);
    CQtSettingsStore store(QString::fromStdString(LoadString(IDS_APP_TITLE)));
    CScopedSettingsStore storeInUse(store);
    CConsoleUserInterface console(stderr, isatty(STDERR_FILENO) != 0);
    CLexitallyDoc document;
    CountingSettings settings;
    const CountOutcome outcome = CountPaths(*options, console, document, settings, textCollector);
    if (outcome == CountOutcome::NotStarted) return exit_status::kLeftOut;

    QString list = format(*options, document, settings);
    if (isatty(STDOUT_FILENO)) list = output_text::ForTerminal(list, true);
    if (!WriteStandardOutput(list.toUtf8())) {
        std::fprintf(stderr, "lexitally: the list could not be written: %s\n", std::strerror(errno));
        return exit_status::kOutputFailed;
    }
    return outcome == CountOutcome::AllCounted ? exit_status::kDone : exit_status::kLeftOut;
}

}  // namespace

bool IsCountCommand(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], "count") == 0; }

int RunCountCommand(int argc, char** argv) {
    return RunListCommand(
        argc, argv, CommandKind::Count, CountUsage(), nullptr,
        [](const CountOptions& options, const CLexitallyDoc& document, const CountingSettings& settings) {
            return FormatFileList(document, options.format, settings);
        });
}

bool IsAnalyzeCommand(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], "analyze") == 0; }

int RunAnalyzeCommand(int argc, char** argv) {
    CAnalysisCollection collection;
    return RunListCommand(
        argc, argv, CommandKind::Analyze, AnalyzeUsage(), &collection,
        [&collection](const CountOptions& options, const CLexitallyDoc& document, const CountingSettings& settings) {
            AnalysisPricing pricing;
            pricing.grid = PriceGrid::Load();
            Rates rates;
            LoadRates(rates);
            pricing.wordRate = rates.wordRate;
            return FormatAnalysis(collection.Analyze(ListOrder(document)), options.format, settings, pricing);
        });
}

int RunCommandLine(int argc, char** argv) {
    if (IsCountCommand(argc, argv)) return RunCountCommand(argc, argv);
    if (IsAnalyzeCommand(argc, argv)) return RunAnalyzeCommand(argc, argv);
    if (IsReportCommand(argc, argv)) return RunReportCommand(argc, argv);
    std::fputs(CountUsage(), stderr);
    return exit_status::kUsage;
}
