#include "engine/doc/DocumentText.h"

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"

namespace engine::doc {

namespace {
// 8-bit text is Windows-1252: bytes 0x80-0x9F are typographic characters, the rest Latin-1.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Marks and anchors that give a story its structure; the non-breaking and optional hyphens
// (0x1E, 0x1F) are characters of the text.
bool IsStructural(QChar c) { return c.unicode() < 0x1E; }

QChar FromWindows1252(uchar byte) {
    return QChar(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte));
}
}  // namespace

DocumentText::DocumentText(const Fib& fib, PieceTable pieces, CharacterRuns runs, const LeftOutText& leftOut,
                           const QByteArray& wordDocument)
    : m_pieces(std::move(pieces)), m_runs(std::move(runs)) {
    if (fib.IsBeforeWord97() && fib.CodePage() != 1252) m_codePageText.emplace(fib.CodePage());
    // The stories end with one more paragraph mark than they count; pieces may stop short of it.
    const qint64 length = fib.TextLength();
    if (length > m_pieces.Length()) ThrowDamaged("the document's text is longer than the text it stores.");
    m_chars.reserve(length);  // filled piece by piece through Decode
    m_leftOut.assign(static_cast<size_t>(length), false);
    for (const Piece& piece : m_pieces.Pieces()) {
        if (piece.cpStart >= length) break;
        const qint64 cpEnd = qMin(piece.cpEnd, length);
        Decode(piece, cpEnd, wordDocument);
        MarkLeftOut(piece, cpEnd, leftOut);
    }
}

void DocumentText::Decode(const Piece& piece, qint64 cpEnd, const QByteArray& wordDocument) {
    // Piece bounds were checked against the stream when the table was read.
    const auto* bytes = reinterpret_cast<const uchar*>(wordDocument.constData() + piece.byteOffset);
    const qint64 count = cpEnd - piece.cpStart;
    // Written through the buffer: appending character by character costs several times more.
    const qsizetype start = m_chars.size();
    m_chars.resize(start + count);
    QChar* out = m_chars.data() + start;
    if (m_codePageText) {
        m_codePageText->Decode(bytes, count, out, m_leftOut, piece.cpStart);
        return;
    }
    for (qint64 i = 0; i < count; ++i) {
        out[i] = piece.compressed ? FromWindows1252(bytes[i]) : QChar(char16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    }
}

void DocumentText::MarkLeftOut(const Piece& piece, qint64 cpEnd, const LeftOutText& leftOut) {
    // A deleted revision goes whole, its marks too: the paragraphs on either side join.
    if (leftOut.deleted.MayBeOn()) {
        for (qint64 cp = piece.cpStart; cp < cpEnd; ++cp) {
            const qint64 byte = piece.ByteOffsetOf(cp);
            m_leftOut[static_cast<size_t>(cp)] = leftOut.deleted.IsOn(byte, m_runs.At(byte));
        }
    }
    if (!leftOut.hidden.MayBeOn()) return;
    for (qint64 cp = piece.cpStart; cp < cpEnd; ++cp) {
        if (m_leftOut[static_cast<size_t>(cp)] || IsStructural(m_chars[cp])) continue;
        const qint64 byte = piece.ByteOffsetOf(cp);
        m_leftOut[static_cast<size_t>(cp)] = leftOut.hidden.IsOn(byte, m_runs.At(byte));
    }
}

const CharacterRun* DocumentText::RunAt(qint64 cp) const {
    const Piece* piece = m_pieces.PieceAt(cp);
    return piece ? m_runs.At(piece->ByteOffsetOf(cp)) : nullptr;
}

}  // namespace engine::doc
