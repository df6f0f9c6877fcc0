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

// The characters of every story, one per character position (CP), decoded from the
// pieces, with the characters that are not text marked as left out: those of deleted
// revisions, and hidden text. Of hidden text only the characters are left out; its paragraph
// and cell marks, field characters and object anchors stay, so that the story keeps its
// structure and hidden text never joins the words around it.
class DocumentText {
public:
    // The properties that leave characters out of the text.
    struct LeftOutText {
        const CharacterToggle& deleted;
        const CharacterToggle& hidden;
    };

    // Throws DocumentError when the stories claim more characters than the pieces hold.
    DocumentText(const Fib& fib, PieceTable pieces, CharacterRuns runs, const LeftOutText& leftOut,
                 const QByteArray& wordDocument);

    qint64 Length() const { return m_chars.size(); }
    QChar At(qint64 cp) const { return m_chars[cp]; }
    bool IsLeftOut(qint64 cp) const { return m_leftOut[static_cast<size_t>(cp)]; }
    // The properties of the character at cp, when it has any that the reader looks at.
    const CharacterRun* RunAt(qint64 cp) const;

private:
    void Decode(const Piece& piece, qint64 cpEnd, const QByteArray& wordDocument);
    void MarkLeftOut(const Piece& piece, qint64 cpEnd, const LeftOutText& leftOut);

    std::optional<CodePageText> m_codePageText;  // for 8-bit text of another code page than 1252
    PieceTable m_pieces;
    CharacterRuns m_runs;
    QString m_chars;
    std::vector<bool> m_leftOut;
};

}  // namespace engine::doc
