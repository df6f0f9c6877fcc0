#pragma once
#include "core/Counter.h"

// Takes any file in the quote-service edition: the file is listed with its size and no counts.
class CAnyFileCounter : public CCounter {
public:
    explicit CAnyFileCounter(bool acceptsAll) : m_acceptsAll(acceptsAll) {}
    CAnyFileCounter(CFileEntry* entry, bool acceptsAll) : CCounter(entry), m_acceptsAll(acceptsAll) {}
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CAnyFileCounter>(entry, m_acceptsAll); }
    bool Accepts(const CFileEntry&) override { return m_acceptsAll; }
    void AddExtensions(std::vector<std::string>& extensions) const override {
        if (m_acceptsAll) extensions.push_back("*");
    }

protected:
    void CountFile() override { CheckFileAccess(); }

private:
    bool m_acceptsAll;
};
