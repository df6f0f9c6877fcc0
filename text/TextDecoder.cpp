/*
 * Decodes a file's bytes chunk by chunk into a QString. Decode settles the encoding once, as soon
 * as enough bytes have come, from a byte-order mark, a UTF-16 guess or UTF-8 by default, and then
 * passes every chunk to the UTF-8 or UTF-16 decoder. Bytes that end a chunk mid-sequence, or that
 * could still begin a mark, wait in m_pending and go in front of the next chunk. So Finish must
 * follow the last Decode, as DecodeText does for a single buffer.
 */
#include "text/TextDecoder.h"

namespace {

constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Length of the valid UTF-8 sequence at p (1 to 4), 0 when invalid, -1 when the bytes
// end before the sequence could be judged.
int Utf8SequenceLength(const unsigned char* p, qsizetype available) {
    const unsigned char lead = p[0];
    int length;
    unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // A lead of 0xF0 needs a second byte of at least 0x90, which rejects overlong forms; a
        // lead of 0xF4 caps the second byte at 0x8F, which keeps code points at or below U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        // -1 only when every byte present so far is valid: E2 82 with two bytes available gives
        // -1, while E2 41 gives 0.
        if (i >= available) return -1;
        const unsigned char lo = i == 1 ? low : 0x80, hi = i == 1 ? high : 0xBF;
        if (p[i] < lo || p[i] > hi) return 0;
    }
    return length;
}

void AppendCodePoint(char32_t cp, QString& out) {
    // U+1F600 gives 0xF600 after the subtraction, so the high unit is 0xD800 + 0x3D and the low
    // one is 0xDC00 + 0x200.
    if (cp >= 0x10000) {
        out.append(QChar(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10))));
        out.append(QChar(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF))));
    } else {
        out.append(QChar(static_cast<char16_t>(cp)));
    }
}

}  // namespace

char16_t Windows1252ToUnicode(unsigned char byte) {
    // Indexed by byte minus 0x80 for bytes 0x80 to 0x9F; every other byte keeps its own value as a
    // code point.
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : static_cast<char16_t>(byte);
}

bool CTextDecoder::StartsWithUtf16Bom(QByteArrayView bytes) {
    return bytes.size() >= 2 &&
           ((static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) ||
            (static_cast<unsigned char>(bytes[0]) == 0xFE && static_cast<unsigned char>(bytes[1]) == 0xFF));
}

namespace {

// Whether the code units are text: no control codes but tab, line ends, vertical tab and form
// feed, and no surrogate without its partner.
bool UnitsAreText(QByteArrayView bytes, bool littleEndian) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    bool expectLow = false;
    for (qsizetype k = 0; k + 1 < bytes.size(); k += 2) {
        const char16_t unit = littleEndian ? char16_t(p[k + 1] << 8 | p[k]) : char16_t(p[k] << 8 | p[k + 1]);
        // Tab, line feed, vertical tab, form feed and carriage return (0x09 to 0x0D) pass.
        if (unit <= 0x08 || (unit >= 0x0E && unit <= 0x1F)) return false;
        const bool low = QChar::isLowSurrogate(unit);
        // A low surrogate is accepted only right after a high one, and a high one must be followed
        // by a low one.
        if (low != expectLow) return false;
        expectLow = QChar::isHighSurrogate(unit);
    }
    return true;
}

}  // namespace

CTextDecoder::Encoding CTextDecoder::Utf16WithoutBom(QByteArrayView head) {
    if (head.size() < 2 || head.size() % 2 != 0) return Encoding::Undecided;
    // The zero bytes are the high bytes of Latin characters, spaces and line ends: they tell
    // the byte order.
    qsizetype zerosAtEven = 0, zerosAtOdd = 0;
    for (qsizetype k = 0; k < head.size(); k += 2) {
        zerosAtEven += head[k] == 0;
        zerosAtOdd += head[k + 1] == 0;
    }
    const bool littleEndian = zerosAtOdd > zerosAtEven;
    const qsizetype high = littleEndian ? zerosAtOdd : zerosAtEven, low = littleEndian ? zerosAtEven : zerosAtOdd;
    // Even text in a script of its own has a line end or a space every 64 characters; a stray
    // zero byte in 8-bit text is no sign of UTF-16.
    if (high < 2 || high < head.size() / 2 / 64 || low * 4 > high) return Encoding::Undecided;
    if (!UnitsAreText(head, littleEndian)) return Encoding::Undecided;
    return littleEndian ? Encoding::Utf16LE : Encoding::Utf16BE;
}

void CTextDecoder::Decode(QByteArrayView bytes, QString& out) {
    QByteArray joined;
    if (!m_pending.isEmpty()) {
        joined = m_pending + bytes.toByteArray();
        m_pending.clear();
        bytes = joined;
    }
    if (m_encoding == Encoding::Undecided) {
        const auto couldBeMark = [&](QByteArrayView mark) { return mark.startsWith(bytes); };
        // A first chunk "\xEF\xBB" waits here until a later chunk shows whether "\xBF" follows. An
        // empty chunk also returns here, leaving the encoding undecided.
        if (bytes.size() < 3 && !StartsWithUtf16Bom(bytes) &&
            (couldBeMark("\xEF\xBB\xBF") || couldBeMark("\xFF\xFE") || couldBeMark("\xFE\xFF"))) {
            m_pending = bytes.toByteArray();  // could still become a UTF-8 mark
            return;
        }
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            m_encoding = Encoding::Utf8;
            bytes = bytes.sliced(3);
        } else if (StartsWithUtf16Bom(bytes)) {
            m_encoding = static_cast<unsigned char>(bytes[0]) == 0xFF ? Encoding::Utf16LE : Encoding::Utf16BE;
            bytes = bytes.sliced(2);
        } else if (const Encoding utf16 = Utf16WithoutBom(bytes); utf16 != Encoding::Undecided) {
            m_encoding = utf16;
        } else {
            m_encoding = Encoding::Utf8;
        }
    }
    if (m_encoding == Encoding::Utf8)
        DecodeUtf8(bytes, false, out);
    else
        DecodeUtf16(bytes, out);
}

void CTextDecoder::Finish(QString& out) {
    if (m_pending.isEmpty()) return;
    const QByteArray rest = std::move(m_pending);
    m_pending.clear();
    // In UTF-16 only one odd byte can be pending. Otherwise atEnd turns each byte of an incomplete
    // sequence, or of an unfinished mark, into its Windows-1252 character.
    if (m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE)
        out.append(QChar(0xFFFD));  // an odd byte at the end
    else
        DecodeUtf8(rest, true, out);
}

void CTextDecoder::DecodeUtf8(QByteArrayView bytes, bool atEnd, QString& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    out.reserve(out.size() + n);
    qsizetype i = 0;
    while (i < n) {
        // ASCII runs are appended in bulk, as Latin-1 equals ASCII below 0x80.
        if (p[i] < 0x80) {
            qsizetype run = i;
            while (run < n && p[run] < 0x80) ++run;
            out.append(QLatin1StringView(reinterpret_cast<const char*>(p + i), run - i));
            i = run;
            continue;
        }
        const int length = Utf8SequenceLength(p + i, n - i);
        // A -1 means the chunk ended inside the sequence, so everything from i on is kept for the
        // next chunk.
        if (length < 0 && !atEnd) {
            m_pending = QByteArray(reinterpret_cast<const char*>(p + i), n - i);
            return;
        }
        // Only the lead byte is replaced. Any continuation bytes after it then fail as leads and
        // are each read as Windows-1252 too.
        if (length <= 0) {
            out.append(QChar(Windows1252ToUnicode(p[i])));
            ++i;
            continue;
        }
        // 0x7F >> length keeps the payload bits of the lead: C3 A9 gives (0x03 << 6) | 0x29 =
        // 0xE9.
        char32_t cp = p[i] & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
        AppendCodePoint(cp, out);
        i += length;
    }
}

void CTextDecoder::DecodeUtf16(QByteArrayView bytes, QString& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype pairs = bytes.size() / 2;
    const bool little = m_encoding == Encoding::Utf16LE;
    out.reserve(out.size() + pairs);
    for (qsizetype k = 0; k < pairs; ++k) {
        const unsigned char a = p[2 * k], b = p[2 * k + 1];
        // Units are appended unchecked, so surrogates pass through as they are.
        out.append(QChar(static_cast<char16_t>(little ? (b << 8 | a) : (a << 8 | b))));
    }
    // The next Decode puts this byte in front of its chunk.
    if (bytes.size() % 2) m_pending = QByteArray(1, static_cast<char>(p[bytes.size() - 1]));
}

QString DecodeText(QByteArrayView bytes) {
    CTextDecoder decoder;
    QString text;
    decoder.Decode(bytes, text);
    decoder.Finish(text);
    return text;
}
