#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <memory>
#include <unordered_map>

namespace engine {

constexpr int kRtfDefaultCodePage = 1252;

// The code page of a font's \fcharset, or 0 when the charset means the document's own
// ANSI code page (ANSI and DEFAULT charsets, and charsets we do not know).
int CodePageOfRtfCharset(int charset);

// Decodes 8-bit text of a Windows code page. Double-byte code pages decode pairs, so the bytes
// of one run must be decoded together. A code page that the system cannot decode is read as
// code page 1252.
class RtfTextDecoder {
public:
    QString Decode(int codePage, QByteArrayView bytes);

private:
    QStringDecoder& DecoderFor(int codePage);

    std::unordered_map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

}  // namespace engine
