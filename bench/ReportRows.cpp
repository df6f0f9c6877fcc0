// Times what a report generator does with the engine's word processor for each file of a
// report: find the Filename field through Document.Fields, expand its code to the table
// row, add a copy of the row below while more files follow, and replace the row's fields
// by text through the selection. The cost of a row must not grow with the report.
//   bench_ReportRows [template.dotx]
// Without a template, the default one packed beside the program is used. Prints processor
// time per row for 200 and 2,000 rows, and for the first and last tenth of the long run.
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "bench/ProcessorTime.h"
#include "office/automation/EngineApplications.h"

namespace {

struct Run {
    double total = 0;                // whole run: open, rows, save
    std::vector<double> rowSeconds;  // each row
};

void FillRow(office::IWordApplication& word, office::IWordDocument& document, int file, bool more) {
    const office::Ref<office::IWordFields> fields = document.Fields();
    office::Ref<office::IWordRange> row;
    for (int32_t i = 1; i <= fields->Count() && !row; ++i) {
        office::Ref<office::IWordRange> code = fields->Item(i)->Code();
        if (code->Text().contains(QStringLiteral("MERGEFIELD Filename"), Qt::CaseInsensitive)) row = code;
    }
    if (!row) throw std::runtime_error("the template has no Filename field");
    row->Expand(office::kUnitRow);
    if (more) row->Rows()->Add(nullptr)->Range()->SetFormattedText(row);
    const office::Ref<office::IWordFields> rowFields = row->Fields();
    for (int32_t i = rowFields->Count(); i >= 1; --i) {
        rowFields->Item(i)->Select();
        word.Selection()->SetText(QStringLiteral("file-%1.docx").arg(file));
        word.Selection()->Collapse(std::nullopt);
    }
}

Run Measure(const QString& templatePath, int rows, const QString& output) {
    Run run;
    const auto word = office::automation::CreateWordApplication();
    const double start = ProcessorSeconds();
    const auto document = word->Documents()->AddFromTemplate(templatePath.toStdString(), false);
    for (int file = 0; file < rows; ++file) {
        const double rowStart = ProcessorSeconds();
        FillRow(*word, *document, file, file + 1 < rows);
        run.rowSeconds.push_back(ProcessorSeconds() - rowStart);
    }
    document->SaveAs(output.toStdString(), office::kSaveFormatDocument);
    run.total = ProcessorSeconds() - start;
    return run;
}

double MeanMicroseconds(const std::vector<double>& seconds, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += seconds[i];
    return sum / double(to - from) * 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const QString templatePath = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LEXITALLY_REPORT_TEMPLATE);
    QTemporaryDir folder;
    try {
        Measure(templatePath, 20, folder.filePath("warm.docx"));  // loads what the first run would pay for
        const Run small = Measure(templatePath, 200, folder.filePath("200.docx"));
        const Run large = Measure(templatePath, 2000, folder.filePath("2000.docx"));
        const double perRowSmall = MeanMicroseconds(small.rowSeconds, 0, 200);
        const double perRowLarge = MeanMicroseconds(large.rowSeconds, 0, 2000);
        const double firstTenth = MeanMicroseconds(large.rowSeconds, 0, 200);
        const double lastTenth = MeanMicroseconds(large.rowSeconds, 1800, 2000);
        std::printf("Processor time, template %s\n", qPrintable(QDir::toNativeSeparators(templatePath)));
        std::printf("   200 rows: %7.3f s in all, %6.1f us per row\n", small.total, perRowSmall);
        std::printf("  2000 rows: %7.3f s in all, %6.1f us per row\n", large.total, perRowLarge);
        std::printf("  per row, 2000 against 200 rows: %.2f (target <= 1.5)\n", perRowLarge / perRowSmall);
        std::printf("  2000 rows, last tenth against first tenth: %.1f us / %.1f us = %.2f\n", lastTenth, firstTenth,
                    lastTenth / firstTenth);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_ReportRows: %s\n", error.what());
        return 1;
    }
    return 0;
}
