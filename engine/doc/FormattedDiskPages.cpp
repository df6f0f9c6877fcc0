#include "engine/doc/FormattedDiskPages.h"

namespace engine::doc {

namespace {
constexpr quint32 kPageNumberMask = 0x3FFFFF;
}  // namespace

std::vector<ByteView> FormattedDiskPages(const Fib& fib, TableEntry plcBte, const QByteArray& wordDocument,
                                         const QByteArray& table) {
    std::vector<ByteView> pages;
    const FcLcb plc = fib.Entry(plcBte);
    const ByteView tableView(table);
    if (plc.lcb < 4 || !tableView.Contains(plc.fc, plc.lcb)) return pages;
    // n+1 file positions, then n page numbers; Word 6.0/95 numbers pages in 16 bits.
    const ByteView view = tableView.Sub(plc.fc, plc.lcb);
    const qint64 numberSize = fib.IsBeforeWord97() ? 2 : 4;
    const qint64 count = (view.Size() - 4) / (4 + numberSize);
    const qint64 pageNumbersAt = 4 * (count + 1);
    const ByteView document(wordDocument);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = pageNumbersAt + numberSize * i;
        const quint32 number = fib.IsBeforeWord97() ? view.U16(at) : view.U32(at) & kPageNumberMask;
        const qint64 offset = qint64(number) * kFormattedDiskPageSize;
        if (document.Contains(offset, kFormattedDiskPageSize))
            pages.push_back(document.Sub(offset, kFormattedDiskPageSize));
    }
    return pages;
}

}  // namespace engine::doc
