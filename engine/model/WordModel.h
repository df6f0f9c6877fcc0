#pragma once
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "engine/model/EmbeddedObject.h"

namespace engine {

// Text conventions of every story below: paragraphs (and table cells) end with '\r',
// a manual line break is '\v', a page or column break '\f', a tab '\t'. Field codes and
// deleted revisions are never in the text; field results and inserted revisions are.

// Shape type numbers of the word processor's object model.
enum WordShapeType : int {
    kWordShapeAutoShape = 1,
    kWordShapeGroup = 6,
    kWordShapeEmbeddedOle = 7,
    kWordShapeLinkedOle = 10,
    kWordShapePicture = 13,
    kWordShapeTextBox = 17,
    kWordShapeSmartArt = 24,
};

// Inline shape type numbers.
enum WordInlineShapeType : int {
    kInlineEmbeddedOle = 1,
    kInlineLinkedOle = 2,
    kInlinePicture = 3,
};

// A floating shape (text box, drawing shape, group, floating picture or OLE object).
struct WordShape {
    int type = kWordShapeAutoShape;
    bool hasText = false;  // the shape has a text frame holding text
    QString text;
    std::vector<WordShape> groupItems;  // for groups
    EmbeddedObjectPtr ole;              // for OLE objects
};

// An object in the line of text: a picture or an OLE object.
struct WordInlineShape {
    int type = kInlinePicture;
    EmbeddedObjectPtr ole;
};

struct WordHeaderFooter {
    bool exists = false;
    bool linkToPrevious = false;
    QString text;
};

// Index 0 primary (default), 1 first page, 2 even pages: items 1 to 3 of the collections.
struct WordSection {
    std::array<WordHeaderFooter, 3> headers;
    std::array<WordHeaderFooter, 3> footers;
};

struct WordDocumentModel {
    QString body;                               // main story, tables included
    std::vector<WordShape> shapes;              // floating shapes anchored in the main story
    std::vector<WordInlineShape> inlineShapes;  // inline objects of the main story
    std::vector<WordSection> sections;          // at least one
    std::vector<WordShape> headerFooterShapes;  // every shape of every header and footer
    std::vector<QString> footnotes;             // without the separator notes
    std::vector<QString> endnotes;
    // Stored by the file, when it stores them.
    std::optional<int> storedLines;
    std::optional<int> storedParagraphs;
    std::optional<int> storedPages;
};

}  // namespace engine
