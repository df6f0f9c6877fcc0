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
    QString text = lineEnd;
    for (const auto& entry : document.GetList()) {
        if (columns.words) text += FormatCount(entry->GetWords()) + QLatin1Char('\t');
        if (columns.characters) text += FormatCount(entry->GetCharacters()) + QLatin1Char('\t');
        if (columns.lines) text += FormatCount(entry->GetStandardLines()) + QLatin1Char('\t');
        text += QString::fromStdString(entry->GetFileName()) + lineEnd;
    }
    const FileListTotals totals = document.GetTotals();
    if (columns.words) text += QStringLiteral("Total Words ") + FormatCount(totals.words) + lineEnd;
    if (columns.characters) text += QStringLiteral("Total Characters ") + FormatCount(totals.characters) + lineEnd;
    if (columns.lines) text += QStringLiteral("Total Lines ") + FormatCount(totals.standardLines) + lineEnd;
    text += QStringLiteral("Total Files %1\r\n").arg(totals.files);
    return text;
}
