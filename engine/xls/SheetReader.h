#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "engine/model/WorkbookModel.h"
#include "engine/xls/BiffReader.h"
#include "engine/xls/ByteStrings.h"

namespace engine::xls {

// The cells and drawing objects of one worksheet substream of a BIFF8 workbook stream, or of
// a BIFF5 one when byteStrings decodes its 8-bit strings.
class SheetReader {
public:
    SheetReader(const QByteArray& stream, const std::vector<QString>& sharedStrings,
                const ByteStrings* byteStrings = nullptr)
        : m_stream(stream), m_sharedStrings(sharedStrings), m_byteStrings(byteStrings) {}

    // Reads the substream that starts at offset (the sheet's BOF record). Throws
    // DocumentError when there is none or it is damaged.
    Worksheet Read(const QString& name, qint64 offset);

private:
    struct DrawingObject {
        int type = kSheetShapeAutoShape;
        QString text;
    };

    void ReadRecord(BiffReader& reader);
    void AddCell(const BiffRecord& record, CellKind kind, double number = 0, const QString& text = QString());
    void ReadMulRk(const BiffRecord& record);
    void ReadFormula(const BiffRecord& record);
    void ReadBoolErr(const BiffRecord& record);
    void ReadObject(const BiffRecord& record);
    void ReadTextObject(BiffReader& reader);
    void ReadNote(const BiffRecord& record);
    QString CellString(BiffReader& reader, qint64 offset);
    void SortCells();
    void CollectShapes();

    const QByteArray& m_stream;
    const std::vector<QString>& m_sharedStrings;
    const ByteStrings* m_byteStrings;
    Worksheet m_sheet;
    std::vector<DrawingObject> m_objects;
    std::vector<Cell>::size_type m_formulaWaitingForString = 0;  // index + 1 of the cell, or 0
};

}  // namespace engine::xls
