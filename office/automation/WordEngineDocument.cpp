/*
 * Serves a word document and its parts over a parsed WordDocumentModel. Counting members reach the
 * model only through Model(), which reads it lazily, or again after the edit session's document
 * version changes, and rebuilds the body story with it. Each part handed out holds an aliasing
 * shared_ptr into the model, so it keeps the whole model alive and goes on showing the model it
 * was made from even after Model() replaces m_model. Editing members go through Editing(), which
 * throws for a document that has no edit session.
 */
#include "office/automation/WordEngineDocument.h"

#include <algorithm>

#include "office/automation/DocumentOpener.h"
#include "office/automation/EngineSupport.h"
#include "office/automation/WordEngineFields.h"
#include "office/automation/WordEngineMailMergeFields.h"
#include "office/automation/WordEngineShapes.h"

namespace office::automation {

namespace {

// Holds a value fixed when Item created it; a later edit of the document does not change it.
class CEngineDocumentProperty : public office::IDocumentProperty {
public:
    explicit CEngineDocumentProperty(int32_t value) : m_value(value) {}
    int32_t Value() override { return m_value; }

private:
    int32_t m_value;
};

class CEngineWordHeaderFooter : public office::IWordHeaderFooter {
public:
    CEngineWordHeaderFooter(std::shared_ptr<const WordHeaderFooter> headerFooter,
                            std::shared_ptr<const std::vector<WordShape>> shapes)
        : m_headerFooter(std::move(headerFooter)), m_shapes(std::move(shapes)) {}
    bool Exists() override { return m_headerFooter->exists; }
    bool LinkToPrevious() override { return m_headerFooter->linkToPrevious; }
    office::Ref<office::IWordRange> Range() override { return CEngineWordRange::Over(m_headerFooter->text); }
    office::Ref<office::IWordShapes> Shapes() override { return MakeWordShapes(m_shapes); }

private:
    std::shared_ptr<const WordHeaderFooter> m_headerFooter;
    std::shared_ptr<const std::vector<WordShape>> m_shapes;  // of every header and footer
};

using HeaderFooterSet = const std::array<WordHeaderFooter, 3>;

// Every header or footer made from the set gets the same shapes list.
office::Ref<office::IWordHeadersFooters> MakeHeadersFooters(std::shared_ptr<HeaderFooterSet> set,
                                                            std::shared_ptr<const std::vector<WordShape>> shapes) {
    using Collection = CVectorCollection<office::IWordHeadersFooters, office::IWordHeaderFooter, HeaderFooterSet>;
    return std::make_shared<Collection>(std::move(set), [shapes](std::shared_ptr<const WordHeaderFooter> item) {
        return std::make_shared<CEngineWordHeaderFooter>(std::move(item), shapes);
    });
}

class CEngineWordSection : public office::IWordSection {
public:
    CEngineWordSection(std::shared_ptr<const WordSection> section, std::shared_ptr<const std::vector<WordShape>> shapes)
        : m_section(std::move(section)), m_shapes(std::move(shapes)) {}
    office::Ref<office::IWordHeadersFooters> Headers() override { return Set(&WordSection::headers); }
    office::Ref<office::IWordHeadersFooters> Footers() override { return Set(&WordSection::footers); }

private:
    // Builds an aliasing pointer to the chosen array inside the section, so the collection keeps
    // the section's owner alive; e.g. Headers passes &WordSection::headers and the result points
    // at m_section->headers.
    office::Ref<office::IWordHeadersFooters> Set(std::array<WordHeaderFooter, 3> WordSection::*member) {
        return MakeHeadersFooters(std::shared_ptr<HeaderFooterSet>(m_section, &(*m_section.*member)), m_shapes);
    }

    std::shared_ptr<const WordSection> m_section;
    std::shared_ptr<const std::vector<WordShape>> m_shapes;
};

class CEngineWordNote : public office::IWordNote {
public:
    explicit CEngineWordNote(std::shared_ptr<const QString> text) : m_text(std::move(text)) {}
    office::Ref<office::IWordRange> Range() override { return CEngineWordRange::Over(*m_text); }

private:
    std::shared_ptr<const QString> m_text;
};

office::Ref<office::IWordNotes> MakeNotes(std::shared_ptr<const std::vector<QString>> notes) {
    using Collection = CVectorCollection<office::IWordNotes, office::IWordNote, const std::vector<QString>>;
    return std::make_shared<Collection>(std::move(notes), [](std::shared_ptr<const QString> text) {
        return std::make_shared<CEngineWordNote>(std::move(text));
    });
}

}  // namespace

// m_modelVersion stays empty here, so once the session has been loaded, Model() compares empty
// with the session's version, finds them unequal, and rereads from the edited content.
CEngineWordDocument::CEngineWordDocument(WordDocumentModel model, WordEditContext editing)
    : m_model(std::make_shared<const WordDocumentModel>(std::move(model))),
      m_body(std::make_shared<CTextStory>(m_model->body)),
      m_editing(std::move(editing)) {}

// No model yet; the first counting member reads it from the session's bytes.
CEngineWordDocument::CEngineWordDocument(WordEditContext editing) : m_editing(std::move(editing)) {}

const std::shared_ptr<const WordDocumentModel>& CEngineWordDocument::Model() {
    // Only a loaded session can have changed; e.g. a model read at version 3 is rebuilt after an
    // edit brings the document to 4, and version 4 is stored.
    const bool edited =
        m_editing.session && m_editing.session->IsLoaded() && m_modelVersion != m_editing.session->Document().Version();
    if (!m_model || edited) {
        // Document() here also loads the editable side when no model was read yet, and the version
        // is taken before Bytes() so the stored version matches the content read.
        const uint64_t version = m_editing.session->Document().Version();
        // If the read throws, the assignment never happens and the previous model and body stay in
        // place.
        m_model = std::make_shared<const WordDocumentModel>(
            WithDispatchErrors([&] { return ReadWordDocumentModel(m_editing.session->Bytes()); }));
        // The body story is rebuilt together with the model so that statistics and layout counts
        // come from the same content.
        m_body = std::make_shared<CTextStory>(m_model->body);
        m_modelVersion = version;
    }
    return m_model;
}

const WordEditContext& CEngineWordDocument::Editing() const {
    // Documents made by Add or CreateEmpty have no session, so every editing member stops here.
    if (!m_editing.session)
        ThrowDispatchError(QT_TRANSLATE_NOOP("DocumentError", "A new empty document cannot be edited."));
    return m_editing;
}

office::Ref<office::IWordFields> CEngineWordDocument::Fields() {
    Editing().session->Document();  // fails here for a document that cannot be edited
    return std::make_shared<CEngineWordFields>(Editing(), nullptr);
}

office::Ref<office::IWordMailMergeFields> CEngineWordDocument::MailMergeFields() {
    Editing().session->Document();
    return std::make_shared<CEngineMailMergeFields>(Editing());
}

void CEngineWordDocument::Save() { Editing().session->Save(); }

void CEngineWordDocument::SaveAs(const std::string& fileName, std::optional<int32_t> fileFormat) {
    Editing().session->SaveAs(fileName, fileFormat);
}

// The single empty section makes Sections report one item.
std::shared_ptr<CEngineWordDocument> CEngineWordDocument::CreateEmpty() {
    WordDocumentModel model;
    model.sections.resize(1);
    return std::make_shared<CEngineWordDocument>(std::move(model));
}

office::Ref<office::IDocumentProperties> CEngineWordDocument::BuiltInDocumentProperties() {
    // The properties keep the model and body as they are now; a later edit gives this document a
    // new model but leaves this object with the old one.
    return std::make_shared<CEngineDocumentProperties>(Model(), m_body);
}

office::Ref<office::IWordRange> CEngineWordDocument::Content() {
    // Called for its effect of refreshing m_body before the range takes it.
    Model();
    return std::make_shared<CEngineWordRange>(m_body);
}

office::Ref<office::IWordShapes> CEngineWordDocument::Shapes() {
    const auto& model = Model();
    return MakeWordShapes(std::shared_ptr<const std::vector<WordShape>>(model, &model->shapes));
}

office::Ref<office::IWordInlineShapes> CEngineWordDocument::InlineShapes() {
    const auto& model = Model();
    return MakeWordInlineShapes(std::shared_ptr<const std::vector<WordInlineShape>>(model, &model->inlineShapes));
}

office::Ref<office::IWordSections> CEngineWordDocument::Sections() {
    using Collection = CVectorCollection<office::IWordSections, office::IWordSection, const std::vector<WordSection>>;
    const auto& model = Model();
    // One shapes list, that of every header and footer, is shared by all sections.
    std::shared_ptr<const std::vector<WordShape>> shapes(model, &model->headerFooterShapes);
    return std::make_shared<Collection>(std::shared_ptr<const std::vector<WordSection>>(model, &model->sections),
                                        [shapes](std::shared_ptr<const WordSection> section) {
                                            return std::make_shared<CEngineWordSection>(std::move(section), shapes);
                                        });
}

office::Ref<office::IWordNotes> CEngineWordDocument::Footnotes() {
    const auto& model = Model();
    return MakeNotes(std::shared_ptr<const std::vector<QString>>(model, &model->footnotes));
}

office::Ref<office::IWordNotes> CEngineWordDocument::Endnotes() {
    const auto& model = Model();
    return MakeNotes(std::shared_ptr<const std::vector<QString>>(model, &model->endnotes));
}

office::Ref<office::IDocumentProperty> CEngineDocumentProperties::Item(int32_t index) {
    // Values are 64-bit; e.g. a count of 3,000,000,000 becomes 2147483647 before it is narrowed.
    const int64_t value = std::clamp<int64_t>(Value(index), INT32_MIN, INT32_MAX);
    return std::make_shared<CEngineDocumentProperty>(static_cast<int32_t>(value));
}

int64_t CEngineDocumentProperties::Value(int32_t index) const {
    switch (index) {
        case kPropertyWords:
            return m_body->Statistics().words;
        case kPropertyCharacters:
            return m_body->Statistics().characters;
        case kPropertyCharactersWithSpaces:
            return m_body->Statistics().charactersWithSpaces;
        case kPropertyLines:
            // A stored count wins over the layout estimate; e.g. stored pages 12 is returned even
            // if layout gives 10.
            return m_model->storedLines.value_or(static_cast<int>(m_body->Layout().lines));
        case kPropertyParagraphs:
            return m_model->storedParagraphs.value_or(static_cast<int>(m_body->Layout().paragraphs));
        case kPropertyPages:
            return m_model->storedPages.value_or(static_cast<int>(m_body->Layout().pages));
        default:
            // Any other index fails as an unknown index.
            throw COleException(kBadIndex);
    }
}

}  // namespace office::automation
