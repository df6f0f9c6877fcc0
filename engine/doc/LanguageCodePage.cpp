#include "engine/doc/LanguageCodePage.h"

namespace engine::doc {

namespace {
constexpr quint16 kPrimaryLanguageMask = 0x3FF;
constexpr quint16 kChineseSimplified = 0x0804, kChineseSingapore = 0x1004;
constexpr quint16 kSerbianCyrillic = 0x0C1A;
}  // namespace

int CodePageOfLanguage(quint16 languageId) {
    if (languageId == kSerbianCyrillic) return 1251;
    switch (languageId & kPrimaryLanguageMask) {
        case 0x05:  // Czech
        case 0x0E:  // Hungarian
        case 0x15:  // Polish
        case 0x18:  // Romanian
        case 0x1A:  // Croatian, Serbian (Latin)
        case 0x1B:  // Slovak
        case 0x1C:  // Albanian
        case 0x24:  // Slovenian
            return 1250;
        case 0x02:  // Bulgarian
        case 0x19:  // Russian
        case 0x22:  // Ukrainian
        case 0x23:  // Belarusian
        case 0x2F:  // Macedonian
            return 1251;
        case 0x08:  // Greek
            return 1253;
        case 0x1F:  // Turkish
            return 1254;
        case 0x0D:  // Hebrew
            return 1255;
        case 0x01:  // Arabic
        case 0x20:  // Urdu
        case 0x29:  // Farsi
            return 1256;
        case 0x25:  // Estonian
        case 0x26:  // Latvian
        case 0x27:  // Lithuanian
            return 1257;
        case 0x2A:  // Vietnamese
            return 1258;
        case 0x1E:  // Thai
            return 874;
        case 0x11:  // Japanese
            return 932;
        case 0x12:  // Korean
            return 949;
        case 0x04:  // Chinese
            return languageId == kChineseSimplified || languageId == kChineseSingapore ? 936 : 950;
        default:
            return 1252;
    }
}

}  // namespace engine::doc
