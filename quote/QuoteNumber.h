#pragma once
#include <string>

// A fresh quote number, "%08d-%s": the seconds since 1 January of this year (local time)
// and the last four digits of the millisecond tick count plus 1000.
std::string NewQuoteNumber();

// A number as a user types it: at most 13 characters, digits but for a "-" as the ninth.
// An empty text passes.
bool IsQuoteNumberText(const std::string& text);
