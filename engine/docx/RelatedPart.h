#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace engine {
class OpcPackage;
}

namespace engine::docx {

// A part that another part ("" for the package) names by a relationship of a type ending with
// typeSuffix, such as "/styles"; nothing when there is no such relationship or part.
struct RelatedPart {
    QString name;
    QByteArray bytes;

    static std::optional<RelatedPart> Read(const OpcPackage& package, const QString& source, const QString& typeSuffix);
};

}  // namespace engine::docx
