// Fills a report template for a list of N made-up files and saves it: the work of Reports >
// New after the dialogs. Prints the seconds it took.
// Usage: bench_ReportGeneration TEMPLATE.dotx FILES OUTPUT.docx
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Settings.h"
#include "document/LexitallyDoc.h"
#include "office/automation/WordEngineApplication.h"
#include "reports/ReportGenerator.h"

namespace {

// Asks nothing: no customer, rates as stored.
class CSilentPrompts : public IReportPrompts {
public:
    std::optional<ContactProperties> ChooseCustomer() override { return std::nullopt; }
    void AskForRate(RateUnit, const FileListTotals&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TEMPLATE.dotx FILES OUTPUT.docx\n", argv[0]);
        return 2;
    }
    CMemorySettingsStore settings;
    SetSettingsStore(&settings);
    Rates rates;
    rates.wordRate = 8.5;
    rates.characterRate = 1.25;
    rates.lineRate = 1.1;
    SaveRates(rates);

    CLexitallyDoc document;
    const int files = std::atoi(argv[2]);
    for (int i = 0; i < files; ++i) {
        auto entry = std::make_unique<CFileEntry>("/job/chapter-" + std::to_string(100000 + i) + ".docx");
        entry->mainCounts.Set(1000 + i, 6000 + i, 7000 + i, 0, 0, 0);
        document.FileCounted(std::move(entry));
    }

    const auto start = std::chrono::steady_clock::now();
    CSilentPrompts prompts;
    auto word = std::make_shared<office::automation::CEngineWordApplication>();
    CReportGenerator(word, prompts)
        .Generate(QString::fromLocal8Bit(argv[1]), document)
        ->SaveAs(argv[3], office::kSaveFormatDocument);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.4f\n", elapsed.count());
    SetSettingsStore(nullptr);
    return 0;
}
