#pragma once
#include <QString>

class CLexitallyDoc;

// The text that Copy File List puts on the clipboard: one line per file with the counts
// that the "Clipboard" settings choose, then the totals, lines ending in CR LF.
QString BuildFileListText(const CLexitallyDoc& document);

// Which count columns the list view, the clipboard text and the printout show.
struct CountColumns {
    bool words = true;
    bool characters = true;
    bool lines = true;
};
CountColumns ReadCountColumns();
