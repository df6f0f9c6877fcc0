#pragma once
#include <memory>

#include "engine/model/PresentationModel.h"
#include "office/OfficeObjectModel.h"

namespace office::automation {

// The objects here serve the office interfaces over the engine's models.
using namespace ::engine;

// A presentation of the engine over its own copy of the model: shape names can be written
// (the counter marks the shapes it has read); the file is never touched.
class CEnginePptPresentation : public office::IPptPresentation {
public:
    explicit CEnginePptPresentation(PresentationModel model)
        : m_model(std::make_shared<PresentationModel>(std::move(model))) {}
    office::Ref<office::IPptSlides> Slides() override;
    void Close() override {}

private:
    std::shared_ptr<PresentationModel> m_model;
};

class CEnginePptShape : public office::IPptShape {
public:
    explicit CEnginePptShape(std::shared_ptr<SlideShape> shape) : m_shape(std::move(shape)) {}
    int32_t Type() override { return m_shape->type; }
    office::Ref<office::IPptShapes> GroupItems() override;
    int32_t HasTable() override;
    office::Ref<office::IPptTable> Table() override;
    int32_t HasTextFrame() override;
    QString Name() override { return m_shape->name; }
    void SetName(const QString& name) override { m_shape->name = name; }
    office::Ref<office::IPptTextFrame> TextFrame() override;
    office::Ref<office::IPptOleFormat> OLEFormat() override;

private:
    std::shared_ptr<SlideShape> m_shape;
};

// The engine's presentation application, version 12.0.
class CEnginePptApplication : public office::IPptApplication {
public:
    int32_t Visible() override { return 0; }
    QString Version() override { return QStringLiteral("12.0"); }
    office::Ref<office::IPptPresentations> Presentations() override;
};

}  // namespace office::automation
