#pragma once
#include "core/Counter.h"
#include "office/OfficeObjectModel.h"

class COfficeInstances;

// Documents that the word processor opens. The body counts come from the document's own
// statistics; the text that those leave out (shapes, text boxes, embedded documents and
// spreadsheets, headers, footers, notes) is measured separately into the object counts.
class CWordCounter : public CCounter {
public:
    explicit CWordCounter(COfficeInstances& instances) : m_instances(instances) {}
    CWordCounter(CFileEntry* entry, COfficeInstances& instances) : CCounter(entry), m_instances(instances) {}

    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CWordCounter>(entry, m_instances); }
    bool Accepts(const CFileEntry& entry) override;
    bool AcceptsObjectClass(const std::string& className) const override;
    void AddExtensions(std::vector<std::string>& extensions) const override;

    // Fills the entry's main-text counts (words and characters only) and object counts.
    void CountDocument(const CCountingContext& context, office::IWordDocument& document);

protected:
    void CountFile() override;
    void CountObject(const std::string& className, DispatchPtr object) override;

    void CountDocumentStatistics(office::IWordDocument& document);
    void AddRangeStatistics(office::IWordRange& range, CCounts& record);
    // Hands the range's text to the text sink; text of objects only when the counts include it.
    void TapRange(office::IWordRange& range, bool isObjectText);
    void CountShapes(office::IWordShapes& shapes, CCounts& record);
    void CountShape(office::IWordShape& shape, CCounts& record);
    void CountInlineShapes(office::IWordInlineShapes& shapes, CCounts& record);
    void CountHeadersFooters(office::IWordDocument& document, CCounts& record);
    void CountHeaderFooterSet(office::IWordHeadersFooters& headersFooters, CCounts& record);
    void CountNotes(office::IWordNotes& notes, CCounts& record);
    void CountOleObject(office::IWordOleFormat& oleFormat, CCounts& record);

private:
    uint32_t ReadProperty(office::IWordDocument& document, int32_t property);
    static void SwitchOffHyphenation(office::IWordDocument& document);

    COfficeInstances& m_instances;
};
