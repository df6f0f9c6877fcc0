#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class OutputFormat { Table, Clipboard, Csv, Json };

// What "lexitally report" adds: the template, the customer and where the report goes.
struct ReportRequest {
    std::string templateName;
    std::string contactFile;  // a .vcf file whose first contact is the customer
    std::string customer;     // or a text that finds one contact in the address book
    std::string output;
};

enum class CommandKind { Count, Report, Analyze };

// The options of "lexitally count", "lexitally report" and "lexitally analyze". Unset options keep the stored
// settings.
struct CountOptions {
    OutputFormat format = OutputFormat::Table;
    std::optional<bool> withSpaces;
    std::optional<bool> includeObjects;
    std::optional<uint32_t> lineLength;
    std::optional<unsigned> jobs;  // files counted at a time; unset: the number of processor cores
    bool help = false;
    std::vector<std::string> paths;
    ReportRequest report;  // "report" only
};

// Parses the arguments after "count" or "report"; on bad usage returns nullopt and sets error.
std::optional<CountOptions> ParseCountOptions(const std::vector<std::string>& arguments, std::string& error,
                                              CommandKind kind = CommandKind::Count);
const char* CountUsage();
const char* ReportUsage();
const char* AnalyzeUsage();
