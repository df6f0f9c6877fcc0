#include "core/HtmlCounter.h"

#include "core/FileReading.h"
#include "text/HtmlText.h"

namespace {
constexpr const char* kExtensions[] = {"html", "htm", "shtml", "xml", "php", "asp"};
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
    CountText(CHtmlText([this] { ActivityTick(); }).PageText(std::move(*bytes)));
}
