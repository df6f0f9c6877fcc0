#include "engine/model/ExpandedText.h"

#include "engine/DocumentError.h"

namespace engine {

namespace {

template <typename Shape>
qint64 ShapesText(const std::vector<Shape>& shapes);

qint64 ShapeText(const WordShape& shape) { return shape.text.size() + ShapesText(shape.groupItems); }
qint64 ShapeText(const SheetShape& shape) { return shape.text.size() + ShapesText(shape.groupItems); }
qint64 ShapeText(const SlideShape& shape) {
    qint64 size = shape.text.size() + ShapesText(shape.groupItems);
    for (const auto& row : shape.tableRows) size += ShapesText(row);
    return size;
}

template <typename Shape>
qint64 ShapesText(const std::vector<Shape>& shapes) {
    qint64 size = 0;
    for (const Shape& shape : shapes) size += ShapeText(shape);
    return size;
}

qint64 HeadersFootersText(const std::array<WordHeaderFooter, 3>& items) {
    qint64 size = 0;
    for (const WordHeaderFooter& item : items)
        if (item.exists && !item.linkToPrevious) size += item.text.size();  // as the counter counts them
    return size;
}

}  // namespace

qint64 ExpandedTextSize(const WordDocumentModel& model) {
    qint64 size = model.body.size() + ShapesText(model.shapes) + ShapesText(model.headerFooterShapes);
    for (const WordSection& section : model.sections)
        size += HeadersFootersText(section.headers) + HeadersFootersText(section.footers);
    for (const auto* notes : {&model.footnotes, &model.endnotes})
        for (const QString& note : *notes) size += note.size();
    return size;
}

qint64 ExpandedTextSize(const WorkbookModel& model) {
    qint64 size = 0;
    for (const Worksheet& sheet : model.sheets) {
        for (const Cell& cell : sheet.cells) size += cell.text.size();
        size += ShapesText(sheet.shapes);
    }
    return size;
}

qint64 ExpandedTextSize(const PresentationModel& model) {
    qint64 size = 0;
    for (const Slide& slide : model.slides) size += ShapesText(slide.shapes) + ShapesText(slide.notesShapes);
    return size;
}

void ThrowTextTooLarge() {
    throw DocumentLimitError(
        QT_TRANSLATE_NOOP("DocumentError",
                          "The document is too large to be counted (its text, with repeated parts, "
                          "exceeds 128 million characters)."));
}

}  // namespace engine
