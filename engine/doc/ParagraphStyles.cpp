#include "engine/doc/ParagraphStyles.h"

#include <algorithm>

#include "engine/DocumentError.h"
#include "engine/cfb/ByteView.h"

namespace engine::doc {

namespace {
constexpr qint64 kPageSize = 512;
constexpr qint64 kBxSize = 13;  // a page's offset of the properties, and 12 bytes of layout cache
constexpr quint32 kPageNumberMask = 0x3FFFFF;
}  // namespace

ParagraphStyles ParagraphStyles::Read(const Fib& fib, const QByteArray& wordDocument, const QByteArray& table)
{
    ParagraphStyles styles;
    const FcLcb plc = fib.Entry(TableEntry::PlcfBtePapx);
    const ByteView tableView(table);
    if (plc.lcb < 4 || !tableView.Contains(plc.fc, plc.lcb))
        return styles;
    const ByteView view = tableView.Sub(plc.fc, plc.lcb);
    const qint64 pages = (view.Size() - 4) / 8;
    const qint64 pageNumbersAt = 4 * (pages + 1);
    for (qint64 i = 0; i < pages; ++i) {
        try {
            styles.ReadPage(wordDocument, qint64(view.U32(pageNumbersAt + 4 * i) & kPageNumberMask) * kPageSize);
        } catch (const DocumentError&) {
            // a damaged page: its paragraphs keep the Normal style
        }
    }
    std::sort(styles.m_runs.begin(), styles.m_runs.end(),
              [](const Run& a, const Run& b) { return a.byteStart < b.byteStart; });
    return styles;
}

void ParagraphStyles::ReadPage(const QByteArray& wordDocument, qint64 pageOffset)
{
    const ByteView document(wordDocument);
    if (!document.Contains(pageOffset, kPageSize))
        return;
    const ByteView page = document.Sub(pageOffset, kPageSize);
    const int runCount = page.U8(kPageSize - 1);
    const qint64 bxAt = 4 * (runCount + 1);
    if (bxAt + kBxSize * runCount > kPageSize - 1)
        return;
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
        if (end > start)
            m_runs.push_back({start, end, istd});
    }
}

quint16 ParagraphStyles::StyleAt(qint64 byteOffset) const
{
    auto run = std::upper_bound(m_runs.begin(), m_runs.end(), byteOffset,
                                [](qint64 value, const Run& r) { return value < r.byteStart; });
    if (run == m_runs.begin())
        return 0;
    --run;
    return byteOffset < run->byteEnd ? run->istd : 0;
}

}  // namespace engine::doc
