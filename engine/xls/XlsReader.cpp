#include "engine/xls/XlsReader.h"

#include "engine/DocumentError.h"
#include "engine/UnsupportedFormat.h"
#include "engine/cfb/FileDamage.h"
#include "engine/xls/BiffReader.h"
#include "engine/xls/ByteStrings.h"
#include "engine/xls/ContinuedData.h"
#include "engine/xls/SheetReader.h"

namespace engine {

namespace {
using xls::BiffReader;
using xls::ContinuedData;
namespace record = xls::record;

constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kBiff5 = 0x0500;
// Code pages as the CODEPAGE record names them where they are not Windows numbers.
constexpr quint16 kMacRomanRecordValue = 0x8000, kWindows1252RecordValue = 0x8001;
constexpr int kMacRoman = 10000;
constexpr quint8 kWorksheet = 0x00;

struct SheetEntry {
    QString name;
    qint64 offset = 0;
};

// What the workbook globals substream says about the whole workbook.
struct WorkbookGlobals {
    std::vector<SheetEntry> worksheets;
    std::vector<QString> sharedStrings;
    std::optional<xls::ByteStrings> byteStrings;  // BIFF5: strings of 8-bit characters
};

int CodePageOf(quint16 recordValue) {
    if (recordValue == kMacRomanRecordValue) return kMacRoman;
    if (recordValue == kWindows1252RecordValue) return 1252;
    return recordValue;
}

std::vector<QString> ReadSharedStrings(BiffReader& reader) {
    ContinuedData data(reader.TakeContinued());
    data.Skip(4);  // total number of uses
    const quint32 unique = data.U32();
    std::vector<QString> strings;
    for (quint32 i = 0; i < unique && !data.AtEnd(); ++i) strings.push_back(data.RichString());
    return strings;
}

SheetEntry ReadSheetEntry(const ByteView& data, const std::optional<xls::ByteStrings>& byteStrings) {
    if (byteStrings) return {byteStrings->Decode(data, 6, 1), data.U32(0)};
    ContinuedData name({data.Sub(6, data.Size() - 6)});
    const quint8 length = name.U8();
    const bool highByte = name.U8() & 0x01;
    return {name.Characters(length, highByte), data.U32(0)};
}

WorkbookGlobals ReadGlobals(const QByteArray& stream) {
    BiffReader reader(stream);
    const bool begins = reader.Next();
    if (begins && xls::IsOldBof(reader.Current().type)) ThrowUnsupported(UnsupportedFormat::Excel2To4);
    if (!begins || reader.Current().type != record::kBof) ThrowDamaged("its workbook stream does not begin like one.");
    const quint16 version = reader.Current().data.U16(0);
    if (version != kBiff8 && version != kBiff5) ThrowUnsupported(UnsupportedFormat::Excel2To4);
    WorkbookGlobals globals;
    if (version == kBiff5) globals.byteStrings.emplace(1252);
    std::vector<ByteView> sheetRecords;  // named once the code page is known, wherever it comes
    while (reader.Next() && reader.Current().type != record::kEof) {
        const xls::BiffRecord& current = reader.Current();
        if (current.type == record::kFilePass)
            throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The workbook is encrypted."));
        if (current.type == record::kCodePage && globals.byteStrings)
            globals.byteStrings.emplace(CodePageOf(current.data.U16(0)));
        else if (current.type == record::kBoundSheet && current.data.U8(5) == kWorksheet)
            sheetRecords.push_back(current.data);
        else if (current.type == record::kSst)
            globals.sharedStrings = ReadSharedStrings(reader);
    }
    for (const ByteView& data : sheetRecords) globals.worksheets.push_back(ReadSheetEntry(data, globals.byteStrings));
    return globals;
}
}  // namespace

WorkbookModel ReadXlsWorkbook(const CompoundFile& file) {
    // Excel 5.0/95 names its stream "Book"; files saved for both keep the newer one too.
    const bool book = !file.HasStream(QStringLiteral("Workbook")) && file.HasStream(QStringLiteral("Book"));
    const QByteArray stream = file.ReadStream(book ? QStringLiteral("Book") : QStringLiteral("Workbook"));
    const WorkbookGlobals globals = ReadGlobals(stream);
    WorkbookModel model;
    xls::SheetReader reader(stream, globals.sharedStrings, globals.byteStrings ? &*globals.byteStrings : nullptr);
    for (const SheetEntry& sheet : globals.worksheets) model.sheets.push_back(reader.Read(sheet.name, sheet.offset));
    return model;
}

}  // namespace engine
