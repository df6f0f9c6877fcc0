#pragma once
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "engine/model/WordModel.h"

namespace engine {

// Collects the headers and footers that each section defines, and builds the sections of the
// model: a section without its own header or footer of a kind links to the previous one.
class RtfSectionCollector {
public:
    RtfSectionCollector();

    // Starts the next section (\sect); throws DocumentError past a sane number of sections.
    void StartNextSection();
    int CurrentSection() const { return static_cast<int>(m_sections.size()) - 1; }

    void SetTitlePage(bool on) { m_sections.back().titlePage = on; }
    void SetFacingPages() { m_facingPages = true; }
    // Slot 0 primary, 1 first page, 2 even pages.
    void SetText(int section, bool footer, int slot, const QString& text);

    std::vector<WordSection> Build() const;

private:
    struct Definition {
        std::array<std::optional<QString>, 3> headers;
        std::array<std::optional<QString>, 3> footers;
        bool titlePage = false;
    };

    void Resolve(const std::array<std::optional<QString>, 3>& defined, const std::array<WordHeaderFooter, 3>* previous,
                 bool titlePage, std::array<WordHeaderFooter, 3>& result) const;

    std::vector<Definition> m_sections;
    bool m_facingPages = false;
};

}  // namespace engine
