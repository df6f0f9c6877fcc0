#include "cli/AnalysisPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <vector>

#include "cli/OutputText.h"
#include "core/CountingContext.h"
#include "core/FileEntry.h"
#include "core/NumberFormat.h"

namespace {

const char* const kBandTitles[kMatchBandCount] = {"Repetitions", "Cross-file", "95-99%",  "85-94%",
                                                  "75-84%",      "50-74%",     "No match"};

MatchBand BandAt(size_t index) { return static_cast<MatchBand>(index); }

uint64_t CharactersOf(const BandTotals& totals, const CountingSettings& settings) {
    return settings.charactersWithSpaces ? totals.charactersWithSpaces : totals.characters;
}

QString NameOf(const FileAnalysis& file) { return output_text::Lossless(CFileEntry(file.path).GetFileName()); }
QString FolderOf(const FileAnalysis& file) { return output_text::Lossless(CFileEntry(file.path).GetFolder()); }

// Rows of cells, the first column left-aligned and the others right-aligned, a rule above the
// last row.
QString AlignedTable(const std::vector<std::vector<QString>>& cells) {
    std::vector<qsizetype> width(cells.front().size());
    for (const auto& row : cells)
        for (size_t column = 0; column < row.size(); ++column)
            width[column] = std::max(width[column], row[column].size());
    QString out;
    for (size_t line = 0; line < cells.size(); ++line) {
        QString text = cells[line][0].leftJustified(width[0]);
        for (size_t column = 1; column < cells[line].size(); ++column)
            text += QStringLiteral("  ") + cells[line][column].rightJustified(width[column]);
        if (line + 1 == cells.size()) out += QString(text.size(), QLatin1Char('-')) + QLatin1Char('\n');
        out += text + QLatin1Char('\n');
    }
    return out;
}

QString FormatTable(const JobAnalysis& analysis, const CountingSettings& settings, const AnalysisPricing& pricing) {
    // The words of each band per file.
    std::vector<std::vector<QString>> files;
    std::vector<QString> titles{QStringLiteral("Name")};
    for (const char* title : kBandTitles) titles.push_back(QLatin1String(title));
    titles.insert(titles.end(), {QStringLiteral("Words"), QStringLiteral("Weighted")});
    files.push_back(titles);
    auto wordsRow = [&](QString name, const BandBreakdown& bands) {
        std::vector<QString> row{output_text::ForTerminal(name, false)};
        for (const BandTotals& band : bands.bands) row.push_back(FormatCount(band.words));
        row.push_back(FormatCount(bands.Total().words));
        row.push_back(PriceGrid::FormatWeightedWords(pricing.grid.WeightedWords(bands)));
        return row;
    };
    for (const FileAnalysis& file : analysis.files) files.push_back(wordsRow(NameOf(file), file.bands));
    files.push_back(wordsRow(QStringLiteral("Total (%1 files)").arg(analysis.files.size()), analysis.total));

    // The job's bands with segments, words, characters and weights.
    std::vector<std::vector<QString>> bands{{QStringLiteral("Band"), QStringLiteral("Segments"),
                                             QStringLiteral("Words"), QStringLiteral("Characters"),
                                             QStringLiteral("Weight"), QStringLiteral("Weighted words")}};
    for (size_t index = 0; index < kMatchBandCount; ++index) {
        const BandTotals& band = analysis.total.bands[index];
        const int percent = pricing.grid[BandAt(index)];
        bands.push_back({QLatin1String(kBandTitles[index]), FormatCount(band.segments), FormatCount(band.words),
                         FormatCount(CharactersOf(band, settings)), QStringLiteral("%1%").arg(percent),
                         PriceGrid::FormatWeightedWords(band.words * percent / 100.0)});
    }
    const BandTotals total = analysis.total.Total();
    const double weighted = pricing.grid.WeightedWords(analysis.total);
    bands.push_back({QStringLiteral("Total"), FormatCount(total.segments), FormatCount(total.words),
                     FormatCount(CharactersOf(total, settings)), QString(), PriceGrid::FormatWeightedWords(weighted)});
    return AlignedTable(files) + QLatin1Char('\n') + AlignedTable(bands) + QLatin1Char('\n') +
           QStringLiteral("Cost of the weighted words at %1 per 1000 words: %2\n")
               .arg(FormatMoney(pricing.wordRate, true),
                    FormatMoney(pricing.grid.Cost(analysis.total, pricing.wordRate), true));
}

QString FormatCsv(const JobAnalysis& analysis, const CountingSettings& settings, const AnalysisPricing& pricing) {
    QString out = QStringLiteral("name,folder");
    for (size_t index = 0; index < kMatchBandCount; ++index)
        out += QStringLiteral(",%1_segments,%1_words,%1_characters").arg(QLatin1String(BandKey(BandAt(index))));
    out += QStringLiteral(",words,weighted_words,characters_with_spaces\r\n");
    for (const FileAnalysis& file : analysis.files) {
        out += output_text::CsvField(NameOf(file)) + QLatin1Char(',') + output_text::CsvField(FolderOf(file));
        for (const BandTotals& band : file.bands.bands)
            out += QStringLiteral(",%1,%2,%3").arg(band.segments).arg(band.words).arg(CharactersOf(band, settings));
        out += QStringLiteral(",%1,%2,%3\r\n")
                   .arg(file.bands.Total().words)
                   .arg(FormatCLocale(pricing.grid.WeightedWords(file.bands), 1).c_str())
                   .arg(settings.charactersWithSpaces ? "yes" : "no");
    }
    return out;
}

QJsonObject BandsJson(const BandBreakdown& bands, const CountingSettings& settings, const PriceGrid& grid) {
    QJsonObject object;
    for (size_t index = 0; index < kMatchBandCount; ++index) {
        const BandTotals& band = bands.bands[index];
        object.insert(QLatin1String(BandKey(BandAt(index))),
                      QJsonObject{{"segments", static_cast<qint64>(band.segments)},
                                  {"words", static_cast<qint64>(band.words)},
                                  {"characters", static_cast<qint64>(CharactersOf(band, settings))}});
    }
    return QJsonObject{{"bands", object},
                       {"words", static_cast<qint64>(bands.Total().words)},
                       {"weightedWords", grid.WeightedWords(bands)}};
}

QString FormatJson(const JobAnalysis& analysis, const CountingSettings& settings, const AnalysisPricing& pricing) {
    QJsonArray files;
    for (const FileAnalysis& file : analysis.files) {
        QJsonObject object = BandsJson(file.bands, settings, pricing.grid);
        object.insert("name", NameOf(file));
        object.insert("folder", FolderOf(file));
        files.append(object);
    }
    QJsonObject weights;
    for (size_t index = 0; index < kMatchBandCount; ++index)
        weights.insert(QLatin1String(BandKey(BandAt(index))), pricing.grid.percent[index]);
    QJsonObject totals = BandsJson(analysis.total, settings, pricing.grid);
    totals.insert("files", static_cast<qint64>(analysis.files.size()));
    totals.insert("cost", pricing.grid.Cost(analysis.total, pricing.wordRate));
    const QJsonObject options{{"charactersWithSpaces", settings.charactersWithSpaces},
                              {"includeObjects", settings.includeObjects},
                              {"weights", weights},
                              {"wordRate", pricing.wordRate}};
    const QJsonObject root{{"options", options}, {"files", files}, {"totals", totals}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

}  // namespace

QString FormatAnalysis(const JobAnalysis& analysis, OutputFormat format, const CountingSettings& settings,
                       const AnalysisPricing& pricing) {
    switch (format) {
        case OutputFormat::Csv:
            return FormatCsv(analysis, settings, pricing);
        case OutputFormat::Json:
            return FormatJson(analysis, settings, pricing);
        default:
            return FormatTable(analysis, settings, pricing);
    }
}
