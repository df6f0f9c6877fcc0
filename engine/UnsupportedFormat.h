#pragma once
#include "engine/DocumentError.h"

namespace engine {

// Versions of the office formats that no reader of ours reads. Whichever reader meets one,
// for a file or an embedded object, the user is told the same: which kind it is, and that it
// is not supported (never that it is damaged).
enum class UnsupportedFormat {
    WordBefore6,   // Word for Windows 1.x and versions before 6.0 in a compound file
    Excel2To4,     // worksheets of Excel 2.x, 3.0 and 4.0 (a bare BIFF2-4 stream)
    PowerPoint4,   // a "PP40" stream
    PowerPoint95,  // PowerPoint 7.0
};

class UnsupportedFormatError : public DocumentError {
public:
    explicit UnsupportedFormatError(UnsupportedFormat format);
    UnsupportedFormat Format() const { return m_format; }

private:
    UnsupportedFormat m_format;
};

[[noreturn]] inline void ThrowUnsupported(UnsupportedFormat format) { throw UnsupportedFormatError(format); }

}  // namespace engine
