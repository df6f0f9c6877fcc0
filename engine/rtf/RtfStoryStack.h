#pragma once
#include <QString>
#include <vector>

#include "engine/model/WordModel.h"
#include "engine/rtf/RtfCodePages.h"
#include "engine/rtf/RtfSectionCollector.h"
#include "engine/rtf/RtfShapeStack.h"
#include "engine/rtf/RtfStoryText.h"

namespace engine {

enum class RtfStoryKind { Body, Note, HeaderFooter, ShapeText };

// The body and the stories whose groups are open (notes, headers and footers, shape texts),
// by index. A story ends with the group that opened it and hands its text on.
class RtfStoryStack {
public:
    static constexpr int kBody = 0;

    explicit RtfStoryStack(RtfTextDecoder& decoder);

    // Each returns the index of the new story; depth is the group that opens it.
    int OpenNote(int depth);
    int OpenHeaderFooter(int depth, int section, bool footer, int slot);
    int OpenShapeText(int depth, int shape);

    RtfStoryKind Kind(int story) const { return m_stories[story].kind; }
    RtfStoryText& Text(int story) { return m_stories[story].text; }
    void MarkEndnote(int story) { m_stories[story].endnote = true; }

    // Ends the stories opened at this depth: notes go to the model, headers and footers to the
    // sections, shape texts to their shapes.
    void CloseAt(int depth, WordDocumentModel& model, RtfSectionCollector& sections, RtfShapeStack& shapes);
    QString TakeBody() { return m_stories.front().text.Take(); }

private:
    struct OpenStory {
        int depth = 0;
        RtfStoryKind kind = RtfStoryKind::Body;
        RtfStoryText text;
        bool endnote = false;
        int section = 0;
        bool footer = false;
        int slot = 0;
        int shape = -1;
    };

    int Push(int depth, RtfStoryKind kind);

    RtfTextDecoder* m_decoder;
    std::vector<OpenStory> m_stories;
};

}  // namespace engine
