#include "core/HtmlCounter.h"

#include "core/FileReading.h"
#include "text/HtmlText.h"

namespace {
constexpr const char* kExtensions[] = {"html", "htm", "shtml", "xml", "php", "asp"};

// XML exports put one entry on each line; a web page's line ends are only where its source
// was wrapped.
CHtmlText::SourceLineEnds SourceLineEndsOf(const CFileEntry& entry) {
    return ExtensionIs(entry.GetExtension(), "xml") ? CHtmlText::SourceLineEnds::ParagraphEnd
                                                    : CHtmlText::SourceLineEnds::Blank;
}

}  // namespace

bool CHtmlCounter::Accepts(const CFileEntry& entry) {
    for (const char* extension : kExtensions)
        if (ExtensionIs(entry.GetExtension(), extension)) return true;
    return false;
}

void CHtmlCounter::AddExtensions(std::vector<std::string>& extensions) const {
    extensions.insert(extensions.end(), std::begin(kExtensions), std::end(kExtensions));
}

void CHtmlCounter::CountFile() {
    CheckFileAccess();
    std::string error;
    auto bytes = ReadWholeFile(m_entry->GetPath(), &error, kMaxPageSize);
    if (!bytes) Reject(error);
    const CHtmlText html([this] { ActivityTick(); });
    // The analysis reads the page in its own case and cut at its blocks; only it pays for that.
    const QString story = Context().TextSink() ? html.StoryText(*bytes, SourceLineEndsOf(*m_entry)) : QString();
    CountText(html.PageText(std::move(*bytes)), story);
}
