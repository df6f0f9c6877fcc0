/*
 * Counts documents through the word processor, both files it opens itself and embedded word
 * documents handed over as objects. CountDocumentStatistics reads the words and characters from
 * the document's built-in properties as the main counts and hands the body text to the text sink.
 * It then rebuilds the object counts from floating shapes, inline shapes, headers and footers,
 * footnotes and endnotes. Each of these parts is computed into its own record through AddPart.
 * Ranges measured on the way are also passed to the sink when the settings include objects.
 * CountDocument runs the same steps on a document that is already open, under a context the caller
 * supplies.
 */
#include "office/ObjectBudget.h"
#include "office/WordCounter.h"

#include "core/Exceptions.h"
#include "office/EmbeddedObjects.h"
#include "office/NestingGuard.h"
#include "office/OfficeInstances.h"
#include "office/OfficeObjectModel.h"

namespace {

// Floating and inline shapes use separate numberings, so embedded and linked objects have
// different values in each enum.
enum ShapeType : int32_t { kGroup = 6, kEmbeddedOle = 7, kLinkedOle = 10 };
enum InlineShapeType : int32_t { kInlineEmbeddedOle = 1, kInlineLinkedOle = 2 };

// Adds a part's counts, computed into a fresh record, to the total.
template <typename CountPart>
void AddPart(CCounts& total, CountPart countPart) {
    CCounts part;
    countPart(part);
    total.Add(part);
}

}  // namespace

void CWordCounter::CountFile() {
    CObjectBudget objectBudget;
    auto& word = m_instances.GetWordApplication();
    if (!word) throw CUserException();
    auto documents = word->Documents();
    CheckDocumentFileAccess();

    office::WordOpenArguments arguments;
    arguments.fileName = m_entry->GetPath();
    // Only the file name is set; every other open argument keeps its default.
    auto document = documents->Open(arguments);
    CountDocumentStatistics(*document);
    // Only the old binary format's stored layout figures are taken; others keep 0.
    if (ExtensionIs(m_entry->GetExtension(), "doc"))
        m_entry->mainCounts.SetLinesParagraphsPages(ReadProperty(*document, office::kPropertyLines),
                                                    ReadProperty(*document, office::kPropertyParagraphs),
                                                    ReadProperty(*document, office::kPropertyPages));
    document->Close(0, std::nullopt, std::nullopt);
}

// A dispatch object that is not a word document is rejected with a missing-member OLE error. The
// document is closed after counting; a close failing with kWordNotAvailable is ignored, and any
// other failure propagates.
void CWordCounter::CountObject(const std::string&, DispatchPtr object) {
    auto document = std::dynamic_pointer_cast<office::IWordDocument>(object);
    if (!document) throw COleException(scode::kMemberNotFound);
    CountDocumentStatistics(*document);
    try {
        document->Close(0, std::nullopt, std::nullopt);
    } catch (const CDispatchException& error) {
        if (error.Scode() != scode::kWordNotAvailable) throw;
    }
}

bool CWordCounter::Accepts(const CFileEntry& entry) { return m_instances.IsWordExtension(entry.GetExtension()); }

bool CWordCounter::AcceptsObjectClass(const std::string& className) const {
    return ClassNameStartsWith(className, "word.document");
}

void CWordCounter::AddExtensions(std::vector<std::string>& extensions) const {
    const auto& list = m_instances.WordExtensions();
    extensions.insert(extensions.end(), list.begin(), list.end());
}

// The binding object is kept alive for the whole count, which ties the given context to this
// counter while the statistics are read.
void CWordCounter::CountDocument(const CCountingContext& context, office::IWordDocument& document) {
    CContextBinding binding(*this, context);
    CountDocumentStatistics(document);
}

void CWordCounter::CountDocumentStatistics(office::IWordDocument& document) {
    // Hyphenation is switched off before any property is read or range measured.
    SwitchOffHyphenation(document);
    const uint32_t words = ReadProperty(document, office::kPropertyWords);
    const uint32_t characters = ReadProperty(document, office::kPropertyCharacters);
    uint32_t charactersWithSpaces = ReadProperty(document, office::kPropertyCharactersWithSpaces);
    // A property value of -1 reads back as 4294967295 and is stored as 0 instead.
    if (charactersWithSpaces == static_cast<uint32_t>(-1)) charactersWithSpaces = 0;
    // Set overwrites the main counts with lines, paragraphs and pages at 0; CountFile fills those
    // in afterwards for doc files only.
    m_entry->mainCounts.Set(words, characters, charactersWithSpaces, 0, 0, 0);
    // The body is tapped as main text, so the sink gets it whatever the includeObjects setting.
    TapRange(*document.Content(), false);

    CCounts& objects = m_entry->objectCounts;
    // The object counts are cleared first, so counting the same entry again does not add up twice.
    objects = CCounts();
    AddPart(objects, [&](CCounts& part) { CountShapes(*document.Shapes(), part); });
    AddPart(objects, [&](CCounts& part) { CountInlineShapes(*document.InlineShapes(), part); });
    AddPart(objects, [&](CCounts& part) { CountHeadersFooters(document, part); });
    AddPart(objects, [&](CCounts& part) { CountNotes(*document.Footnotes(), part); });
    AddPart(objects, [&](CCounts& part) { CountNotes(*document.Endnotes(), part); });
}

void CWordCounter::SwitchOffHyphenation(office::IWordDocument& document) {
    try {
        document.SetAutoHyphenation(false);
    } catch (const CDispatchException& error) {
        if (error.Scode() != scode::kWordNotAvailable) throw;
    }
}

uint32_t CWordCounter::ReadProperty(office::IWordDocument& document, int32_t property) {
    ActivityTick();
    // The property value is cast straight to 32 bits unsigned; ActivityTick runs once per property
    // read.
    return static_cast<uint32_t>(document.BuiltInDocumentProperties()->Item(property)->Value());
}

// The three statistics are added to the record, which is not reset, and the range's text is then
// tapped as object text.
void CWordCounter::AddRangeStatistics(office::IWordRange& range, CCounts& record) {
    ActivityTick();
    const auto charactersWithSpaces =
        static_cast<uint32_t>(range.ComputeStatistics(office::kStatisticCharactersWithSpaces));
    const auto characters = static_cast<uint32_t>(range.ComputeStatistics(office::kStatisticCharacters));
    const auto words = static_cast<uint32_t>(range.ComputeStatistics(office::kStatisticWords));
    record.AddWordsCharacters(words, characters, charactersWithSpaces);
    TapRange(range, true);
}

void CWordCounter::TapRange(office::IWordRange& range, bool isObjectText) {
    // Nothing is tapped without a sink, and object text is tapped only when the settings include
    // objects. A missing-member error while reading the text is swallowed.
    if (!Context().TextSink() || (isObjectText && !Context().Settings().includeObjects)) return;
    try {
        TapStory(range.Text());
    } catch (const COleException& error) {
        // A server without the text of its ranges has nothing to analyse.
        if (error.Scode() != scode::kMemberNotFound) throw;
    }
}

void CWordCounter::CountShapes(office::IWordShapes& shapes, CCounts& record) {
    record = CCounts();
    const int32_t count = shapes.Count();
    for (int32_t index = 1; index <= count; ++index) CountShape(*shapes.Item(index), record);
}

// Group items recurse into the same record, which CountShape never resets. After the switch, every
// shape's own text frame is measured as well, whatever its type.
void CWordCounter::CountShape(office::IWordShape& shape, CCounts& record) {
    switch (shape.Type()) {
        case kGroup: {
            CNestingGuard nesting;
            auto items = shape.GroupItems();
            const int32_t count = items->Count();
            for (int32_t index = 1; index <= count; ++index) CountShape(*items->Item(index), record);
            break;
        }
        case kEmbeddedOle:
            AddPart(record, [&](CCounts& part) { CountOleObject(*shape.OLEFormat(), part); });
            break;
        case kLinkedOle:
            ReportLinkedDocument(Context(), FileName());
            break;
        default:
            break;
    }
    auto frame = shape.TextFrame();
    // Any nonzero HasText counts as having text here.
    if (frame->HasText() != 0) AddRangeStatistics(*frame->TextRange(), record);
}

// Only embedded and linked inline objects matter; inline shapes have no text frame read, and all
// other types are skipped.
void CWordCounter::CountInlineShapes(office::IWordInlineShapes& shapes, CCounts& record) {
    record = CCounts();
    const int32_t count = shapes.Count();
    for (int32_t index = 1; index <= count; ++index) {
        auto shape = shapes.Item(index);
        const int32_t type = shape->Type();
        if (type == kInlineEmbeddedOle)
            AddPart(record, [&](CCounts& part) { CountOleObject(*shape->OLEFormat(), part); });
        else if (type == kInlineLinkedOle)
            ReportLinkedDocument(Context(), FileName());
    }
}

// For each section the headers are counted, then (first section only) the shapes hanging off its
// first header, then the footers.
void CWordCounter::CountHeadersFooters(office::IWordDocument& document, CCounts& record) {
    record = CCounts();
    auto sections = document.Sections();
    const int32_t count = sections->Count();
    for (int32_t index = 1; index <= count; ++index) {
        auto section = sections->Item(index);
        auto headers = section->Headers();
        AddPart(record, [&](CCounts& part) { CountHeaderFooterSet(*headers, part); });
        // The shapes of every header and footer hang off each header: counted once.
        if (index == 1) AddPart(record, [&](CCounts& part) { CountShapes(*headers->Item(1)->Shapes(), part); });
        AddPart(record, [&](CCounts& part) { CountHeaderFooterSet(*section->Footers(), part); });
    }
}

void CWordCounter::CountHeaderFooterSet(office::IWordHeadersFooters& headersFooters, CCounts& record) {
    record = CCounts();
    const int32_t count = headersFooters.Count();
    for (int32_t index = 1; index <= count; ++index) {
        auto headerFooter = headersFooters.Item(index);
        // One linked to the previous section is counted where its text is defined.
        if (headerFooter->Exists() && !headerFooter->LinkToPrevious())
            AddRangeStatistics(*headerFooter->Range(), record);
    }
}

void CWordCounter::CountNotes(office::IWordNotes& notes, CCounts& record) {
    record = CCounts();
    const int32_t count = notes.Count();
    // Every note's range is measured and added; the record was reset just above.
    for (int32_t index = 1; index <= count; ++index) AddRangeStatistics(*notes.Item(index)->Range(), record);
}

// Opening the object activates it, takes its automation object and then tries to hide the
// application's active window; a missing-member error there is ignored. When no counts come back,
// the record stays empty.
void CWordCounter::CountOleObject(office::IWordOleFormat& oleFormat, CCounts& record) {
    EmbeddedObjectAccess access;
    access.readClassName = [&oleFormat] { return oleFormat.ProgID().toStdString(); };
    access.openObject = [&oleFormat]() -> DispatchPtr {
        auto application = oleFormat.Application();
        oleFormat.Activate();
        DispatchPtr object = oleFormat.Object();
        try {
            application->ActiveWindow()->SetVisible(false);
        } catch (const COleException& error) {
            if (error.Scode() != scode::kMemberNotFound) throw;
        }
        return object;
    };
    record = CountEmbeddedObjectByClass(Context(), *m_entry, access).value_or(CCounts());
}
