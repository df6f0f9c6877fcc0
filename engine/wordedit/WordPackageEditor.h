#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <pugixml.hpp>

#include "engine/package/OpcPackage.h"

namespace engine::wordedit {

// A word-processing package (docx or dotx) open for editing. Every part is kept as read;
// only the main document is parsed into a tree that callers change, and saving writes it
// back with the other parts copied unchanged. Separate from the streaming readers, which
// count and never need a tree.
class WordPackageEditor {
public:
    enum class SaveFormat {
        AsOpened,  // a template stays a template, a document a document
        Template,
        Document,
    };

    // Throws DocumentError when the bytes are not a word-processing package the editor
    // handles, or its main document is not well-formed.
    explicit WordPackageEditor(const QByteArray& fileBytes);
    static WordPackageEditor FromFile(const QString& path);

    bool IsTemplate() const { return m_isTemplate; }
    // The w:body of the main document.
    pugi::xml_node Body() const;

    // Writes the package to path through a temporary file beside it, so that a failure
    // (such as a damaged part met while copying) leaves an existing file untouched.
    // Throws DocumentError.
    void Save(const QString& path, SaveFormat format = SaveFormat::AsOpened) const;
    // The package as Save would write it; `name` only names it in messages.
    QByteArray Bytes(const QString& name, SaveFormat format = SaveFormat::AsOpened) const;

private:
    // The content-types part with the main part's type set for the format saved.
    QByteArray ContentTypesFor(bool asTemplate) const;

    OpcPackage m_package;
    QString m_mainPart;
    bool m_isTemplate = false;
    std::unique_ptr<pugi::xml_document> m_main;
};

}  // namespace engine::wordedit
