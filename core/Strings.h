#pragma once
#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>

// String identifiers of the program's texts.
enum StringId : int {
    IDS_OLE_INIT_FAILED = 100,
    IDS_TIP_DID_YOU_KNOW = 106,
    IDS_TIP_FILE_ABSENT = 107,
    IDS_TIP_FILE_CORRUPT = 108,
    IDS_APP_TITLE = 57344,
    IDS_STATUS_TOTALS = 59143,
    IDS_FILTER_ALL_VALID = 59144,
    IDS_WORDS_COST = 59145,
    IDS_CHARACTERS_COST = 59146,
    IDS_LINES_COST = 59147,
    IDS_PROCESSING = 59148,
    IDS_FILE_IGNORED = 59400,
    IDS_ADD_FOLDER_QUESTION = 59401,
    IDS_COM_EXCEPTION = 59402,
    IDS_DISPATCH_EXCEPTION = 59403,
    IDS_UNSUPPORTED_EXTENSION = 59404,
    IDS_HELP_NOT_FOUND = 59405,
    IDS_FILE_IN_USE = 59406,
    IDS_SYSTEM_ERROR = 59407,
    IDS_EXTRACTION_FAILED = 59408,
    IDS_EXTRACTOR_NOT_RUN = 59409,
    IDS_FAILED_TO_OPEN = 59410,
    IDS_SETTING_NOT_SAVED = 59411,
    IDS_APP_NOT_LOADED = 59412,
    IDS_SELECT_FOLDER = 59413,
    IDS_NO_TEXT_FOUND = 59414,
    IDS_LINKED_DOCUMENT = 59415,
    IDS_EXTRACTION_WARNING = 59416,
    IDS_NOT_TEXT = 59417,
    IDS_NOT_REGULAR_FILE = 59418,
    IDS_READ_ERROR = 59419,
    IDS_DAMAGED_DOCUMENT = 59420,
    IDS_FOLDER_UNREADABLE = 59421,
    IDS_EMPTY_FILE = 59422,
    IDS_OBJECT_UNREADABLE = 59423,
    IDS_HELP_NO_BROWSER = 59424,
    IDS_EXTRACTION_TIMED_OUT = 59425,
    IDS_TOO_LARGE = 59426,
    IDS_REPORT_LINES_LEFT_OUT = 59427,
    IDS_UNSUPPORTED_WORD_BEFORE_6 = 59428,
    IDS_UNSUPPORTED_EXCEL_2_TO_4 = 59429,
    IDS_UNSUPPORTED_POWERPOINT_4 = 59430,
    IDS_UNSUPPORTED_POWERPOINT_95 = 59431,
    IDS_OBJECT_NOT_COUNTED = 59436,
    IDS_OBJECT_WITHOUT_CLASS = 59437,
    IDS_OBJECT_KIND_UNKNOWN = 59438,
    IDS_QUOTE_APP_NAME = 61446,
    IDS_QUOTE_LANGUAGE = 61447,
    IDS_FTP_LOGGING_ON = 61448,
    IDS_FTP_TRANSFERRED = 61449,
    IDS_QUOTE_NO_LONGER_VALID = 61450,
    IDS_QUOTE_CHECK_NUMBER = 61451,
    IDS_QUOTE_NUMBER_FORM = 61452,
    IDS_WORD_RATE_ZERO = 61460,
    IDS_CHARACTER_RATE_ZERO = 61461,
    IDS_LINE_RATE_ZERO = 61462,
    IDS_TEMPLATE_NAME_INVALID = 61464,
    IDS_TEMPLATE_NOT_CREATED = 61465,
};

// The text of a string; an override file may replace texts by number.
std::string LoadString(int id);

// Replaces texts by number from a file of lines "NUMBER<TAB>text" (\n, \t and \\ escaped).
// Returns the number of texts replaced; a missing file replaces nothing.
int LoadStringOverrides(const std::string& path);
void ClearStringOverrides();

// A size in whole megabytes ("128 MB") or, below one, in bytes, for messages about limits.
std::string FormatSizeLimit(unsigned long long bytes);

// printf-style formatting into a std::string.
std::string FormatV(const char* format, va_list args);
std::string FormatRaw(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace detail {
inline const char* FormatArg(const std::string& s) { return s.c_str(); }
template <typename T>
T FormatArg(T value) requires std::is_arithmetic_v<T> || std::is_pointer_v<T> {
    return value;
}
}  // namespace detail

// Formats a text with printf conventions; std::string arguments may be passed for %s.
template <typename... Args>
std::string StrFormat(const std::string& format, const Args&... args) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    return FormatRaw(format.c_str(), detail::FormatArg(args)...);
#pragma GCC diagnostic pop
}

template <typename... Args>
std::string FormatString(int id, const Args&... args) {
    return StrFormat(LoadString(id), args...);
}

// The start of every per-file message: "The file '%s' will be ignored.\n".
std::string FileIgnoredPrefix(const std::string& fileName);
