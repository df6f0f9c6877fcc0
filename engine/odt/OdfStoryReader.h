#pragma once
#include <QString>
#include <vector>

#include "engine/docx/NestingDepth.h"
#include "engine/docx/ShapeAssembler.h"
#include "engine/docx/StoryText.h"
#include "engine/model/WordModel.h"
#include "engine/odt/OdfHiddenStyles.h"
#include "engine/odt/OdfNamespaces.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::odt {

class OdfPackage;

// What one text container of an OpenDocument text (office:text, a header or footer) holds.
struct OdfStory {
    QString text;
    std::vector<WordShape> shapes;
    std::vector<WordInlineShape> inlineShapes;
    std::vector<QString> footnotes;  // in the order of the text
    std::vector<QString> endnotes;
    std::vector<QString> annotations;  // office:annotation, the comments of spreadsheet cells
};

// Reads an OpenDocument text container in a single pass with its nesting on the heap, in the
// text conventions of WordModel.h: list numbers, note citations, deleted changes (kept in
// text:tracked-changes), hidden sections, annotations and alternative texts are not text;
// notes go to the note lists, annotations to theirs, frames and drawing shapes to the shapes
// with their own text.
class OdfStoryReader {
public:
    // spaceBudget bounds the spaces that text:s elements may expand to, all together; the
    // reader uses it up as it goes, so that one budget bounds all stories of a document.
    OdfStoryReader(xml::XmlStreamReader& reader, const OdfPackage& package, const OdfHiddenStyles& styles,
                   qint64& spaceBudget);

    // Reads the element the reader stands on, to its end.
    OdfStory Read();
    // Reads the element the reader stands on, a drawing shape of a page or sheet, to its end:
    // the story's shapes hold it (none when it is no shape).
    OdfStory ReadShape();

private:
    enum class Frame : quint8 { Transparent, Paragraph, Cell, Table, Shape, Note, NoteBody, Annotation };
    struct OpenElement {
        Frame frame = Frame::Transparent;
        bool endnote = false;  // notes
        bool hidden = false;   // text in it is hidden
        qsizetype start = 0;   // table cells: length of the text where they began
    };

    // Text and the white-space state of one story (the body, a shape, a note).
    struct Story {
        docx::StoryText text;
        int openParagraphs = 0;
        bool afterSpace = true;  // a space here would collapse: at a paragraph's start or after one
    };

    OdfStory ReadFrom(bool containerIsContent);
    void OnStartElement();
    void OnEndElement();
    void OnCharacters();
    void OnTextElement(QStringView name);
    void OnTableElement(QStringView name);
    void OnDrawingElement(QStringView name);
    void OnOfficeElement(QStringView name);

    void Push(Frame frame);
    void HideByStyle(QStringView family);
    bool TextVisible() const { return !m_open.back().hidden; }
    void PushNested(Frame frame);
    void Skip() { m_reader.skipCurrentElement(); }
    docx::StoryText& Text() { return m_stories.back().text; }
    void AppendSpecial(QChar character);
    void BeginStory() { m_stories.emplace_back(); }
    QString EndStory();

    void ReadSpaces();
    void BeginNote();
    void BeginShape(int type);
    void ReadObject(bool oleObject);
    void EndShape();
    void EndNoteBody(bool endnote);

    // The hidden state of the style last looked up, per family.
    struct LastStyle {
        QString name;
        std::optional<bool> hidden;
    };

    xml::XmlStreamReader& m_reader;
    const OdfPackage& m_package;
    const OdfHiddenStyles& m_styles;
    qint64& m_spaceBudget;
    std::vector<OpenElement> m_open;
    std::vector<Story> m_stories;  // the story, then each shape, note or annotation being read
    int m_openAnnotations = 0;
    docx::ShapeAssembler m_shapes;
    docx::NestingDepth m_nesting;
    OdfStory m_story;
    QString m_collapsed;  // the character data being collapsed, kept for its capacity
    LastStyle m_lastParagraphStyle;
    LastStyle m_lastTextStyle;
};

}  // namespace engine::odt
