#pragma once
// The members of the office applications' object models that the counters use, and no
// more. Our office engine implements them from the files themselves; tests implement them
// with fake object trees. Collections are 1-based. Failures are thrown as COleException
// (status code only) or CDispatchException (described by the server).
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "core/Automation.h"
#include "core/Exceptions.h"

namespace office {

template <typename T>
using Ref = std::shared_ptr<T>;

// ---- word processor ----
class IWordRange;
class IWordShapes;
class IWordDocument;

// The numbers of the word processor's statistics (ComputeStatistics) and of its built-in
// document properties (BuiltInDocumentProperties), as both sides of the interface know them.
enum WordStatistic : int32_t {
    kStatisticWords = 0,
    kStatisticLines = 1,
    kStatisticPages = 2,
    kStatisticCharacters = 3,
    kStatisticParagraphs = 4,
    kStatisticCharactersWithSpaces = 5
};
enum WordBuiltInProperty : int32_t {
    kPropertyPages = 14,
    kPropertyWords = 15,
    kPropertyCharacters = 16,
    kPropertyLines = 23,
    kPropertyParagraphs = 24,
    kPropertyCharactersWithSpaces = 30
};

class IWordFields;
class IWordRows;

// Numbers of the word processor's object model that reports use.
enum WordUnit : int32_t { kUnitRow = 10 };
enum WordFieldTypeNumber : int32_t { kFieldTypeMergeField = 59 };
enum WordDeleteCells : int32_t { kDeleteCellsEntireRow = 2 };
enum WordSaveFormat : int32_t { kSaveFormatDocument = 12, kSaveFormatTemplate = 14 };

// Members that only editing uses have a body that fails as an unknown member does, so
// that object trees made for counting need not implement them.
[[noreturn]] inline void ThrowMemberNotFound() { throw COleException(scode::kMemberNotFound); }

class IWordRange : public IDispatchObject {
public:
    virtual void SetText(const QString& text) = 0;
    virtual int32_t ComputeStatistics(int32_t statistic) = 0;

    // ---- editing ----
    virtual QString Text() { ThrowMemberNotFound(); }
    virtual Ref<IWordFields> Fields() { ThrowMemberNotFound(); }
    // Widens the range to whole units; kUnitRow: the table row(s) it touches.
    virtual void Expand(int32_t /*unit*/) { ThrowMemberNotFound(); }
    // Tables.Count: the tables the range lies in or holds.
    virtual int32_t TablesCount() { ThrowMemberNotFound(); }
    virtual Ref<IWordRows> Rows() { ThrowMemberNotFound(); }
    // FormattedText = source: the source's content with its formatting, copied inside the
    // document (no clipboard). On a row range, the row takes the content of the source row.
    virtual void SetFormattedText(const Ref<IWordRange>& /*source*/) { ThrowMemberNotFound(); }
    // Cells.Delete(ShiftCells); kDeleteCellsEntireRow removes the rows of the range.
    virtual void DeleteCells(std::optional<int32_t> /*shiftCells*/) { ThrowMemberNotFound(); }
};

class IWordField : public IDispatchObject {
public:
    virtual int32_t Type() = 0;       // kFieldTypeMergeField for MERGEFIELD
    virtual Ref<IWordRange> Code() = 0;  // the code text; setting it changes the field
    virtual void Select() = 0;        // the application's selection becomes the whole field
    virtual void Delete() = 0;
};

// Fields of a document's main text or of a range, in the order they start.
class IWordFields : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IWordField> Item(int32_t index) = 0;
    virtual void Update() = 0;
};

class IWordMailMergeField : public IDispatchObject {
public:
    virtual Ref<IWordRange> Code() = 0;
    virtual void Delete() = 0;
};

// MailMerge.Fields: the merge fields of a document's main text.
class IWordMailMergeFields : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IWordMailMergeField> Item(int32_t index) = 0;
};

class IWordRow : public IDispatchObject {
public:
    virtual Ref<IWordRange> Range() = 0;
    virtual void Delete() = 0;
};

class IWordRows : public IDispatchObject {
public:
    // A new empty row right after the last row of the collection, or before `before`.
    virtual Ref<IWordRow> Add(const Ref<IWordRow>& before) = 0;
};

class IWordSelection : public IDispatchObject {
public:
    // Replaces what is selected by the text, formatted as the selection's start.
    virtual void SetText(const QString& text) = 0;
    virtual void Collapse(std::optional<int32_t> direction) = 0;
};

class IWordTextFrame : public IDispatchObject {
public:
    virtual int32_t HasText() = 0;  // non-zero when the frame holds text
    virtual Ref<IWordRange> TextRange() = 0;
};

class IWordApplication;

class IWordOleFormat : public IDispatchObject {
public:
    virtual QString ProgID() = 0;  // COleException when the object's server is missing
    virtual Ref<IWordApplication> Application() = 0;
    virtual void Activate() = 0;
    virtual DispatchPtr Object() = 0;  // the embedded object's own interface
};

class IWordShape : public IDispatchObject {
public:
    virtual int32_t Type() = 0;
    virtual Ref<IWordShapes> GroupItems() = 0;
    virtual Ref<IWordOleFormat> OLEFormat() = 0;
    virtual Ref<IWordTextFrame> TextFrame() = 0;
};

class IWordShapes : public IDispatchObject {  // shapes and group items
public:
    virtual int32_t Count() = 0;
    virtual Ref<IWordShape> Item(int32_t index) = 0;
};

class IWordInlineShape : public IDispatchObject {
public:
    virtual int32_t Type() = 0;
    virtual Ref<IWordOleFormat> OLEFormat() = 0;
};

class IWordInlineShapes : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IWordInlineShape> Item(int32_t index) = 0;
};

class IWordHeaderFooter : public IDispatchObject {
public:
    virtual bool Exists() = 0;
    virtual bool LinkToPrevious() = 0;
    virtual Ref<IWordRange> Range() = 0;
    virtual Ref<IWordShapes> Shapes() = 0;  // every shape of every header and footer
};

class IWordHeadersFooters : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IWordHeaderFooter> Item(int32_t index) = 0;
};

class IWordSection : public IDispatchObject {
public:
    virtual Ref<IWordHeadersFooters> Headers() = 0;
    virtual Ref<IWordHeadersFooters> Footers() = 0;
};

class IWordSections : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IWordSection> Item(int32_t index) = 0;
};

class IWordNote : public IDispatchObject {
public:
    virtual Ref<IWordRange> Range() = 0;
};

class IWordNotes : public IDispatchObject {  // footnotes and endnotes
public:
    virtual int32_t Count() = 0;
    virtual Ref<IWordNote> Item(int32_t index) = 0;
};

class IDocumentProperty : public IDispatchObject {
public:
    virtual int32_t Value() = 0;  // converted to a 32-bit integer
};

class IDocumentProperties : public IDispatchObject {
public:
    // Property numbers: 14 pages, 15 words, 16 characters, 23 lines, 24 paragraphs,
    // 30 characters with spaces.
    virtual Ref<IDocumentProperty> Item(int32_t index) = 0;
};

class IWordDocument : public IDispatchObject {
public:
    // SaveChanges: 0 do not save. Missing arguments are std::nullopt.
    virtual void Close(std::optional<int32_t> saveChanges, std::optional<int32_t> originalFormat,
                       std::optional<bool> routeDocument) = 0;
    virtual void SetAutoHyphenation(bool on) = 0;
    virtual Ref<IDocumentProperties> BuiltInDocumentProperties() = 0;
    virtual Ref<IWordRange> Content() = 0;
    virtual Ref<IWordShapes> Shapes() = 0;
    virtual Ref<IWordInlineShapes> InlineShapes() = 0;
    virtual Ref<IWordSections> Sections() = 0;
    virtual Ref<IWordNotes> Footnotes() = 0;
    virtual Ref<IWordNotes> Endnotes() = 0;

    // ---- editing ----
    virtual Ref<IWordFields> Fields() { ThrowMemberNotFound(); }
    virtual Ref<IWordMailMergeFields> MailMergeFields() { ThrowMemberNotFound(); }
    // Writes the document back to the file it was opened from.
    virtual void Save() { ThrowMemberNotFound(); }
    // fileFormat: kSaveFormatDocument or kSaveFormatTemplate; missing keeps the document's own.
    virtual void SaveAs(const std::string& /*fileName*/, std::optional<int32_t> /*fileFormat*/) {
        ThrowMemberNotFound();
    }
};

struct WordOpenArguments {
    std::string fileName;
    bool confirmConversions = false;
    bool readOnly = true;
    bool addToRecentFiles = false;
    bool revert = false;
    std::optional<int32_t> format;
};

class IWordDocuments : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IWordDocument> Open(const WordOpenArguments& arguments) = 0;
    virtual Ref<IWordDocument> Add() = 0;  // Template and NewTemplate missing
    // Add(Template, NewTemplate): a new document with the template's content.
    virtual Ref<IWordDocument> AddFromTemplate(const std::string& /*templatePath*/, bool /*newTemplate*/) {
        ThrowMemberNotFound();
    }
};

class IWordFileConverter : public IDispatchObject {
public:
    virtual QString Path() = 0;
    virtual QString Extensions() = 0;  // separated by spaces
};

class IWordFileConverters : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IWordFileConverter> Item(int32_t index) = 0;
};

class IWordWindow : public IDispatchObject {
public:
    virtual void SetVisible(bool visible) = 0;
};

class IWordApplication : public IDispatchObject {
public:
    virtual bool Visible() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual QString Version() = 0;
    virtual bool UserControl() = 0;
    virtual Ref<IWordDocuments> Documents() = 0;
    virtual Ref<IWordFileConverters> FileConverters() = 0;
    virtual Ref<IWordWindow> ActiveWindow() = 0;
    virtual void Quit(std::optional<int16_t> saveChanges, std::optional<int16_t> originalFormat,
                      std::optional<bool> routeDocument) = 0;
    virtual void Activate() = 0;
    virtual Ref<IWordSelection> Selection() { ThrowMemberNotFound(); }
};

// ---- spreadsheet ----
class IExcelRange;
class IExcelShapes;

// The value of a cell, as much of the variant as the counter looks at.
struct CellValue {
    enum class Type { Empty, String, Number, Boolean, Error } type = Type::Empty;
    QString text;
};

class IExcelRange : public IDispatchObject {
public:
    virtual Ref<IExcelRange> SpecialCells(int32_t type) = 0;  // 11: the last used cell
    virtual int32_t Row() = 0;
    virtual int32_t Column() = 0;
    // The cell at row, column; null when there is no cell object.
    virtual Ref<IExcelRange> Item(int32_t row, int32_t column) = 0;
    virtual bool HasFormula() = 0;
    virtual CellValue Value2() = 0;
    // The next cell, in row order from (row, column) exclusive, that holds anything; cells
    // never filled are skipped so that a sparse sheet costs its filled cells only.
    virtual std::optional<std::pair<int32_t, int32_t>> NextUsedCell(int32_t row, int32_t column) = 0;
};

class IExcelCharacters : public IDispatchObject {
public:
    virtual std::optional<QString> Text() = 0;  // nullopt for an error variant
};

class IExcelTextFrame : public IDispatchObject {
public:
    virtual Ref<IExcelCharacters> Characters() = 0;  // Start and Length missing
};

class IExcelShape : public IDispatchObject {
public:
    virtual int32_t Type() = 0;
    virtual Ref<IExcelTextFrame> TextFrame() = 0;
    virtual Ref<IExcelShapes> GroupItems() = 0;
};

class IExcelShapes : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IExcelShape> Item(int32_t index) = 0;
};

class IExcelWorksheet : public IDispatchObject {
public:
    virtual Ref<IExcelRange> Cells() = 0;
    virtual Ref<IExcelShapes> Shapes() = 0;
};

class IExcelWorksheets : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IExcelWorksheet> Item(int32_t index) = 0;
};

class IExcelWorkbook : public IDispatchObject {
public:
    virtual Ref<IExcelWorksheets> Worksheets() = 0;
    virtual void Close(std::optional<bool> saveChanges, std::optional<std::string> fileName,
                       std::optional<bool> routeWorkbook) = 0;
};

struct WorkbookOpenArguments {
    std::string fileName;
    int16_t updateLinks = 0;
    bool readOnly = true;
    bool ignoreReadOnlyRecommended = true;
    bool editable = false;
    bool notify = false;
    bool addToMru = false;
};

class IExcelWorkbooks : public IDispatchObject {
public:
    virtual Ref<IExcelWorkbook> Open(const WorkbookOpenArguments& arguments) = 0;
};

class IExcelApplication : public IDispatchObject {
public:
    virtual bool Visible() = 0;
    virtual QString Version() = 0;
    virtual Ref<IExcelWorkbooks> Workbooks() = 0;
};

// ---- presentation ----
class IPptShapes;
class IPptShape;

class IPptTextRange : public IDispatchObject {
public:
    virtual QString Text() = 0;
};

class IPptTextFrame : public IDispatchObject {
public:
    virtual int32_t HasText() = 0;  // -1 true
    virtual Ref<IPptTextRange> TextRange() = 0;
};

class IPptOleFormat : public IDispatchObject {
public:
    virtual QString ProgID() = 0;
    virtual DispatchPtr Object() = 0;
};

class IPptCell : public IDispatchObject {
public:
    virtual Ref<IPptShape> Shape() = 0;
};

class IPptCells : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IPptCell> Item(int32_t index) = 0;
};

class IPptRow : public IDispatchObject {
public:
    virtual Ref<IPptCells> Cells() = 0;
};

class IPptRows : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IPptRow> Item(int32_t index) = 0;
};

class IPptTable : public IDispatchObject {
public:
    virtual Ref<IPptRows> Rows() = 0;
};

class IPptShape : public IDispatchObject {
public:
    virtual int32_t Type() = 0;
    virtual Ref<IPptShapes> GroupItems() = 0;
    virtual int32_t HasTable() = 0;  // -1 true
    virtual Ref<IPptTable> Table() = 0;
    virtual int32_t HasTextFrame() = 0;  // -1 true
    virtual QString Name() = 0;
    virtual void SetName(const QString& name) = 0;
    virtual Ref<IPptTextFrame> TextFrame() = 0;
    virtual Ref<IPptOleFormat> OLEFormat() = 0;
};

class IPptShapes : public IDispatchObject {  // shapes and group items
public:
    virtual int32_t Count() = 0;
    virtual Ref<IPptShape> Item(int32_t index) = 0;
};

class IPptNotesPage : public IDispatchObject {
public:
    virtual Ref<IPptShapes> Shapes() = 0;
};

class IPptSlide : public IDispatchObject {
public:
    virtual Ref<IPptNotesPage> NotesPage() = 0;
    virtual Ref<IPptShapes> Shapes() = 0;
};

class IPptSlides : public IDispatchObject {
public:
    virtual int32_t Count() = 0;
    virtual Ref<IPptSlide> Item(int32_t index) = 0;
};

class IPptPresentation : public IDispatchObject {
public:
    virtual Ref<IPptSlides> Slides() = 0;
    virtual void Close() = 0;
};

class IPptPresentations : public IDispatchObject {
public:
    virtual Ref<IPptPresentation> Open(const std::string& fileName, int32_t readOnly, int32_t untitled,
                                       int32_t withWindow) = 0;
};

class IPptApplication : public IDispatchObject {
public:
    virtual int32_t Visible() = 0;
    virtual QString Version() = 0;
    virtual Ref<IPptPresentations> Presentations() = 0;
};

}  // namespace office
