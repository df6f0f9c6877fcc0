#include "engine/docx/WordStoryReader.h"

#include <algorithm>
#include <array>

#include "engine/DocumentError.h"
#include "engine/docx/AltChunk.h"
#include "engine/docx/OnOff.h"
#include "engine/docx/OleObjectElement.h"
#include "engine/docx/VmlStyle.h"
#include "engine/drawingml/DiagramText.h"
#include "engine/package/OpcPackage.h"
#include "engine/xml/XmlReading.h"

namespace engine::docx {

namespace {

constexpr QChar kNonBreakingHyphen = QChar(0x2011);
constexpr QChar kOptionalHyphen = QChar(0x00AD);

// Word elements with no text of the story in them: properties, field codes, deleted
// revisions, the marks that stand for a note's number, form field settings, ruby guide text.
constexpr std::array<QStringView, 21> kElementsWithoutStoryText{
    u"tblPr",
    u"tblGrid",
    u"trPr",
    u"tcPr",
    u"tblPrEx",
    u"sdtPr",
    u"sdtEndPr",
    u"customXmlPr",
    u"smartTagPr",
    u"instrText",
    u"delText",
    u"delInstrText",
    u"del",
    u"moveFrom",
    u"ffData",
    u"rt",
    u"footnoteRef",
    u"endnoteRef",
    u"separator",
    u"continuationSeparator",
    u"commentReference",
};

bool HoldsNoStoryText(QStringView name) {
    return std::find(kElementsWithoutStoryText.begin(), kElementsWithoutStoryText.end(), name) !=
           kElementsWithoutStoryText.end();
}

bool IsSeparatorNote(QStringView type) {
    return type == u"separator" || type == u"continuationSeparator" || type == u"continuationNotice";
}

}  // namespace

WordStoryReader::WordStoryReader(const OpcPackage& package, QString partName, const HiddenTextStyles& styles,
                                 int chunkDepth)
    : m_package(package), m_partName(std::move(partName)), m_styles(styles), m_chunkDepth(chunkDepth) {}

StoryContent WordStoryReader::Read(const QByteArray& partXml, std::initializer_list<QStringView> rootNames) {
    m_xml.setData(partXml);
    m_texts.emplace_back();
    m_open.push_back({});
    EnterRoot(rootNames);
    while (!m_xml.atEnd()) {
        const xml::XmlStreamReader::TokenType token = m_xml.readNext();
        if (token == xml::XmlStreamReader::StartElement) {
            OnStartElement();
        } else if (token == xml::XmlStreamReader::EndElement) {
            OnEndElement();
        }
    }
    xml::ThrowIfError(m_xml, m_partName);
    m_content.text = m_texts.front().Take();
    m_content.shapes = m_shapes.TakeFloating();
    m_content.inlineShapes = m_shapes.TakeInline();
    return std::move(m_content);
}

void WordStoryReader::EnterRoot(std::initializer_list<QStringView> rootNames) {
    if (!xml::NextChild(m_xml)) {
        xml::ThrowIfError(m_xml, m_partName);
    }
    if (std::find(rootNames.begin(), rootNames.end(), m_xml.name()) == rootNames.end()) {
        throw DocumentError("The document is damaged (part " + m_partName.toStdString() + " has unexpected content).");
    }
    OnStartElement();
}

Vocabulary WordStoryReader::CurrentVocabulary() {
    // Neighbouring elements nearly always share a namespace.
    const QStringView uri = m_xml.namespaceUri();
    if (uri != m_lastNamespace) {
        m_lastNamespace = uri.toString();
        m_lastVocabulary = VocabularyOf(uri);
    }
    return m_lastVocabulary;
}

void WordStoryReader::Push(Frame frame) {
    OpenElement element;
    element.frame = frame;
    element.hidden = m_open.back().hidden;
    m_open.push_back(element);
}

void WordStoryReader::PushNested(Frame frame) {
    m_nesting.Enter();
    Push(frame);
}

void WordStoryReader::OnStartElement() {
    const Vocabulary vocabulary = CurrentVocabulary();
    const QStringView name = m_xml.name();
    switch (vocabulary) {
        case Vocabulary::Word:
            OnWordElement(name);
            return;
        case Vocabulary::WordDrawing:
        case Vocabulary::Drawing:
        case Vocabulary::Picture:
        case Vocabulary::WordShape:
        case Vocabulary::WordGroup:
        case Vocabulary::WordCanvas:
            OnDrawingElement(vocabulary, name);
            return;
        case Vocabulary::Vml:
            OnVmlElement(name);
            return;
        case Vocabulary::VmlOffice:
            Skip();
            return;
        case Vocabulary::Compatibility:
            OnCompatibilityElement(name);
            return;
        case Vocabulary::Math:
            if (name == u"t") {
                ReadText();
            } else {
                Push(Frame::Transparent);
            }
            return;
        case Vocabulary::Diagram:
            if (name == u"relIds") {
                ReadDiagram();
            } else {
                Skip();
            }
            return;
        case Vocabulary::Other:
            Push(Frame::Transparent);
            return;
    }
}

// A SmartArt diagram is a shape whose text is that of its data model: object text, as the
// word processor leaves it out of the document's statistics. Without text it is a picture.
void WordStoryReader::ReadDiagram() {
    const QString text = drawingml::DiagramTextOf(m_package, m_partName, xml::RelationshipAttribute(m_xml, u"dm"));
    m_shapes.BeginShape(text.isEmpty() ? kWordShapePicture : kWordShapeSmartArt);
    m_shapes.Current().text = text;
    m_shapes.EndShape();
    Skip();
}

void WordStoryReader::OnWordElement(QStringView name) {
    if (name == u"t") {
        ReadText();
    } else if (name == u"r") {
        Push(Frame::Run);
    } else if (name == u"p") {
        Push(Frame::Paragraph);
        m_open.back().hidden = m_styles.ParagraphHidden(QString());
    } else if (name == u"pPr") {
        ReadParagraphProperties();
    } else if (name == u"rPr") {
        ReadRunProperties();
    } else if (name == u"tab" || name == u"ptab") {
        AppendVisible(u'\t');
        Skip();
    } else if (name == u"br" || name == u"cr") {
        ReadBreak();
    } else if (name == u"noBreakHyphen" || name == u"softHyphen") {
        AppendVisible(name == u"softHyphen" ? kOptionalHyphen : kNonBreakingHyphen);
        Skip();
    } else if (name == u"sym") {
        ReadSymbol();
    } else if (name == u"fldChar") {
        ReadFieldCharacter();
    } else if (name == u"footnoteReference" || name == u"endnoteReference") {
        (name == u"footnoteReference" ? m_content.footnoteIds : m_content.endnoteIds)
            .push_back(xml::Attribute(m_xml, u"id"));
        Skip();
    } else if (name == u"tbl") {
        PushNested(Frame::Table);
    } else if (name == u"tc") {
        Push(Frame::Cell);
        m_open.back().start = Text().Length();
    } else if (name == u"sectPr") {
        m_content.sections.push_back(SectionProperties::Read(m_xml));
    } else if (name == u"object") {
        ReadObject();
    } else if (name == u"txbxContent" && m_shapes.InShape()) {
        Push(Frame::TextBoxContent);
        m_open.back().hidden = false;
        m_texts.emplace_back();
    } else if (name == u"altChunk") {
        ReadAltChunk();
    } else if (name == u"footnote" || name == u"endnote") {
        BeginNote(name == u"footnote");
    } else if (name == u"txbxContent" || HoldsNoStoryText(name)) {
        Skip();
    } else {
        Push(Frame::Transparent);
    }
}

void WordStoryReader::OnDrawingElement(Vocabulary vocabulary, QStringView name) {
    if (vocabulary == Vocabulary::WordDrawing && (name == u"anchor" || name == u"inline")) {
        Push(Frame::Placement);
        m_shapes.BeginPlacement(name == u"anchor");
    } else if (vocabulary == Vocabulary::Drawing && (name == u"graphic" || name == u"graphicData")) {
        Push(Frame::Transparent);
    } else if (vocabulary == Vocabulary::Picture && name == u"pic") {
        m_shapes.BeginShape(kWordShapePicture);
        m_shapes.EndShape();
        Skip();
    } else if (vocabulary == Vocabulary::WordShape && name == u"wsp") {
        PushNested(Frame::Shape);
        m_shapes.BeginShape(kWordShapeAutoShape);
    } else if (vocabulary == Vocabulary::WordShape && name == u"cNvSpPr") {
        if (m_shapes.InShape() && IsOn(m_xml, u"txBox")) {
            m_shapes.Current().type = kWordShapeTextBox;
        }
        Skip();
    } else if (vocabulary == Vocabulary::WordShape && name == u"txbx") {
        Push(Frame::Transparent);
    } else if ((vocabulary == Vocabulary::WordGroup && (name == u"wgp" || name == u"grpSp")) ||
               (vocabulary == Vocabulary::WordCanvas && name == u"wpc")) {
        // A drawing canvas holds its shapes as a group does, and is read as one.
        PushNested(Frame::Shape);
        m_shapes.BeginShape(kWordShapeGroup);
    } else {
        Skip();
    }
}

void WordStoryReader::OnVmlElement(QStringView name) {
    if (name == u"shapetype") {
        if (xml::Attribute(m_xml, u"spt") == u"202") {
            m_textBoxShapeTypes.insert(xml::Attribute(m_xml, u"id"));
        }
        Skip();
    } else if (name == u"group" || name == u"shape" || name == u"rect" || name == u"roundrect" || name == u"oval" ||
               name == u"line" || name == u"polyline" || name == u"arc" || name == u"curve" || name == u"image") {
        BeginVmlShape(name);
    } else if (name == u"textbox") {
        Push(Frame::Transparent);
    } else if (name == u"imagedata" && m_shapes.InShape()) {
        m_shapes.MarkHasImage();
        Skip();
    } else {
        Skip();
    }
}

void WordStoryReader::BeginVmlShape(QStringView name) {
    int type = kWordShapeAutoShape;
    if (name == u"group") {
        type = kWordShapeGroup;
    } else if (name == u"image") {
        type = kWordShapePicture;
    } else if (name == u"shape") {
        const QString shapeType = xml::Attribute(m_xml, u"type");
        if (xml::Attribute(m_xml, u"spt") == u"202" ||
            (shapeType.startsWith(u'#') && m_textBoxShapeTypes.contains(shapeType.mid(1)))) {
            type = kWordShapeTextBox;
        }
    }
    PushNested(Frame::Shape);
    m_shapes.BeginShape(type, IsAbsolutelyPositioned(xml::Attribute(m_xml, u"style")));
}

void WordStoryReader::OnCompatibilityElement(QStringView name) {
    OpenElement& parent = m_open.back();
    if (name == u"AlternateContent") {
        Push(Frame::AlternateContent);
        return;
    }
    const bool branch = parent.frame == Frame::AlternateContent && (name == u"Choice" || name == u"Fallback");
    const bool usable = name == u"Fallback" || ChoiceUnderstood();
    if (branch && !parent.chosen && usable) {
        parent.chosen = true;
        Push(Frame::Transparent);
    } else {
        Skip();
    }
}

// mc:Choice names the namespaces it requires by prefix, in an attribute value: each must be
// one this reader understands.
bool WordStoryReader::ChoiceUnderstood() const {
    const QString required = xml::Attribute(m_xml, u"Requires");
    for (QStringView prefix : QStringView(required).split(u' ', Qt::SkipEmptyParts)) {
        if (!IsUnderstoodNamespace(m_xml.namespaceForPrefix(prefix))) {
            return false;
        }
    }
    return true;
}

void WordStoryReader::OnEndElement() {
    if (m_open.size() <= 1) {
        return;
    }
    const OpenElement element = m_open.back();
    m_open.pop_back();
    switch (element.frame) {
        case Frame::Paragraph:
            Text().EndParagraph();
            break;
        case Frame::Cell:
            Text().EndCellSince(element.start);
            break;
        case Frame::Table:
            m_nesting.Leave();
            break;
        case Frame::Shape:
            m_nesting.Leave();
            m_shapes.EndShape();
            break;
        case Frame::Placement:
            m_shapes.EndPlacement();
            break;
        case Frame::TextBoxContent:
            EndTextBoxContent();
            break;
        case Frame::Note:
            EndNote();
            break;
        case Frame::Transparent:
        case Frame::Run:
        case Frame::AlternateContent:
            break;
    }
}

void WordStoryReader::AppendVisible(QChar character) {
    if (TextVisible()) {
        Text().Append(character);
    }
}

void WordStoryReader::ReadText() {
    if (TextVisible()) {
        Text().Append(m_xml.readElementText());
    } else {
        Skip();
    }
}

void WordStoryReader::ReadBreak() {
    const QString type = xml::Attribute(m_xml, u"type");
    const bool pageOrColumn = m_xml.name() == u"br" && (type == u"page" || type == u"column");
    AppendVisible(pageOrColumn ? u'\f' : u'\v');
    Skip();
}

void WordStoryReader::ReadSymbol() {
    // w:char is a hexadecimal code; symbol fonts use the private-use codes U+F020..U+F0FF,
    // which stay what they are: one character each.
    bool valid = false;
    const uint code = xml::Attribute(m_xml, u"char").toUInt(&valid, 16);
    if (valid && code >= 0x20 && code <= 0xFFFF && !QChar::isSurrogate(code)) {
        AppendVisible(QChar(static_cast<char16_t>(code)));
    }
    Skip();
}

void WordStoryReader::ReadFieldCharacter() {
    const QString type = xml::Attribute(m_xml, u"fldCharType");
    if (type == u"begin") {
        Text().BeginField();
    } else if (type == u"separate") {
        Text().SeparateField();
    } else if (type == u"end") {
        Text().EndField();
    }
    Skip();
}

void WordStoryReader::ReadParagraphProperties() {
    const bool ownParagraph = m_open.back().frame == Frame::Paragraph;
    while (xml::NextChild(m_xml)) {
        if (xml::Is(m_xml, u"pStyle") && ownParagraph) {
            m_open.back().hidden = m_styles.ParagraphHidden(xml::Attribute(m_xml, u"val"));
            Skip();
        } else if (xml::Is(m_xml, u"sectPr")) {
            m_content.sections.push_back(SectionProperties::Read(m_xml));
        } else {
            Skip();
        }
    }
}

void WordStoryReader::ReadRunProperties() {
    const RunProperties properties = RunProperties::Read(m_xml);
    OpenElement& run = m_open.back();
    if (run.frame == Frame::Run) {
        run.hidden = m_styles.RunHidden(properties, run.hidden);
    }
}

void WordStoryReader::ReadObject() {
    const std::optional<OleObjectElement> object = OleObjectElement::Read(m_xml);
    if (object && TextVisible()) {
        m_shapes.AddObject(object->Load(m_package, m_partName), object->floating);
    }
}

void WordStoryReader::ReadAltChunk() {
    const QString id = xml::RelationshipAttribute(m_xml, u"id");
    Skip();
    if (TextVisible()) {
        Text().Append(ReadAltChunkText(m_package, m_package.TargetOfId(m_partName, id), m_styles, m_chunkDepth + 1));
    }
}

void WordStoryReader::BeginNote(bool footnote) {
    if (IsSeparatorNote(xml::Attribute(m_xml, u"type"))) {
        Skip();
        return;
    }
    m_openNotes.emplace_back(footnote, xml::Attribute(m_xml, u"id"));
    Push(Frame::Note);
    m_open.back().hidden = false;
    m_texts.emplace_back();
}

void WordStoryReader::EndTextBoxContent() {
    QString text = m_texts.back().Take();
    m_texts.pop_back();
    if (m_shapes.InShape()) {
        m_shapes.Current().text.append(text);
    }
}

void WordStoryReader::EndNote() {
    QString text = m_texts.back().Take();
    m_texts.pop_back();
    const auto [footnote, id] = m_openNotes.back();
    m_openNotes.pop_back();
    (footnote ? m_content.footnotes : m_content.endnotes).insert(id, text);
}

}  // namespace engine::docx
