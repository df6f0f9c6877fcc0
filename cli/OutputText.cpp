#include "cli/OutputText.h"

#include <QStringDecoder>

namespace output_text {

namespace {

bool NeedsEscape(char16_t c, bool keepLayout) {
    if (keepLayout && (c == u'\n' || c == u'\t' || c == u'\r')) return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The length of the valid UTF-8 sequence at bytes[at], or 0 when there is none.
size_t Utf8SequenceAt(const std::string& bytes, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

}  // namespace

QString ForTerminal(const QString& text, bool keepLayout) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (!NeedsEscape(unit, keepLayout))
            out += c;
        else if (unit <= 0xFF)
            out += QStringLiteral("\\x%1").arg(unit, 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1").arg(unit, 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString Lossless(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const size_t length = Utf8SequenceAt(bytes, at);
        if (length == 0) {
            static const char kHex[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(bytes[at++]);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
            continue;
        }
        if (bytes[at] == '\\') out += '\\';
        out.append(bytes, at, length);
        at += length;
    }
    // Valid UTF-8 now; a leading byte-order mark stays a character of the name (fromUtf8
    // would drop it).
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(out.data(), static_cast<qsizetype>(out.size())));
}

QString NeutralisedCell(const QString& cell) {
    if (!cell.isEmpty() && QStringView(u"=+-@").contains(cell.front())) return QLatin1Char('\'') + cell;
    return cell;
}

QString CsvField(const QString& cell) {
    const QString field = NeutralisedCell(cell);
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n')) &&
        !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace output_text
