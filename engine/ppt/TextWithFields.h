#pragma once
#include <QString>
#include <vector>

#include "engine/ppt/PptRecords.h"

namespace engine::ppt {

// What the fields of a slide show.
struct SlideFields {
    int slideNumber = 1;
    QString footer;    // the footer of the header and footer settings
    QString userDate;  // the date typed there; empty for an automatic date
};

// The text of a shape or of a slide list entry with the places of its fields: slide number,
// footer and date. The file keeps a stand-in character ('*') at each such place, where
// PowerPoint shows the slide's number or the text of the header and footer settings, and the
// Office Open XML formats keep that text.
class TextWithFields {
public:
    // Appends a text atom's text, or notes a field; other records add nothing.
    void Add(const Record& atom);
    void Append(const TextWithFields& other);
    // The text with the fields showing these values. A date without a typed text keeps its
    // stand-in: its text is made when the slide is shown.
    QString Resolve(const SlideFields& fields) const;

private:
    enum class Field : quint8 { SlideNumber, Footer, Date };
    struct Place {
        qint64 position;
        Field field;
    };

    QString m_text;
    qint64 m_lastAtomStart = 0;  // field positions count from the start of their text atom
    std::vector<Place> m_fields;
};

}  // namespace engine::ppt
