#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

#include "support/ZipBuilder.h"

namespace test_support {

// Writes small Office Open XML packages for tests: parts, the relationships between them and
// a content-types part.
class OpcBuilder {
public:
    // A part; with a content type, an Override in the content-types part declares it.
    OpcBuilder& AddPart(const QString& name, const QByteArray& content, const QString& contentType = {});
    // A relationship of source ("" for the package itself). A type without "://" is completed
    // with the officeDocument relationships namespace ("worksheet", "slide", ...).
    OpcBuilder& Relate(const QString& source, const QString& id, const QString& type, const QString& target,
                       bool external = false);
    QByteArray Build() const;

private:
    std::map<QString, QByteArray> m_parts;
    std::map<QString, QStringList> m_relationships;  // source -> <Relationship/> elements
    QStringList m_overrides;                         // <Override/> elements
};

}  // namespace test_support
