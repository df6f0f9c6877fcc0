#include "engine/xlsb/BinaryParts.h"

#include <algorithm>

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"
#include "engine/xls/CellValues.h"
#include "engine/xlsb/BinaryRecords.h"

namespace engine::xlsb {

namespace {

// Visibility and tab id come before the two strings; some writers put 4 more bytes there,
// so the strings are taken where they fill the rest of the record.
xlsx::SheetEntry ReadSheetEntry(const ByteView& data) {
    for (const qint64 stringsAt : {8, 12}) {
        try {
            RecordFields fields(data, stringsAt);
            xlsx::SheetEntry entry;
            entry.relationshipId = fields.WideString();
            entry.name = fields.WideString();
            if (fields.AtEnd()) return entry;
        } catch (const DocumentError&) {
            // not at this offset
        }
    }
    ThrowDamaged("a sheet of the workbook has no valid name.");
}

std::vector<xlsx::SheetEntry> ReadSheetList(const QByteArray& part, const QString&) {
    std::vector<xlsx::SheetEntry> sheets;
    BinaryRecords records(part);
    while (records.Next()) {
        if (records.Current().type != record::kSheetEntry) continue;
        sheets.push_back(ReadSheetEntry(records.Current().data));
    }
    return sheets;
}

std::vector<QString> ReadSharedStrings(const QByteArray& part, const QString&) {
    std::vector<QString> strings;
    BinaryRecords records(part);
    while (records.Next()) {
        if (records.Current().type == record::kSharedStringItem)
            strings.push_back(RecordFields(records.Current().data).RichString());
    }
    return strings;
}

// The cells of a sheet part: each cell record holds its column, the row comes from the
// row header before it.
class WorksheetRecords {
public:
    explicit WorksheetRecords(const std::vector<QString>& sharedStrings) : m_sharedStrings(sharedStrings) {}

    xlsx::WorksheetContent Read(const QByteArray& part) {
        BinaryRecords records(part);
        while (records.Next()) ReadRecord(records.Current());
        std::stable_sort(m_content.cells.begin(), m_content.cells.end(), [](const Cell& a, const Cell& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        return std::move(m_content);
    }

private:
    static constexpr qint64 kCellHeaderSize = 8;  // column, style and flags

    void ReadRecord(const BinaryRecord& current) {
        RecordFields fields(current.data, kCellHeaderSize);
        switch (current.type) {
            case record::kRowHeader:
                m_row = static_cast<int>(qMin<quint32>(RecordFields(current.data).U32(), INT_MAX - 1)) + 1;
                break;
            case record::kCellSharedString: {
                const quint32 index = fields.U32();
                if (index < m_sharedStrings.size())  // a dangling index leaves the cell without a value
                    Add(current, CellKind::String, 0, m_sharedStrings[index]);
                break;
            }
            case record::kCellString:
                Add(current, CellKind::String, 0, fields.WideString());
                break;
            case record::kFormulaString:
                Add(current, CellKind::String, 0, fields.WideString(), true);
                break;
            case record::kCellReal:
            case record::kFormulaNumber:
                Add(current, CellKind::Number, fields.F64(), QString(), current.type == record::kFormulaNumber);
                break;
            case record::kCellRk:
                Add(current, CellKind::Number, xls::RkValue(fields.U32()), QString());
                break;
            case record::kCellBool:
            case record::kFormulaBool:
                Add(current, CellKind::Boolean, fields.U8() ? 1 : 0, QString(), current.type == record::kFormulaBool);
                break;
            case record::kCellError:
            case record::kFormulaError:
                Add(current, CellKind::Error, 0, xls::ErrorText(fields.U8()), current.type == record::kFormulaError);
                break;
            case record::kDrawing:
                m_content.drawingRelationshipId = RecordFields(current.data).WideString();
                break;
            default:
                break;
        }
    }

    void Add(const BinaryRecord& record, CellKind kind, double number, const QString& text, bool formula = false) {
        Cell& cell = m_content.cells.emplace_back();
        cell.row = m_row;
        cell.column = static_cast<int>(qMin<quint32>(RecordFields(record.data).U32(), INT_MAX - 1)) + 1;
        cell.kind = kind;
        cell.number = number;
        cell.text = text;
        cell.hasFormula = formula;
    }

    const std::vector<QString>& m_sharedStrings;
    xlsx::WorksheetContent m_content;
    int m_row = 1;
};

xlsx::WorksheetContent ReadWorksheet(const QByteArray& part, const QString&, const std::vector<QString>& strings) {
    return WorksheetRecords(strings).Read(part);
}

std::vector<SheetShape> ReadComments(const QByteArray& part, const QString&) {
    std::vector<SheetShape> comments;
    BinaryRecords records(part);
    while (records.Next()) {
        if (records.Current().type == record::kBeginComment)
            comments.push_back({kSheetShapeComment, QString(), {}});
        else if (records.Current().type == record::kCommentText && !comments.empty())
            comments.back().text = RecordFields(records.Current().data).RichString();
    }
    return comments;
}

}  // namespace

const xlsx::WorkbookPartFormat& BinaryPartFormat() {
    static const xlsx::WorkbookPartFormat format{ReadSheetList, ReadSharedStrings, ReadWorksheet, ReadComments};
    return format;
}

}  // namespace engine::xlsb
