#pragma once
#include <QString>
#include <vector>

#include "engine/model/PresentationModel.h"
#include "engine/ppt/ExternalObjects.h"
#include "engine/ppt/PptRecords.h"
#include "engine/ppt/TextWithFields.h"

namespace engine::ppt {

// The shapes of a slide or notes page from its OfficeArt drawing: groups and tables with
// their items, text from each shape's client text box (directly, or by reference to the
// outline texts that the presentation's slide list keeps for the slide), placeholders, and
// OLE objects through the presentation's ExObjList. Fields show what fields says.
class DrawingReader {
public:
    DrawingReader(const std::vector<TextWithFields>& outlineTexts, const ExternalObjects& objects, SlideFields fields)
        : m_outlineTexts(outlineTexts), m_objects(objects), m_fields(std::move(fields)) {}

    // slideOrNotes: a Slide or Notes container. Throws DocumentError when damaged.
    std::vector<SlideShape> Read(const Record& slideOrNotes) const;

private:
    struct PlacedShape {
        SlideShape shape;
        qint64 top = 0;
        qint64 left = 0;
        bool isLine = false;
    };

    std::vector<PlacedShape> ReadGroupItems(const Record& group, int depth) const;
    PlacedShape ReadShape(const Record& shapeContainer) const;
    PlacedShape ReadGroup(const Record& group, int depth) const;
    QString ClientText(const Record& textbox) const;
    static void ArrangeTable(SlideShape& table, std::vector<PlacedShape> cells);

    const std::vector<TextWithFields>& m_outlineTexts;
    const ExternalObjects& m_objects;
    const SlideFields m_fields;
};

}  // namespace engine::ppt
