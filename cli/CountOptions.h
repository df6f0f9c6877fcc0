#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class OutputFormat { Table, Clipboard, Csv, Json };

// The options of "lexitally count". Unset options keep the stored settings.
struct CountOptions {
    OutputFormat format = OutputFormat::Table;
    std::optional<bool> withSpaces;
    std::optional<bool> includeObjects;
    std::optional<uint32_t> lineLength;
    std::optional<unsigned> jobs;  // files counted at a time; unset: the number of processor cores
    bool help = false;
    std::vector<std::string> paths;
};

// Parses the arguments after "count"; on bad usage returns nullopt and sets error.
std::optional<CountOptions> ParseCountOptions(const std::vector<std::string>& arguments, std::string& error);
const char* CountUsage();
