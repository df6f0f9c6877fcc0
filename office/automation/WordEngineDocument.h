#pragma once
#include <memory>

#include "office/automation/TextStory.h"
#include "office/automation/WordEditContext.h"
#include "engine/model/WordModel.h"
#include "office/OfficeObjectModel.h"

namespace office::automation {

// The objects here serve the office interfaces over the engine's models.
using namespace ::engine;

// A document of the engine's word processor over a document model read from a file (or a
// new, empty one whose content text is set). The model is shared by every object handed
// out, so those stay valid after the document is released. The editing members work on the
// document's editable side (WordEditSession.h), read only when first used; a document
// opened for editing has no counting model until a counting member asks, and that model
// is then read from the edited content.
class CEngineWordDocument : public office::IWordDocument {
public:
    CEngineWordDocument(WordDocumentModel model, WordEditContext editing = {});
    explicit CEngineWordDocument(WordEditContext editing);
    // A new document: no text, one section without headers or footers.
    static std::shared_ptr<CEngineWordDocument> CreateEmpty();

    void Close(std::optional<int32_t>, std::optional<int32_t>, std::optional<bool>) override { m_closed = true; }
    void SetAutoHyphenation(bool) override {}
    office::Ref<office::IDocumentProperties> BuiltInDocumentProperties() override;
    office::Ref<office::IWordRange> Content() override;
    office::Ref<office::IWordShapes> Shapes() override;
    office::Ref<office::IWordInlineShapes> InlineShapes() override;
    office::Ref<office::IWordSections> Sections() override;
    office::Ref<office::IWordNotes> Footnotes() override;
    office::Ref<office::IWordNotes> Endnotes() override;

    office::Ref<office::IWordFields> Fields() override;
    office::Ref<office::IWordMailMergeFields> MailMergeFields() override;
    void Save() override;
    void SaveAs(const std::string& fileName, std::optional<int32_t> fileFormat) override;

    bool IsClosed() const { return m_closed; }

private:
    // The counting model, read again from the editable side after it changed.
    const std::shared_ptr<const WordDocumentModel>& Model();
    const WordEditContext& Editing() const;

    std::shared_ptr<const WordDocumentModel> m_model;
    std::shared_ptr<CTextStory> m_body;
    WordEditContext m_editing;
    std::optional<uint64_t> m_modelVersion;  // of the edited content the model was read from
    bool m_closed = false;
};

// Built-in properties 15, 16 and 30 are the body's statistics; 23, 24 and 14 the stored
// lines, paragraphs and pages, or the layout estimate when the file stores none.
class CEngineDocumentProperties : public office::IDocumentProperties {
public:
    CEngineDocumentProperties(std::shared_ptr<const WordDocumentModel> model, std::shared_ptr<CTextStory> body)
        : m_model(std::move(model)), m_body(std::move(body)) {}
    office::Ref<office::IDocumentProperty> Item(int32_t index) override;

private:
    int64_t Value(int32_t index) const;

    std::shared_ptr<const WordDocumentModel> m_model;
    std::shared_ptr<CTextStory> m_body;
};

}  // namespace office::automation
