#pragma once
#include <QByteArray>
#include <optional>
#include <vector>

#include "engine/cfb/ByteView.h"
#include "engine/doc/Fib.h"
#include "engine/doc/Sprm.h"

namespace engine::doc {

// A stretch of the WordDocument stream (by byte offsets) whose character properties matter
// to the reader.
struct CharacterRun {
    qint64 byteStart = 0;
    qint64 byteEnd = 0;
    std::optional<quint8> deleted;  // its own deleted-revision operand (0, 1, 0x80 or 0x81)
    std::optional<quint8> vanish;   // its own hidden-text operand (0, 1, 0x80 or 0x81)
    quint16 characterStyle = 0;     // its character style (istd), 0 for the default
    bool ole2 = false;              // the special character stands for an OLE object
    quint32 picLocation = 0;        // with ole2: the number of the object's storage in ObjectPool
};

// The character properties of the document, read from the formatted disk pages that the
// table stream's PlcBteChpx points to. Damaged pages are passed over: formatting is no
// reason to refuse a document whose text is intact.
class CharacterRuns {
public:
    static CharacterRuns Read(const Fib& fib, const QByteArray& wordDocument, const QByteArray& table);

    const CharacterRun* At(qint64 byteOffset) const;
    // True when some run has its own operand of a toggle property (vanish, deleted).
    bool HaveOperand(std::optional<quint8> CharacterRun::*operand) const;
    // The runs that overlap [byteStart, byteEnd), in order.
    std::vector<const CharacterRun*> Overlapping(qint64 byteStart, qint64 byteEnd) const;

private:
    void ReadPage(const ByteView& page, SprmNumbering numbering);

    std::vector<CharacterRun> m_runs;  // sorted by byteStart, without overlaps
};

}  // namespace engine::doc
