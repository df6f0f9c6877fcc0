#include "engine/ods/OdsSheetReader.h"

#include <algorithm>

#include "engine/DocumentError.h"
#include "engine/odt/OdfShapes.h"
#include "engine/odt/OdfStoryReader.h"
#include "engine/xml/XmlReading.h"

namespace engine::ods {

namespace {

constexpr QStringView kOfficeNamespace = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0";

// A repeat count: at least 1, at most the sheet's size.
int Repeat(const xml::XmlStreamReader& reader, QStringView attribute, int sheetSize) {
    bool valid = false;
    const qint64 count = xml::Attribute(reader, attribute).toLongLong(&valid);
    return valid ? static_cast<int>(std::clamp<qint64>(count, 1, sheetSize)) : 1;
}

// Sets a cell's kind and value by its office:value-type (a cell without one that shows text
// holds text); false when the cell holds nothing.
bool SetValue(const QString& type, const QString& value, const QString& text, Cell& cell) {
    if (type == u"string" || (type.isEmpty() && !text.isEmpty())) {
        cell.kind = CellKind::String;
        cell.text = text;
        return !text.isEmpty() || cell.hasFormula;
    }
    if (type == u"boolean") {
        cell.kind = CellKind::Boolean;
        cell.number = value == u"true" ? 1 : 0;
        return true;
    }
    if (type.isEmpty()) {
        return cell.hasFormula;
    }
    cell.kind = CellKind::Number;  // float, percentage, currency, date, time
    cell.number = value.toDouble();
    return true;
}

}  // namespace

OdsSheetReader::OdsSheetReader(xml::XmlStreamReader& reader, const odt::OdfPackage& package,
                               const odt::OdfHiddenStyles& styles, qint64& spaceBudget)
    : m_reader(reader), m_package(package), m_styles(styles), m_spaceBudget(spaceBudget) {}

Worksheet OdsSheetReader::Read() {
    m_sheet = Worksheet();
    m_sheet.name = xml::Attribute(m_reader, u"name");
    m_comments.clear();
    m_nextRow = 1;
    m_depth = 0;
    ReadRows();
    // Drawing shapes first, then comments, as the sheet's shape collection lists them.
    std::move(m_comments.begin(), m_comments.end(), std::back_inserter(m_sheet.shapes));
    return std::move(m_sheet);
}

// The children of a table or of a group of rows.
void OdsSheetReader::ReadRows() {
    while (xml::NextChild(m_reader)) {
        const QStringView name = m_reader.name();
        if (name == u"table-row") {
            ReadRow();
        } else if (name == u"table-row-group" || name == u"table-header-rows" || name == u"table-rows") {
            xml::CheckNesting(++m_depth);
            ReadRows();
            --m_depth;
        } else if (name == u"shapes") {
            ReadShapes();
        } else {
            m_reader.skipCurrentElement();
        }
    }
}

// Only filled cells are kept with their first column, so that rows of empty cells cost nothing.
void OdsSheetReader::ReadRow() {
    const int rows = Repeat(m_reader, u"number-rows-repeated", kMaxRows);
    std::vector<CellRun> runs;
    qint64 column = 1;
    while (xml::NextChild(m_reader)) {
        const int columns = Repeat(m_reader, u"number-columns-repeated", kMaxColumns);
        if (xml::Is(m_reader, u"table-cell")) {
            if (CellRun run = ReadCell(); run.filled) {
                run.column = column;
                run.columns = columns;
                runs.push_back(std::move(run));
            }
        } else if (xml::Is(m_reader, u"covered-table-cell")) {
            // Hidden under a merged cell: it takes its columns and shows nothing.
            m_reader.skipCurrentElement();
        } else {
            m_reader.skipCurrentElement();
            continue;
        }
        column += columns;
    }
    EmitRow(runs, rows);
}

OdsSheetReader::CellRun OdsSheetReader::ReadCell() {
    CellRun run;
    run.cell.hasFormula = !xml::Attribute(m_reader, u"formula").isEmpty();
    Cell& cell = run.cell;
    const QString type = xml::Attribute(m_reader, kOfficeNamespace, u"value-type");
    const QString value = xml::Attribute(m_reader, kOfficeNamespace, type == u"boolean" ? u"boolean-value" : u"value");
    const odt::OdfStory story = odt::OdfStoryReader(m_reader, m_package, m_styles, m_spaceBudget).Read();
    run.filled = SetValue(type, value, odt::JoinParagraphs(story.text, u'\n', true), cell);
    AddShapes(story.shapes);
    for (const QString& annotation : story.annotations) {
        SheetShape& comment = m_comments.emplace_back();
        comment.type = kSheetShapeComment;
        comment.text = odt::JoinParagraphs(annotation, u'\n', true);
    }
    return run;
}

void OdsSheetReader::ReadShapes() {
    while (xml::NextChild(m_reader)) {
        AddShapes(odt::OdfStoryReader(m_reader, m_package, m_styles, m_spaceBudget).ReadShape().shapes);
    }
}

void OdsSheetReader::AddShapes(const std::vector<WordShape>& shapes) {
    for (const WordShape& shape : shapes) {
        m_sheet.shapes.push_back(odt::ToSheetShape(shape));
    }
}

// A text cell shows its text in every copy; other filled cells are kept once, in the first.
void OdsSheetReader::EmitRow(const std::vector<CellRun>& runs, int rows) {
    const qint64 rowsInSheet = std::clamp<qint64>(kMaxRows + 1 - m_nextRow, 0, rows);
    m_nextRow += rows;
    if (rowsInSheet == 0) {
        return;
    }
    // The cells of one copy of the row, the first copy's with the cells kept once.
    std::vector<Cell> first;
    std::vector<Cell> repeated;
    for (const CellRun& run : runs) {
        const bool text = run.cell.kind == CellKind::String && !run.cell.hasFormula;
        const qint64 copies = std::clamp<qint64>(kMaxColumns + 1 - run.column, 0, text ? run.columns : 1);
        for (qint64 index = 0; index < copies; ++index) {
            Cell& cell = first.emplace_back(run.cell);
            cell.column = static_cast<int>(run.column + index);
            if (text) {
                repeated.push_back(cell);
            }
        }
    }
    // Copies beyond the cells that the file itself writes.
    const auto written = static_cast<qint64>(runs.size());
    const auto textCells = static_cast<qint64>(repeated.size());
    CountCopies(std::max<qint64>(static_cast<qint64>(first.size()) - written, 0) + textCells * (rowsInSheet - 1));
    const qint64 firstRow = m_nextRow - rows;
    const qint64 copiesWithCells = repeated.empty() ? std::min<qint64>(rowsInSheet, 1) : rowsInSheet;
    for (qint64 copy = 0; !first.empty() && copy < copiesWithCells; ++copy) {
        for (const Cell& model : copy == 0 ? first : repeated) {
            Cell& cell = m_sheet.cells.emplace_back(model);
            cell.row = static_cast<int>(firstRow + copy);
        }
    }
}

void OdsSheetReader::CountCopies(qint64 copies) {
    m_repeatedCells += copies;
    if (m_repeatedCells > kMaxRepeatedCells) {
        throw DocumentError(QT_TRANSLATE_NOOP(
            "DocumentError",
            "The spreadsheet repeats its cells too often to be counted (more than 4 million copies)."));
    }
}

}  // namespace engine::ods
