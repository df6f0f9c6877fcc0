#include "engine/rtf/RtfCodePages.h"

#include <algorithm>

namespace engine {

namespace {

std::unique_ptr<QStringDecoder> MakeDecoder(int codePage) {
    constexpr auto flags = QStringConverter::Flag::Stateless;
    switch (codePage) {
        case 65001:
            return std::make_unique<QStringDecoder>(QStringConverter::Utf8, flags);
        case 1200:
            return std::make_unique<QStringDecoder>(QStringConverter::Utf16LE, flags);
        case 1201:
            return std::make_unique<QStringDecoder>(QStringConverter::Utf16BE, flags);
        default:
            break;
    }
    // The system's converter knows the Windows code pages as "windows-N" (932, 936, 949 and 950
    // among them), the DOS ones also as "cpN".
    for (const char* prefix : {"windows-", "cp"}) {
        const QByteArray name = prefix + QByteArray::number(codePage);
        auto decoder = std::make_unique<QStringDecoder>(name.constData(), flags);
        if (decoder->isValid()) {
            return decoder;
        }
    }
    return nullptr;
}

bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

int CodePageOfRtfCharset(int charset) {
    switch (charset) {
        case 77:
            return 10000;  // Mac Roman
        case 128:
            return 932;  // Shift JIS
        case 129:
            return 949;  // Hangul
        case 130:
            return 1361;  // Johab
        case 134:
            return 936;  // GB2312
        case 136:
            return 950;  // Big5
        case 161:
            return 1253;  // Greek
        case 162:
            return 1254;  // Turkish
        case 163:
            return 1258;  // Vietnamese
        case 177:
            return 1255;  // Hebrew
        case 178:
            return 1256;  // Arabic
        case 186:
            return 1257;  // Baltic
        case 204:
            return 1251;  // Cyrillic
        case 222:
            return 874;  // Thai
        case 238:
            return 1250;  // Eastern European
        case 254:
            return 437;  // PC 437
        case 255:
            return 850;  // OEM
        default:
            return 0;
    }
}

QString RtfTextDecoder::Decode(int codePage, QByteArrayView bytes) {
    if (IsAscii(bytes) && codePage != 1200 && codePage != 1201) {
        return QString::fromLatin1(bytes);
    }
    return DecoderFor(codePage).decode(bytes);
}

QStringDecoder& RtfTextDecoder::DecoderFor(int codePage) {
    auto found = m_decoders.find(codePage);
    if (found == m_decoders.end()) {
        auto decoder = MakeDecoder(codePage);
        if (!decoder && codePage != kRtfDefaultCodePage) {
            decoder = MakeDecoder(kRtfDefaultCodePage);
        }
        if (!decoder) {
            // Without the system's converters, Latin-1 keeps one character per byte.
            decoder = std::make_unique<QStringDecoder>(QStringConverter::Latin1, QStringConverter::Flag::Stateless);
        }
        found = m_decoders.emplace(codePage, std::move(decoder)).first;
    }
    return *found->second;
}

}  // namespace engine
