#include "engine/odt/OdfStoryReader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/DocumentError.h"
#include "engine/odt/OdfObjects.h"
#include "engine/xml/XmlReading.h"

namespace engine::odt {

namespace {

// Text elements with nothing of the story in them: list numbers and note citations (the
// word processor does not count generated numbers), deleted changes, declarations, the
// phonetic guide of ruby text, hidden text fields.
constexpr std::array<QStringView, 12> kTextWithoutStory{
    u"number",         u"note-citation",    u"tracked-changes",      u"sequence-decls",
    u"variable-decls", u"user-field-decls", u"dde-connection-decls", u"ruby-text",
    u"hidden-text",    u"hidden-paragraph", u"soft-page-break",      u"section-source",
};

// Drawing shapes: their text, if any, is in paragraphs of their own.
constexpr std::array<QStringView, 13> kDrawingShapes{
    u"rect",    u"line",      u"polyline", u"polygon", u"regular-polygon", u"path",    u"circle",
    u"ellipse", u"connector", u"caption",  u"measure", u"custom-shape",    u"control",
};

template <size_t size>
bool Contains(const std::array<QStringView, size>& names, QStringView name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

OdfStoryReader::OdfStoryReader(xml::XmlStreamReader& reader, const OdfPackage& package, const OdfHiddenStyles& styles,
                               qint64& spaceBudget)
    : m_reader(reader), m_package(package), m_styles(styles), m_spaceBudget(spaceBudget) {}

OdfStory OdfStoryReader::Read() { return ReadFrom(false); }

OdfStory OdfStoryReader::ReadShape() { return ReadFrom(true); }

OdfStory OdfStoryReader::ReadFrom(bool containerIsContent) {
    BeginStory();
    m_open.push_back({});
    if (containerIsContent) {
        OnStartElement();
    } else {
        Push(Frame::Transparent);  // the container itself
    }
    while (m_open.size() > 1 && !m_reader.atEnd()) {
        const xml::XmlStreamReader::TokenType token = m_reader.readNext();
        if (token == xml::XmlStreamReader::StartElement) {
            OnStartElement();
        } else if (token == xml::XmlStreamReader::EndElement) {
            OnEndElement();
        } else if (token == xml::XmlStreamReader::Characters) {
            OnCharacters();
        }
    }
    m_story.text = EndStory();
    m_story.shapes = m_shapes.TakeFloating();
    m_story.inlineShapes = m_shapes.TakeInline();
    return std::move(m_story);
}

void OdfStoryReader::Push(Frame frame) { m_open.push_back({frame, false, !m_open.empty() && m_open.back().hidden, 0}); }

// A paragraph or span whose style hides (or shows) its text.
void OdfStoryReader::HideByStyle(QStringView family) {
    const QStringView name = xml::AttributeView(m_reader, u"style-name");
    if (name.isEmpty()) {
        return;
    }
    // Most paragraphs and spans have the style of the one before them; a look-up builds a key.
    LastStyle& last = family == u"paragraph" ? m_lastParagraphStyle : m_lastTextStyle;
    if (name != last.name) {
        last.name = name.toString();
        last.hidden = m_styles.Hidden(family, last.name);
    }
    if (last.hidden) {
        m_open.back().hidden = *last.hidden;
    }
}

void OdfStoryReader::PushNested(Frame frame) {
    m_nesting.Enter();
    Push(frame);
}

void OdfStoryReader::OnStartElement() {
    const QStringView name = m_reader.name();
    switch (OdfVocabularyOf(m_reader.namespaceUri())) {
        case OdfVocabulary::Text:
            OnTextElement(name);
            return;
        case OdfVocabulary::Table:
            OnTableElement(name);
            return;
        case OdfVocabulary::Drawing:
            // A comment holds paragraphs; drawings in it belong to no story.
            if (m_openAnnotations > 0) {
                Skip();
                return;
            }
            OnDrawingElement(name);
            return;
        case OdfVocabulary::Office:
            OnOfficeElement(name);
            return;
        case OdfVocabulary::Svg:      // alternative texts: titles and descriptions
        case OdfVocabulary::Scene3d:  // 3D scenes hold no text
            Skip();
            return;
        case OdfVocabulary::Style:
        case OdfVocabulary::Other:
            Push(Frame::Transparent);
            return;
    }
}

// White space in a paragraph's character data collapses: a run of spaces, tabs and line
// feeds is one space, and none at the paragraph's start. Spaces that count are written as
// text:s, tabs as text:tab, line breaks as text:line-break.
void OdfStoryReader::OnCharacters() {
    Story& story = m_stories.back();
    if (story.openParagraphs == 0 || !TextVisible()) {
        return;
    }
    // Collapsing never lengthens the text: it is written into a buffer of the text's size.
    const QStringView text = m_reader.text();
    m_collapsed.resize(text.size());
    char16_t* const first = reinterpret_cast<char16_t*>(m_collapsed.data());
    char16_t* out = first;
    bool afterSpace = story.afterSpace;
    for (const char16_t character : std::u16string_view(text.utf16(), static_cast<size_t>(text.size()))) {
        const bool space = character == u' ' || character == u'\t' || character == u'\n' || character == u'\r';
        if (!space) {
            *out++ = character;
        } else if (!afterSpace) {
            *out++ = u' ';
        }
        afterSpace = space;
    }
    story.afterSpace = afterSpace;
    story.text.Append(QStringView(first, out));
}

void OdfStoryReader::AppendSpecial(QChar character) {
    if (TextVisible()) {
        Text().Append(character);
        m_stories.back().afterSpace = false;
    }
    Skip();
}

void OdfStoryReader::OnTextElement(QStringView name) {
    if (name == u"p" || name == u"h") {
        Push(Frame::Paragraph);
        HideByStyle(u"paragraph");
        ++m_stories.back().openParagraphs;
        m_stories.back().afterSpace = true;
    } else if (name == u"span") {
        Push(Frame::Transparent);
        HideByStyle(u"text");
    } else if (name == u"s") {
        ReadSpaces();
    } else if (name == u"tab") {
        AppendSpecial(u'\t');
    } else if (name == u"line-break") {
        AppendSpecial(u'\v');
    } else if (name == u"note") {
        if (m_openAnnotations > 0) {
            Skip();  // notes in a comment belong to no story
        } else {
            BeginNote();
        }
    } else if (name == u"note-body" && m_open.back().frame == Frame::Note) {
        const bool endnote = m_open.back().endnote;
        Push(Frame::NoteBody);
        m_open.back().endnote = endnote;
        m_open.back().hidden = false;
        BeginStory();
    } else if (Contains(kTextWithoutStory, name) || name.endsWith(u"-source") ||
               (name == u"section" && xml::Attribute(m_reader, u"display") == u"none")) {
        Skip();
    } else {
        Push(Frame::Transparent);
    }
}

void OdfStoryReader::OnTableElement(QStringView name) {
    if (name == u"table") {
        PushNested(Frame::Table);
    } else if (name == u"table-cell" || name == u"covered-table-cell") {
        Push(Frame::Cell);
        m_open.back().start = Text().Length();
    } else if (name == u"table-row" || name == u"table-rows" || name == u"table-header-rows" ||
               name == u"table-row-group") {
        Push(Frame::Transparent);
    } else {
        Skip();
    }
}

void OdfStoryReader::OnDrawingElement(QStringView name) {
    if (name == u"frame" || Contains(kDrawingShapes, name)) {
        BeginShape(kWordShapeAutoShape);
    } else if (name == u"g") {
        BeginShape(kWordShapeGroup);
    } else if (name == u"page-thumbnail") {
        BeginShape(kWordShapePicture);
    } else if (name == u"text-box" && m_shapes.InShape()) {
        m_shapes.Current().type = kWordShapeTextBox;
        Push(Frame::Transparent);
    } else if (name == u"image" && m_shapes.InShape()) {
        m_shapes.MarkHasImage();
        Skip();
    } else if ((name == u"object" || name == u"object-ole") && m_shapes.InShape()) {
        ReadObject(name == u"object-ole");
    } else if (name == u"a") {
        Push(Frame::Transparent);
    } else {
        Skip();
    }
}

// Annotations are comments, kept apart; forms and scripts are not part of the text.
void OdfStoryReader::OnOfficeElement(QStringView name) {
    if (name != u"annotation") {
        Skip();
        return;
    }
    Push(Frame::Annotation);
    m_open.back().hidden = false;
    ++m_openAnnotations;
    BeginStory();
}

void OdfStoryReader::OnEndElement() {
    const OpenElement element = m_open.back();
    m_open.pop_back();
    switch (element.frame) {
        case Frame::Paragraph:
            Text().EndParagraph();
            --m_stories.back().openParagraphs;
            break;
        case Frame::Cell:
            Text().EndCellSince(element.start);
            break;
        case Frame::Table:
            m_nesting.Leave();
            break;
        case Frame::Shape:
            EndShape();
            break;
        case Frame::NoteBody:
            EndNoteBody(element.endnote);
            break;
        case Frame::Annotation:
            --m_openAnnotations;
            m_story.annotations.push_back(EndStory());
            break;
        case Frame::Transparent:
        case Frame::Note:
            break;
    }
}

void OdfStoryReader::ReadSpaces() {
    if (!TextVisible()) {
        Skip();
        return;
    }
    bool valid = false;
    const qint64 count = std::clamp<qint64>(xml::Attribute(m_reader, u"c").toLongLong(&valid), 0, m_spaceBudget);
    const qint64 spaces = valid ? count : std::min<qint64>(1, m_spaceBudget);
    m_spaceBudget -= spaces;
    Text().Append(QString(static_cast<qsizetype>(spaces), u' '));
    m_stories.back().afterSpace = false;
    Skip();
}

void OdfStoryReader::BeginNote() {
    Push(Frame::Note);
    m_open.back().endnote = xml::Attribute(m_reader, u"note-class") == u"endnote";
}

void OdfStoryReader::BeginShape(int type) {
    PushNested(Frame::Shape);
    m_open.back().hidden = false;
    m_shapes.BeginShape(type, xml::Attribute(m_reader, u"anchor-type") != u"as-char");
    BeginStory();
}

void OdfStoryReader::ReadObject(bool oleObject) {
    EmbeddedObjectPtr object = LoadOdfObject(m_package, xml::Attribute(m_reader, u"href"), oleObject);
    WordShape& frame = m_shapes.Current();
    frame.type = object->linked ? kWordShapeLinkedOle : kWordShapeEmbeddedOle;
    frame.ole = std::move(object);
    Skip();
}

QString OdfStoryReader::EndStory() {
    QString text = m_stories.back().text.Take();
    m_stories.pop_back();
    return text;
}

void OdfStoryReader::EndShape() {
    m_shapes.Current().text = EndStory();
    m_shapes.EndShape();
    m_nesting.Leave();
}

void OdfStoryReader::EndNoteBody(bool endnote) {
    (endnote ? m_story.endnotes : m_story.footnotes).push_back(EndStory());
}

}  // namespace engine::odt
