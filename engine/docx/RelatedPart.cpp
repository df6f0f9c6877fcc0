#include "engine/docx/RelatedPart.h"

#include "engine/package/OpcPackage.h"

namespace engine::docx {

std::optional<RelatedPart> RelatedPart::Read(const OpcPackage& package, const QString& source,
                                             const QString& typeSuffix) {
    const QString name = package.TargetOfType(source, typeSuffix);
    std::optional<QByteArray> bytes = name.isEmpty() ? std::nullopt : package.Zip().TryRead(name);
    if (!bytes) {
        return std::nullopt;
    }
    return RelatedPart{name, std::move(*bytes)};
}

}  // namespace engine::docx
