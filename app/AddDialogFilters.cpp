#include "app/AddDialogFilters.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <string_view>

#include "core/Strings.h"

namespace {

struct FileKind {
    const char* title;
    std::vector<std::string_view> extensions;  // known ones; documents take the unknown ones too
};

// In the order shown; the first kind takes the extensions no kind knows, as the word
// processor reads formats this table does not name.
const std::array<FileKind, 6>& Kinds() {
    static const std::array<FileKind, 6> kinds = {{
        {QT_TRANSLATE_NOOP("AddDialogFilters", "Documents"), {"doc", "docx", "dot", "dotx", "rtf", "odt", "ott"}},
        {QT_TRANSLATE_NOOP("AddDialogFilters", "Spreadsheets"),
         {"xls", "xlsx", "xlsb", "xlw", "xlsm", "xltx", "xltm", "ods", "ots"}},
        {QT_TRANSLATE_NOOP("AddDialogFilters", "Presentations"),
         {"ppt", "pps", "pptx", "pptm", "ppsx", "ppsm", "potx", "potm", "odp", "otp"}},
        {QT_TRANSLATE_NOOP("AddDialogFilters", "PDF files"), {"pdf"}},
        {QT_TRANSLATE_NOOP("AddDialogFilters", "Web pages"), {"html", "htm", "shtml", "xml", "php", "asp"}},
        {QT_TRANSLATE_NOOP("AddDialogFilters", "Text files"), {"txt"}},
    }};
    return kinds;
}

size_t KindOf(const std::string& extension) {
    for (size_t kind = 0; kind < Kinds().size(); ++kind) {
        const auto& known = Kinds()[kind].extensions;
        if (std::find(known.begin(), known.end(), extension) != known.end()) return kind;
    }
    return 0;
}

QString Patterns(const std::vector<std::string>& extensions) {
    QStringList patterns;
    for (const auto& extension : extensions) patterns << QStringLiteral("*.") + QString::fromStdString(extension);
    return patterns.join(QLatin1Char(' '));
}

QString AllValidFilter(const std::vector<std::string>& extensions) {
    const std::string pattern = Patterns(extensions).toStdString();
    // The text holds a description and its pattern separated by "|"; the file dialog reads
    // the patterns from the parentheses of the description.
    const QString filter = QString::fromStdString(FormatString(IDS_FILTER_ALL_VALID, pattern, pattern));
    return filter.section(QLatin1Char('|'), 0, 0);
}

}  // namespace

QStringList AddDialogFilters(const std::vector<std::string>& extensions) {
    std::vector<std::vector<std::string>> byKind(Kinds().size());
    for (const auto& extension : extensions) byKind[KindOf(extension)].push_back(extension);
    QStringList filters{AllValidFilter(extensions)};
    for (size_t kind = 0; kind < Kinds().size(); ++kind) {
        if (byKind[kind].empty()) continue;
        const QString title = QCoreApplication::translate("AddDialogFilters", Kinds()[kind].title);
        filters << QStringLiteral("%1 (%2)").arg(title, Patterns(byKind[kind]));
    }
    filters << QCoreApplication::translate("AddDialogFilters", "All files (*)");
    return filters;
}
