#pragma once
#include "core/Counter.h"

// Web pages and similar mark-up: their visible text is counted.
class CHtmlCounter : public CCounter {
public:
    using CCounter::CCounter;
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CHtmlCounter>(entry); }
    bool Accepts(const CFileEntry& entry) override;
    void AddExtensions(std::vector<std::string>& extensions) const override;

protected:
    void CountFile() override;
};
