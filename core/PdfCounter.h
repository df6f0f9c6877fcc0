#pragma once
#include "core/Counter.h"

// PDF files, through poppler's pdftotext.
class CPdfCounter : public CCounter {
public:
    using CCounter::CCounter;
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CPdfCounter>(entry); }
    bool Accepts(const CFileEntry& entry) override { return ExtensionIs(entry.GetExtension(), "pdf"); }
    void AddExtensions(std::vector<std::string>& extensions) const override { extensions.push_back("pdf"); }

    static constexpr const char* kExtractorName = "pdftotext";
    // The folder searched for the extractor before PATH (the program's folder).
    static void SetProgramFolder(const std::string& folder);

    // What the extractor wrote on standard error, cut before its last line feed.
    static std::string TrimExtractorReport(std::string report);

protected:
    void CountFile() override;

private:
    void RunExtractor(const std::string& outputPath);
    [[noreturn]] void ReportSystemError(int error, const std::string& prefix) const;
};
