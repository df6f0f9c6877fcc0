#include "engine/wordedit/WordPackageEditor.h"

#include <QHash>
#include <cstring>

#include "engine/DocumentError.h"
#include "engine/wordedit/PackageWriter.h"

namespace engine::wordedit {

namespace {

const QString kContentTypesPart = QStringLiteral("[Content_Types].xml");
const QString kDocumentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
const QString kTemplateType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
const char* const kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Entities other than the predefined ones are left as written: pugixml reads no DTD and
// expands nothing, so a document cannot pull in outside content or blow up in size.
std::unique_ptr<pugi::xml_document> ParsePart(const QByteArray& bytes, const QString& name) {
    auto document = std::make_unique<pugi::xml_document>();
    // Blank text is kept: a run's text may be a single space.
    const pugi::xml_parse_result result = document->load_buffer(
        bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata);
    if (!result) {
        throw DocumentError(QStringLiteral("The part '%1' is not well-formed XML (%2 at byte %3).")
                                .arg(name, QString::fromUtf8(result.description()))
                                .arg(result.offset)
                                .toStdString());
    }
    return document;
}

// Every walk of the tree (finding fields, copying rows) recurses, so the depth is bounded
// where the tree is read: generous for nested tables, far below what the stack holds.
constexpr int kMaxElementDepth = 8 * limits::kMaxNesting;

struct DepthCheck : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node&) override {
        if (depth() > kMaxElementDepth) {
            throw DocumentError(
                QT_TRANSLATE_NOOP("DocumentError", "The document is damaged (elements nested too deeply)."));
        }
        return true;
    }
};

struct ByteWriter : pugi::xml_writer {
    QByteArray bytes;
    void write(const void* data, size_t size) override {
        bytes.append(static_cast<const char*>(data), qsizetype(size));
    }
};

QByteArray Serialize(const pugi::xml_document& document) {
    // The tree is written as UTF-8 whatever the part was read in; the declaration says so.
    pugi::xml_node declaration = document.first_child();
    if (declaration.type() == pugi::node_declaration && declaration.attribute("encoding")) {
        declaration.attribute("encoding").set_value("UTF-8");
    }
    ByteWriter writer;
    document.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.bytes;
}

QString WithoutSlash(const QString& partName) { return partName.startsWith(u'/') ? partName.mid(1) : partName; }

}  // namespace

WordPackageEditor::WordPackageEditor(const QByteArray& fileBytes) : m_package(ZipArchive(fileBytes)) {
    m_mainPart = m_package.MainPart();
    if (m_mainPart.isEmpty() || !m_package.Zip().Contains(m_mainPart)) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The package has no main document."));
    }
    const QString contentType = m_package.ContentType(m_mainPart);
    if (contentType != kDocumentType && contentType != kTemplateType) {
        throw DocumentError(QT_TRANSLATE_NOOP(
            "DocumentError", "Only word-processing documents and templates (docx, dotx) can be edited."));
    }
    m_isTemplate = contentType == kTemplateType;
    m_main = ParsePart(m_package.Zip().Read(m_mainPart), m_mainPart);
    DepthCheck depthCheck;
    m_main->traverse(depthCheck);
    const pugi::xml_node root = m_main->document_element();
    // The editor names elements with the usual prefix; a part binding another one is refused
    // rather than edited wrongly.
    if (std::strcmp(root.name(), "w:document") != 0 ||
        std::strcmp(root.attribute("xmlns:w").value(), kWordNamespace) != 0 || !root.child("w:body")) {
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "The main document uses a form of markup that cannot be edited."));
    }
}

WordPackageEditor WordPackageEditor::FromFile(const QString& path) {
    // The archive's own reading of files keeps the same checks and reasons.
    return WordPackageEditor(ZipArchive::FromFile(path).Bytes());
}

pugi::xml_node WordPackageEditor::Body() const { return m_main->document_element().child("w:body"); }

void WordPackageEditor::Save(const QString& path, SaveFormat format) const {
    WriteFileSafely(path, Bytes(path, format));
}

QByteArray WordPackageEditor::Bytes(const QString& name, SaveFormat format) const {
    const bool asTemplate = format == SaveFormat::AsOpened ? m_isTemplate : format == SaveFormat::Template;
    QHash<QString, QByteArray> replaced;
    for (const QString& name : m_package.Zip().Names()) {
        if (name.compare(m_mainPart, Qt::CaseInsensitive) == 0) {
            replaced.insert(name, Serialize(*m_main));
        } else if (name.compare(kContentTypesPart, Qt::CaseInsensitive) == 0 && asTemplate != m_isTemplate) {
            replaced.insert(name, ContentTypesFor(asTemplate));
        } else {
            // Copied as stored, but first inflated and checked here, so that a damaged part
            // fails the save instead of being passed on.
            m_package.Zip().Read(name);
        }
    }
    return BuildPackage(name, m_package.Zip().Bytes(), replaced);
}

QByteArray WordPackageEditor::ContentTypesFor(bool asTemplate) const {
    const std::unique_ptr<pugi::xml_document> types =
        ParsePart(m_package.Zip().Read(kContentTypesPart), kContentTypesPart);
    pugi::xml_node root = types->document_element();
    const QString mainPart = WithoutSlash(m_mainPart);
    pugi::xml_node override;
    for (pugi::xml_node item : root.children("Override")) {
        if (WithoutSlash(QString::fromUtf8(item.attribute("PartName").value()))
                .compare(mainPart, Qt::CaseInsensitive) == 0) {
            override = item;
        }
    }
    if (!override) {
        override = root.append_child("Override");
        override.append_attribute("PartName").set_value(('/' + mainPart).toStdString().c_str());
        override.append_attribute("ContentType");
    }
    override.attribute("ContentType").set_value((asTemplate ? kTemplateType : kDocumentType).toStdString().c_str());
    return Serialize(*types);
}

}  // namespace engine::wordedit
