#pragma once
#include <QString>
#include <vector>

#include "engine/ppt/PptRecords.h"

namespace engine::ppt {

// What the header and footer settings show on a slide or notes page: the page's own
// settings, or else the presentation's settings for slides or for notes pages. A slide keeps
// only their text; the master's date, footer and slide-number placeholders show it, while the
// Office Open XML formats keep it in placeholders of the slide itself.
struct HeadersFooters {
    QString footer;    // empty when no footer is shown
    QString userDate;  // a date typed by the user, when the date is shown; empty otherwise

    static HeadersFooters ForSlide(const std::vector<Record>& slideParts, const std::vector<Record>& documentParts);
    static HeadersFooters ForNotes(const std::vector<Record>& notesParts, const std::vector<Record>& documentParts);
};

// Placeholder kinds (the placement of an OEPlaceholderAtom) of the header and footer settings.
constexpr quint8 kMasterDatePlacement = 0x07;
constexpr quint8 kMasterFooterPlacement = 0x09;

// True when the slide's drawing holds a placeholder of this kind of its own.
bool HasPlaceholder(const Record& slide, quint8 placement);

}  // namespace engine::ppt
