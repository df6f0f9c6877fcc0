#pragma once
#include <QString>
#include <vector>

#include "engine/model/PresentationModel.h"
#include "engine/ppt/ExternalObjects.h"
#include "engine/ppt/PptRecords.h"

namespace engine::ppt {

// The shapes of a slide or notes page from its OfficeArt drawing: groups and tables with
// their items, text from each shape's client text box (directly, or by reference to the
// outline texts that the presentation's slide list keeps for the slide), placeholders, and
// OLE objects through the presentation's ExObjList.
class DrawingReader {
public:
    DrawingReader(const std::vector<QString>& outlineTexts, const ExternalObjects& objects)
        : m_outlineTexts(outlineTexts), m_objects(objects)
    {
    }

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

    const std::vector<QString>& m_outlineTexts;
    const ExternalObjects& m_objects;
};

}  // namespace engine::ppt
