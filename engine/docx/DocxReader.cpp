#include "engine/docx/DocxReader.h"

#include <QHash>
#include <QSet>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"
#include "engine/docx/DocumentSettings.h"
#include "engine/docx/HeaderFooterSections.h"
#include "engine/docx/RelatedPart.h"
#include "engine/docx/StoredStatistics.h"
#include "engine/docx/WordStoryReader.h"
#include "engine/package/EncryptedPackage.h"

namespace engine {

namespace {

using docx::StoryContent;

// Reads the parts around the main document part with the same style sheet.
class DocxParts {
public:
    DocxParts(const OpcPackage& package, QString mainPart) : m_package(package), m_mainPart(std::move(mainPart)) {
        if (const auto styles = docx::RelatedPart::Read(package, m_mainPart, QStringLiteral("/styles"))) {
            m_styles = docx::HiddenTextStyles::Read(styles->bytes, styles->name);
        }
    }

    const QString& MainPart() const { return m_mainPart; }

    StoryContent Read(const QString& partName, std::initializer_list<QStringView> rootNames) const {
        return Read(partName, m_package.Zip().Read(partName), rootNames);
    }

    // A part related to the main part by type; empty content when there is none.
    StoryContent ReadRelated(const QString& typeSuffix, QStringView rootName) const {
        const std::optional<docx::RelatedPart> part = docx::RelatedPart::Read(m_package, m_mainPart, typeSuffix);
        return part ? Read(part->name, part->bytes, {rootName}) : StoryContent();
    }

private:
    StoryContent Read(const QString& partName, const QByteArray& bytes,
                      std::initializer_list<QStringView> rootNames) const {
        return docx::WordStoryReader(m_package, partName, m_styles).Read(bytes, rootNames);
    }

    const OpcPackage& m_package;
    QString m_mainPart;
    docx::HiddenTextStyles m_styles;
};

// Reads each header and footer part once, however many sections use it, and gathers the
// shapes of all of them.
class HeaderFooterParts {
public:
    HeaderFooterParts(const OpcPackage& package, const DocxParts& parts) : m_package(package), m_parts(parts) {}

    QString TextOf(const QString& relationshipId) {
        const QString partName = m_package.TargetOfId(m_parts.MainPart(), relationshipId);
        if (partName.isEmpty() || !m_package.Zip().Contains(partName)) {
            return {};
        }
        if (const auto known = m_texts.constFind(partName); known != m_texts.constEnd()) {
            return *known;
        }
        StoryContent content = m_parts.Read(partName, {u"hdr", u"ftr"});
        for (WordShape& shape : content.shapes) {
            m_shapes.push_back(std::move(shape));
        }
        m_texts.insert(partName, content.text);
        return content.text;
    }

    std::vector<WordShape> TakeShapes() { return std::move(m_shapes); }

private:
    const OpcPackage& m_package;
    const DocxParts& m_parts;
    QHash<QString, QString> m_texts;  // by part name
    std::vector<WordShape> m_shapes;
};

// The notes of a notes part in the order the main text refers to them; notes that nothing
// refers to are not shown by the word processor and are left out, as are the separators.
std::vector<QString> NotesInReferenceOrder(const std::vector<QString>& referenceIds,
                                           const QHash<QString, QString>& notes) {
    std::vector<QString> ordered;
    QSet<QString> taken;
    for (const QString& id : referenceIds) {
        const auto note = notes.constFind(id);
        if (note != notes.constEnd() && !taken.contains(id)) {
            taken.insert(id);
            ordered.push_back(*note);
        }
    }
    return ordered;
}

}  // namespace

WordDocumentModel ReadDocxDocument(const OpcPackage& package) {
    const QString mainPart = package.MainPart();
    if (mainPart.isEmpty() || !package.Zip().Contains(mainPart)) {
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "The document is damaged (its main document part is missing)."));
    }
    const DocxParts parts(package, mainPart);
    StoryContent main = parts.Read(mainPart, {u"document"});

    WordDocumentModel model;
    model.body = std::move(main.text);
    model.shapes = std::move(main.shapes);
    model.inlineShapes = std::move(main.inlineShapes);

    HeaderFooterParts headerFooterParts(package, parts);
    const docx::HeaderFooterSections sections(
        docx::DocumentSettings::Read(package, mainPart).evenAndOddHeaders,
        [&headerFooterParts](const QString& id) { return headerFooterParts.TextOf(id); });
    model.sections = sections.Build(main.sections);
    model.headerFooterShapes = headerFooterParts.TakeShapes();

    model.footnotes = NotesInReferenceOrder(main.footnoteIds,
                                            parts.ReadRelated(QStringLiteral("/footnotes"), u"footnotes").footnotes);
    model.endnotes =
        NotesInReferenceOrder(main.endnoteIds, parts.ReadRelated(QStringLiteral("/endnotes"), u"endnotes").endnotes);

    const docx::StoredStatistics stored = docx::StoredStatistics::Read(package);
    model.storedLines = stored.lines;
    model.storedParagraphs = stored.paragraphs;
    model.storedPages = stored.pages;
    return model;
}

WordDocumentModel ReadDocxDocument(const QByteArray& fileBytes) {
    if (CompoundFile::LooksLikeCompoundFile(fileBytes)) {
        if (IsEncryptedPackage(CompoundFile(fileBytes))) RefuseEncryptedPackage();
        throw DocumentError(QT_TRANSLATE_NOOP(
            "DocumentError", "The document is not a word-processing package (it is a compound file)."));
    }
    return ReadDocxDocument(OpcPackage(ZipArchive(fileBytes)));
}

}  // namespace engine
