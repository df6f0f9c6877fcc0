#pragma once
#include <string>

class CFileEntryList;

// The file-details file of a quote: a header line, then one line per listed file (type 10)
// and per reference file (type 11), fields separated by tabs, lines ended by CR LF.
std::string WriteFileDetails(const std::string& quoteNumber, const CFileEntryList& listed,
                             const CFileEntryList& reference);

// Reads the lines of types 10 and 11 with exactly 15 fields into the lists; everything else
// is passed over. Lines may end in CR LF, LF or CR, the last one in nothing. A line of
// kMaxFileDetailsLine bytes without an end is dropped and ends the reading.
void ReadFileDetails(const std::string& text, CFileEntryList& listed, CFileEntryList& reference);

inline constexpr size_t kMaxFileDetailsLine = 8096;

// "%d.%d.%d.%d": the version the service is told.
std::string PlainVersionText();
