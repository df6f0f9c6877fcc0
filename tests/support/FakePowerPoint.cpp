#include "support/FakePowerPoint.h"

namespace fake {

Ref<office::IPptShape> PptCell::Shape() { return shape; }

Ref<Slide> Presentation::AddSlide() {
    slides->items.push_back(std::make_shared<Slide>());
    return slides->items.back();
}

Ref<office::IPptPresentation> Presentations::Open(const std::string& fileName, int32_t readOnly, int32_t untitled,
                                                  int32_t withWindow) {
    openFlags.push_back({readOnly, untitled, withWindow});
    auto found = files.find(fileName);
    if (found == files.end()) throw CDispatchException(scode::kDispatchException, "Fake", "No such presentation");
    return found->second;
}

Ref<PptShape> PptTextShape(const QString& text, const QString& name) {
    auto shape = std::make_shared<PptShape>();
    shape->hasTextFrame = true;
    shape->name = name;
    shape->frame->range->text = text;
    return shape;
}

Ref<PptShape> PptTableShape(const std::vector<std::vector<QString>>& rows) {
    auto shape = std::make_shared<PptShape>();
    shape->type = 19;
    for (const auto& texts : rows) {
        auto row = std::make_shared<PptRow>();
        for (const QString& text : texts) row->cells->items.push_back(std::make_shared<PptCell>(PptTextShape(text)));
        shape->table->rows->items.push_back(row);
    }
    return shape;
}

}  // namespace fake
