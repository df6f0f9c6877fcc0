#pragma once
#include <QByteArray>
#include <QString>
#include <array>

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
// flags, the length of every story and where the other structures are.
class Fib {
public:
    // Throws DocumentError for Word 6.0/95 and encrypted documents and for a damaged block.
    explicit Fib(const QByteArray& wordDocument);

    QString TableStreamName() const { return m_useTable1 ? QStringLiteral("1Table") : QStringLiteral("0Table"); }
    qint64 StoryStart(Story story) const;
    qint64 StoryLength(Story story) const { return m_storyLengths[static_cast<size_t>(story)]; }
    qint64 TextLength() const;            // all stories together
    FcLcb Entry(TableEntry entry) const;  // zero when the block is too short to hold it
    quint32 FcMin() const { return m_fcMin; }

private:
    bool m_useTable1 = false;
    quint32 m_fcMin = 0;
    std::array<qint64, kStoryCount> m_storyLengths{};
    QByteArray m_fcLcb;  // the raw pairs
};

}  // namespace engine::doc
