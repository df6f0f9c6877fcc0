#pragma once
#include <QString>
#include <vector>

#include "engine/package/ZipArchive.h"

namespace engine {

// An Office Open XML package: parts in a zip archive tied together by relationships.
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
    // Relationships of a part ("" for the package's own _rels/.rels).
    std::vector<Relationship> Relationships(const QString& partName) const;
    // The first target of a relationship whose type ends with typeSuffix (such as
    // "/officeDocument"); empty when there is none.
    QString TargetOfType(const QString& partName, const QString& typeSuffix) const;
    QString TargetOfId(const QString& partName, const QString& id) const;
    // The main document part named by the package relationships.
    QString MainPart() const;
    QString ContentType(const QString& partName) const;

private:
    // The zip's name for a resolved target, which may be percent-encoded.
    QString ExistingPartName(const QString& resolved) const;

    ZipArchive m_zip;
};

}  // namespace engine
