#pragma once
#include <QByteArray>
#include <vector>

#include "engine/cfb/ByteView.h"
#include "engine/doc/Fib.h"

namespace engine::doc {

// The paragraph style of each paragraph, by byte offsets of the WordDocument stream, read
// from the formatted disk pages that the table stream's PlcBtePapx points to. Damaged pages
// are passed over: their paragraphs have the Normal style.
class ParagraphStyles {
public:
    static ParagraphStyles Read(const Fib& fib, const QByteArray& wordDocument, const QByteArray& table);

    // The style (istd) of the paragraph at this byte offset; 0 (Normal) where none is known.
    quint16 StyleAt(qint64 byteOffset) const;

private:
    struct Run {
        qint64 byteStart;
        qint64 byteEnd;
        quint16 istd;
    };
    void ReadPage(const ByteView& page);

    std::vector<Run> m_runs;  // sorted by byteStart
};

}  // namespace engine::doc
