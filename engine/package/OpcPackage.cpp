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

const OpcPackage::PartRelationships& OpcPackage::RelationshipsOf(const QString& partName) const {
    const QString key = partName.startsWith(u'/') ? partName.mid(1) : partName;
    auto known = m_relationships.constFind(key);
    if (known == m_relationships.constEnd()) {
        known = m_relationships.insert(key, std::make_shared<const PartRelationships>(ReadRelationships(key)));
    }
    const PartRelationships& relationships = **known;
    if (relationships.error) {
        std::rethrow_exception(relationships.error);
    }
    return relationships;
}

OpcPackage::PartRelationships OpcPackage::ReadRelationships(const QString& partName) const {
    PartRelationships relationships;
    try {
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
            relationship.external =
                xml::Attribute(reader, u"TargetMode").compare(u"External", Qt::CaseInsensitive) == 0;
            const QString target = xml::Attribute(reader, u"Target");
            relationship.target = relationship.external ? target : ExistingPartName(ResolveTarget(partName, target));
            if (!relationships.byId.contains(relationship.id)) {
                relationships.byId.insert(relationship.id, relationships.list.size());
            }
            relationships.list.push_back(std::move(relationship));
        }
        xml::ThrowIfError(reader, relsPart);
    } catch (...) {
        relationships.error = std::current_exception();
    }
    return relationships;
}

const std::vector<OpcPackage::Relationship>& OpcPackage::Relationships(const QString& partName) const {
    return RelationshipsOf(partName).list;
}

const OpcPackage::Relationship* OpcPackage::RelationshipOfId(const QString& partName, const QString& id) const {
    const PartRelationships& relationships = RelationshipsOf(partName);
    const auto found = relationships.byId.constFind(id);
    return found == relationships.byId.constEnd() ? nullptr : &relationships.list[*found];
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
    const Relationship* relationship = RelationshipOfId(partName, id);
    return relationship == nullptr ? QString() : relationship->target;
}

QString OpcPackage::MainPart() const { return TargetOfType(QString(), QStringLiteral("/officeDocument")); }

OpcPackage::ContentTypes OpcPackage::ReadContentTypes() const {
    ContentTypes types;
    try {
        const std::optional<QByteArray> bytes = m_zip.TryRead(kContentTypesPart);
        if (!bytes) {
            return types;
        }
        xml::XmlStreamReader reader(*bytes);
        while (!reader.atEnd()) {
            reader.readNext();
            if (xml::Is(reader, u"Override")) {
                const QString name = xml::Attribute(reader, u"PartName");
                const QString key = QStringView(name).mid(name.startsWith(u'/') ? 1 : 0).toString().toCaseFolded();
                if (!types.overrides.contains(key)) {
                    types.overrides.insert(key, xml::Attribute(reader, u"ContentType"));
                }
            } else if (xml::Is(reader, u"Default")) {
                const QString key = xml::Attribute(reader, u"Extension").toCaseFolded();
                if (!types.defaults.contains(key)) {
                    types.defaults.insert(key, xml::Attribute(reader, u"ContentType"));
                }
            }
        }
        xml::ThrowIfError(reader, kContentTypesPart);
    } catch (...) {
        types.error = std::current_exception();
    }
    return types;
}

QString OpcPackage::ContentType(const QString& partName) const {
    if (!m_contentTypes) {
        m_contentTypes = std::make_shared<const ContentTypes>(ReadContentTypes());
    }
    const QString wanted = (partName.startsWith(u'/') ? partName.mid(1) : partName).toCaseFolded();
    if (const auto found = m_contentTypes->overrides.constFind(wanted); found != m_contentTypes->overrides.constEnd()) {
        return *found;
    }
    // A damaged part fails the lookups that would have read past the damage.
    if (m_contentTypes->error) {
        std::rethrow_exception(m_contentTypes->error);
    }
    const qsizetype dot = wanted.lastIndexOf(u'.');
    const QString extension = dot > wanted.lastIndexOf(u'/') ? wanted.mid(dot + 1) : QString();
    return m_contentTypes->defaults.value(extension);
}

}  // namespace engine
