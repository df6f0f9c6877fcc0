/*
 * Builds two 256-entry tables for one code page, the character of each byte alone and whether it
 * starts a double-byte pair, then decodes text through them. The decoder is called again only at
 * lead bytes.
 */
#include "engine/doc/CodePageText.h"

#include <QByteArray>

#include "engine/rtf/RtfCodePages.h"

namespace engine::doc {

namespace {
bool IsDoubleByte(int codePage) { return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950; }
}  // namespace

CodePageText::CodePageText(int codePage) : m_codePage(codePage) {
    RtfTextDecoder decoder;
    for (int byte = 0; byte < 256; ++byte) {
        const QString single = decoder.Decode(codePage, QByteArray(1, static_cast<char>(byte)));
        const bool decoded = single.size() == 1 && single[0] != QChar::ReplacementCharacter;
        m_single[static_cast<size_t>(byte)] = decoded ? single[0] : QChar(QChar::ReplacementCharacter);
        // A lead is a byte of 0x80 or above that does not decode alone, in one of the four
        // double-byte code pages.
        m_lead[static_cast<size_t>(byte)] = !decoded && byte >= 0x80 && IsDoubleByte(codePage);
    }
}

void CodePageText::Decode(const uchar* bytes, qint64 count, QChar* out, std::vector<bool>& leftOut,
                          qint64 first) const {
    RtfTextDecoder decoder;  // only for double-byte characters
    for (qint64 i = 0; i < count; ++i) {
        out[i] = m_single[bytes[i]];
        // A lead byte at the end of the buffer, or a pair that does not give one character, keeps
        // its table value, the replacement character.
        if (!m_lead[bytes[i]] || i + 1 == count) continue;
        const QString pair = decoder.Decode(m_codePage, QByteArray(reinterpret_cast<const char*>(bytes + i), 2));
        if (pair.size() != 1) continue;
        out[i] = pair[0];
        // The trail byte gets a space and is marked left out; leftOut is indexed from first, so it
        // must hold first + count entries.
        out[i + 1] = QChar(u' ');
        leftOut[static_cast<size_t>(first + i + 1)] = true;
        ++i;
    }
}

}  // namespace engine::doc
