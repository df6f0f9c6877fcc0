#include "cli/CountOptions.h"

#include <QCommandLineParser>
#include <algorithm>
#include <map>
#include <span>

namespace {

// Arguments go through the parser as Latin-1, one character for each byte, so that file
// names in any encoding come back unchanged.
QString FromBytes(const std::string& argument) { return QString::fromLatin1(argument.data(), argument.size()); }
std::string ToBytes(const QString& argument) { return argument.toLatin1().toStdString(); }

std::optional<OutputFormat> ParseFormat(const QString& name) {
    if (name == QLatin1String("table")) return OutputFormat::Table;
    if (name == QLatin1String("clipboard")) return OutputFormat::Clipboard;
    if (name == QLatin1String("csv")) return OutputFormat::Csv;
    if (name == QLatin1String("json")) return OutputFormat::Json;
    return std::nullopt;
}

// One to three digits with a value from low to high: no sign, no blanks.
std::optional<uint32_t> ParseWholeNumber(const QString& text, uint32_t low, uint32_t high) {
    if (text.isEmpty() || text.size() > 3) return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const uint32_t value = text.toUInt();
    if (value < low || value > high) return std::nullopt;
    return value;
}

bool ApplyFormat(CountOptions& options, const QString& value) {
    const auto format = ParseFormat(value);
    if (format) options.format = *format;
    return format.has_value();
}

// As the Options dialog allows.
bool ApplyLineLength(CountOptions& options, const QString& value) {
    options.lineLength = ParseWholeNumber(value, 1, 999);
    return options.lineLength.has_value();
}

bool ApplyJobs(CountOptions& options, const QString& value) {
    const auto jobs = ParseWholeNumber(value, 1, 256);
    if (jobs) options.jobs = *jobs;
    return jobs.has_value();
}

// An option without a value that sets one of the optional settings.
struct Switch {
    const char* name;
    std::optional<bool> CountOptions::*setting;
    bool value;
};

constexpr Switch kSwitches[] = {
    {"with-spaces", &CountOptions::withSpaces, true},
    {"without-spaces", &CountOptions::withSpaces, false},
    {"objects", &CountOptions::includeObjects, true},
    {"no-objects", &CountOptions::includeObjects, false},
};

// An option with a value; the error is also given when the value is missing.
struct ValueOption {
    const char* name;
    const char* valueName;
    bool (*apply)(CountOptions&, const QString&);
    const char* error;
};

template <std::string ReportRequest::*kField>
bool ApplyText(CountOptions& options, const QString& value) {
    options.report.*kField = ToBytes(value);
    return !value.isEmpty();
}

constexpr ValueOption kLineLengthOption = {"line-length", "N", ApplyLineLength,
                                           "--line-length takes a whole number from 1 to 999"};
constexpr ValueOption kJobsOption = {"jobs", "N", ApplyJobs, "--jobs takes a whole number from 1 to 256"};

constexpr ValueOption kCountValueOptions[] = {
    {"format", "FORMAT", ApplyFormat, "--format takes table, clipboard, csv or json"},
    kLineLengthOption,
    kJobsOption,
};

bool ApplyAnalysisFormat(CountOptions& options, const QString& value) {
    return value != QLatin1String("clipboard") && ApplyFormat(options, value);
}

constexpr ValueOption kAnalyzeValueOptions[] = {
    {"format", "FORMAT", ApplyAnalysisFormat, "--format takes table, csv or json"},
    kLineLengthOption,
    kJobsOption,
};

constexpr ValueOption kReportValueOptions[] = {
    kLineLengthOption,
    kJobsOption,
    {"template", "NAME", ApplyText<&ReportRequest::templateName>, "--template takes the name of a report template"},
    {"contact", "FILE", ApplyText<&ReportRequest::contactFile>, "--contact takes a vCard file"},
    {"customer", "TEXT", ApplyText<&ReportRequest::customer>, "--customer takes a text to find in the address book"},
    {"output", "FILE", ApplyText<&ReportRequest::output>, "--output takes the file to write the report to"},
};

std::span<const ValueOption> ValueOptionsOf(CommandKind kind) {
    if (kind == CommandKind::Report) return kReportValueOptions;
    if (kind == CommandKind::Analyze) return kAnalyzeValueOptions;
    return kCountValueOptions;
}

// What a report needs beyond what the parser checks.
std::optional<std::string> CheckReportRequest(const ReportRequest& report) {
    if (report.templateName.empty()) return "--template is required";
    if (report.output.empty()) return "--output is required";
    if (!report.contactFile.empty() && !report.customer.empty()) return "--contact and --customer exclude each other";
    return std::nullopt;
}

const QStringList kHelpNames = {QStringLiteral("h"), QStringLiteral("help")};

void AddOptions(QCommandLineParser& parser, std::span<const ValueOption> valueOptions) {
    // "-h" and "--help" alike; "-xyz" is one unknown option, not three.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(kHelpNames));
    for (const Switch& option : kSwitches) parser.addOption(QCommandLineOption(QLatin1String(option.name)));
    for (const ValueOption& option : valueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(option.name), QString(), QLatin1String(option.valueName)));
}

// "--name=value" or "-name" as written, without its dashes and value.
std::string WrittenName(const std::string& argument) {
    const std::string name = argument.substr(0, argument.find('='));
    return name.substr(std::min(name.find_first_not_of('-'), name.size()));
}

// The parser fails on an unknown option, on one that lacks its value (only the last argument
// can) and on a switch given a value.
std::string ParseError(const QCommandLineParser& parser, const std::vector<std::string>& arguments,
                       std::span<const ValueOption> valueOptions) {
    if (!parser.unknownOptionNames().isEmpty()) {
        const std::string unknown = ToBytes(parser.unknownOptionNames().first());
        for (const std::string& argument : arguments)
            if (argument.size() > 1 && argument[0] == '-' && WrittenName(argument) == unknown)
                return "unknown option '" + argument + "'";
        return "unknown option '" + unknown + "'";
    }
    const std::string last = arguments.empty() ? std::string() : arguments.back();
    for (const ValueOption& option : valueOptions)
        if (last.find('=') == std::string::npos && WrittenName(last) == option.name) return option.error;
    // "Unexpected value after '--objects'." in the style of the other messages.
    QString text = parser.errorText();
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text.left(1).toLower().toStdString() + text.mid(1).toStdString();
}

// Options apply in the order given, so that the last of two opposite switches wins.
std::optional<std::string> ApplyOptions(const QCommandLineParser& parser, CountOptions& options,
                                        std::span<const ValueOption> valueOptions) {
    std::map<QString, qsizetype> valuesTaken;
    for (const QString& name : parser.optionNames()) {
        if (kHelpNames.contains(name)) options.help = true;
        for (const Switch& option : kSwitches)
            if (name == QLatin1String(option.name)) options.*option.setting = option.value;
        for (const ValueOption& option : valueOptions) {
            if (name != QLatin1String(option.name)) continue;
            const QString value = parser.values(name).value(valuesTaken[name]++);
            if (!option.apply(options, value)) return std::string(option.error);
        }
    }
    return std::nullopt;
}

}  // namespace

const char* CountUsage() {
    return "Usage: lexitally count [options] PATH...\n"
           "Counts the words, characters and standard lines of files and folders (with their subfolders).\n"
           "\n"
           "Options:\n"
           "  --format FORMAT                     table (default), clipboard (the text of Copy File List), csv or "
           "json\n"
           "  --with-spaces                       count characters with spaces\n"
           "  --without-spaces                    count characters without spaces\n"
           "  --objects                           include text in text boxes, headers, notes and embedded objects\n"
           "  --no-objects                        count the body text only\n"
           "  --line-length N                     characters per standard line (1 to 999)\n"
           "  --jobs N                            count N files at a time (default: the number of processor cores)\n"
           "  --help                              show this help\n"
           "\n"
           "Options not given take the stored settings of the desktop program; nothing is stored.\n"
           "Exit status: 0 when every file was counted, 1 when any was left out, 2 for bad usage.\n";
}

const char* AnalyzeUsage() {
    return "Usage: lexitally analyze [options] PATH...\n"
           "Counts files and folders as \"count\" does and sorts their sentences into repetitions, fuzzy matches\n"
           "with earlier sentences of the list (95-99%, 85-94%, 75-84%, 50-74%) and new words; the words are\n"
           "weighted by the stored match weights and priced at the stored rate per 1000 words.\n"
           "\n"
           "Options:\n"
           "  --format FORMAT                     table (default), csv or json\n"
           "  --with-spaces, --without-spaces, --objects, --no-objects, --line-length N, --jobs N\n"
           "                                      as for \"count\"\n"
           "  --help                              show this help\n"
           "\n"
           "Exit status: 0 when every file was counted, 1 when any was left out, 2 for bad usage,\n"
           "3 when the analysis could not be written.\n";
}

const char* ReportUsage() {
    return "Usage: lexitally report --template NAME [--contact FILE.vcf | --customer TEXT] --output FILE.docx "
           "[options] PATH...\n"
           "Counts files and folders as \"count\" does and fills the Pro edition's report template NAME with them:\n"
           "one table row per file, the totals and the stored rates (a rate of 0 stays 0).\n"
           "\n"
           "Options:\n"
           "  --template NAME                     a template of the Pro edition's Reports menu\n"
           "  --contact FILE                      the customer is the first contact of this vCard file\n"
           "  --customer TEXT                     the customer is the one contact of the address book whose name,\n"
           "                                      company or e-mail holds TEXT\n"
           "  --output FILE                       the report to write (.docx); an existing file is replaced\n"
           "  --with-spaces, --without-spaces, --objects, --no-objects, --line-length N, --jobs N\n"
           "                                      as for \"count\"\n"
           "  --help                              show this help\n"
           "\n"
           "A customer's notes may set its own rates for the report: lines such as WordRate=0.12.\n"
           "Exit status: 0 when the report was written and every file counted, 1 when a file was left out\n"
           "or the report could not be written, 2 for bad usage.\n";
}

std::optional<CountOptions> ParseCountOptions(const std::vector<std::string>& arguments, std::string& error,
                                              CommandKind kind) {
    const std::span<const ValueOption> valueOptions = ValueOptionsOf(kind);
    QCommandLineParser parser;
    AddOptions(parser, valueOptions);
    QStringList list{QStringLiteral("count")};  // the parser skips the first argument
    for (const std::string& argument : arguments) list << FromBytes(argument);
    if (!parser.parse(list)) {
        error = ParseError(parser, arguments, valueOptions);
        return std::nullopt;
    }
    CountOptions options;
    if (auto optionError = ApplyOptions(parser, options, valueOptions)) {
        error = *optionError;
        return std::nullopt;
    }
    if (kind == CommandKind::Report && !options.help) {
        if (auto reportError = CheckReportRequest(options.report)) {
            error = *reportError;
            return std::nullopt;
        }
    }
    for (const QString& path : parser.positionalArguments()) options.paths.push_back(ToBytes(path));
    if (!options.help && options.paths.empty()) {
        error = "no file or folder given";
        return std::nullopt;
    }
    return options;
}
