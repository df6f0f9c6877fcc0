#include "engine/rtf/RtfReader.h"

#include <QChar>
#include <utility>

#include "engine/DocumentError.h"
#include "text/EquationField.h"

namespace engine {

namespace {

// A sane bound on shapes, objects, pictures and notes: each costs far more memory than the few
// bytes that write it.
constexpr int kMaxItems = 1000000;

constexpr int kPrimarySlot = 0;
constexpr int kFirstPageSlot = 1;
constexpr int kEvenPagesSlot = 2;

bool StartsLikeRtf(QByteArrayView bytes) {
    qsizetype start = 0;
    while (start < bytes.size() && QChar::isSpace(static_cast<unsigned char>(bytes[start]))) {
        ++start;
    }
    return bytes.sliced(start).startsWith("{\\rtf");
}

}  // namespace

WordDocumentModel ReadRtfDocument(const QByteArray& bytes) { return RtfReader(bytes).Read(); }

RtfReader::RtfReader(QByteArrayView bytes) : m_tokenizer(bytes), m_stories(m_decoder) {
    if (!StartsLikeRtf(bytes)) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The file is not an RTF document."));
    }
}

WordDocumentModel RtfReader::Read() {
    // Text after the document's closing brace is not part of it.
    while (!m_rootClosed) {
        const RtfToken token = m_tokenizer.Next();
        if (token.type == RtfTokenType::End) {
            break;
        }
        ReadToken(token);
    }
    // A truncated file: close the groups that are still open.
    m_skipDepth = 0;
    m_overflowDepth = 0;
    while (!m_groups.empty()) {
        CloseGroup();
    }
    m_model.body = m_stories.TakeBody();
    m_model.sections = m_sections.Build();
    return std::move(m_model);
}

void RtfReader::ReadToken(RtfToken token) {
    if (m_skipDepth > 0) {
        SkipToken(token);
        return;
    }
    if (m_unicodeFallback > 0 && ConsumeUnicodeFallback(token)) {
        return;
    }
    const bool ignorable = std::exchange(m_ignorableNext, false);
    const bool atGroupStart = std::exchange(m_atGroupStart, token.type == RtfTokenType::GroupStart);
    if (m_groups.empty() && token.type != RtfTokenType::GroupStart) {
        return;
    }
    switch (token.type) {
        case RtfTokenType::GroupStart:
            OpenGroup();
            break;
        case RtfTokenType::GroupEnd:
            CloseGroup();
            break;
        case RtfTokenType::ControlWord:
            OnControlWord(token, ignorable);
            break;
        case RtfTokenType::ControlSymbol:
            // Only {\* marks an ignorable destination; a \* anywhere else means nothing.
            if (token.symbol == '*') {
                m_ignorableNext = atGroupStart;
            } else {
                OnControlSymbol(token.symbol);
            }
            break;
        case RtfTokenType::HexByte:
            EmitBytes(QByteArrayView(&token.byte, 1));
            break;
        case RtfTokenType::Text:
            EmitBytes(token.data);
            break;
        case RtfTokenType::Binary:
            if (State().sink == Sink::ObjectData && m_object) {
                m_object->builder.AppendBinary(token.data);
            }
            break;
        case RtfTokenType::End:
            break;
    }
}

// The characters after \u that stand in for it in readers without Unicode. A text run counts
// byte by byte, every other token as one; a group boundary ends the fallback.
bool RtfReader::ConsumeUnicodeFallback(RtfToken& token) {
    switch (token.type) {
        case RtfTokenType::GroupStart:
        case RtfTokenType::GroupEnd:
            m_unicodeFallback = 0;
            return false;
        case RtfTokenType::Text: {
            const qsizetype skipped = std::min<qsizetype>(m_unicodeFallback, token.data.size());
            m_unicodeFallback -= static_cast<int>(skipped);
            token.data = token.data.sliced(skipped);
            return token.data.isEmpty();
        }
        default:
            --m_unicodeFallback;
            return true;
    }
}

void RtfReader::SkipToken(const RtfToken& token) {
    if (token.type == RtfTokenType::GroupStart) {
        ++m_skipDepth;
    } else if (token.type == RtfTokenType::GroupEnd && --m_skipDepth == 0) {
        CloseGroup();
    }
}

void RtfReader::OpenGroup() {
    if (m_groups.empty()) {
        GroupState root;
        root.story = RtfStoryStack::kBody;
        m_groups.push_back(root);
    } else if (Depth() >= limits::kMaxNesting) {
        ++m_overflowDepth;
    } else {
        m_groups.push_back(State());
    }
}

void RtfReader::CloseGroup() {
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (m_groups.empty()) {
        return;
    }
    const int depth = Depth();
    m_stories.CloseAt(depth, m_model, m_sections, m_shapes);
    m_shapes.CloseAt(depth, m_model);
    CloseObjectAt(depth);
    CloseFieldAt(depth);
    m_groups.pop_back();
    m_rootClosed = m_groups.empty();
}

void RtfReader::OnControlWord(const RtfToken& token, bool ignorable) {
    const RtfKeyword* keyword = FindRtfKeyword(token.word);
    if (!keyword) {
        if (ignorable) {
            StartSkipping();
        }
        return;
    }
    switch (keyword->kind) {
        case RtfKeywordKind::Destination:
            if (m_overflowDepth > 0 || State().sink == Sink::FieldCode) {
                // Too deep to keep track of another story, or inside a field's code, where
                // nothing is text (fields, pictures and objects in a code were never counted).
                StartSkipping();
            } else {
                OpenDestination(static_cast<RtfDestinationKind>(keyword->code));
            }
            return;
        case RtfKeywordKind::Skipped:
            StartSkipping();
            return;
        default:
            break;
    }
    if (ignorable) {
        StartSkipping();  // \* before a word that is no destination: one we do not know
        return;
    }
    switch (keyword->kind) {
        case RtfKeywordKind::Character:
            EmitCharacter(static_cast<char16_t>(keyword->code));
            break;
        case RtfKeywordKind::StoryBreak:
            EmitBreak(static_cast<char16_t>(keyword->code));
            break;
        case RtfKeywordKind::Property:
            ApplyProperty(static_cast<RtfPropertyKind>(keyword->code), token);
            break;
        default:
            break;
    }
}

void RtfReader::OnControlSymbol(char symbol) {
    switch (symbol) {
        case '~':
            EmitCharacter(u'\u00A0');
            break;
        case '_':
            EmitCharacter(u'\u2011');
            break;
        case '\n':
            EmitBreak(u'\r');
            break;
        case '\\':
        case '{':
        case '}':
            // Bytes of the code page: in double-byte text they may be the second byte of a character.
            EmitBytes(QByteArrayView(&symbol, 1));
            break;
        default:
            break;  // \- (optional hyphen), \: (index subentry), \| (formula): nothing to count
    }
}

void RtfReader::OpenDestination(RtfDestinationKind kind) {
    GroupState& state = State();
    switch (kind) {
        case RtfDestinationKind::PassThrough:
            break;
        case RtfDestinationKind::Field:
            m_fields.push_back({Depth(), m_shown, RtfStoryText(m_decoder)});
            break;
        case RtfDestinationKind::FieldCode:
            if (!m_fields.empty() && m_fields.back().depth == Depth() - 1) {
                state.sink = Sink::FieldCode;
            } else {
                StartSkipping();
            }
            break;
        case RtfDestinationKind::FontTable:
            state.sink = Sink::FontTable;
            break;
        case RtfDestinationKind::NoText:
            state.story = kNoStory;
            break;
        case RtfDestinationKind::Footnote:
            CountItem();
            WriteTo(m_stories.OpenNote(Depth()));
            break;
        case RtfDestinationKind::HeaderPrimary:
        case RtfDestinationKind::FooterPrimary:
            StartHeaderFooter(kind == RtfDestinationKind::FooterPrimary, kPrimarySlot);
            break;
        case RtfDestinationKind::HeaderFirst:
        case RtfDestinationKind::FooterFirst:
            StartHeaderFooter(kind == RtfDestinationKind::FooterFirst, kFirstPageSlot);
            break;
        case RtfDestinationKind::HeaderEven:
        case RtfDestinationKind::FooterEven:
            StartHeaderFooter(kind == RtfDestinationKind::FooterEven, kEvenPagesSlot);
            break;
        case RtfDestinationKind::Shape:
        case RtfDestinationKind::DrawingObject:
            StartShape(kWordShapeAutoShape);
            break;
        case RtfDestinationKind::ShapeGroup:
            StartShape(kWordShapeGroup);
            break;
        case RtfDestinationKind::ShapeText:
        case RtfDestinationKind::DrawingText:
            StartShapeText();
            break;
        case RtfDestinationKind::Object:
            StartObject();
            break;
        case RtfDestinationKind::ObjectClass:
        case RtfDestinationKind::ObjectData:
            if (m_object) {
                state.sink = kind == RtfDestinationKind::ObjectClass ? Sink::ObjectClass : Sink::ObjectData;
            } else {
                StartSkipping();
            }
            break;
        case RtfDestinationKind::ObjectResult:
            // What an object shows in the text; the object is counted from its own data.
            StartSkipping();
            break;
        case RtfDestinationKind::Picture:
            AddInlinePicture();
            StartSkipping();
            break;
        case RtfDestinationKind::UnicodePair:
            state.storyOfUnicodeForm = state.story;
            state.story = kNoStory;  // the ANSI form; its Unicode form follows in \ud
            break;
        case RtfDestinationKind::UnicodeForm:
            if (state.storyOfUnicodeForm != kNotInUnicodePair) {
                state.story = state.storyOfUnicodeForm;
            }
            break;
    }
}

// Properties that last until the end of their group. Groups nested too deep have no state of
// their own, so these are ignored there rather than leak into the text after the group.
bool RtfReader::IsGroupProperty(RtfPropertyKind kind) {
    switch (kind) {
        case RtfPropertyKind::UnicodeSkip:
        case RtfPropertyKind::Font:
        case RtfPropertyKind::Hidden:
        case RtfPropertyKind::Deleted:
        case RtfPropertyKind::Plain:
            return true;
        default:
            return false;
    }
}

void RtfReader::ApplyProperty(RtfPropertyKind kind, const RtfToken& token) {
    if (m_overflowDepth > 0 && IsGroupProperty(kind)) {
        return;
    }
    GroupState& state = State();
    const int value = token.parameter;
    const bool on = !token.hasParameter || value != 0;
    switch (kind) {
        case RtfPropertyKind::Unicode:
            if (token.hasParameter) {
                EmitUnicode(value);
                m_unicodeFallback = state.unicodeSkip;
            }
            break;
        case RtfPropertyKind::UnicodeSkip:
            state.unicodeSkip = std::max(0, value);
            break;
        case RtfPropertyKind::Font:
            if (state.sink == Sink::FontTable) {
                m_fonts.BeginFont(value);
            } else {
                state.font = value;
            }
            break;
        case RtfPropertyKind::DefaultFont:
            m_fonts.SetDefaultFont(value);
            break;
        case RtfPropertyKind::FontCharset:
            if (state.sink == Sink::FontTable) {
                m_fonts.SetCharset(value);
            }
            break;
        case RtfPropertyKind::FontCodePage:
            if (state.sink == Sink::FontTable) {
                m_fonts.SetCodePage(value);
            }
            break;
        case RtfPropertyKind::AnsiCodePage:
            m_fonts.SetDocumentCodePage(value);
            break;
        case RtfPropertyKind::CharsetAnsi:
            m_fonts.SetDocumentCodePage(1252);
            break;
        case RtfPropertyKind::CharsetMac:
            m_fonts.SetDocumentCodePage(10000);
            break;
        case RtfPropertyKind::CharsetPc:
            m_fonts.SetDocumentCodePage(437);
            break;
        case RtfPropertyKind::CharsetPca:
            m_fonts.SetDocumentCodePage(850);
            break;
        case RtfPropertyKind::Hidden:
            state.hidden = on;
            break;
        case RtfPropertyKind::Deleted:
            state.deleted = on;
            break;
        case RtfPropertyKind::Plain:
            state.hidden = false;
            state.deleted = false;
            state.font = RtfFontTable::kDefaultFont;
            break;
        case RtfPropertyKind::SectionBreak:
            if (CurrentStoryKind() == RtfStoryKind::Body) {
                EmitBreak(u'\f');
                m_sections.StartNextSection();
            } else {
                EmitBreak(u'\r');
            }
            break;
        case RtfPropertyKind::SectionDefaults:
            m_sections.SetTitlePage(false);
            break;
        case RtfPropertyKind::TitlePage:
            m_sections.SetTitlePage(on);
            break;
        case RtfPropertyKind::FacingPages:
            m_sections.SetFacingPages();
            break;
        case RtfPropertyKind::Endnote:
            if (CurrentStoryKind() == RtfStoryKind::Note) {
                m_stories.MarkEndnote(state.story);
            }
            break;
        case RtfPropertyKind::ObjectLinked:
            if (m_object) {
                m_object->builder.SetLinked();
            }
            break;
        case RtfPropertyKind::DrawingTextBox:
            m_shapes.MarkInnermostAsTextBox();
            break;
        case RtfPropertyKind::PageCount:
            if (value >= 0) {
                m_model.storedPages = value;
            }
            break;
    }
}

// \u takes a signed 16-bit value; some writers put whole code points above U+FFFF.
void RtfReader::EmitUnicode(int value) {
    const char32_t codePoint = static_cast<char32_t>(value < 0 ? value + 0x10000 : value);
    if (codePoint == 0 || codePoint > 0x10FFFF) {
        return;
    }
    if (QChar::requiresSurrogates(codePoint)) {
        EmitCharacter(QChar::highSurrogate(codePoint));
        EmitCharacter(QChar::lowSurrogate(codePoint));
    } else {
        EmitCharacter(static_cast<char16_t>(codePoint));
    }
}

void RtfReader::WriteTo(int story) {
    GroupState& state = State();
    state.sink = Sink::Story;
    state.story = story;
}

void RtfReader::StartHeaderFooter(bool footer, int slot) {
    WriteTo(m_stories.OpenHeaderFooter(Depth(), m_sections.CurrentSection(), footer, slot));
}

void RtfReader::StartShape(int type) {
    CountItem();
    const auto storyKind = CurrentStoryKind();
    const RtfShapeOwner owner = storyKind == RtfStoryKind::Body           ? RtfShapeOwner::Body
                                : storyKind == RtfStoryKind::HeaderFooter ? RtfShapeOwner::HeaderFooter
                                                                          : RtfShapeOwner::Nobody;
    m_shapes.Open(Depth(), type, owner);
    State().story = kNoStory;  // a shape's own text is in \shptxt
}

void RtfReader::StartShapeText() {
    if (m_shapes.IsEmpty()) {
        StartSkipping();
        return;
    }
    m_shapes.MarkInnermostAsTextBox();
    WriteTo(m_stories.OpenShapeText(Depth(), m_shapes.Innermost()));
}

void RtfReader::StartObject() {
    if (m_object) {
        StartSkipping();
        return;
    }
    CountItem();
    m_object = OpenObject{Depth(), InBody(), RtfObjectBuilder()};
    State().story = kNoStory;
}

void RtfReader::AddInlinePicture() {
    if (InBody() && !m_object) {
        CountItem();
        m_model.inlineShapes.push_back(WordInlineShape{kInlinePicture, nullptr});
    }
}

void RtfReader::CloseObjectAt(int depth) {
    if (!m_object || m_object->depth != depth) {
        return;
    }
    EmbeddedObjectPtr object = m_object->builder.Build();
    if (m_object->inBody) {
        const int type = object->linked ? kInlineLinkedOle : kInlineEmbeddedOle;
        m_model.inlineShapes.push_back(WordInlineShape{type, std::move(object)});
    }
    m_object.reset();
}

// Ruby is written as an equation field without a result; its base text is shown.
void RtfReader::CloseFieldAt(int depth) {
    if (m_fields.empty() || m_fields.back().depth != depth) {
        return;
    }
    OpenField field = std::move(m_fields.back());
    m_fields.pop_back();
    if (m_shown == field.shownBefore) {
        for (const QChar character : EquationFieldBaseText(field.code.Take())) {
            EmitCharacter(character.unicode());
        }
    }
}

void RtfReader::EmitBytes(QByteArrayView bytes) {
    const GroupState& state = State();
    switch (state.sink) {
        case Sink::Story:
            if (state.story != kNoStory && !state.hidden && !state.deleted) {
                m_stories.Text(state.story).AppendBytes(m_fonts.CodePageOf(state.font), bytes);
                m_shown += bytes.size();
            }
            break;
        case Sink::FieldCode:
            if (!m_fields.empty()) {
                m_fields.back().code.AppendBytes(m_fonts.CodePageOf(state.font), bytes);
            }
            break;
        case Sink::ObjectClass:
            if (m_object) {
                m_object->builder.AppendClassName(bytes);
            }
            break;
        case Sink::ObjectData:
            if (m_object) {
                m_object->builder.AppendHexDigits(bytes);
            }
            break;
        case Sink::FontTable:
            break;
    }
}

void RtfReader::EmitCharacter(char16_t character) {
    const GroupState& state = State();
    if (state.sink == Sink::Story && state.story != kNoStory && !state.hidden && !state.deleted) {
        m_stories.Text(state.story).Append(QChar(character));
        ++m_shown;
    } else if (state.sink == Sink::FieldCode && !m_fields.empty()) {
        m_fields.back().code.Append(QChar(character));
    }
}

void RtfReader::EmitBreak(char16_t character) {
    const GroupState& state = State();
    if (state.sink == Sink::Story && state.story != kNoStory) {
        m_stories.Text(state.story).Append(QChar(character));
    }
}

std::optional<RtfStoryKind> RtfReader::CurrentStoryKind() const {
    const int story = m_groups.back().story;
    if (story == kNoStory) {
        return std::nullopt;
    }
    return m_stories.Kind(story);
}

// Objects and pictures count only in the main text, outside shapes.
bool RtfReader::InBody() const { return CurrentStoryKind() == RtfStoryKind::Body && m_shapes.IsEmpty(); }

void RtfReader::CountItem() {
    if (++m_items > kMaxItems) {
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "The document holds too many shapes, objects or notes."));
    }
}

}  // namespace engine
