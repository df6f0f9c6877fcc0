#include "engine/docx/WordNamespaces.h"

#include <algorithm>

namespace engine::docx {

namespace {

using Entry = std::pair<QStringView, Vocabulary>;

constexpr std::array kVocabularies{
    Entry{u"http://schemas.openxmlformats.org/wordprocessingml/2006/main", Vocabulary::Word},
    Entry{u"http://purl.oclc.org/ooxml/wordprocessingml/main", Vocabulary::Word},
    Entry{u"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing", Vocabulary::WordDrawing},
    Entry{u"http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing", Vocabulary::WordDrawing},
    Entry{u"http://schemas.openxmlformats.org/drawingml/2006/main", Vocabulary::Drawing},
    Entry{u"http://purl.oclc.org/ooxml/drawingml/main", Vocabulary::Drawing},
    Entry{u"http://schemas.openxmlformats.org/drawingml/2006/picture", Vocabulary::Picture},
    Entry{u"http://purl.oclc.org/ooxml/drawingml/picture", Vocabulary::Picture},
    Entry{u"http://schemas.microsoft.com/office/word/2010/wordprocessingShape", Vocabulary::WordShape},
    Entry{u"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup", Vocabulary::WordGroup},
    Entry{u"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas", Vocabulary::WordCanvas},
    Entry{u"urn:schemas-microsoft-com:vml", Vocabulary::Vml},
    Entry{u"urn:schemas-microsoft-com:office:office", Vocabulary::VmlOffice},
    Entry{u"http://schemas.openxmlformats.org/markup-compatibility/2006", Vocabulary::Compatibility},
    Entry{u"http://schemas.openxmlformats.org/officeDocument/2006/math", Vocabulary::Math},
    Entry{u"http://purl.oclc.org/ooxml/officeDocument/math", Vocabulary::Math},
    Entry{u"http://schemas.openxmlformats.org/drawingml/2006/diagram", Vocabulary::Diagram},
    Entry{u"http://purl.oclc.org/ooxml/drawingml/diagram", Vocabulary::Diagram},
};

// Extensions whose content reads the same as what it replaces, or better: the 2010 shapes,
// groups and canvases (text boxes with their type) and the drawing extensions that go with
// them. Everything else (ink, 3D models, extended charts, new symbol forms) falls back.
constexpr std::array<QStringView, 5> kUnderstoodExtensions{
    u"http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
    u"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup",
    u"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas",
    u"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing",
    u"http://schemas.microsoft.com/office/drawing/2010/main",
};

}  // namespace

Vocabulary VocabularyOf(QStringView namespaceUri) {
    return LookUpNamespace(kVocabularies, namespaceUri, Vocabulary::Other);
}

bool IsUnderstoodNamespace(QStringView namespaceUri) {
    return VocabularyOf(namespaceUri) != Vocabulary::Other ||
           std::find(kUnderstoodExtensions.begin(), kUnderstoodExtensions.end(), namespaceUri) !=
               kUnderstoodExtensions.end();
}

}  // namespace engine::docx
