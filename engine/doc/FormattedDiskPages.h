#pragma once
#include <QByteArray>
#include <vector>

#include "engine/cfb/ByteView.h"
#include "engine/doc/Fib.h"

namespace engine::doc {

constexpr qint64 kFormattedDiskPageSize = 512;

// The formatted disk pages (FKP) of the WordDocument stream that a PlcBteChpx or PlcBtePapx
// of the table stream points to, in its order. Pages outside the stream are passed over.
std::vector<ByteView> FormattedDiskPages(const Fib& fib, TableEntry plcBte, const QByteArray& wordDocument,
                                         const QByteArray& table);

}  // namespace engine::doc
