#include "engine/xls/SheetReader.h"

#include <algorithm>

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"
#include "engine/xls/CellValues.h"
#include "engine/xls/ContinuedData.h"

namespace engine::xls {

namespace {
constexpr qint64 kCellHeaderSize = 6;  // row, column, format
constexpr quint16 kFormulaSpecialValue = 0xFFFF;
constexpr quint8 kFormulaString = 0, kFormulaBoolean = 1, kFormulaError = 2, kFormulaEmptyString = 3;
constexpr int kFormControlShape = 8;

// Object types of the OBJ record's first subrecord, as the spreadsheet's shape types.
int ShapeTypeOfObject(quint16 objectType) {
    switch (objectType) {
        case 0x00:
            return kSheetShapeGroup;
        case 0x05:
            return kSheetShapeChart;
        case 0x06:
            return kSheetShapeTextBox;
        case 0x08:
            return kSheetShapePicture;
        case 0x19:
            return kSheetShapeComment;
        case 0x07:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x0E:
        case 0x0F:
        case 0x10:
        case 0x11:
        case 0x12:
        case 0x13:
        case 0x14:
            return kFormControlShape;
        default:
            return kSheetShapeAutoShape;  // lines, rectangles, ovals, arcs, polygons, drawing shapes
    }
}

}  // namespace

Worksheet SheetReader::Read(const QString& name, qint64 offset) {
    // One reader reads every sheet: nothing of the sheet before may carry over.
    m_sheet = Worksheet();
    m_sheet.name = name;
    m_objects.clear();
    m_formulaWaitingForString = 0;
    BiffReader reader(m_stream);
    reader.Seek(offset);
    if (!reader.Next() || reader.Current().type != record::kBof)
        ThrowDamaged("a worksheet of the workbook is missing.");
    // Embedded charts bring substreams of their own, each within BOF and EOF.
    int depth = 1;
    while (depth > 0 && reader.Next()) {
        const quint16 type = reader.Current().type;
        if (type == record::kBof)
            ++depth;
        else if (type == record::kEof)
            --depth;
        else if (depth == 1)
            ReadRecord(reader);
    }
    SortCells();
    CollectShapes();
    return std::move(m_sheet);
}

void SheetReader::ReadRecord(BiffReader& reader) {
    const BiffRecord& current = reader.Current();
    const ByteView& data = current.data;
    switch (current.type) {
        case record::kLabelSst: {
            const quint32 index = data.U32(kCellHeaderSize);
            if (index < m_sharedStrings.size())  // a dangling index leaves the cell without a value
                AddCell(current, CellKind::String, 0, m_sharedStrings[index]);
            break;
        }
        case record::kLabel:
        case record::kRString:
            AddCell(current, CellKind::String, 0, CellString(reader, kCellHeaderSize));
            break;
        case record::kNumber:
            AddCell(current, CellKind::Number, data.F64(kCellHeaderSize));
            break;
        case record::kRk:
            AddCell(current, CellKind::Number, RkValue(data.U32(kCellHeaderSize)));
            break;
        case record::kMulRk:
            ReadMulRk(current);
            break;
        case record::kBoolErr:
            ReadBoolErr(current);
            break;
        case record::kFormula:
            ReadFormula(current);
            break;
        case record::kString:
            if (m_formulaWaitingForString) m_sheet.cells[m_formulaWaitingForString - 1].text = CellString(reader, 0);
            m_formulaWaitingForString = 0;
            break;
        case record::kObj:
            ReadObject(current);
            break;
        case record::kTxo:
            ReadTextObject(reader);
            break;
        case record::kNote:
            if (m_byteStrings) ReadNote(current);  // BIFF8 keeps a comment's text in its TXO
            break;
        default:
            break;
    }
}

QString SheetReader::CellString(BiffReader& reader, qint64 offset) {
    const ByteView& data = reader.Current().data;
    if (m_byteStrings) return m_byteStrings->Decode(data, offset, 2);
    if (offset == 0) return ContinuedData(reader.TakeContinued()).RichString();
    return ContinuedData({data.Sub(offset, data.Size() - offset)}).RichString();
}

// A BIFF5 comment: its text follows the cell's position, and goes on in further NOTE records
// that have no row (0xFFFF).
void SheetReader::ReadNote(const BiffRecord& record) {
    constexpr quint16 kContinuedNote = 0xFFFF;
    const QString text = m_byteStrings->Decode(record.data, 4, 2);
    if (record.data.U16(0) != kContinuedNote || m_objects.empty() || m_objects.back().type != kSheetShapeComment)
        m_objects.push_back({kSheetShapeComment, QString()});
    m_objects.back().text += text;
}

void SheetReader::AddCell(const BiffRecord& record, CellKind kind, double number, const QString& text) {
    Cell cell;
    cell.row = record.data.U16(0) + 1;
    cell.column = record.data.U16(2) + 1;
    cell.kind = kind;
    cell.number = number;
    cell.text = text;
    m_sheet.cells.push_back(std::move(cell));
}

void SheetReader::ReadMulRk(const BiffRecord& record) {
    // Row, first column, then (format, RK) pairs, then the last column.
    const ByteView& data = record.data;
    const int row = data.U16(0) + 1;
    const int firstColumn = data.U16(2) + 1;
    const qint64 count = (data.Size() - 6) / 6;
    for (qint64 i = 0; i < count; ++i) {
        Cell cell;
        cell.row = row;
        cell.column = firstColumn + static_cast<int>(i);
        cell.kind = CellKind::Number;
        cell.number = RkValue(data.U32(6 + 6 * i));
        m_sheet.cells.push_back(cell);
    }
}

void SheetReader::ReadBoolErr(const BiffRecord& record) {
    const quint8 value = record.data.U8(kCellHeaderSize);
    if (record.data.U8(kCellHeaderSize + 1))
        AddCell(record, CellKind::Error, 0, ErrorText(value));
    else
        AddCell(record, CellKind::Boolean, value ? 1 : 0);
}

void SheetReader::ReadFormula(const BiffRecord& record) {
    const ByteView& data = record.data;
    m_formulaWaitingForString = 0;
    if (data.U16(kCellHeaderSize + 6) != kFormulaSpecialValue) {
        AddCell(record, CellKind::Number, data.F64(kCellHeaderSize));
    } else {
        const quint8 kind = data.U8(kCellHeaderSize);
        const quint8 value = data.U8(kCellHeaderSize + 2);
        if (kind == kFormulaBoolean)
            AddCell(record, CellKind::Boolean, value ? 1 : 0);
        else if (kind == kFormulaError)
            AddCell(record, CellKind::Error, 0, ErrorText(value));
        else if (kind == kFormulaString || kind == kFormulaEmptyString)
            AddCell(record, CellKind::String);
        else
            return;
        // A text result follows in a STRING record.
        if (kind == kFormulaString) m_formulaWaitingForString = m_sheet.cells.size();
    }
    m_sheet.cells.back().hasFormula = true;
}

void SheetReader::ReadObject(const BiffRecord& record) {
    // The first subrecord is always the common object data: type, size, object type, id.
    DrawingObject object;
    object.type = ShapeTypeOfObject(record.data.U16(4));
    m_objects.push_back(object);
}

void SheetReader::ReadTextObject(BiffReader& reader) {
    std::vector<ByteView> parts = reader.TakeContinued();
    const quint16 length = parts.front().U16(10);
    parts.erase(parts.begin());
    if (m_objects.empty() || length == 0) return;
    // The characters come in the CONTINUE records, the first starting with their flags byte;
    // BIFF5 has no flags byte and 8-bit characters of the workbook's code page.
    if (m_byteStrings) {
        if (!parts.empty())
            m_objects.back().text =
                m_byteStrings->Characters(parts.front(), 0, qMin<qint64>(length, parts.front().Size()));
        return;
    }
    ContinuedData text(parts);
    const bool highByte = text.U8() & 0x01;
    m_objects.back().text = text.Characters(length, highByte);
}

void SheetReader::SortCells() {
    std::stable_sort(m_sheet.cells.begin(), m_sheet.cells.end(),
                     [](const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
}

void SheetReader::CollectShapes() {
    // Drawing shapes first, then comments; group objects carry no text of their own, and
    // their items are listed among the sheet's shapes.
    for (bool comments : {false, true}) {
        for (const DrawingObject& object : m_objects) {
            if (object.type != kSheetShapeGroup && (object.type == kSheetShapeComment) == comments)
                m_sheet.shapes.push_back({object.type, object.text, {}});
        }
    }
}

}  // namespace engine::xls
