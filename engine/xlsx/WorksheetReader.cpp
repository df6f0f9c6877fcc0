#include "engine/xlsx/WorksheetReader.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <charconv>

#include "engine/xlsx/CellReference.h"
#include "engine/xlsx/RichText.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::xlsx {

namespace {

// Days between the spreadsheet's day zero and the ISO date, with the time as a fraction.
double SerialDateOf(const QString& isoDate) {
    const QDateTime dateTime = QDateTime::fromString(isoDate, Qt::ISODateWithMs);
    if (!dateTime.isValid()) {
        return 0;
    }
    constexpr double kMillisecondsPerDay = 86400000.0;
    const qint64 days = QDate(1899, 12, 30).daysTo(dateTime.date());
    return static_cast<double>(days) + dateTime.time().msecsSinceStartOfDay() / kMillisecondsPerDay;
}

// An xsd:double as a cell stores it ("42", "-1.5E-3"); 0 when it is not one. Qt's
// QString::toDouble was a seventh of the time of counting a workbook of numbers.
double NumberOf(QStringView text) {
    text = text.trimmed();
    if (text.startsWith(u'+')) {
        text = text.sliced(1);  // allowed in the file, not by from_chars
    }
    std::array<char, 64> ascii{};
    if (text.isEmpty() || text.size() > static_cast<qsizetype>(ascii.size())) {
        return 0;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() >= 0x80) {
            return 0;
        }
        ascii[static_cast<size_t>(i)] = static_cast<char>(text[i].unicode());
    }
    double value = 0;
    const char* end = ascii.data() + text.size();
    const std::from_chars_result result = std::from_chars(ascii.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? value : 0;
}

// What a <c> element holds, before its type attribute is applied.
struct RawCell {
    QString type;
    QString value;
    QString inlineText;
    bool hasValue = false;
    bool hasInlineText = false;
    bool hasFormula = false;
};

class WorksheetPartReader {
public:
    WorksheetPartReader(const QByteArray& xml, const QString& partName, const std::vector<QString>& sharedStrings)
        : m_reader(xml), m_partName(partName), m_sharedStrings(sharedStrings) {}

    WorksheetContent Read() {
        xml::EnterRoot(m_reader, u"worksheet", m_partName);
        while (xml::NextChild(m_reader)) {
            if (xml::Is(m_reader, u"sheetData")) {
                ReadSheetData();
            } else if (xml::Is(m_reader, u"drawing")) {
                m_content.drawingRelationshipId = xml::RelationshipAttribute(m_reader, u"id");
                m_reader.skipCurrentElement();
            } else {
                m_reader.skipCurrentElement();
            }
        }
        xml::ThrowIfError(m_reader, m_partName);
        // Producers write rows in order, but nothing forces them to.
        const auto before = [](const Cell& a, const Cell& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        };
        if (!std::is_sorted(m_content.cells.begin(), m_content.cells.end(), before)) {
            std::stable_sort(m_content.cells.begin(), m_content.cells.end(), before);
        }
        return std::move(m_content);
    }

private:
    void ReadSheetData() {
        int row = 0;
        while (xml::NextChild(m_reader)) {
            if (!xml::Is(m_reader, u"row")) {
                m_reader.skipCurrentElement();
                continue;
            }
            // A row without a number follows the previous one.
            bool ok = false;
            const int number = xml::AttributeView(m_reader, u"r").toInt(&ok);
            row = ok && number > 0 && number <= kMaxRows ? number : row + 1;
            ReadRow(row);
        }
    }

    void ReadRow(int row) {
        CellPosition position{row, 0};
        while (xml::NextChild(m_reader)) {
            if (!xml::Is(m_reader, u"c")) {
                m_reader.skipCurrentElement();
                continue;
            }
            // A cell without a reference follows the previous one in its row.
            position = ParseCellReference(xml::AttributeView(m_reader, u"r"))
                           .value_or(CellPosition{position.row, position.column + 1});
            ReadRawCell(m_raw);
            if (m_raw.hasValue || m_raw.hasInlineText || m_raw.hasFormula) {
                AddCell(position, m_raw);
            }
        }
    }

    // Into a cell kept from the one before, so that its strings keep their capacity.
    void ReadRawCell(RawCell& raw) {
        raw.type.truncate(0);
        raw.type.append(xml::AttributeView(m_reader, u"t"));
        raw.value.truncate(0);
        raw.inlineText.truncate(0);
        raw.hasValue = raw.hasInlineText = raw.hasFormula = false;
        while (xml::NextChild(m_reader)) {
            if (xml::Is(m_reader, u"v")) {
                raw.hasValue = true;
                m_reader.readElementText(raw.value);
            } else if (xml::Is(m_reader, u"is")) {
                raw.hasInlineText = true;
                raw.inlineText = ReadRichText(m_reader);
            } else {
                raw.hasFormula = raw.hasFormula || xml::Is(m_reader, u"f");
                m_reader.skipCurrentElement();
            }
        }
    }

    void AddCell(const CellPosition& position, const RawCell& raw) {
        Cell cell;
        cell.row = position.row;
        cell.column = position.column;
        cell.hasFormula = raw.hasFormula;
        if (raw.type == u"s") {
            bool ok = false;
            const qulonglong index = raw.value.toULongLong(&ok);
            if (!ok || index >= m_sharedStrings.size()) {
                return;  // a dangling string index: the cell has no value to show
            }
            cell.text = m_sharedStrings[index];
        } else if (raw.type == u"inlineStr") {
            cell.text = raw.hasInlineText ? raw.inlineText : DecodeCharacterEscapes(raw.value);
        } else if (raw.type == u"str") {
            cell.text = DecodeCharacterEscapes(raw.value);
        } else if (raw.type == u"b") {
            cell.kind = CellKind::Boolean;
            cell.number = raw.value.trimmed() == u"1" ? 1 : 0;
        } else if (raw.type == u"e") {
            cell.kind = CellKind::Error;
        } else if (raw.type == u"d") {
            cell.kind = CellKind::Number;
            cell.number = SerialDateOf(raw.value.trimmed());
        } else {
            cell.kind = CellKind::Number;
            cell.number = NumberOf(raw.value);
        }
        m_content.cells.push_back(std::move(cell));
    }

    xml::XmlStreamReader m_reader;
    const QString& m_partName;
    const std::vector<QString>& m_sharedStrings;
    WorksheetContent m_content;
    RawCell m_raw;
};

}  // namespace

WorksheetContent ReadWorksheetPart(const QByteArray& xml, const QString& partName,
                                   const std::vector<QString>& sharedStrings) {
    return WorksheetPartReader(xml, partName, sharedStrings).Read();
}

}  // namespace engine::xlsx
