#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

#include "engine/model/WordModel.h"
#include "engine/rtf/RtfCodePages.h"
#include "engine/rtf/RtfFontTable.h"
#include "engine/rtf/RtfKeywords.h"
#include "engine/rtf/RtfObjectBuilder.h"
#include "engine/rtf/RtfSectionCollector.h"
#include "engine/rtf/RtfShapeStack.h"
#include "engine/rtf/RtfStoryText.h"
#include "engine/rtf/RtfStoryStack.h"
#include "engine/rtf/RtfTokenizer.h"

namespace engine {

// Reads an RTF document into the word-processor model (docs/word-counting.md, "RTF documents").
// Throws DocumentError when the bytes are not RTF or hold more than the engine's limits allow;
// a truncated file ends where its bytes end, its open groups closed.
WordDocumentModel ReadRtfDocument(const QByteArray& bytes);

// The destination-aware reader behind ReadRtfDocument: follows the groups with their character
// properties on an explicit stack and sends each piece of text to the story that its
// destination names (body, note, header or footer, shape text), or drops it.
class RtfReader {
public:
    explicit RtfReader(QByteArrayView bytes);

    WordDocumentModel Read();

private:
    static constexpr int kNoStory = -1;
    static constexpr int kNotInUnicodePair = -2;

    // Where the text of a group goes.
    enum class Sink { Story, FontTable, ObjectClass, ObjectData, FieldCode };

    struct GroupState {
        Sink sink = Sink::Story;
        int story = kNoStory;                        // index into m_stories; kNoStory drops the text
        int storyOfUnicodeForm = kNotInUnicodePair;  // inside \upr: the story that \ud writes to
        int font = RtfFontTable::kDefaultFont;
        int unicodeSkip = 1;  // \uc: fallback characters after each \u
        bool hidden = false;
        bool deleted = false;
    };

    // A field being read: its code, and how much text the stories had been given when it began,
    // which tells whether it showed any.
    struct OpenField {
        int depth = 0;
        qint64 shownBefore = 0;
        RtfStoryText code;
    };

    struct OpenObject {
        int depth = 0;
        bool inBody = false;
        RtfObjectBuilder builder;
    };

    void ReadToken(RtfToken token);
    bool ConsumeUnicodeFallback(RtfToken& token);
    void SkipToken(const RtfToken& token);
    void StartSkipping() { m_skipDepth = 1; }

    void OpenGroup();
    void CloseGroup();

    void OnControlWord(const RtfToken& token, bool ignorable);
    void OnControlSymbol(char symbol);
    void OpenDestination(RtfDestinationKind kind);
    void ApplyProperty(RtfPropertyKind kind, const RtfToken& token);
    static bool IsGroupProperty(RtfPropertyKind kind);
    void EmitUnicode(int value);

    void WriteTo(int story);
    void StartHeaderFooter(bool footer, int slot);
    void StartShape(int type);
    void StartShapeText();
    void StartObject();
    void AddInlinePicture();
    void CloseObjectAt(int depth);
    void CloseFieldAt(int depth);

    void EmitBytes(QByteArrayView bytes);
    void EmitCharacter(char16_t character);
    void EmitBreak(char16_t character);

    GroupState& State() { return m_groups.back(); }
    int Depth() const { return static_cast<int>(m_groups.size()); }
    std::optional<RtfStoryKind> CurrentStoryKind() const;
    bool InBody() const;
    void CountItem();

    RtfTokenizer m_tokenizer;
    RtfTextDecoder m_decoder;
    RtfFontTable m_fonts;
    RtfSectionCollector m_sections;
    RtfShapeStack m_shapes;
    std::optional<OpenObject> m_object;  // objects do not nest
    std::vector<OpenField> m_fields;     // at most one per group
    qint64 m_shown = 0;                  // characters given to the stories as shown text
    std::vector<GroupState> m_groups;    // at most limits::kMaxNesting
    RtfStoryStack m_stories;
    WordDocumentModel m_model;

    qsizetype m_overflowDepth = 0;  // groups deeper than the limit: their text goes with the deepest kept one
    qsizetype m_skipDepth = 0;      // > 0 while the rest of a group is skipped
    int m_unicodeFallback = 0;      // fallback characters of the last \u still to skip
    bool m_ignorableNext = false;   // after \* as the first token of a group
    bool m_atGroupStart = false;    // the token before was '{'
    bool m_rootClosed = false;
    int m_items = 0;  // shapes, objects, pictures and notes
};

}  // namespace engine
