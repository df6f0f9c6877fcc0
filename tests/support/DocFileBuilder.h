#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "support/CompoundFileBuilder.h"

namespace test_support {

// Knobs for writing a Word document that lies about itself.
struct DocFaults {
    std::optional<qint32> mainStoryLength;    // ccpText written instead of the real one
    std::optional<quint32> firstPieceOffset;  // byte offset of the first piece
    bool withoutTableStream = false;
    bool notePositionsBackwards = false;  // footnote CPs in falling order

    DocFaults& WithMainStoryLength(qint32 value) {
        mainStoryLength = value;
        return *this;
    }
    DocFaults& WithFirstPieceOffset(quint32 value) {
        firstPieceOffset = value;
        return *this;
    }
    DocFaults& WithoutTableStream() {
        withoutTableStream = true;
        return *this;
    }
    DocFaults& WithNotePositionsBackwards() {
        notePositionsBackwards = true;
        return *this;
    }
};

// Writes small Word 97-2003 documents for tests: a FIB, the text in one or two pieces, the
// PLCs that divide the stories, optional character properties and any extra streams.
class DocFileBuilder {
public:
    enum class TextStorage { Compressed, Unicode, Mixed };  // Mixed: first half 8-bit, rest UTF-16
    struct TextBox {
        QString text;
        bool reusable = false;
    };

    DocFileBuilder& Body(const QString& text);
    DocFileBuilder& Footnotes(const std::vector<QString>& notes);
    DocFileBuilder& Endnotes(const std::vector<QString>& notes);
    DocFileBuilder& Comments(const QString& story);
    // Six stories per section (even header, odd header, even footer, odd footer, first
    // header, first footer); the builder writes the six separator stories before them.
    DocFileBuilder& HeaderStories(const std::vector<QString>& stories);
    DocFileBuilder& Sections(int count);
    DocFileBuilder& TextBoxes(const std::vector<TextBox>& boxes);
    DocFileBuilder& HeaderTextBoxes(const std::vector<TextBox>& boxes);
    DocFileBuilder& Storage(TextStorage storage);
    DocFileBuilder& Version(quint16 nFib);
    DocFileBuilder& Flags(quint16 flags);  // added to the FIB's flags
    // Character properties (a grpprl) for the characters [cpStart, cpEnd) of the whole text;
    // a run must not cross from one piece to the other.
    DocFileBuilder& CharacterProperties(qint64 cpStart, qint64 cpEnd, const QByteArray& grpprl);
    // The style sheet: styles by istd, each a paragraph or character style with its base
    // (0x0FFF for none) and its character properties.
    struct Style {
        bool paragraph;
        quint16 base;
        QByteArray characterGrpprl;
    };
    DocFileBuilder& Styles(const std::vector<Style>& styles);
    // The paragraphs from cpStart to cpEnd have the paragraph style istd.
    DocFileBuilder& ParagraphStyle(qint64 cpStart, qint64 cpEnd, quint16 istd);
    DocFileBuilder& Stream(const QString& path, const QByteArray& data);
    DocFileBuilder& Faults(const DocFaults& faults);

    QByteArray Build() const;

    static QByteArray CompObj(const QString& progId);
    static QByteArray OleObjectProperties(quint32 storageNumber);  // sprmCFOle2 + sprmCPicLocation
    static QByteArray DeletedProperties(quint8 operand = 1);       // sprmCFRMarkDel
    static QByteArray HiddenProperties(quint8 operand = 1);        // sprmCFVanish
    static QByteArray CharacterStyleProperties(quint16 istd);      // sprmCIstd

private:
    struct Run {
        qint64 cpStart;
        qint64 cpEnd;
        QByteArray grpprl;
    };

    QString m_body;
    std::vector<QString> m_footnotes;
    std::vector<QString> m_endnotes;
    QString m_comments;
    std::vector<QString> m_headerStories;
    int m_sections = 1;
    std::vector<TextBox> m_textBoxes;
    std::vector<TextBox> m_headerTextBoxes;
    TextStorage m_storage = TextStorage::Compressed;
    quint16 m_version = 0x00C1;
    quint16 m_flags = 0;
    std::vector<Run> m_runs;
    std::vector<Style> m_styles;
    std::vector<std::tuple<qint64, qint64, quint16>> m_paragraphStyles;
    CompoundFileBuilder m_extra;
    DocFaults m_faults;
};

}  // namespace test_support
