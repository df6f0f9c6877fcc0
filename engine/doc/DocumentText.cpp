#include "engine/doc/DocumentText.h"

#include <algorithm>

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

// Characters decoded at a time: small enough to stay in the cache, large enough that the
// piece lookup costs nothing.
constexpr qint64 kStretch = 4096;

DocumentText::DocumentText(const Fib& fib, PieceTable pieces, CharacterRuns runs, const LeftOutText& leftOut,
                           const QByteArray& wordDocument)
    : m_pieces(std::move(pieces)), m_runs(std::move(runs)), m_wordDocument(wordDocument) {
    if (fib.IsBeforeWord97() && fib.CodePage() != 1252) m_codePageText.emplace(fib.CodePage());
    // The stories end with one more paragraph mark than they count; pieces may stop short of it.
    m_length = fib.TextLength();
    if (m_length > m_pieces.Length()) ThrowDamaged("the document's text is longer than the text it stores.");
    m_leftOut.assign(static_cast<size_t>(m_length), false);
    std::vector<QChar> stretch;
    for (const Piece& piece : m_pieces.Pieces()) {
        if (piece.cpStart >= m_length) break;
        const qint64 cpEnd = qMin(piece.cpEnd, m_length);
        for (qint64 from = piece.cpStart; from < cpEnd; from += static_cast<qint64>(stretch.size())) {
            if (m_codePageText)
                DecodeCodePage(piece, from, cpEnd, stretch);
            else
                Decode(piece, from, qMin(cpEnd, from + kStretch), stretch);
            MarkLeftOut(piece, from, stretch, leftOut);
        }
    }
}

qint64 DocumentText::DecodeStretch(qint64 cp, qint64 cpEnd, std::vector<QChar>& out) const {
    const Piece* piece = cp >= 0 && cp < m_length ? m_pieces.PieceAt(cp) : nullptr;
    if (!piece) ThrowDamaged("a story lies outside the document's text.");
    const qint64 to = std::min({piece->cpEnd, m_length, cpEnd, cp + kStretch});
    if (!m_codePageText) {
        Decode(*piece, cp, to, out);
        return cp;
    }
    out.assign(m_codePageChars.begin() + cp, m_codePageChars.begin() + to);
    return cp;
}

const uchar* DocumentText::BytesOf(const Piece& piece, qint64 cp) const {
    // Piece bounds were checked against the stream when the table was read.
    return reinterpret_cast<const uchar*>(m_wordDocument.constData() + piece.ByteOffsetOf(cp));
}

void DocumentText::Decode(const Piece& piece, qint64 from, qint64 to, std::vector<QChar>& out) const {
    const uchar* bytes = BytesOf(piece, from);
    const qint64 count = to - from;
    out.resize(static_cast<size_t>(count));
    for (qint64 i = 0; i < count; ++i) {
        out[i] = piece.compressed ? FromWindows1252(bytes[i]) : QChar(char16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    }
}

void DocumentText::DecodeCodePage(const Piece& piece, qint64 from, qint64 to, std::vector<QChar>& out) {
    out.resize(static_cast<size_t>(to - from));
    m_codePageText->Decode(BytesOf(piece, from), to - from, out.data(), m_leftOut, from);
    m_codePageChars.insert(m_codePageChars.end(), out.begin(), out.end());
}

void DocumentText::MarkLeftOut(const Piece& piece, qint64 from, const std::vector<QChar>& stretch,
                               const LeftOutText& leftOut) {
    const qint64 to = from + static_cast<qint64>(stretch.size());
    // A deleted revision goes whole, its marks too: the paragraphs on either side join.
    if (leftOut.deleted.MayBeOn()) {
        for (qint64 cp = from; cp < to; ++cp) {
            const qint64 byte = piece.ByteOffsetOf(cp);
            m_leftOut[static_cast<size_t>(cp)] = leftOut.deleted.IsOn(byte, m_runs.At(byte));
        }
    }
    if (!leftOut.hidden.MayBeOn()) return;
    for (qint64 cp = from; cp < to; ++cp) {
        if (m_leftOut[static_cast<size_t>(cp)] || IsStructural(stretch[static_cast<size_t>(cp - from)])) continue;
        const qint64 byte = piece.ByteOffsetOf(cp);
        m_leftOut[static_cast<size_t>(cp)] = leftOut.hidden.IsOn(byte, m_runs.At(byte));
    }
}

const CharacterRun* DocumentText::RunAt(qint64 cp) const {
    const Piece* piece = m_pieces.PieceAt(cp);
    return piece ? m_runs.At(piece->ByteOffsetOf(cp)) : nullptr;
}

}  // namespace engine::doc
