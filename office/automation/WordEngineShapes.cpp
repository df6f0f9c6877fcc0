/*
 * Builds the office shape objects over the engine's read-only shape models. The two collection
 * functions wrap a shared vector and make a shape object per item through the factory they pass,
 * and every object holds a shared pointer into the model, so the model lives as long as any object
 * over it. OLE formats give an embedded object's class name and open its data; a missing object,
 * or a class name that is empty, fails with a server-unavailable OLE error.
 */
#include "office/automation/WordEngineShapes.h"

#include "office/automation/EmbeddedObjectOpener.h"
#include "office/automation/EngineApplications.h"
#include "office/automation/EngineSupport.h"
#include "office/automation/TextStory.h"

namespace office::automation {

office::Ref<office::IWordShapes> MakeWordShapes(std::shared_ptr<const std::vector<WordShape>> shapes) {
    using Collection = CVectorCollection<office::IWordShapes, office::IWordShape, const std::vector<WordShape>>;
    return std::make_shared<Collection>(std::move(shapes), [](std::shared_ptr<const WordShape> shape) {
        return std::make_shared<CEngineWordShape>(std::move(shape));
    });
}

office::Ref<office::IWordInlineShapes> MakeWordInlineShapes(
    std::shared_ptr<const std::vector<WordInlineShape>> shapes) {
    using Collection =
        CVectorCollection<office::IWordInlineShapes, office::IWordInlineShape, const std::vector<WordInlineShape>>;
    return std::make_shared<Collection>(std::move(shapes), [](std::shared_ptr<const WordInlineShape> shape) {
        return std::make_shared<CEngineWordInlineShape>(std::move(shape));
    });
}

office::Ref<office::IWordShapes> CEngineWordShape::GroupItems() {
    // Aliasing constructor: the pointer addresses the group items but shares ownership of the
    // whole shape, so the items live as long as the returned collection.
    return MakeWordShapes(std::shared_ptr<const std::vector<WordShape>>(m_shape, &m_shape->groupItems));
}

office::Ref<office::IWordOleFormat> CEngineWordShape::OLEFormat() {
    return std::make_shared<CEngineWordOleFormat>(m_shape->ole);
}

office::Ref<office::IWordTextFrame> CEngineWordShape::TextFrame() {
    // The frame shares the shape itself and reads its text and hasText from it.
    return std::make_shared<CEngineWordTextFrame>(m_shape);
}

office::Ref<office::IWordOleFormat> CEngineWordInlineShape::OLEFormat() {
    return std::make_shared<CEngineWordOleFormat>(m_shape->ole);
}

office::Ref<office::IWordRange> CEngineWordTextFrame::TextRange() { return CEngineWordRange::Over(m_shape->text); }

QString CEngineWordOleFormat::ProgID() {
    // An object without a class name has no server to open it.
    if (!m_object || m_object->progId.isEmpty()) throw COleException(scode::kServerUnavailable);
    return m_object->progId;
}

// The engine's applications share nothing that an embedded object could need; a fresh one
// serves as the object's application.
office::Ref<office::IWordApplication> CEngineWordOleFormat::Application() { return CreateWordApplication(); }

DispatchPtr CEngineWordOleFormat::Object() {
    if (!m_object) throw COleException(scode::kServerUnavailable);
    return OpenEmbeddedObject(*m_object);
}

}  // namespace office::automation
