#include "engine/doc/Fib.h"

#include "engine/DocumentError.h"
#include "engine/UnsupportedFormat.h"
#include "engine/cfb/ByteView.h"
#include "engine/cfb/FileDamage.h"
#include "engine/doc/LanguageCodePage.h"

namespace engine::doc {

namespace {
constexpr quint16 kWordIdent = 0xA5EC;
constexpr quint16 kWord6Ident = 0xA5DC;
constexpr quint16 kWord2Ident = 0xA59B;
constexpr quint16 kWord2Version = 45;
constexpr quint16 kComplexFlag = 0x0004;
constexpr int kWord2StoryCount = 5;          // main text, footnotes, headers, macros, annotations
constexpr quint16 kFirstWord6Version = 101;  // Word 6.0 writes 101, Word 95 104 and 105
constexpr quint16 kFirstWord97Version = 106;
constexpr quint16 kEncryptedFlag = 0x0100;
constexpr quint16 kTable1Flag = 0x0200;
constexpr qint64 kBaseSize = 32;
constexpr int kFirstStoryLength = 3;  // index of ccpText among the FIB's 32-bit values

[[noreturn]] void Damaged() { ThrowDamaged("its Word document header is invalid."); }

// Where the Word 6.0/95 block keeps what the later one has: the story lengths, the entries up
// to the piece table in the same order, and a few entries further on.
constexpr qint64 kWord6LanguageAt = 0x06;
constexpr qint64 kWord6StoryLengthsAt = 0x34;
constexpr qint64 kWord6EntriesAt = 0x58;
constexpr int kWord6FirstEntries = static_cast<int>(TableEntry::Clx) + 1;
constexpr struct {
    TableEntry entry;
    qint64 at;
} kWord6LaterEntries[] = {
    {TableEntry::PlcfendTxt, 0x1DA},
    {TableEntry::PlcftxbxTxt, 0x222},
    {TableEntry::PlcfHdrtxbxTxt, 0x232},
};
constexpr qint64 kWord6Size = 0x23A;
}  // namespace

Fib::Fib(const QByteArray& wordDocument) {
    const ByteView view(wordDocument);
    if (view.Size() < kBaseSize + 2) Damaged();
    const quint16 ident = view.U16(0);
    const quint16 version = view.U16(2);
    if (ident == kWord2Ident) {
        ReadWord2(view);
        return;
    }
    if (ident != kWord6Ident && ident != kWordIdent)
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The file is not a Word document."));
    if (version < kFirstWord6Version) ThrowUnsupported(UnsupportedFormat::WordBefore6);
    const quint16 flags = view.U16(10);
    // An obfuscated document is an encrypted one too: that flag only counts with this one.
    if (flags & kEncryptedFlag) throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is encrypted."));
    m_fcMin = view.U32(24);
    if (ident == kWord6Ident || version < kFirstWord97Version) {
        ReadWord6(view);
        return;
    }
    m_useTable1 = flags & kTable1Flag;

    // Three arrays follow the base, each after its element count: 16-bit, 32-bit, pairs.
    const qint64 shortsAt = kBaseSize + 2;
    const qint64 longCountAt = shortsAt + 2 * qint64(view.U16(kBaseSize));
    const quint16 longCount = view.U16(longCountAt);
    const qint64 longsAt = longCountAt + 2;
    if (longCount < kFirstStoryLength + kStoryCount) Damaged();
    for (int i = 0; i < kStoryCount; ++i) {
        const qint32 length = view.I32(longsAt + 4 * (kFirstStoryLength + i));
        if (length < 0) Damaged();
        m_storyLengths[static_cast<size_t>(i)] = length;
    }
    const qint64 pairCountAt = longsAt + 4 * qint64(longCount);
    const qint64 pairsAt = pairCountAt + 2;
    const qint64 pairBytes = qMin<qint64>(8 * qint64(view.U16(pairCountAt)), view.Size() - pairsAt);
    m_fcLcb = view.Bytes(pairsAt, qMax<qint64>(0, pairBytes));
}

// Word 2.0: the text in one 8-bit piece from fcMin. Its stories follow each other; without
// the structures that divide them, they are read as they stand.
void Fib::ReadWord2(const ByteView& view) {
    if (view.U16(2) != kWord2Version) ThrowUnsupported(UnsupportedFormat::WordBefore6);
    const quint16 flags = view.U16(10);
    if (flags & kEncryptedFlag) throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is encrypted."));
    // Fast-saved text lies in pieces whose table this reader does not know.
    if (flags & kComplexFlag) ThrowUnsupported(UnsupportedFormat::WordBefore6);
    if (view.Size() < kWord6StoryLengthsAt + 4 * kWord2StoryCount) Damaged();
    m_word6 = m_word2 = true;
    m_fcMin = view.U32(24);
    m_codePage = CodePageOfLanguage(view.U16(kWord6LanguageAt));
    for (int i = 0; i < kWord2StoryCount; ++i) {
        const qint32 length = view.I32(kWord6StoryLengthsAt + 4 * i);
        if (length < 0) Damaged();
        m_storyLengths[static_cast<size_t>(i)] = length;
    }
}

void Fib::ReadWord6(const ByteView& view) {
    if (view.Size() < kWord6Size) Damaged();
    m_word6 = true;
    m_codePage = CodePageOfLanguage(view.U16(kWord6LanguageAt));
    for (int i = 0; i < kStoryCount; ++i) {
        const qint32 length = view.I32(kWord6StoryLengthsAt + 4 * i);
        if (length < 0) Damaged();
        m_storyLengths[static_cast<size_t>(i)] = length;
    }
    QByteArray entries = view.Bytes(kWord6EntriesAt, 8 * kWord6FirstEntries);
    for (const auto& later : kWord6LaterEntries) {
        entries.resize(8 * static_cast<qsizetype>(later.entry), '\0');
        entries += view.Bytes(later.at, 8);
    }
    m_fcLcb = entries;
}

qint64 Fib::StoryStart(Story story) const {
    qint64 start = 0;
    for (int i = 0; i < static_cast<int>(story); ++i) start += m_storyLengths[static_cast<size_t>(i)];
    return start;
}

qint64 Fib::TextLength() const { return StoryStart(Story::HeaderTextBoxes) + StoryLength(Story::HeaderTextBoxes); }

FcLcb Fib::Entry(TableEntry entry) const {
    const ByteView pairs(m_fcLcb);
    const qint64 offset = 8 * static_cast<qint64>(entry);
    if (!pairs.Contains(offset, 8)) return {};
    return {pairs.U32(offset), pairs.U32(offset + 4)};
}

}  // namespace engine::doc
