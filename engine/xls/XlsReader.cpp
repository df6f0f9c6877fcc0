#include "engine/xls/XlsReader.h"

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"
#include "engine/xls/BiffReader.h"
#include "engine/xls/ContinuedData.h"
#include "engine/xls/SheetReader.h"

namespace engine {

namespace {
using xls::BiffReader;
using xls::ContinuedData;
namespace record = xls::record;

constexpr quint16 kBiff8 = 0x0600;
constexpr quint8 kWorksheet = 0x00;

struct SheetEntry {
    QString name;
    qint64 offset = 0;
};

// What the workbook globals substream says about the whole workbook.
struct WorkbookGlobals {
    std::vector<SheetEntry> worksheets;
    std::vector<QString> sharedStrings;
};

std::vector<QString> ReadSharedStrings(BiffReader& reader) {
    ContinuedData data(reader.TakeContinued());
    data.Skip(4);  // total number of uses
    const quint32 unique = data.U32();
    std::vector<QString> strings;
    for (quint32 i = 0; i < unique && !data.AtEnd(); ++i) strings.push_back(data.RichString());
    return strings;
}

SheetEntry ReadSheetEntry(const ByteView& data) {
    ContinuedData name({data.Sub(6, data.Size() - 6)});
    const quint8 length = name.U8();
    const bool highByte = name.U8() & 0x01;
    return {name.Characters(length, highByte), data.U32(0)};
}

WorkbookGlobals ReadGlobals(const QByteArray& stream) {
    BiffReader reader(stream);
    if (!reader.Next() || reader.Current().type != record::kBof)
        ThrowDamaged("its workbook stream does not begin like one.");
    if (reader.Current().data.U16(0) != kBiff8)
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "This Excel 5.0/95 workbook is too old to be read."));
    WorkbookGlobals globals;
    while (reader.Next() && reader.Current().type != record::kEof) {
        const xls::BiffRecord& current = reader.Current();
        if (current.type == record::kFilePass)
            throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The workbook is encrypted."));
        if (current.type == record::kBoundSheet && current.data.U8(5) == kWorksheet)
            globals.worksheets.push_back(ReadSheetEntry(current.data));
        else if (current.type == record::kSst)
            globals.sharedStrings = ReadSharedStrings(reader);
    }
    return globals;
}
}  // namespace

WorkbookModel ReadXlsWorkbook(const CompoundFile& file) {
    if (!file.HasStream(QStringLiteral("Workbook")) && file.HasStream(QStringLiteral("Book")))
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "This Excel 5.0/95 workbook is too old to be read."));
    const QByteArray stream = file.ReadStream(QStringLiteral("Workbook"));
    const WorkbookGlobals globals = ReadGlobals(stream);
    WorkbookModel model;
    xls::SheetReader reader(stream, globals.sharedStrings);
    for (const SheetEntry& sheet : globals.worksheets) model.sheets.push_back(reader.Read(sheet.name, sheet.offset));
    return model;
}

}  // namespace engine
