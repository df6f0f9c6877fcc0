// Feeds arbitrary bytes to the web-page filter as the HTML counter does. It must never crash,
// read outside its input, or take more than linear time (libFuzzer's -timeout catches a
// filter that turns quadratic again).
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "text/HtmlText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray markup(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = CHtmlText().PageText(markup);
    return text.size() > markup.size() ? 1 : 0;  // the visible text is never longer than the page
}
