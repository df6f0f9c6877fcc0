#pragma once
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <initializer_list>
#include <vector>

#include "engine/docx/HiddenTextStyles.h"
#include "engine/docx/NestingDepth.h"
#include "engine/docx/SectionProperties.h"
#include "engine/docx/ShapeAssembler.h"
#include "engine/docx/StoryText.h"
#include "engine/docx/WordNamespaces.h"
#include "engine/model/WordModel.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine {
class OpcPackage;
}

namespace engine::docx {

// What one part of a word-processing document holds.
struct StoryContent {
    QString text;                               // the part's own story
    std::vector<WordShape> shapes;              // floating shapes, and text boxes wherever they sit
    std::vector<WordInlineShape> inlineShapes;  // pictures and objects in the line of the story
    std::vector<SectionProperties> sections;    // the main document's sections, in order
    std::vector<QString> footnoteIds;           // note references in the order of the text
    std::vector<QString> endnoteIds;
    QHash<QString, QString> footnotes;  // a notes part's notes by id, separators left out
    QHash<QString, QString> endnotes;
};

// Reads one WordprocessingML part (the document, a header or footer, the footnotes or
// endnotes) in a single pass, keeping its nesting on the heap: tables in tables and shapes in
// shapes end in DocumentError beyond limits::kMaxNesting instead of deep recursion.
//
// Text follows the conventions of WordModel.h: field results but not field codes, inserted
// but not deleted revisions, no hidden text, and for mc:AlternateContent exactly one branch.
class WordStoryReader {
public:
    // chunkDepth: how deep in imported chunks (w:altChunk) the part lies; 0 for the document's own.
    WordStoryReader(const OpcPackage& package, QString partName, const HiddenTextStyles& styles, int chunkDepth = 0);

    // Reads the part, whose root element must have one of these local names ("document";
    // "hdr" or "ftr"; ...).
    StoryContent Read(const QByteArray& partXml, std::initializer_list<QStringView> rootNames);

private:
    enum class Frame : quint8 {
        Transparent,
        Paragraph,
        Run,
        Cell,
        Table,
        Placement,
        Shape,
        TextBoxContent,
        Note,
        AlternateContent,
    };
    struct OpenElement {
        Frame frame = Frame::Transparent;
        bool hidden = false;  // text in it is hidden
        bool chosen = false;  // mc:AlternateContent: a branch was taken
        qsizetype start = 0;  // table cell: length of the text where it began
    };

    void EnterRoot(std::initializer_list<QStringView> rootNames);
    void OnStartElement();
    void OnEndElement();
    void OnWordElement(QStringView name);
    void OnDrawingElement(Vocabulary vocabulary, QStringView name);
    void OnVmlElement(QStringView name);
    void OnCompatibilityElement(QStringView name);

    void Push(Frame frame);
    void PushNested(Frame frame);
    void Skip() { m_xml.skipCurrentElement(); }
    bool ChoiceUnderstood() const;
    Vocabulary CurrentVocabulary();
    StoryText& Text() { return m_texts.back(); }
    bool TextVisible() const { return !m_open.back().hidden; }
    void AppendVisible(QChar character);

    void ReadText();
    void ReadBreak();
    void ReadSymbol();
    void ReadFieldCharacter();
    void ReadParagraphProperties();
    void ReadRunProperties();
    void ReadObject();
    void ReadAltChunk();
    void ReadDiagram();
    void BeginNote(bool footnote);
    void BeginVmlShape(QStringView name);
    void EndTextBoxContent();
    void EndNote();

    const OpcPackage& m_package;
    QString m_partName;
    const HiddenTextStyles& m_styles;
    int m_chunkDepth;
    xml::XmlStreamReader m_xml;
    std::vector<OpenElement> m_open;
    std::vector<StoryText> m_texts;                     // the story, then each text box or note being read
    std::vector<std::pair<bool, QString>> m_openNotes;  // footnote?, id
    ShapeAssembler m_shapes;
    QSet<QString> m_textBoxShapeTypes;  // ids of v:shapetype elements that define text boxes
    NestingDepth m_nesting;
    StoryContent m_content;
    QString m_lastNamespace;
    Vocabulary m_lastVocabulary = Vocabulary::Other;
};

}  // namespace engine::docx
