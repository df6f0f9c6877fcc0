#include "engine/ppt/DrawingReader.h"

#include <algorithm>

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"

namespace engine::ppt {

namespace {
constexpr quint16 kTertiaryFopt = 0xF122;
constexpr quint16 kTablePropertiesId = 0x039F;
constexpr quint16 kPropertyIdMask = 0x3FFF;
constexpr quint32 kDeletedFlag = 0x0008;
constexpr quint16 kLineShape = 20;
constexpr quint16 kPictureFrameShape = 75;
constexpr quint16 kTextBoxShape = 202;

// A placeholder that shows the slide's picture on a notes page (or its master) has no text.
bool ShowsSlideImage(const Record& placeholder) {
    constexpr qint64 kPlacementOffset = 4;
    constexpr quint8 kMasterNotesSlideImage = 0x05, kNotesSlideImage = 0x0B;
    if (!placeholder.data.Contains(kPlacementOffset, 1)) return false;
    const quint8 placement = placeholder.data.U8(kPlacementOffset);
    return placement == kMasterNotesSlideImage || placement == kNotesSlideImage;
}

bool HasProperty(const std::vector<Record>& parts, quint16 id) {
    for (const Record& part : parts) {
        if (part.type != rt::kFopt && part.type != kTertiaryFopt) continue;
        for (qint64 i = 0; i < part.instance && part.data.Contains(6 * i, 6); ++i) {
            if ((part.data.U16(6 * i) & kPropertyIdMask) == id) return true;
        }
    }
    return false;
}

// Top and left of a shape: a child anchor inside groups, a client anchor on the slide
// (16-bit or 32-bit numbers, top first).
std::pair<qint64, qint64> TopLeft(const std::vector<Record>& parts) {
    if (const Record* child = FindChild(parts, rt::kChildAnchor); child && child->data.Size() >= 16)
        return {child->data.I32(4), child->data.I32(0)};
    if (const Record* client = FindChild(parts, rt::kClientAnchor)) {
        if (client->data.Size() >= 16) return {client->data.I32(0), client->data.I32(4)};
        if (client->data.Size() >= 8)
            return {static_cast<qint16>(client->data.U16(0)), static_cast<qint16>(client->data.U16(2))};
    }
    return {0, 0};
}
}  // namespace

std::vector<SlideShape> DrawingReader::Read(const Record& slideOrNotes) const {
    std::vector<SlideShape> shapes;
    const std::vector<Record> parts = Children(slideOrNotes);
    const Record* drawing = FindChild(parts, rt::kPpDrawing);
    if (!drawing) return shapes;
    const std::vector<Record> drawingParts = Children(*drawing);
    const Record* container = FindChild(drawingParts, rt::kDgContainer);
    if (!container) return shapes;
    const std::vector<Record> groupParts = Children(*container);
    if (const Record* patriarch = FindChild(groupParts, rt::kSpgrContainer)) {
        for (PlacedShape& placed : ReadGroupItems(*patriarch, 0)) shapes.push_back(std::move(placed.shape));
    }
    return shapes;
}

std::vector<DrawingReader::PlacedShape> DrawingReader::ReadGroupItems(const Record& group, int depth) const {
    if (depth > limits::kMaxNesting) ThrowDamaged("its shape groups are nested too deeply.");
    std::vector<PlacedShape> items;
    const std::vector<Record> parts = Children(group);
    // The first shape container describes the group itself.
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].type == rt::kSpContainer) {
            PlacedShape shape = ReadShape(parts[i]);
            if (shape.shape.type >= 0) items.push_back(std::move(shape));
        } else if (parts[i].type == rt::kSpgrContainer) {
            items.push_back(ReadGroup(parts[i], depth + 1));
        }
    }
    return items;
}

DrawingReader::PlacedShape DrawingReader::ReadGroup(const Record& group, int depth) const {
    PlacedShape placed;
    const std::vector<Record> parts = Children(group);
    const std::vector<Record> groupShape =
        !parts.empty() && parts.front().type == rt::kSpContainer ? Children(parts.front()) : std::vector<Record>();
    std::tie(placed.top, placed.left) = TopLeft(groupShape);
    std::vector<PlacedShape> items = ReadGroupItems(group, depth);
    if (HasProperty(groupShape, kTablePropertiesId)) {
        placed.shape.type = kSlideShapeTable;
        ArrangeTable(placed.shape, std::move(items));
    } else {
        placed.shape.type = kSlideShapeGroup;
        for (PlacedShape& item : items) placed.shape.groupItems.push_back(std::move(item.shape));
    }
    return placed;
}

DrawingReader::PlacedShape DrawingReader::ReadShape(const Record& shapeContainer) const {
    PlacedShape placed;
    const std::vector<Record> parts = Children(shapeContainer);
    const Record* fsp = FindChild(parts, rt::kFsp);
    if (!fsp || (fsp->data.U32(4) & kDeletedFlag)) {
        placed.shape.type = -1;  // nothing to show
        return placed;
    }
    std::tie(placed.top, placed.left) = TopLeft(parts);
    placed.isLine = fsp->instance == kLineShape;
    SlideShape& shape = placed.shape;
    shape.type = fsp->instance == kTextBoxShape        ? kSlideShapeTextBox
                 : fsp->instance == kPictureFrameShape ? kSlideShapePicture
                                                       : kSlideShapeAutoShape;
    bool slideImage = false;
    if (const Record* clientData = FindChild(parts, rt::kClientData)) {
        const std::vector<Record> data = Children(*clientData);
        if (const Record* placeholder = FindChild(data, rt::kPlaceholderAtom)) {
            shape.type = kSlideShapePlaceholder;
            slideImage = ShowsSlideImage(*placeholder);
        } else if (const Record* reference = FindChild(data, rt::kExObjRefAtom)) {
            shape.ole = m_objects.Find(reference->data.U32(0));
            if (shape.ole) shape.type = shape.ole->linked ? kSlideShapeLinkedOle : kSlideShapeEmbeddedOle;
        }
    }
    if (const Record* textbox = FindChild(parts, rt::kClientTextbox)) {
        shape.hasTextFrame = true;
        shape.text = ClientText(*textbox);
    }
    const bool textPlaceholder = shape.type == kSlideShapePlaceholder && !slideImage;
    shape.hasTextFrame = shape.hasTextFrame || textPlaceholder || shape.type == kSlideShapeTextBox;
    return placed;
}

QString DrawingReader::ClientText(const Record& textbox) const {
    TextWithFields text;
    for (const Record& part : Children(textbox)) {
        if (part.type == rt::kOutlineTextRefAtom) {
            const quint32 index = part.data.U32(0);
            if (index < m_outlineTexts.size()) text.Append(m_outlineTexts[index]);
        } else {
            text.Add(part);
        }
    }
    return text.Resolve(m_fields);
}

void DrawingReader::ArrangeTable(SlideShape& table, std::vector<PlacedShape> cells) {
    // Cells are the table's shapes other than its border lines; a row is the cells with
    // one top, and rows and cells go top to bottom, left to right.
    std::erase_if(cells, [](const PlacedShape& cell) { return cell.isLine; });
    std::stable_sort(cells.begin(), cells.end(), [](const PlacedShape& a, const PlacedShape& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i == 0 || cells[i].top != cells[i - 1].top) table.tableRows.emplace_back();
        table.tableRows.back().push_back(std::move(cells[i].shape));
    }
}

}  // namespace engine::ppt
