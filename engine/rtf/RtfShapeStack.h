#pragma once
#include <QString>
#include <vector>

#include "engine/model/WordModel.h"

namespace engine {

// Where a finished shape goes.
enum class RtfShapeOwner {
    Body,          // WordDocumentModel::shapes
    HeaderFooter,  // WordDocumentModel::headerFooterShapes
    Nobody,        // shapes of notes and text boxes, which the model does not keep
};

// The shapes whose groups are open, innermost last. A shape opened inside an open group shape
// becomes one of its items.
class RtfShapeStack {
public:
    void Open(int depth, int type, RtfShapeOwner owner);
    bool IsEmpty() const { return m_open.empty(); }
    // The index of the innermost shape, as AppendText takes it.
    int Innermost() const { return static_cast<int>(m_open.size()) - 1; }
    // The innermost shape holds text: it is a text box, unless it is a group.
    void MarkInnermostAsTextBox();
    void AppendText(int shape, const QString& text);
    // Ends the shapes opened at this group depth.
    void CloseAt(int depth, WordDocumentModel& model);

private:
    struct OpenShape {
        int depth = 0;
        RtfShapeOwner owner = RtfShapeOwner::Nobody;
        bool inGroup = false;
        WordShape shape;
    };

    std::vector<OpenShape> m_open;
};

}  // namespace engine
