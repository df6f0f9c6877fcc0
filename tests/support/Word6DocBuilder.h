#pragma once
#include <QByteArray>
#include <vector>

namespace test_support {

// Writes small Word 6.0/95 documents for tests: the older file information block in the
// WordDocument stream of a compound file, the main text as 8-bit bytes (in one piece, or
// through a piece table that stores its two halves in the opposite order), and character
// properties in one-byte sprms on a formatted disk page. As Word 2.0, the same block starts
// the file itself, with the footnote story after the main text.
class Word6DocBuilder {
public:
    Word6DocBuilder& AsWord2(const QByteArray& footnoteStory = {});
    Word6DocBuilder& Body(const QByteArray& bytes);
    Word6DocBuilder& Language(quint16 languageId);
    Word6DocBuilder& WithPieceTable();
    // A grpprl of one-byte sprms for the characters [cpStart, cpEnd) of the body.
    Word6DocBuilder& CharacterProperties(qint64 cpStart, qint64 cpEnd, const QByteArray& grpprl);
    Word6DocBuilder& Version(quint16 nFib);
    QByteArray WordDocumentStream() const;
    QByteArray Build() const;  // the compound file; for Word 2.0 the stream alone

private:
    struct Run {
        qint64 cpStart;
        qint64 cpEnd;
        QByteArray grpprl;
    };
    QByteArray m_body;
    quint16 m_language = 0x0409;
    quint16 m_version = 104;
    bool m_pieceTable = false;
    bool m_word2 = false;
    QByteArray m_footnotes;
    std::vector<Run> m_runs;
};

}  // namespace test_support
