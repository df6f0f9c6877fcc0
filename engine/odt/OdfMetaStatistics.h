#pragma once
#include <QByteArray>
#include <optional>

namespace engine::odt {

// The statistics that meta.xml stores (meta:document-statistic), as the application that
// saved the document computed them. OpenDocument keeps no line count.
struct OdfMetaStatistics {
    std::optional<int> pages;
    std::optional<int> paragraphs;

    // Throws DocumentError when meta.xml is not XML.
    static OdfMetaStatistics Read(const QByteArray& metaXml);
};

}  // namespace engine::odt
