#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/wordedit/EditableDocument.h"

namespace office::automation {

// The editable side of one document of the engine's word processor: the package model
// (engine/wordedit), read on first use so that documents opened for counting never build
// it, and where the document is saved. Every failure is a dispatch error with its reason.
class CWordEditSession {
public:
    // A file opened by Documents.Open; readOnly=false reads it at once, so that a file that
    // cannot be edited fails there.
    static std::shared_ptr<CWordEditSession> ForFile(const std::string& path, bool readOnly);
    // A new untitled document (or template) with the content of the template file.
    static std::shared_ptr<CWordEditSession> FromTemplate(const std::string& templatePath, bool newTemplate);

    engine::wordedit::EditableDocument& Document();
    bool IsLoaded() const { return m_document != nullptr; }
    // The document's content as a package, as it would be saved.
    QByteArray Bytes();

    // Runs a change (or a read) of the document with its failures as dispatch errors.
    template <typename Change>
    auto Edit(Change&& change) -> decltype(change(std::declval<engine::wordedit::EditableDocument&>()));

    void Save();
    // fileFormat: kSaveFormatDocument, kSaveFormatTemplate, or nothing to keep the document's.
    void SaveAs(const std::string& path, std::optional<int32_t> fileFormat);

private:
    CWordEditSession(QString path, bool readOnly) : m_path(std::move(path)), m_readOnly(readOnly) {}
    void Load();

    QString m_path;  // empty until an untitled document is saved
    bool m_readOnly;
    std::optional<bool> m_isTemplate;  // known once read, or given for a new document
    std::unique_ptr<engine::wordedit::EditableDocument> m_document;
};

}  // namespace office::automation

#include "office/automation/EngineSupport.h"

namespace office::automation {

template <typename Change>
auto CWordEditSession::Edit(Change&& change) -> decltype(change(std::declval<engine::wordedit::EditableDocument&>())) {
    return WithDispatchErrors([&] { return change(Document()); });
}

}  // namespace office::automation
