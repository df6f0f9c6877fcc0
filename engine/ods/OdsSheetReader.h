#pragma once
#include <vector>

#include "engine/model/WordModel.h"
#include "engine/model/WorkbookModel.h"
#include "engine/odt/OdfHiddenStyles.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::odt {
class OdfPackage;
}

namespace engine::ods {

// Reads the table:table elements of a spreadsheet, one after another, into worksheets.
// Copies of repeated text cells are bounded for the whole workbook (kMaxRepeatedCells), and
// cells beyond the last row or column of a sheet are dropped, as the spreadsheet application
// drops them.
class OdsSheetReader {
public:
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;
    // Four full columns of a sheet; each copy is a cell of the model.
    static constexpr qint64 kMaxRepeatedCells = 4LL * kMaxRows;

    OdsSheetReader(xml::XmlStreamReader& reader, const odt::OdfPackage& package, const odt::OdfHiddenStyles& styles,
                   qint64& spaceBudget);

    // Reads the table:table the reader stands on, to its end.
    Worksheet Read();

private:
    // One filled table:table-cell with its first column and its repeat.
    struct CellRun {
        Cell cell;
        bool filled = false;
        qint64 column = 1;
        int columns = 1;
    };

    void ReadRows();
    void ReadRow();
    CellRun ReadCell();
    void ReadShapes();
    void AddShapes(const std::vector<WordShape>& shapes);
    void EmitRow(const std::vector<CellRun>& runs, int rows);
    void CountCopies(qint64 copies);

    xml::XmlStreamReader& m_reader;
    const odt::OdfPackage& m_package;
    const odt::OdfHiddenStyles& m_styles;
    qint64& m_spaceBudget;
    qint64 m_repeatedCells = 0;  // the whole workbook's

    Worksheet m_sheet;
    std::vector<SheetShape> m_comments;
    qint64 m_nextRow = 1;
    int m_depth = 0;  // groups of rows in groups
};

}  // namespace engine::ods
