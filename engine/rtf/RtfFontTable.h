#pragma once
#include <QHash>

namespace engine {

// Which code page the \'hh bytes of each font are written in: the font's \cpg, else its
// \fcharset, else the document's code page (\ansicpg, \mac, \pc, \pca; 1252 by default).
class RtfFontTable {
public:
    void SetDocumentCodePage(int codePage);
    void SetDefaultFont(int font) { m_defaultFont = font; }

    // Font table entries: \fN starts an entry, \fcharsetN and \cpgN describe it.
    void BeginFont(int font) { m_fontBeingDefined = font; }
    void SetCharset(int charset);
    void SetCodePage(int codePage);

    static constexpr int kDefaultFont = -1;
    // kDefaultFont stands for the document's default font (\deffN).
    int CodePageOf(int font) const;

private:
    int m_documentCodePage = 1252;
    int m_defaultFont = 0;
    int m_fontBeingDefined = kDefaultFont;
    QHash<int, int> m_codePages;  // only fonts with a code page of their own
};

}  // namespace engine
