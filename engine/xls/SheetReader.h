#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "engine/model/WorkbookModel.h"
#include "engine/xls/BiffReader.h"

namespace engine::xls {

// The cells and drawing objects of one worksheet substream of a BIFF8 workbook stream.
class SheetReader {
public:
    SheetReader(const QByteArray& stream, const std::vector<QString>& sharedStrings)
        : m_stream(stream), m_sharedStrings(sharedStrings) {}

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
    void SortCells();
    void CollectShapes();

    const QByteArray& m_stream;
    const std::vector<QString>& m_sharedStrings;
    Worksheet m_sheet;
    std::vector<DrawingObject> m_objects;
    std::vector<Cell>::size_type m_formulaWaitingForString = 0;  // index + 1 of the cell, or 0
};

}  // namespace engine::xls
