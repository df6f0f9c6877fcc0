#pragma once
#include <QByteArray>

#include "core/Counter.h"

// Web pages and similar mark-up: the tags, scripts, styles, comments and server blocks are
// stripped by a small filter of our own and the visible text is counted.
class CHtmlCounter : public CCounter {
public:
    using CCounter::CCounter;
    void Count() override;
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CHtmlCounter>(entry); }
    bool Accepts(const CFileEntry& entry) override;
    void AddExtensions(std::vector<std::string>& extensions) const override;

    // The visible text of a page, decoded as a text file is; lower-cased, which counts alike.
    static QString PageText(QByteArray markup);
    // The visible text of lower-cased mark-up, as bytes.
    static QByteArray VisibleText(QByteArray markup);
    // Deletes the first block from opener to closer (or to the end) found at or after from;
    // returns the position of the deletion, or -1 when there is no opener.
    static qsizetype RemoveBlock(QByteArray& text, const char* opener, const char* closer, qsizetype from = 0);
};
