/*
 * Assembles a Word 6.0/95 or Word 2.0 main stream from recorded settings; Build returns it alone
 * for Word 2.0 and otherwise wraps it as the WordDocument stream of a compound file.
 * WordDocumentStream writes a zeroed header up to kTextAt and fills in its fields. It then appends
 * the stored text and then each table, recording each table's offset and length in the header.
 * Every text position in a table goes through byteOf, so the piece table and the character runs
 * agree on where each character lies. The setters may come in any order, except that a Version
 * call before AsWord2 is overwritten.
 */
#include "support/Word6DocBuilder.h"

#include <QtEndian>

#include "support/BiffBuilder.h"
#include "support/CompoundFileBuilder.h"

namespace test_support {

namespace {
constexpr qint64 kTextAt = 0x300;
constexpr qint64 kPageSize = 512;
constexpr qint64 kEntriesAt = 0x58;
constexpr int kBteChpx = 12, kClx = 33;
constexpr quint16 kComplexFlag = 0x0004;

void Put16(QByteArray& bytes, qint64 at, quint16 value) { qToLittleEndian(value, bytes.data() + at); }
void Put32(QByteArray& bytes, qint64 at, quint32 value) { qToLittleEndian(value, bytes.data() + at); }
QByteArray U16(quint16 value) { return BiffRecords::U16(value); }
QByteArray U32(quint32 value) { return BiffRecords::U32(value); }
}  // namespace

// Also selects the Word 2.0 magic number at offset 0, and makes Build skip the compound file.
Word6DocBuilder& Word6DocBuilder::AsWord2(const QByteArray& footnoteStory) {
    m_word2 = true;
    m_version = 45;
    m_footnotes = footnoteStory;
    return *this;
}

Word6DocBuilder& Word6DocBuilder::Body(const QByteArray& bytes) {
    m_body = bytes;
    return *this;
}

Word6DocBuilder& Word6DocBuilder::Language(quint16 languageId) {
    m_language = languageId;
    return *this;
}

Word6DocBuilder& Word6DocBuilder::WithPieceTable() {
    m_pieceTable = true;
    return *this;
}

// No end is written for a run except the last, so each run's start stands for the previous run's
// end.
Word6DocBuilder& Word6DocBuilder::CharacterProperties(qint64 cpStart, qint64 cpEnd, const QByteArray& grpprl) {
    m_runs.push_back({cpStart, cpEnd, grpprl});
    return *this;
}

Word6DocBuilder& Word6DocBuilder::Version(quint16 nFib) {
    m_version = nFib;
    return *this;
}

QByteArray Word6DocBuilder::WordDocumentStream() const {
    // With a piece table, the second half of the text is stored first.
    const qint64 half = m_body.size() / 2;
    const QByteArray stored = (m_pieceTable ? m_body.mid(half) + m_body.left(half) : m_body) + m_footnotes;
    const auto byteOf = [&](qint64 cp) {
        if (!m_pieceTable) return kTextAt + cp;
        // The first half is stored after the second, so it sits past the second half's length: for
        // body "abcdef", half is 3, the stream holds "defabc", cp 0 maps to 0x303 and cp 3 to
        // 0x300.
        return cp < half ? kTextAt + (m_body.size() - half) + cp : kTextAt + (cp - half);
    };
    QByteArray stream(kTextAt, '\0');
    Put16(stream, 0, m_word2 ? 0xA59B : 0xA5DC);
    Put16(stream, 2, m_version);
    Put16(stream, 6, m_language);
    Put16(stream, 0x0A, m_pieceTable ? kComplexFlag : 0);
    Put32(stream, 0x18, kTextAt);
    Put32(stream, 0x1C, static_cast<quint32>(kTextAt + stored.size()));
    Put32(stream, 0x34, static_cast<quint32>(m_body.size()));
    Put32(stream, 0x38, static_cast<quint32>(m_footnotes.size()));
    stream += stored;
    // Fills slot index of the offset/length pairs at kEntriesAt with the stream's current end,
    // then appends the structure there.
    const auto entry = [&](int index, const QByteArray& structure) {
        Put32(stream, kEntriesAt + 8 * index, static_cast<quint32>(stream.size()));
        Put32(stream, kEntriesAt + 8 * index + 4, static_cast<quint32>(structure.size()));
        stream += structure;
    };
    if (m_pieceTable) {
        // Three character positions bound the two pieces; each piece descriptor carries its stream
        // offset between two zero 16-bit words, and the 0x02 byte and 32-bit length before them
        // frame the whole.
        QByteArray plc = U32(0) + U32(static_cast<quint32>(half)) + U32(static_cast<quint32>(m_body.size()));
        for (qint64 cp : {qint64(0), half}) plc += U16(0) + U32(static_cast<quint32>(byteOf(cp))) + U16(0);
        entry(kClx, QByteArray(1, '\x02') + U32(static_cast<quint32>(plc.size())) + plc);
    }
    if (!m_runs.empty()) {
        // One page: the runs' byte ranges, then their properties from the page's end down.
        QByteArray page(kPageSize, '\0');
        qint64 propertiesAt = kPageSize - 1;
        const qint64 count = static_cast<qint64>(m_runs.size());
        for (qint64 i = 0; i < count; ++i) {
            const Run& run = m_runs[static_cast<size_t>(i)];
            Put32(page, 4 * i, static_cast<quint32>(byteOf(run.cpStart)));
            if (i + 1 == count) Put32(page, 4 * (i + 1), static_cast<quint32>(byteOf(run.cpEnd - 1) + 1));
            // Each grpprl goes below the previous one, after a length byte, at an even offset so
            // that half of it fits one byte: a first 2-byte grpprl gives (511 - 3) & ~1 = 508,
            // with its sprms at 509 and 510 and 254 in the run's byte.
            propertiesAt = (propertiesAt - run.grpprl.size() - 1) & ~qint64(1);
            page[propertiesAt] = static_cast<char>(run.grpprl.size());
            page.replace(propertiesAt + 1, run.grpprl.size(), run.grpprl);
            page[4 * (count + 1) + i] = static_cast<char>(propertiesAt / 2);
        }
        page[kPageSize - 1] = static_cast<char>(count);
        // Plus 2 rather than plus 1 puts the page on a 512-byte boundary at least a full page past
        // the current end, so the 10-byte bin entry appended first still fits before it.
        const qint64 pageAt = (stream.size() / kPageSize + 2) * kPageSize;
        entry(kBteChpx, U32(static_cast<quint32>(byteOf(m_runs.front().cpStart))) +
                            U32(static_cast<quint32>(byteOf(m_runs.back().cpEnd - 1) + 1)) +
                            U16(static_cast<quint16>(pageAt / kPageSize)));
        stream.resize(pageAt, '\0');
        stream += page;
    }
    stream.resize(qMax<qint64>(stream.size(), 0x300), '\0');
    return stream;
}

QByteArray Word6DocBuilder::Build() const {
    if (m_word2) return WordDocumentStream();
    return CompoundFileBuilder().Stream("WordDocument", WordDocumentStream()).Build();
}

}  // namespace test_support
