#include "document/FileListText.h"

#include "core/NumberFormat.h"
#include "core/Settings.h"
#include "document/LexitallyDoc.h"

CountColumns ReadCountColumns() {
    return {GetProfileFlag(settings::kClipboardWords, true), GetProfileFlag(settings::kClipboardCharacters, true),
            GetProfileFlag(settings::kClipboardLines, true)};
}

QString BuildFileListText(const CLexitallyDoc& document) {
    const CountColumns columns = ReadCountColumns();
    const QString lineEnd = QStringLiteral("\r\n");
    const auto count = [](uint32_t value) { return FormatCount(static_cast<int32_t>(value)); };
    QString text = lineEnd;
    for (const auto& entry : document.GetList()) {
        if (columns.words) text += count(entry->GetWords()) + QLatin1Char('\t');
        if (columns.characters) text += count(entry->GetCharacters()) + QLatin1Char('\t');
        if (columns.lines) text += count(entry->GetStandardLines()) + QLatin1Char('\t');
        text += QString::fromStdString(entry->GetFileName()) + lineEnd;
    }
    const FileListTotals totals = document.GetTotals();
    if (columns.words) text += QStringLiteral("Total Words ") + count(totals.words) + lineEnd;
    if (columns.characters) text += QStringLiteral("Total Characters ") + count(totals.characters) + lineEnd;
    if (columns.lines) text += QStringLiteral("Total Lines ") + count(totals.standardLines) + lineEnd;
    text += QStringLiteral("Total Files %1\r\n").arg(static_cast<int32_t>(totals.files));
    return text;
}
