#pragma once
#include <QByteArray>
#include <optional>
#include <vector>

#include "engine/doc/Fib.h"

namespace engine::doc {

// One run of consecutive characters stored together: 8-bit ("compressed") or UTF-16.
struct Piece {
    qint64 cpStart = 0;
    qint64 cpEnd = 0;
    qint64 byteOffset = 0;  // in the WordDocument stream
    bool compressed = false;

    qint64 BytesPerChar() const { return compressed ? 1 : 2; }
    qint64 ByteOffsetOf(qint64 cp) const { return byteOffset + (cp - cpStart) * BytesPerChar(); }
};

// Where each character position (CP) of the document's text is stored. Every piece is
// checked to lie inside the WordDocument stream.
class PieceTable {
public:
    // From the Clx in the table stream; a document without one keeps its text in one
    // 8-bit piece from fcMin. Throws DocumentError when the table is damaged.
    static PieceTable Read(const Fib& fib, const QByteArray& table, qint64 wordDocumentSize);

    const std::vector<Piece>& Pieces() const { return m_pieces; }
    qint64 Length() const { return m_pieces.empty() ? 0 : m_pieces.back().cpEnd; }
    const Piece* PieceAt(qint64 cp) const;

private:
    void Add(const Piece& piece, qint64 wordDocumentSize);
    void ReadPlcPcd(const QByteArray& plcPcd, qint64 wordDocumentSize, bool word6);

    std::vector<Piece> m_pieces;  // in CP order, without gaps
    qint64 m_storedBytes = 0;
};

}  // namespace engine::doc
