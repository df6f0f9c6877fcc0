#pragma once
#include "core/Counter.h"

struct ProcessOutcome;

// PDF files, through poppler's pdftotext.
class CPdfCounter : public CCounter {
public:
    using CCounter::CCounter;
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CPdfCounter>(entry); }
    bool Accepts(const CFileEntry& entry) override { return ExtensionIs(entry.GetExtension(), "pdf"); }
    void AddExtensions(std::vector<std::string>& extensions) const override { extensions.push_back("pdf"); }

    static constexpr const char* kExtractorName = "pdftotext";
    // The most text taken from one PDF. A 10,000-page book is about 30 MB of text; the text
    // is held once as bytes and once as UTF-16 while it is counted (twice while the analysis
    // takes it as well), so this keeps a PDF that expands into endless text under half a
    // gigabyte (under a gigabyte for the analysis).
    static constexpr size_t kMaxExtractedText = 128 * 1024 * 1024;
    // The folder searched for the extractor before PATH (the program's folder).
    static void SetProgramFolder(const std::string& folder);

    // What the extractor wrote on standard error, cut before its last line feed.
    static std::string TrimExtractorReport(std::string report);
    // The extracted text for reading: the printed lines of a paragraph joined by a blank;
    // blank lines, page ends and the end of a heading (a short line before a capital or a
    // digit) stay paragraph ends. The words are those of the text.
    static QString JoinPrintedLines(QStringView text);

protected:
    void CountFile() override;

private:
    QByteArray RunExtractor();
    void ReportExtractorMessages(const ProcessOutcome& outcome) const;
    [[noreturn]] void ReportSystemError(int error, const std::string& prefix) const;
};
