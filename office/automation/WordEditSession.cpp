/*
 * Holds the editable package of a Word document for automation. ForFile and FromTemplate create
 * sessions, Document loads the package on first use, and Save and SaveAs write it as a document or
 * a template. m_isTemplate is read from the package by Load unless it is already set. After a
 * SaveAs the session's path, read-only flag and kind all follow the saved file. Failures reach the
 * caller as dispatch exceptions.
 */
#include "office/automation/WordEditSession.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/DocumentError.h"

namespace office::automation {

using engine::DocumentError;
using engine::wordedit::EditableDocument;
using engine::wordedit::WordPackageEditor;

namespace {

QString Translated(const char* reason) { return QCoreApplication::translate("DocumentError", reason); }

// Ends without a full stop, as the reasons of ThrowDispatchError.
[[noreturn]] void Fail(QString description) {
    // Example: "cannot be used: bad archive." becomes "cannot be used: bad archive"; only one
    // trailing full stop is removed.
    if (description.endsWith(u'.')) description.chop(1);
    throw CDispatchException(scode::kDispatchException, kErrorSource, description.toStdString());
}

WordPackageEditor::SaveFormat FormatFor(bool asTemplate) {
    return asTemplate ? WordPackageEditor::SaveFormat::Template : WordPackageEditor::SaveFormat::Document;
}

}  // namespace

std::shared_ptr<CWordEditSession> CWordEditSession::ForFile(const std::string& path, bool readOnly) {
    std::shared_ptr<CWordEditSession> session(new CWordEditSession(QString::fromStdString(path), readOnly));
    // A writable file is loaded at once, so a broken file fails already on open; a read-only
    // session loads on first use through Document.
    if (!readOnly) WithDispatchErrors([&] { session->Load(); });
    return session;
}

std::shared_ptr<CWordEditSession> CWordEditSession::FromTemplate(const std::string& templatePath, bool newTemplate) {
    const QString path = QString::fromStdString(templatePath);
    if (!QFileInfo(path).isFile())
        Fail(Translated(QT_TRANSLATE_NOOP("DocumentError", "The template '%1' does not exist.")).arg(path));
    // The path is left empty, so Save refuses until SaveAs names a file. The template is read here
    // because Load refuses an empty path.
    std::shared_ptr<CWordEditSession> session(new CWordEditSession(QString(), false));
    try {
        session->m_document = std::make_unique<EditableDocument>(WordPackageEditor::FromFile(path));
    } catch (const std::exception& error) {
        // The engine's reason goes through translation too; a reason with no translation comes
        // back unchanged from QCoreApplication::translate.
        Fail(Translated(QT_TRANSLATE_NOOP("DocumentError", "The template '%1' cannot be used: %2"))
                 .arg(path, Translated(error.what())));
    }
    // Set after reading, so newTemplate, not the template file's own kind, decides how the session
    // saves by default.
    session->m_isTemplate = newTemplate;
    return session;
}

EditableDocument& CWordEditSession::Document() {
    if (!m_document) WithDispatchErrors([&] { Load(); });
    return *m_document;
}

void CWordEditSession::Load() {
    if (m_path.isEmpty())
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "A new empty document cannot be edited."));
    m_document = std::make_unique<EditableDocument>(WordPackageEditor::FromFile(m_path));
    // A kind already set, as FromTemplate sets it, is kept rather than read from the package.
    if (!m_isTemplate) m_isTemplate = m_document->Package().IsTemplate();
}

QByteArray CWordEditSession::Bytes() {
    return Edit([&](EditableDocument& document) { return document.Package().Bytes(m_path, FormatFor(*m_isTemplate)); });
}

void CWordEditSession::Save() {
    if (m_path.isEmpty())
        Fail(Translated(
            QT_TRANSLATE_NOOP("DocumentError", "The document has not been saved yet; it needs a file name (SaveAs).")));
    if (m_readOnly)
        Fail(Translated(
                 QT_TRANSLATE_NOOP("DocumentError",
                                   "The document '%1' was opened read-only; it can only be saved under another name."))
                 .arg(m_path));
    SaveAs(m_path.toStdString(), std::nullopt);
}

void CWordEditSession::SaveAs(const std::string& path, std::optional<int32_t> fileFormat) {
    // Only the document and template formats are accepted; with no format given, the session's
    // current kind is kept.
    if (fileFormat && *fileFormat != kSaveFormatDocument && *fileFormat != kSaveFormatTemplate) {
        Fail(Translated(QT_TRANSLATE_NOOP("DocumentError",
                                          "The engine saves only documents (12) and templates (14), not format %1."))
                 .arg(*fileFormat));
    }
    // Loads the document first so that m_isTemplate is set before it is read on the next line.
    Document();
    const bool asTemplate = fileFormat ? *fileFormat == kSaveFormatTemplate : *m_isTemplate;
    const QString target = QString::fromStdString(path);
    Edit([&](EditableDocument& document) { document.Package().Save(target, FormatFor(asTemplate)); });
    // As in the word processor, the document is now the file saved.
    m_path = target;
    m_readOnly = false;
    m_isTemplate = asTemplate;
}

}  // namespace office::automation
