/*
 * Writes and reads the tab-separated file-details text of a quote. Writing emits a header record
 * and then one line per entry of each list, listed entries before reference ones. Reading splits
 * the text into lines and each line into fields, and ReadRecord adds the entries of listed and
 * reference records to the lists in sorted order, passing over every other line.
 */
#include "quote/FileDetails.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/FileEntry.h"
#include "core/Strings.h"
#include "document/FileEntryList.h"

namespace {

constexpr int kHeaderRecord = 1;
constexpr int kListedRecord = 10;
constexpr int kReferenceRecord = 11;
constexpr size_t kRecordFields = 15;

// Consecutive tabs count as one separator, as strtok splits them.
std::vector<std::string> SplitAtTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < line.size()) {
        const size_t tab = line.find('\t', start);
        const size_t end = tab == std::string::npos ? line.size() : tab;
        // Empty pieces are dropped, e.g. "10\t\ta\t" gives "10" and "a", so an empty field shifts
        // the indexes of those after it.
        if (end > start) fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

void ReadRecord(const std::string& line, CFileEntryList& listed, CFileEntryList& reference) {
    const std::vector<std::string> fields = SplitAtTabs(line);
    // Blank lines and the three-field header fail this count and are passed over.
    if (fields.size() != kRecordFields) return;
    const int type = std::atoi(fields[0].c_str());
    if (type != kListedRecord && type != kReferenceRecord) return;
    auto entry = std::make_unique<CFileEntry>(fields[1]);
    // A reference record keeps only its name, field 1.
    if (type == kReferenceRecord) {
        reference.AddSorted(std::move(entry));
        return;
    }
    size_t position = 3;  // the size is not read back
    entry->mainCounts.Parse(fields, position);
    entry->objectCounts.Parse(fields, position);
    listed.AddSorted(std::move(entry));
}

}  // namespace

std::string PlainVersionText() {
    return StrFormat("%d.%d.%d.%d", LEXITALLY_VERSION_MAJOR, LEXITALLY_VERSION_MINOR, LEXITALLY_VERSION_PATCH,
                     LEXITALLY_VERSION_TWEAK);
}

std::string WriteFileDetails(const std::string& quoteNumber, const CFileEntryList& listed,
                             const CFileEntryList& reference) {
    std::string text = StrFormat("%d\t%s\t%s\r\n", kHeaderRecord, PlainVersionText(), quoteNumber);
    for (const auto& entry : listed) text += StrFormat("%d\t%s\r\n", kListedRecord, entry->Format());
    for (const auto& entry : reference) text += StrFormat("%d\t%s\r\n", kReferenceRecord, entry->Format());
    return text;
}

void ReadFileDetails(const std::string& text, CFileEntryList& listed, CFileEntryList& reference) {
    size_t start = 0;
    while (start < text.size()) {
        // A CR LF ending leaves an empty line between CR and LF, which ReadRecord passes over; a
        // last line without an end runs to the end of the text.
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        // A line this long or longer stops the reading, dropping it and all lines after it.
        if (end - start >= kMaxFileDetailsLine) return;
        ReadRecord(text.substr(start, end - start), listed, reference);
        start = end + 1;
    }
}
