#pragma once
#include <string_view>

namespace engine {

// What a control word does for a reader that wants the text of a document.
enum class RtfKeywordKind {
    Character,    // text content: left out when hidden or deleted
    StoryBreak,   // a paragraph or cell end: kept even when hidden, so words never join
    Destination,  // a group of a special kind: see RtfDestinationKind
    Skipped,      // a group whose content is never text of the document
    Property,     // see RtfPropertyKind
};

enum class RtfDestinationKind {
    PassThrough,  // field results, picture containers: their content is read as usual
    Field,        // a field: its result is read as usual
    FieldCode,    // \fldinst: not text, kept for fields that show text of their code
    FontTable,
    Footnote,
    HeaderPrimary,
    HeaderFirst,
    HeaderEven,
    FooterPrimary,
    FooterFirst,
    FooterEven,
    Shape,
    ShapeGroup,
    NoText,  // no text of its own, but groups in it may hold text (shape instructions) or
             // properties (document information)
    ShapeText,
    DrawingObject,  // the drawing objects of older word processors
    DrawingText,
    Object,
    ObjectClass,
    ObjectData,
    ObjectResult,
    Picture,
    UnicodePair,  // \upr: ANSI text followed by its Unicode form
    UnicodeForm,  // \ud
};

enum class RtfPropertyKind {
    Unicode,
    UnicodeSkip,
    Font,
    DefaultFont,
    FontCharset,
    FontCodePage,
    AnsiCodePage,
    CharsetAnsi,
    CharsetMac,
    CharsetPc,
    CharsetPca,
    Hidden,
    Deleted,
    Plain,
    SectionBreak,
    SectionDefaults,
    TitlePage,
    FacingPages,
    Endnote,
    ObjectLinked,
    DrawingTextBox,
    PageCount,
};

struct RtfKeyword {
    RtfKeywordKind kind;
    int code;  // the UTF-16 unit of a Character or StoryBreak (0: nothing), else the kind's enum value
};

// nullptr for a control word that changes nothing we read (formatting and the like).
const RtfKeyword* FindRtfKeyword(std::string_view word);

}  // namespace engine
