/*
 * Looks up the program's texts by number and formats them printf-style into std::string. A text is
 * taken from the override map when one is loaded, otherwise from the built-in table, and an
 * unknown number gives an empty string. LoadStringOverrides fills the override map from a
 * tab-separated file, but it accepts a line only when the new text has the same printf
 * conversions, in the same order, as the built-in text it replaces. This keeps FormatString
 * callers, whose argument lists are written against the built-in texts, matched to any
 * replacement. Overrides take effect for lookups made after they are loaded, and
 * ClearStringOverrides returns every number to its built-in text.
 */
#include "core/Strings.h"

#include <cstdio>
#include <fstream>
#include <unordered_map>
#include <vector>

namespace {

// The table is a function-local static, so it is built on the first call and shared by every later
// lookup. It is also the reference that LoadStringOverrides checks replacements against.
const std::unordered_map<int, std::string>& BuiltInStrings() {
    static const std::unordered_map<int, std::string> table = {
        {IDS_OLE_INIT_FAILED, "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
        {IDS_TIP_DID_YOU_KNOW, "Did you know..."},
        {IDS_TIP_FILE_ABSENT, "Tips file does not exist in the prescribed directory"},
        {IDS_TIP_FILE_CORRUPT, "Trouble reading the tips file"},
        {IDS_APP_TITLE, "Lexitally"},
        {IDS_STATUS_TOTALS, "Totals: Words %s  Chars %s  Lines %s  Files %d"},
        {IDS_FILTER_ALL_VALID, "All Valid (%s)|%s||"},
        {IDS_WORDS_COST, "%s words cost %s"},
        {IDS_CHARACTERS_COST, "%s characters cost %s"},
        {IDS_LINES_COST, "%s lines cost %s"},
        {IDS_PROCESSING, "Processing %c"},
        {IDS_FILE_IGNORED, "The file '%s' will be ignored.\n"},
        {IDS_ADD_FOLDER_QUESTION, "Add contents of the folder '%s'?"},
        {IDS_COM_EXCEPTION, "The document could not be read (internal error %x)."},
        {IDS_DISPATCH_EXCEPTION, "%s."},
        {IDS_UNSUPPORTED_EXTENSION, "Lexitally cannot read .%s files."},
        {IDS_HELP_NOT_FOUND, "Help is not available as the help file '%s' cannot be found."},
        {IDS_FILE_IN_USE, "The file is currently being used by another application."},
        {IDS_SYSTEM_ERROR, "%sThe following system error occured when processing file '%s'.\n%s(Error %d)."},
        {IDS_EXTRACTION_FAILED, "The file '%s' will be ignored as the text extraction process reported:\n%s."},
        {IDS_EXTRACTOR_NOT_RUN, "The file '%s' will be ignored as '%s' could not be run.\n"},
        {IDS_FAILED_TO_OPEN, "Failed to open file '%s'.  Error %d."},
        {IDS_SETTING_NOT_SAVED, "The value for key '%s' could not be saved in the registry."},
        {IDS_APP_NOT_LOADED, "%s could not be loaded.\nCheck it is installed."},
        {IDS_SELECT_FOLDER, "Select folder from which to add files:"},
        {IDS_NO_TEXT_FOUND,
         "No text has been found in the file '%s'.  This may be because the file contains only scanned "
         "images.  See 'About Word Counting' topic in the help."},
        {IDS_LINKED_DOCUMENT,
         "The file '%s' has a linked document.\nThe text in the linked document cannot be counted.\n"},
        {IDS_EXTRACTION_WARNING, "The file '%s' may be incorrectly processed as extraction process reported:\n%s."},
        {IDS_NOT_TEXT, "The file does not contain text."},
        {IDS_NOT_REGULAR_FILE, "The file is not a regular file."},
        {IDS_READ_ERROR, "The file could not be read: %s."},
        {IDS_DAMAGED_DOCUMENT, "The document could not be read: %s."},
        {IDS_FOLDER_UNREADABLE, "The folder '%s' could not be read: %s.\nIts contents have not been added."},
        {IDS_EMPTY_FILE, "The file is empty."},
        {IDS_OBJECT_UNREADABLE, "The document holds an embedded object of a kind that Lexitally cannot read."},
        {IDS_HELP_NO_BROWSER, "The manual '%s' could not be shown: no web browser could be started."},
        {IDS_EXTRACTION_TIMED_OUT,
         "The file '%s' will be ignored as the text extraction did not end within %d seconds."},
        {IDS_TOO_LARGE, "The file is too large to be counted (its %s exceeds %s)."},
        {IDS_REPORT_LINES_LEFT_OUT, "\n(%s more lines left out)"},
        {IDS_UNSUPPORTED_WORD_BEFORE_6, "Word documents older than Word 6.0 are not supported."},
        {IDS_UNSUPPORTED_EXCEL_2_TO_4, "Excel 2.x-4.0 worksheets are not supported."},
        {IDS_UNSUPPORTED_POWERPOINT_4, "PowerPoint 4.0 presentations are not supported."},
        {IDS_UNSUPPORTED_POWERPOINT_95, "PowerPoint 95 presentations are not supported."},
        {IDS_OBJECT_NOT_COUNTED,
         "The embedded object %s in the file '%s' has not been counted: %s.\nThe rest of the file has been counted."},
        {IDS_OBJECT_WITHOUT_CLASS, "without a program name"},
        {IDS_OBJECT_KIND_UNKNOWN, "Lexitally cannot tell what kind of object it is"},
        {IDS_QUOTE_APP_NAME, "Verbalis Quotera"},
        {IDS_QUOTE_LANGUAGE, "eng"},
        {IDS_FTP_LOGGING_ON, "Logging on to server %s"},
        {IDS_FTP_TRANSFERRED, "%s (%d of %d  KBytes transferred)"},
        {IDS_QUOTE_NO_LONGER_VALID,
         "Some files are missing or the count values have changed.\nThe quote is no longer valid.  Please get a new "
         "quote."},
        {IDS_QUOTE_CHECK_NUMBER, "Please check the quote number '%s'.  It is probably invalid."},
        {IDS_QUOTE_NUMBER_FORM, "The quote number must be of the form 03227125-7046"},
        {IDS_WORD_RATE_ZERO, "The word rate is zero. Enter a rate..."},
        {IDS_CHARACTER_RATE_ZERO, "The character rate is zero. Enter a rate..."},
        {IDS_LINE_RATE_ZERO, "The line rate is zero. Enter a rate..."},
        {IDS_TEMPLATE_NAME_INVALID, "The report template name must not contain any of these characters: %s"},
        {IDS_TEMPLATE_NOT_CREATED, "Report template '%s' could not be created.\n%s"},
    };
    return table;
}

// The only mutable state here: it is filled by LoadStringOverrides, emptied by
// ClearStringOverrides, and read first by LoadString.
std::unordered_map<int, std::string>& Overrides() {
    static std::unordered_map<int, std::string> overrides;
    return overrides;
}

// Turns a backslash followed by n or t into a line feed or tab, and a backslash followed by any
// other character into that character, so "\\" gives one backslash. A lone backslash at the very
// end is kept as it is.
std::string Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The conversions of a printf format, in order ("%%" excluded), such as "sd".
std::string ConversionSignature(const std::string& format) {
    std::string signature;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        // Flags, width, precision and the h/l length letters are skipped, so "%ld" and "%d" both
        // give "d".
        size_t j = i + 1;
        while (j < format.size() && std::string_view("-+ #0123456789.lh").find(format[j]) != std::string_view::npos)
            ++j;
        // A "%%" adds nothing, and setting i to j steps over its second percent sign. A percent
        // sign at the very end adds nothing either. For example, "%-5ld of %s (%%)" gives "ds".
        if (j < format.size() && format[j] != '%') signature += format[j];
        i = j;
    }
    return signature;
}

}  // namespace

// The override is checked first. An unknown number gives an empty string, which StrFormat turns
// into an empty result.
std::string LoadString(int id) {
    if (auto found = Overrides().find(id); found != Overrides().end()) return found->second;
    if (auto found = BuiltInStrings().find(id); found != BuiltInStrings().end()) return found->second;
    return {};
}

int LoadStringOverrides(const std::string& path) {
    // A file that cannot be opened makes the first getline fail, so nothing is replaced and 0 is
    // returned.
    std::ifstream in(path);
    int replaced = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Drops the carriage return of files with CRLF line ends, so that it does not end up in
        // the text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto tab = line.find('\t');
        // Lines without a tab, or with nothing before the tab, are skipped.
        if (tab == std::string::npos || tab == 0) continue;
        char* end = nullptr;
        const long id = std::strtol(line.c_str(), &end, 10);
        // The number must fill the whole field before the tab, so "12a<TAB>text" is skipped.
        if (end != line.c_str() + tab) continue;
        std::string text = Unescape(line.substr(tab + 1));
        // A replacement must take the same arguments as the text it replaces.
        auto builtIn = BuiltInStrings().find(static_cast<int>(id));
        // A number with no built-in text expects no conversions at all, so only a text without any
        // conversion is accepted for it.
        const std::string expected =
            builtIn == BuiltInStrings().end() ? std::string() : ConversionSignature(builtIn->second);
        // For example, the built-in read-error text has the signature "s", so a replacement
        // containing "%d" instead is skipped.
        if (ConversionSignature(text) != expected) continue;
        // A later line with the same number replaces an earlier one, and each accepted line is
        // counted, so the result can exceed the number of distinct texts replaced.
        Overrides()[static_cast<int>(id)] = std::move(text);
        ++replaced;
    }
    return replaced;
}

void ClearStringOverrides() { Overrides().clear(); }

// Formats twice: the first vsnprintf only measures the length, and the second writes into a buffer
// one byte longer, to hold the terminator. An empty result or a formatting error gives an empty
// string.
std::string FormatV(const char* format, va_list args) {
    va_list copy;
    // A va_list is used up by the measuring call, so that call works on a copy and args stays
    // fresh for the second call.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0) return {};
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    // The terminator is left out of the string.
    return std::string(buffer.data(), static_cast<size_t>(needed));
}

std::string FormatRaw(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string result = FormatV(format, args);
    va_end(args);
    return result;
}

// Goes through FormatString, so an override of the prefix text also changes every message built on
// it.
std::string FileIgnoredPrefix(const std::string& fileName) { return FormatString(IDS_FILE_IGNORED, fileName); }

std::string FormatSizeLimit(unsigned long long bytes) {
    constexpr unsigned long long kMegabyte = 1024 * 1024;
    // The division truncates: 1572864 bytes gives "1 MB", and 1048575 bytes stays "1048575 bytes".
    return bytes >= kMegabyte ? std::to_string(bytes / kMegabyte) + " MB" : std::to_string(bytes) + " bytes";
}
