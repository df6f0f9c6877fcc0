/*
 * Makes quote numbers from the time of year and the monotonic clock, and checks text typed as a
 * quote number.
 */
#include "quote/QuoteNumber.h"

#include <cstdint>
#include <ctime>

#include "core/Strings.h"

std::string NewQuoteNumber() {
    const std::time_t now = std::time(nullptr);
    std::tm startOfYear{};
    localtime_r(&now, &startOfYear);
    startOfYear.tm_mon = 0;
    startOfYear.tm_mday = 1;
    startOfYear.tm_hour = startOfYear.tm_min = startOfYear.tm_sec = 0;
    // -1 lets mktime decide whether daylight saving applies at the start of the year.
    startOfYear.tm_isdst = -1;
    // One day and ten seconds after the start of the year gives 86410, printed "00086410".
    const long seconds = static_cast<long>(std::difftime(now, std::mktime(&startOfYear)));
    timespec tick{};
    clock_gettime(CLOCK_MONOTONIC, &tick);
    // The tick count is a 32-bit number printed signed, as the service has always seen it.
    const auto milliseconds = static_cast<int32_t>(static_cast<uint32_t>(tick.tv_sec * 1000 + tick.tv_nsec / 1000000));
    // A tick of 123456 ms becomes 124456, whose last four digits "4456" end the number.
    const std::string ticks = std::to_string(static_cast<int64_t>(milliseconds) + 1000);
    return StrFormat("%08ld-%s", seconds, ticks.substr(ticks.size() - 4));
}

bool IsQuoteNumberText(const std::string& text) {
    if (text.size() > 13) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // "12345678-1234" passes, and so does any prefix of it, such as "1234".
        const bool valid = i == 8 ? text[i] == '-' : text[i] >= '0' && text[i] <= '9';
        if (!valid) return false;
    }
    return true;
}
