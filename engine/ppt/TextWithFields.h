#pragma once
#include <QString>
#include <vector>

#include "engine/ppt/PptRecords.h"

namespace engine::ppt {

// The text of a shape or of a slide list entry with the places of its slide-number fields.
// The file keeps a stand-in character ('*') at each such place, where PowerPoint shows the
// number of the slide, and the Office Open XML formats keep that number.
class TextWithFields {
public:
    // Appends a text atom's text, or notes a slide-number field; other records add nothing.
    void Add(const Record& atom);
    void Append(const TextWithFields& other);
    QString WithSlideNumber(int number) const;

private:
    QString m_text;
    qint64 m_lastAtomStart = 0;  // field positions count from the start of their text atom
    std::vector<qint64> m_slideNumberPositions;
};

}  // namespace engine::ppt
