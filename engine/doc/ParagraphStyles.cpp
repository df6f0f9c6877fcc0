#include "engine/doc/ParagraphStyles.h"

#include <algorithm>

#include "engine/DocumentError.h"
#include "engine/cfb/ByteView.h"
#include "engine/doc/FormattedDiskPages.h"

namespace engine::doc {

namespace {
constexpr qint64 kBxSize = 13;  // a page's offset of the properties, and 12 bytes of layout cache
}  // namespace

ParagraphStyles ParagraphStyles::Read(const Fib& fib, const QByteArray& wordDocument, const QByteArray& table) {
    ParagraphStyles styles;
    for (const ByteView& page : FormattedDiskPages(fib, TableEntry::PlcfBtePapx, wordDocument, table)) {
        try {
            styles.ReadPage(page);
        } catch (const DocumentError&) {
            // a damaged page: its paragraphs keep the Normal style
        }
    }
    std::sort(styles.m_runs.begin(), styles.m_runs.end(),
              [](const Run& a, const Run& b) { return a.byteStart < b.byteStart; });
    return styles;
}

void ParagraphStyles::ReadPage(const ByteView& page) {
    const int runCount = page.U8(kFormattedDiskPageSize - 1);
    const qint64 bxAt = 4 * (runCount + 1);
    if (bxAt + kBxSize * runCount > kFormattedDiskPageSize - 1) return;
    for (int i = 0; i < runCount; ++i) {
        // The properties start with their size in words (or 0 and the size in the next byte),
        // then the paragraph's style.
        const qint64 at = 2 * qint64(page.U8(bxAt + kBxSize * i));
        quint16 istd = 0;
        if (at != 0) {
            const qint64 styleAt = page.U8(at) != 0 ? at + 1 : at + 2;
            istd = page.U16(styleAt);
        }
        const qint64 start = page.U32(4 * i);
        const qint64 end = page.U32(4 * (i + 1));
        if (end > start) m_runs.push_back({start, end, istd});
    }
}

quint16 ParagraphStyles::StyleAt(qint64 byteOffset) const {
    auto run = std::upper_bound(m_runs.begin(), m_runs.end(), byteOffset,
                                [](qint64 value, const Run& r) { return value < r.byteStart; });
    if (run == m_runs.begin()) return 0;
    --run;
    return byteOffset < run->byteEnd ? run->istd : 0;
}

}  // namespace engine::doc
