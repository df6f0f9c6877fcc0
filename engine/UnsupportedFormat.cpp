#include "engine/UnsupportedFormat.h"

namespace engine {

namespace {
// The English text, for callers that show the reason as it is; the office engine shows the
// numbered string of each kind instead.
const char* ReasonOf(UnsupportedFormat format) {
    switch (format) {
        case UnsupportedFormat::WordBefore6:
            return "Word documents older than Word 6.0 are not supported.";
        case UnsupportedFormat::Excel2To4:
            return "Excel 2.x-4.0 worksheets are not supported.";
        case UnsupportedFormat::PowerPoint4:
            return "PowerPoint 4.0 presentations are not supported.";
        case UnsupportedFormat::PowerPoint95:
            return "PowerPoint 95 presentations are not supported.";
    }
    return "The format is not supported.";
}
}  // namespace

UnsupportedFormatError::UnsupportedFormatError(UnsupportedFormat format)
    : DocumentError(ReasonOf(format)), m_format(format) {}

}  // namespace engine
