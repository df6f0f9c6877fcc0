#include "engine/doc/PieceTable.h"

#include <algorithm>

#include "engine/DocumentError.h"
#include "engine/cfb/ByteView.h"
#include "engine/cfb/FileDamage.h"

namespace engine::doc {

namespace {
constexpr quint8 kPrcMarker = 0x01;
constexpr quint8 kPcdtMarker = 0x02;
constexpr qint64 kPcdSize = 8;
constexpr quint32 kCompressedFlag = 0x40000000;
constexpr quint32 kFcMask = 0x3FFFFFFF;

}  // namespace

PieceTable PieceTable::Read(const Fib& fib, const QByteArray& table, qint64 wordDocumentSize) {
    PieceTable pieces;
    const FcLcb clx = fib.Entry(TableEntry::Clx);
    if (clx.lcb == 0) {
        pieces.Add({0, fib.TextLength(), fib.FcMin(), true}, wordDocumentSize);
        return pieces;
    }
    const ByteView tableView(table);
    if (!tableView.Contains(clx.fc, clx.lcb)) ThrowDamaged("the document's piece table lies outside its stream.");
    const ByteView view = tableView.Sub(clx.fc, clx.lcb);
    // Property modifiers (Prc) come first; the piece table (Pcdt) ends the structure.
    qint64 offset = 0;
    while (offset < view.Size() && view.U8(offset) == kPrcMarker) {
        const auto grpprlSize = static_cast<qint16>(view.U16(offset + 1));
        if (grpprlSize < 0) ThrowDamaged("the document has no valid piece table.");
        offset += 3 + grpprlSize;
    }
    if (!view.Contains(offset, 5) || view.U8(offset) != kPcdtMarker)
        ThrowDamaged("the document has no valid piece table.");
    const qint64 length = view.U32(offset + 1);
    if (!view.Contains(offset + 5, length)) ThrowDamaged("the document's piece table lies outside its stream.");
    pieces.ReadPlcPcd(view.Bytes(offset + 5, length), wordDocumentSize, fib.IsBeforeWord97());
    return pieces;
}

void PieceTable::ReadPlcPcd(const QByteArray& plcPcd, qint64 wordDocumentSize, bool word6) {
    const ByteView view(plcPcd);
    const qint64 count = (view.Size() - 4) / (4 + kPcdSize);
    if (count <= 0) ThrowDamaged("the document has no valid piece table.");
    const qint64 descriptorsAt = 4 * (count + 1);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 cpStart = view.U32(4 * i);
        const qint64 cpEnd = view.U32(4 * (i + 1));
        const quint32 fc = view.U32(descriptorsAt + kPcdSize * i + 2);
        // Word 6.0/95 text is all 8-bit, at the offset as it stands.
        const bool compressed = word6 || (fc & kCompressedFlag);
        const qint64 byteOffset = word6 ? fc : compressed ? (fc & kFcMask) / 2 : (fc & kFcMask);
        Add({cpStart, cpEnd, byteOffset, compressed}, wordDocumentSize);
    }
}

void PieceTable::Add(const Piece& piece, qint64 wordDocumentSize) {
    const qint64 expectedStart = Length();
    if (piece.cpStart != expectedStart || piece.cpEnd < piece.cpStart)
        ThrowDamaged("the document's piece table is out of order.");
    const qint64 bytes = (piece.cpEnd - piece.cpStart) * piece.BytesPerChar();
    if (piece.byteOffset > wordDocumentSize || bytes > wordDocumentSize - piece.byteOffset)
        ThrowDamaged("the document's text runs past the end of its stream.");
    // Pieces never share bytes, so together they hold no more than the stream: this keeps
    // a table of pieces that all point at the same bytes from multiplying the text.
    m_storedBytes += bytes;
    if (m_storedBytes > wordDocumentSize) ThrowDamaged("the document's pieces overlap.");
    if (piece.cpEnd > piece.cpStart) m_pieces.push_back(piece);
}

const Piece* PieceTable::PieceAt(qint64 cp) const {
    const auto found = std::upper_bound(m_pieces.begin(), m_pieces.end(), cp,
                                        [](qint64 value, const Piece& piece) { return value < piece.cpEnd; });
    return found == m_pieces.end() || cp < found->cpStart ? nullptr : &*found;
}

}  // namespace engine::doc
