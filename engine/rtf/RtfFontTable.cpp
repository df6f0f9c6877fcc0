#include "engine/rtf/RtfFontTable.h"

#include "engine/rtf/RtfCodePages.h"

namespace engine {

void RtfFontTable::SetDocumentCodePage(int codePage) {
    if (codePage > 0) {
        m_documentCodePage = codePage;
    }
}

void RtfFontTable::SetCharset(int charset) {
    if (m_fontBeingDefined == kDefaultFont) {
        return;
    }
    const int codePage = CodePageOfRtfCharset(charset);
    if (codePage > 0) {
        m_codePages.insert(m_fontBeingDefined, codePage);
    } else {
        m_codePages.remove(m_fontBeingDefined);
    }
}

void RtfFontTable::SetCodePage(int codePage) {
    if (m_fontBeingDefined != kDefaultFont && codePage > 0) {
        m_codePages.insert(m_fontBeingDefined, codePage);
    }
}

int RtfFontTable::CodePageOf(int font) const {
    return m_codePages.value(font == kDefaultFont ? m_defaultFont : font, m_documentCodePage);
}

}  // namespace engine
