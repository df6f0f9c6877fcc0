#pragma once
#include <QHash>
#include <QString>
#include <exception>
#include <memory>
#include <vector>

#include "engine/package/ZipArchive.h"

namespace engine {

// An Office Open XML package: parts in a zip archive tied together by relationships.
// The relationships of each part and the content types are read once and indexed, since
// readers look them up once per slide, section, object or chunk.
class OpcPackage {
public:
    struct Relationship {
        QString id;
        QString type;    // full type URI
        QString target;  // resolved part name without leading '/', or the URI itself when external
        bool external = false;
    };

    explicit OpcPackage(ZipArchive zip);

    const ZipArchive& Zip() const { return m_zip; }
    // Relationships of a part ("" for the package's own _rels/.rels), in the order written.
    const std::vector<Relationship>& Relationships(const QString& partName) const;
    // The first relationship of the part with this id; nullptr when there is none.
    const Relationship* RelationshipOfId(const QString& partName, const QString& id) const;
    // The first target of a relationship whose type ends with typeSuffix (such as
    // "/officeDocument"); empty when there is none.
    QString TargetOfType(const QString& partName, const QString& typeSuffix) const;
    QString TargetOfId(const QString& partName, const QString& id) const;
    // The main document part named by the package relationships.
    QString MainPart() const;
    QString ContentType(const QString& partName) const;

private:
    struct PartRelationships {
        std::vector<Relationship> list;
        QHash<QString, size_t> byId;  // the first of duplicate ids wins
        std::exception_ptr error;     // a damaged .rels part fails every lookup, as when read
    };
    struct ContentTypes {
        QHash<QString, QString> overrides;  // case-folded part name without leading '/'
        QHash<QString, QString> defaults;   // case-folded extension
        std::exception_ptr error;           // raised for a part not found among the overrides
    };

    const PartRelationships& RelationshipsOf(const QString& partName) const;
    PartRelationships ReadRelationships(const QString& partName) const;
    ContentTypes ReadContentTypes() const;
    // The zip's name for a resolved target, which may be percent-encoded.
    QString ExistingPartName(const QString& resolved) const;

    ZipArchive m_zip;
    // Filled as parts are asked for. Entries never change once read, so references handed
    // out stay valid while others are added.
    mutable QHash<QString, std::shared_ptr<const PartRelationships>> m_relationships;  // by source part
    mutable std::shared_ptr<const ContentTypes> m_contentTypes;
};

}  // namespace engine
