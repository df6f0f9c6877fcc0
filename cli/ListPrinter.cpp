#include "cli/ListPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <vector>

#include "cli/OutputText.h"
#include "core/CountingContext.h"
#include "core/NumberFormat.h"
#include "document/FileListText.h"
#include "document/LexitallyDoc.h"

namespace {

QString Text(const std::string& bytes) { return output_text::Lossless(bytes); }

// File names may hold line ends and other control characters; a table row must not break,
// and a name must not steer the terminal.
QString Printable(const QString& text) { return output_text::ForTerminal(text, false); }

using output_text::CsvField;

QString YesNo(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

struct Row {
    QString name;
    uint64_t words, characters, lines;
    QString folder;
};

std::vector<Row> Rows(const CLexitallyDoc& document) {
    std::vector<Row> rows;
    rows.reserve(document.GetList().Size());
    for (const auto& entry : document.GetList())
        rows.push_back({Text(entry->GetFileName()), entry->GetWords(), entry->GetCharacters(),
                        entry->GetStandardLines(), Text(entry->GetFolder())});
    return rows;
}

QString FilesLabel(uint64_t files) {
    return files == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(files);
}

QString FormatTable(const CLexitallyDoc& document) {
    const FileListTotals totals = document.GetTotals();
    std::vector<std::array<QString, 5>> cells;
    cells.push_back({QStringLiteral("Name"), QStringLiteral("Words"), QStringLiteral("Characters"),
                     QStringLiteral("Lines"), QStringLiteral("Folder")});
    for (const Row& row : Rows(document))
        cells.push_back({Printable(row.name), FormatCount(row.words), FormatCount(row.characters),
                         FormatCount(row.lines), Printable(row.folder)});
    cells.push_back({QStringLiteral("Total (%1)").arg(FilesLabel(totals.files)), FormatCount(totals.words),
                     FormatCount(totals.characters), FormatCount(totals.standardLines), QString()});
    std::array<qsizetype, 5> width{};
    for (const auto& line : cells)
        for (size_t c = 0; c < line.size(); ++c) width[c] = std::max(width[c], line[c].size());
    std::vector<QString> lines;
    qsizetype widest = 0;
    for (const auto& line : cells) {
        QString text = line[0].leftJustified(width[0]);
        for (size_t c = 1; c < 4; ++c) text += QStringLiteral("  ") + line[c].rightJustified(width[c]);
        if (!line[4].isEmpty()) text += QStringLiteral("  ") + line[4];
        while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        widest = std::max(widest, text.size());
        lines.push_back(text);
    }
    // The rule above the totals is as wide as the widest row, folder included.
    lines.insert(lines.end() - 1, QString(widest, QLatin1Char('-')));
    QString out;
    for (const QString& text : lines) out += text + QLatin1Char('\n');
    return out;
}

// The options used go into three more columns of every row, so that a spreadsheet reads
// them as data and each row stands on its own when rows are sorted or filtered.
QString FormatCsv(const CLexitallyDoc& document, const CountingSettings& settings) {
    QString out = QStringLiteral("name,words,characters,lines,folder,characters_with_spaces,objects,line_length\r\n");
    const QString options = QStringLiteral(",%1,%2,%3")
                                .arg(YesNo(settings.charactersWithSpaces), YesNo(settings.includeObjects))
                                .arg(settings.charactersPerLine);
    for (const Row& row : Rows(document))
        out += CsvField(row.name) + QStringLiteral(",%1,%2,%3,").arg(row.words).arg(row.characters).arg(row.lines) +
               CsvField(row.folder) + options + QStringLiteral("\r\n");
    return out;
}

QString FormatJson(const CLexitallyDoc& document, const CountingSettings& settings) {
    QJsonArray files;
    for (const Row& row : Rows(document))
        files.append(QJsonObject{{"name", row.name},
                                 {"words", static_cast<qint64>(row.words)},
                                 {"characters", static_cast<qint64>(row.characters)},
                                 {"lines", static_cast<qint64>(row.lines)},
                                 {"folder", row.folder}});
    const FileListTotals totals = document.GetTotals();
    const QJsonObject options{{"charactersWithSpaces", settings.charactersWithSpaces},
                              {"includeObjects", settings.includeObjects},
                              {"lineLength", static_cast<qint64>(settings.charactersPerLine)}};
    const QJsonObject root{{"options", options},
                           {"files", files},
                           {"totals", QJsonObject{{"words", static_cast<qint64>(totals.words)},
                                                  {"characters", static_cast<qint64>(totals.characters)},
                                                  {"lines", static_cast<qint64>(totals.standardLines)},
                                                  {"files", static_cast<qint64>(totals.files)}}}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

}  // namespace

QString FormatFileList(const CLexitallyDoc& document, OutputFormat format, const CountingSettings& settings) {
    switch (format) {
        case OutputFormat::Clipboard:
            return BuildFileListText(document);
        case OutputFormat::Csv:
            return FormatCsv(document, settings);
        case OutputFormat::Json:
            return FormatJson(document, settings);
        case OutputFormat::Table:
            break;
    }
    return FormatTable(document);
}
