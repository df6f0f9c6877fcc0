#include "engine/rtf/RtfStoryStack.h"

namespace engine {

RtfStoryStack::RtfStoryStack(RtfTextDecoder& decoder) : m_decoder(&decoder) {
    Push(0, RtfStoryKind::Body);  // depth 0: no group closes it
}

int RtfStoryStack::OpenNote(int depth) { return Push(depth, RtfStoryKind::Note); }

int RtfStoryStack::OpenHeaderFooter(int depth, int section, bool footer, int slot) {
    const int index = Push(depth, RtfStoryKind::HeaderFooter);
    OpenStory& story = m_stories[index];
    story.section = section;
    story.footer = footer;
    story.slot = slot;
    return index;
}

int RtfStoryStack::OpenShapeText(int depth, int shape) {
    const int index = Push(depth, RtfStoryKind::ShapeText);
    m_stories[index].shape = shape;
    return index;
}

void RtfStoryStack::CloseAt(int depth, WordDocumentModel& model, RtfSectionCollector& sections, RtfShapeStack& shapes) {
    while (m_stories.size() > 1 && m_stories.back().depth == depth) {
        OpenStory story = std::move(m_stories.back());
        m_stories.pop_back();
        QString text = story.text.Take();
        switch (story.kind) {
            case RtfStoryKind::Note:
                (story.endnote ? model.endnotes : model.footnotes).push_back(std::move(text));
                break;
            case RtfStoryKind::HeaderFooter:
                sections.SetText(story.section, story.footer, story.slot, text);
                break;
            case RtfStoryKind::ShapeText:
                shapes.AppendText(story.shape, text);
                break;
            case RtfStoryKind::Body:
                break;
        }
    }
}

int RtfStoryStack::Push(int depth, RtfStoryKind kind) {
    m_stories.push_back(OpenStory{depth, kind, RtfStoryText(*m_decoder)});
    return static_cast<int>(m_stories.size()) - 1;
}

}  // namespace engine
