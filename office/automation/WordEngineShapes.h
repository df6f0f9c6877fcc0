#pragma once
#include <memory>
#include <vector>

#include "engine/model/WordModel.h"
#include "office/OfficeObjectModel.h"

namespace office::automation {

// The objects here serve the office interfaces over the engine's models.
using namespace ::engine;

// Floating shapes (and group items) of a document's model.
office::Ref<office::IWordShapes> MakeWordShapes(std::shared_ptr<const std::vector<WordShape>> shapes);
office::Ref<office::IWordInlineShapes> MakeWordInlineShapes(std::shared_ptr<const std::vector<WordInlineShape>> shapes);

class CEngineWordShape : public office::IWordShape {
public:
    explicit CEngineWordShape(std::shared_ptr<const WordShape> shape) : m_shape(std::move(shape)) {}
    int32_t Type() override { return m_shape->type; }
    office::Ref<office::IWordShapes> GroupItems() override;
    office::Ref<office::IWordOleFormat> OLEFormat() override;
    office::Ref<office::IWordTextFrame> TextFrame() override;

private:
    std::shared_ptr<const WordShape> m_shape;
};

class CEngineWordInlineShape : public office::IWordInlineShape {
public:
    explicit CEngineWordInlineShape(std::shared_ptr<const WordInlineShape> shape) : m_shape(std::move(shape)) {}
    int32_t Type() override { return m_shape->type; }
    office::Ref<office::IWordOleFormat> OLEFormat() override;

private:
    std::shared_ptr<const WordInlineShape> m_shape;
};

class CEngineWordTextFrame : public office::IWordTextFrame {
public:
    explicit CEngineWordTextFrame(std::shared_ptr<const WordShape> shape) : m_shape(std::move(shape)) {}
    int32_t HasText() override { return m_shape->hasText ? 1 : 0; }
    office::Ref<office::IWordRange> TextRange() override;

private:
    std::shared_ptr<const WordShape> m_shape;
};

// An OLE object of a document: its class name and the object itself, opened from its data.
class CEngineWordOleFormat : public office::IWordOleFormat {
public:
    explicit CEngineWordOleFormat(EmbeddedObjectPtr object) : m_object(std::move(object)) {}
    QString ProgID() override;  // COleException when the class is unknown
    office::Ref<office::IWordApplication> Application() override;
    void Activate() override {}
    DispatchPtr Object() override;

private:
    EmbeddedObjectPtr m_object;
};

}  // namespace office::automation
