#pragma once
#include "core/Counter.h"

// Web pages and similar mark-up: their visible text is counted.
class CHtmlCounter : public CCounter {
public:
    using CCounter::CCounter;
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CHtmlCounter>(entry); }
    bool Accepts(const CFileEntry& entry) override;
    void AddExtensions(std::vector<std::string>& extensions) const override;

    // The largest page read. The page is held as bytes, as visible text and as UTF-16 while it
    // is counted, four times its size (six while the analysis takes its text as well); the
    // largest web pages are a few megabytes, XML exports that come with this extension rarely
    // more than tens.
    static constexpr qsizetype kMaxPageSize = 128 * 1024 * 1024;

protected:
    void CountFile() override;
};
