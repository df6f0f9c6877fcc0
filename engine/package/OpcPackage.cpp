#include "engine/package/OpcPackage.h"

#include <QUrl>

#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine {

namespace {

const QString kContentTypesPart = QStringLiteral("[Content_Types].xml");

QString FolderOf(const QString& partName) {
    const qsizetype slash = partName.lastIndexOf(u'/');
    return slash < 0 ? QString() : partName.left(slash + 1);
}

QString RelationshipsPartOf(const QString& partName) {
    const QString name = partName.startsWith(u'/') ? partName.mid(1) : partName;
    const qsizetype slash = name.lastIndexOf(u'/');
    return name.left(slash + 1) + QStringLiteral("_rels/") + name.mid(slash + 1) + QStringLiteral(".rels");
}

// Resolves a relative reference against the folder of the source part, dropping "." and
// ".." steps; ".." never climbs above the package root.
QString ResolveTarget(const QString& sourcePart, const QString& target) {
    QString path = target;
    const qsizetype fragment = path.indexOf(u'#');
    if (fragment >= 0) {
        path.truncate(fragment);
    }
    if (!path.startsWith(u'/')) {
        path.prepend(FolderOf(sourcePart.startsWith(u'/') ? sourcePart.mid(1) : sourcePart));
    }
    QStringList resolved;
    for (const QString& step : path.split(u'/', Qt::SkipEmptyParts)) {
        if (step == u"..") {
            if (!resolved.isEmpty()) {
                resolved.removeLast();
            }
        } else if (step != u".") {
            resolved.append(step);
        }
    }
    return resolved.join(u'/');
}

}  // namespace

OpcPackage::OpcPackage(ZipArchive zip) : m_zip(std::move(zip)) {}

std::vector<OpcPackage::Relationship> OpcPackage::Relationships(const QString& partName) const {
    std::vector<Relationship> relationships;
    const QString relsPart = partName.isEmpty() ? QStringLiteral("_rels/.rels") : RelationshipsPartOf(partName);
    const std::optional<QByteArray> bytes = m_zip.TryRead(relsPart);
    if (!bytes) {
        return relationships;
    }
    xml::XmlStreamReader reader(*bytes);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!xml::Is(reader, u"Relationship")) {
            continue;
        }
        Relationship relationship;
        relationship.id = xml::Attribute(reader, u"Id");
        relationship.type = xml::Attribute(reader, u"Type");
        relationship.external = xml::Attribute(reader, u"TargetMode").compare(u"External", Qt::CaseInsensitive) == 0;
        const QString target = xml::Attribute(reader, u"Target");
        relationship.target = relationship.external ? target : ExistingPartName(ResolveTarget(partName, target));
        relationships.push_back(std::move(relationship));
    }
    xml::ThrowIfError(reader, relsPart);
    return relationships;
}

QString OpcPackage::ExistingPartName(const QString& resolved) const {
    // Targets are URIs, so a part whose zip name holds spaces or non-ASCII letters is named
    // percent-encoded; a literal '%' in a zip name is rarer, so the name as written goes first.
    if (m_zip.Contains(resolved)) {
        return resolved;
    }
    const QString decoded = QUrl::fromPercentEncoding(resolved.toUtf8());
    return m_zip.Contains(decoded) ? decoded : resolved;
}

QString OpcPackage::TargetOfType(const QString& partName, const QString& typeSuffix) const {
    for (const Relationship& relationship : Relationships(partName)) {
        if (relationship.type.endsWith(typeSuffix, Qt::CaseInsensitive)) {
            return relationship.target;
        }
    }
    return {};
}

QString OpcPackage::TargetOfId(const QString& partName, const QString& id) const {
    for (const Relationship& relationship : Relationships(partName)) {
        if (relationship.id == id) {
            return relationship.target;
        }
    }
    return {};
}

QString OpcPackage::MainPart() const { return TargetOfType(QString(), QStringLiteral("/officeDocument")); }

QString OpcPackage::ContentType(const QString& partName) const {
    const std::optional<QByteArray> bytes = m_zip.TryRead(kContentTypesPart);
    if (!bytes) {
        return {};
    }
    const QString wanted = partName.startsWith(u'/') ? partName.mid(1) : partName;
    const qsizetype dot = wanted.lastIndexOf(u'.');
    const QString extension = dot > wanted.lastIndexOf(u'/') ? wanted.mid(dot + 1) : QString();
    QString byExtension;
    xml::XmlStreamReader reader(*bytes);
    while (!reader.atEnd()) {
        reader.readNext();
        if (xml::Is(reader, u"Override")) {
            const QString name = xml::Attribute(reader, u"PartName");
            if (QStringView(name).mid(name.startsWith(u'/') ? 1 : 0).compare(wanted, Qt::CaseInsensitive) == 0) {
                return xml::Attribute(reader, u"ContentType");
            }
        } else if (xml::Is(reader, u"Default") && byExtension.isEmpty() &&
                   xml::Attribute(reader, u"Extension").compare(extension, Qt::CaseInsensitive) == 0) {
            byExtension = xml::Attribute(reader, u"ContentType");
        }
    }
    xml::ThrowIfError(reader, kContentTypesPart);
    return byExtension;
}

}  // namespace engine
