#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "engine/doc/CharacterRuns.h"
#include "engine/doc/CharacterToggle.h"
#include "engine/doc/CodePageText.h"
#include "engine/doc/PieceTable.h"

namespace engine::doc {

// The characters of every story, one per character position (CP), decoded from the pieces
// stretch by stretch as they are read, with the characters that are not text marked as left
// out: those of deleted revisions, and hidden text. Of hidden text only the characters are
// left out; its paragraph and cell marks, field characters and object anchors stay, so that
// the story keeps its structure and hidden text never joins the words around it.
class DocumentText {
public:
    // The properties that leave characters out of the text.
    struct LeftOutText {
        const CharacterToggle& deleted;
        const CharacterToggle& hidden;
    };

    // Throws DocumentError when the stories claim more characters than the pieces hold.
    // wordDocument must outlive this object: the stories are decoded from it as they are read.
    DocumentText(const Fib& fib, PieceTable pieces, CharacterRuns runs, const LeftOutText& leftOut,
                 const QByteArray& wordDocument);

    qint64 Length() const { return m_length; }
    bool IsLeftOut(qint64 cp) const { return m_leftOut[static_cast<size_t>(cp)]; }
    // The properties of the character at cp, when it has any that the reader looks at.
    const CharacterRun* RunAt(qint64 cp) const;

    // Decodes the stretch of the text from cp: a few thousand characters of one piece, not
    // past cpEnd, so that no story is held decoded whole. Returns cp, the position of out[0].
    // Throws DocumentError when cp lies outside the text.
    qint64 DecodeStretch(qint64 cp, qint64 cpEnd, std::vector<QChar>& out) const;

private:
    const uchar* BytesOf(const Piece& piece, qint64 cp) const;
    void Decode(const Piece& piece, qint64 from, qint64 to, std::vector<QChar>& out) const;
    // Code-page text is decoded piece by piece from its start, where its double-byte pairs
    // begin, and kept: Word 6.0/95 documents are small.
    void DecodeCodePage(const Piece& piece, qint64 from, qint64 to, std::vector<QChar>& out);
    void MarkLeftOut(const Piece& piece, qint64 from, const std::vector<QChar>& stretch, const LeftOutText& leftOut);

    std::optional<CodePageText> m_codePageText;  // for 8-bit text of another code page than 1252
    PieceTable m_pieces;
    CharacterRuns m_runs;
    const QByteArray& m_wordDocument;
    qint64 m_length = 0;
    std::vector<bool> m_leftOut;
    std::vector<QChar> m_codePageChars;  // the whole text, of code-page documents only
};

}  // namespace engine::doc
