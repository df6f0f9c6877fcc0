/*
 * Exposes an engine PresentationModel through the office presentation interfaces. The application
 * opens a file into a presentation, and from there slides, shapes, notes pages, tables, text
 * frames and embedded objects are thin wrappers built on each call. Each wrapper holds a
 * shared_ptr that points at one member of the model but shares ownership of its owner, so the
 * model stays alive while any wrapper does. SetName writes into the presentation's own copy of the
 * model. The collections are CVectorCollection over a shared vector, with a factory that wraps
 * each element.
 */
#include "office/automation/PowerPointEngine.h"

#include "office/automation/DocumentOpener.h"
#include "office/automation/EmbeddedObjectOpener.h"
#include "office/automation/EngineApplications.h"
#include "office/automation/EngineSupport.h"

namespace office::automation {

namespace {

// Boolean answers use the automation convention of VARIANT_BOOL: -1 for true and 0 for false.
constexpr int32_t kTrue = -1;
constexpr int32_t kFalse = 0;

using ShapeList = std::vector<SlideShape>;
using TableRows = std::vector<std::vector<SlideShape>>;

// Used for slide shapes, notes shapes and group items alike; the factory wraps each element in a
// CEnginePptShape.
office::Ref<office::IPptShapes> MakeShapes(std::shared_ptr<ShapeList> shapes) {
    using Collection = CVectorCollection<office::IPptShapes, office::IPptShape, ShapeList>;
    return std::make_shared<Collection>(std::move(shapes), [](std::shared_ptr<SlideShape> shape) {
        return std::make_shared<CEnginePptShape>(std::move(shape));
    });
}

class CEnginePptTextRange : public office::IPptTextRange {
public:
    explicit CEnginePptTextRange(std::shared_ptr<SlideShape> shape) : m_shape(std::move(shape)) {}
    QString Text() override { return m_shape->text; }

private:
    std::shared_ptr<SlideShape> m_shape;
};

class CEnginePptTextFrame : public office::IPptTextFrame {
public:
    explicit CEnginePptTextFrame(std::shared_ptr<SlideShape> shape) : m_shape(std::move(shape)) {}
    // Only an empty text counts as no text; a text of spaces alone still reports kTrue.
    int32_t HasText() override { return m_shape->text.isEmpty() ? kFalse : kTrue; }
    office::Ref<office::IPptTextRange> TextRange() override { return std::make_shared<CEnginePptTextRange>(m_shape); }

private:
    std::shared_ptr<SlideShape> m_shape;
};

class CEnginePptOleFormat : public office::IPptOleFormat {
public:
    explicit CEnginePptOleFormat(EmbeddedObjectPtr object) : m_object(std::move(object)) {}
    QString ProgID() override {
        // Both a shape without an embedded object and an object with no program identifier raise
        // kServerUnavailable rather than returning an empty string.
        if (!m_object || m_object->progId.isEmpty()) throw COleException(scode::kServerUnavailable);
        return m_object->progId;
    }
    DispatchPtr Object() override {
        if (!m_object) throw COleException(scode::kServerUnavailable);
        // Each call goes to OpenEmbeddedObject again; nothing is kept between calls.
        return OpenEmbeddedObject(*m_object);
    }

private:
    EmbeddedObjectPtr m_object;
};

class CEnginePptCell : public office::IPptCell {
public:
    explicit CEnginePptCell(std::shared_ptr<SlideShape> shape) : m_shape(std::move(shape)) {}
    // The cell's shape wraps the same SlideShape the cell holds, so renaming it through the shape
    // changes the cell's shape in the model.
    office::Ref<office::IPptShape> Shape() override { return std::make_shared<CEnginePptShape>(m_shape); }

private:
    std::shared_ptr<SlideShape> m_shape;
};

class CEnginePptRow : public office::IPptRow {
public:
    explicit CEnginePptRow(std::shared_ptr<ShapeList> cells) : m_cells(std::move(cells)) {}
    office::Ref<office::IPptCells> Cells() override {
        using Collection = CVectorCollection<office::IPptCells, office::IPptCell, ShapeList>;
        return std::make_shared<Collection>(m_cells, [](std::shared_ptr<SlideShape> cell) {
            return std::make_shared<CEnginePptCell>(std::move(cell));
        });
    }

private:
    std::shared_ptr<ShapeList> m_cells;
};

class CEnginePptTable : public office::IPptTable {
public:
    explicit CEnginePptTable(std::shared_ptr<TableRows> rows) : m_rows(std::move(rows)) {}
    office::Ref<office::IPptRows> Rows() override {
        using Collection = CVectorCollection<office::IPptRows, office::IPptRow, TableRows>;
        return std::make_shared<Collection>(
            m_rows, [](std::shared_ptr<ShapeList> row) { return std::make_shared<CEnginePptRow>(std::move(row)); });
    }

private:
    std::shared_ptr<TableRows> m_rows;
};

class CEnginePptNotesPage : public office::IPptNotesPage {
public:
    explicit CEnginePptNotesPage(std::shared_ptr<ShapeList> shapes) : m_shapes(std::move(shapes)) {}
    office::Ref<office::IPptShapes> Shapes() override { return MakeShapes(m_shapes); }

private:
    std::shared_ptr<ShapeList> m_shapes;
};

class CEnginePptSlide : public office::IPptSlide {
public:
    explicit CEnginePptSlide(std::shared_ptr<Slide> slide) : m_slide(std::move(slide)) {}
    office::Ref<office::IPptNotesPage> NotesPage() override {
        // The aliasing constructor points at notesShapes but shares ownership of the slide, and
        // through the slide of the model, while the notes page is in use.
        return std::make_shared<CEnginePptNotesPage>(std::shared_ptr<ShapeList>(m_slide, &m_slide->notesShapes));
    }
    office::Ref<office::IPptShapes> Shapes() override {
        return MakeShapes(std::shared_ptr<ShapeList>(m_slide, &m_slide->shapes));
    }

private:
    std::shared_ptr<Slide> m_slide;
};

class CEnginePptPresentations : public office::IPptPresentations {
public:
    // The three flag arguments are ignored. The file is read into bytes and parsed into a model,
    // with both steps run inside WithDispatchErrors; the presentation keeps its own copy of that
    // model.
    office::Ref<office::IPptPresentation> Open(const std::string& fileName, int32_t, int32_t, int32_t) override {
        return WithDispatchErrors([&] {
            return std::make_shared<CEnginePptPresentation>(ReadPresentationModel(ReadDocumentFile(fileName)));
        });
    }
};

}  // namespace

office::Ref<office::IPptSlides> CEnginePptPresentation::Slides() {
    using Collection = CVectorCollection<office::IPptSlides, office::IPptSlide, std::vector<Slide>>;
    // Each slide wrapper is built over an element of the model's slides vector, sharing the
    // presentation's ownership of the model.
    return std::make_shared<Collection>(
        std::shared_ptr<std::vector<Slide>>(m_model, &m_model->slides),
        [](std::shared_ptr<Slide> slide) { return std::make_shared<CEnginePptSlide>(std::move(slide)); });
}

office::Ref<office::IPptShapes> CEnginePptShape::GroupItems() {
    return MakeShapes(std::shared_ptr<ShapeList>(m_shape, &m_shape->groupItems));
}

// Only kSlideShapeTable answers kTrue. Table below builds its wrapper over tableRows without
// checking the type.
int32_t CEnginePptShape::HasTable() { return m_shape->type == kSlideShapeTable ? kTrue : kFalse; }

office::Ref<office::IPptTable> CEnginePptShape::Table() {
    return std::make_shared<CEnginePptTable>(std::shared_ptr<TableRows>(m_shape, &m_shape->tableRows));
}

int32_t CEnginePptShape::HasTextFrame() { return m_shape->hasTextFrame ? kTrue : kFalse; }

office::Ref<office::IPptTextFrame> CEnginePptShape::TextFrame() {
    return std::make_shared<CEnginePptTextFrame>(m_shape);
}

office::Ref<office::IPptOleFormat> CEnginePptShape::OLEFormat() {
    // The shape's ole pointer is passed as it is; a null one is only noticed when ProgID or Object
    // is called.
    return std::make_shared<CEnginePptOleFormat>(m_shape->ole);
}

office::Ref<office::IPptPresentations> CEnginePptApplication::Presentations() {
    // Each call returns a new presentations object, which holds no state.
    return std::make_shared<CEnginePptPresentations>();
}

// A new application on each call; it is never visible and reports version "12.0".
office::Ref<office::IPptApplication> CreatePowerPointApplication() { return std::make_shared<CEnginePptApplication>(); }

}  // namespace office::automation
