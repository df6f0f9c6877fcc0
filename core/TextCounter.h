#pragma once
#include "core/Counter.h"

// Plain text: files with the extension "txt" and any other file whose beginning looks
// like text.
class CTextCounter : public CCounter {
public:
    using CCounter::CCounter;
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CTextCounter>(entry); }
    bool Accepts(const CFileEntry& entry) override;
    void AddExtensions(std::vector<std::string>& extensions) const override { extensions.push_back("txt"); }

    // The text test on the first bytes of a file.
    static bool LooksLikeText(QByteArrayView head);
    static constexpr qsizetype kTextTestSize = 10240;

protected:
    void CountFile() override;
};
