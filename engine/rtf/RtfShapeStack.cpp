#include "engine/rtf/RtfShapeStack.h"

#include <algorithm>

namespace engine {

void RtfShapeStack::Open(int depth, int type, RtfShapeOwner owner) {
    OpenShape open;
    open.depth = depth;
    open.owner = owner;
    open.inGroup = !m_open.empty() && m_open.back().shape.type == kWordShapeGroup;
    if (!m_open.empty() && !open.inGroup) {
        open.owner = RtfShapeOwner::Nobody;  // a shape in a text box: the model has no place for it
    }
    open.shape.type = type;
    m_open.push_back(std::move(open));
}

void RtfShapeStack::MarkInnermostAsTextBox() {
    if (!m_open.empty() && m_open.back().shape.type != kWordShapeGroup) {
        m_open.back().shape.type = kWordShapeTextBox;
    }
}

void RtfShapeStack::AppendText(int shape, const QString& text) {
    if (shape >= 0 && shape < static_cast<int>(m_open.size())) {
        m_open[shape].shape.text.append(text);
    }
}

void RtfShapeStack::CloseAt(int depth, WordDocumentModel& model) {
    while (!m_open.empty() && m_open.back().depth == depth) {
        OpenShape closed = std::move(m_open.back());
        m_open.pop_back();
        WordShape& shape = closed.shape;
        // An empty text box still holds its paragraph mark; that is not text.
        shape.hasText = std::any_of(shape.text.begin(), shape.text.end(), [](QChar c) { return c != u'\r'; });
        if (closed.inGroup && !m_open.empty()) {
            m_open.back().shape.groupItems.push_back(std::move(shape));
        } else if (closed.owner == RtfShapeOwner::Body) {
            model.shapes.push_back(std::move(shape));
        } else if (closed.owner == RtfShapeOwner::HeaderFooter) {
            model.headerFooterShapes.push_back(std::move(shape));
        }
    }
}

}  // namespace engine
