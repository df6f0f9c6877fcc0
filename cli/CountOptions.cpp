#include "cli/CountOptions.h"

#include <cstdlib>

namespace {

std::optional<OutputFormat> ParseFormat(const std::string& name) {
    if (name == "table") return OutputFormat::Table;
    if (name == "clipboard") return OutputFormat::Clipboard;
    if (name == "csv") return OutputFormat::Csv;
    if (name == "json") return OutputFormat::Json;
    return std::nullopt;
}

// A whole number from 1 to 999, as the Options dialog allows.
std::optional<uint32_t> ParseLineLength(const std::string& text) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const auto value = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
    if (value < 1 || value > 999) return std::nullopt;
    return value;
}

}  // namespace

const char* CountUsage() {
    return "Usage: lexitally count [options] PATH...\n"
           "Counts the words, characters and standard lines of files and folders (with their subfolders).\n"
           "\n"
           "Options:\n"
           "  --format FORMAT      table (default), clipboard (the text of Copy File List), csv or json\n"
           "  --with-spaces        count characters with spaces\n"
           "  --without-spaces     count characters without spaces\n"
           "  --objects            include text in text boxes, headers, notes and embedded objects\n"
           "  --no-objects         count the body text only\n"
           "  --line-length N      characters per standard line (1 to 999)\n"
           "  --help               show this help\n"
           "\n"
           "Options not given take the stored settings of the desktop program; nothing is stored.\n"
           "Exit status: 0 when every file was counted, 1 when any was left out, 2 for bad usage.\n";
}

std::optional<CountOptions> ParseCountOptions(const std::vector<std::string>& arguments, std::string& error) {
    CountOptions options;
    bool onlyPaths = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (onlyPaths || argument.empty() || argument[0] != '-' || argument == "-") {
            options.paths.push_back(argument);
            continue;
        }
        std::string name = argument, value;
        bool hasValue = false;
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            hasValue = true;
        }
        const auto takeValue = [&]() -> bool {
            if (hasValue) return true;
            if (i + 1 >= arguments.size()) return false;
            value = arguments[++i];
            return true;
        };
        if (name == "--") {
            onlyPaths = true;
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--with-spaces" || name == "--without-spaces") {
            options.withSpaces = name == "--with-spaces";
        } else if (name == "--objects" || name == "--no-objects") {
            options.includeObjects = name == "--objects";
        } else if (name == "--format") {
            auto format = takeValue() ? ParseFormat(value) : std::nullopt;
            if (!format) {
                error = "--format takes table, clipboard, csv or json";
                return std::nullopt;
            }
            options.format = *format;
        } else if (name == "--line-length") {
            auto length = takeValue() ? ParseLineLength(value) : std::nullopt;
            if (!length) {
                error = "--line-length takes a whole number from 1 to 999";
                return std::nullopt;
            }
            options.lineLength = length;
        } else {
            error = "unknown option '" + argument + "'";
            return std::nullopt;
        }
    }
    if (!options.help && options.paths.empty()) {
        error = "no file or folder given";
        return std::nullopt;
    }
    return options;
}
