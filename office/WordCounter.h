#pragma once
#include "core/Counter.h"
#include "office/OfficeObjectModel.h"

// Documents that the word processor opens. The body counts come from the document's own
// statistics; the text that those leave out (shapes, text boxes, embedded documents and
// spreadsheets, headers, footers, notes) is measured separately into the object counts.
class CWordCounter : public CCounter {
public:
    using CCounter::CCounter;

    void CountEmbeddedObject(const std::string& className, DispatchPtr object) override;
    void Count() override;
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CWordCounter>(entry); }
    bool Accepts(const CFileEntry& entry) override;
    bool AcceptsObjectClass(const std::string& className) const override;
    void AddExtensions(std::vector<std::string>& extensions) const override;

    // Fills the entry's main-text counts (words and characters only) and object counts.
    void CountDocument(office::IWordDocument& document);
    static void AddRangeStatistics(office::IWordRange& range, CCounts& record);
    void CountShapes(office::IWordShapes& shapes, CCounts& record);
    void CountShape(office::IWordShape& shape, CCounts& record);
    void CountInlineShapes(office::IWordInlineShapes& shapes, CCounts& record);
    void CountHeadersFooters(office::IWordDocument& document, CCounts& record);
    static void CountHeaderFooterSet(office::IWordHeadersFooters& headersFooters, CCounts& record);
    static void CountNotes(office::IWordNotes& notes, CCounts& record);
    void CountOleObject(office::IWordOleFormat& oleFormat, CCounts& record);

    // Built-in property numbers and statistic numbers of the word processor.
    enum Property : int32_t { kPages = 14, kWords = 15, kCharacters = 16, kLines = 23, kParagraphs = 24,
                              kCharactersWithSpaces = 30 };
    enum Statistic : int32_t { kStatisticWords = 0, kStatisticCharacters = 3, kStatisticCharactersWithSpaces = 5 };

private:
    static uint32_t ReadProperty(office::IWordDocument& document, int32_t property);
    static void SwitchOffHyphenation(office::IWordDocument& document);
};
