#pragma once
#include <QString>

namespace engine {
class OpcPackage;
}

namespace engine::docx {

// What the counts need from word/settings.xml.
struct DocumentSettings {
    bool evenAndOddHeaders = false;  // even pages have their own headers and footers

    // Reads the settings part of the main document part; defaults when there is none.
    static DocumentSettings Read(const OpcPackage& package, const QString& mainPart);
};

}  // namespace engine::docx
