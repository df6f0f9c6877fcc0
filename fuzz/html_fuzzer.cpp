// Feeds arbitrary bytes to the web-page filter as the HTML counter does. It must never crash,
// read outside its input, or take more than linear time (libFuzzer's -timeout catches a
// filter that turns quadratic again). The text read for the analysis must have the words of
// the counted text.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "text/HtmlText.h"
#include "text/TextStatistics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray markup(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = CHtmlText().PageText(markup);
    const uint32_t words = ComputeTextStatistics(text).words;
    for (const auto lineEnds : {CHtmlText::SourceLineEnds::Blank, CHtmlText::SourceLineEnds::ParagraphEnd})
        if (ComputeTextStatistics(CHtmlText().StoryText(markup, lineEnds)).words != words) std::abort();
    return text.size() > markup.size() ? 1 : 0;  // the visible text is never longer than the page
}
