#pragma once
#include <string>
#include <vector>

// A small valid PDF with one page showing the given lines of ASCII text (none: a page
// without text, as a scanned page looks to a text extractor).
std::string MakeTextPdf(const std::vector<std::string>& lines);
