#pragma once
#include <QByteArray>
#include <QString>
#include <array>

#include "engine/cfb/ByteView.h"

namespace engine::doc {

// The stories of a Word document, in the order in which their characters follow each other.
enum class Story { Main, Footnotes, Headers, Macros, Comments, Endnotes, TextBoxes, HeaderTextBoxes };
constexpr int kStoryCount = 8;

// Entries of the FIB's list of (offset, length) pairs, each naming a structure in the table stream.
enum class TableEntry : int {
    Stshf = 1,
    PlcffndTxt = 3,
    PlcfSed = 6,
    PlcfHdd = 11,
    PlcfBteChpx = 12,
    PlcfBtePapx = 13,
    Clx = 33,
    PlcfendTxt = 47,
    PlcftxbxTxt = 56,
    PlcfHdrtxbxTxt = 58,
};

struct FcLcb {
    quint32 fc = 0;
    quint32 lcb = 0;
};

// The file information block at the start of the WordDocument stream: the version, the
// flags, the length of every story and where the other structures are. Word 6.0 and 95
// documents have a shorter block of their own layout; its entries are given by the indices
// of the later one, so that the structures they name are found the same way.
class Fib {
public:
    // Throws DocumentError for versions we cannot read, encrypted documents and a damaged block.
    explicit Fib(const QByteArray& wordDocument);

    // Word 6.0 and 95 keep their structures in the WordDocument stream itself, their text in
    // 8-bit pieces of the document's code page and their properties in one-byte sprms. Word
    // 2.0 is read as one of them whose block names no structure: its text in one piece.
    bool IsBeforeWord97() const { return m_word6; }
    bool IsWord2() const { return m_word2; }
    QString TableStreamName() const {
        if (m_word6) return QStringLiteral("WordDocument");
        return m_useTable1 ? QStringLiteral("1Table") : QStringLiteral("0Table");
    }
    int CodePage() const { return m_codePage; }  // of 8-bit text in Word 6.0/95 documents
    qint64 StoryStart(Story story) const;
    qint64 StoryLength(Story story) const { return m_storyLengths[static_cast<size_t>(story)]; }
    qint64 TextLength() const;            // all stories together
    FcLcb Entry(TableEntry entry) const;  // zero when the block is too short to hold it
    quint32 FcMin() const { return m_fcMin; }

private:
    void ReadWord6(const ByteView& view);
    void ReadWord2(const ByteView& view);

    bool m_word6 = false;
    bool m_word2 = false;
    int m_codePage = 1252;
    bool m_useTable1 = false;
    quint32 m_fcMin = 0;
    std::array<qint64, kStoryCount> m_storyLengths{};
    QByteArray m_fcLcb;  // the raw pairs
};

}  // namespace engine::doc
