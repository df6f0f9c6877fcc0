#pragma once
#include <optional>

namespace engine {
class OpcPackage;
}

namespace engine::docx {

// The statistics a package stores in its extended properties (docProps/app.xml), as the
// application that saved it computed them.
struct StoredStatistics {
    std::optional<int> lines;
    std::optional<int> paragraphs;
    std::optional<int> pages;

    // Empty when the package has no extended properties or they leave a value out.
    static StoredStatistics Read(const OpcPackage& package);
};

}  // namespace engine::docx
