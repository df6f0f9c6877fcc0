/*
 * Serves a range over the editable document in two forms: a field's code (m_field set, rows null)
 * or a span of table rows (rows set, field null). Reads and changes of rows go through the
 * session's Edit, so their failures arrive as dispatch errors; reads of a field first check that
 * it is still alive. Expand to rows turns a field range into the row holding it, after which the
 * row forms of Text, Fields, Rows and DeleteCells apply. RowSpan is the shared step that gives
 * rows for either form.
 */
#include "office/automation/WordEngineEditRange.h"

#include "engine/wordedit/PlainText.h"
#include "engine/wordedit/TableRows.h"
#include "office/automation/TextStory.h"
#include "office/automation/WordEngineField.h"
#include "office/automation/WordEngineFields.h"
#include "office/automation/WordEngineRows.h"

namespace office::automation {

using engine::wordedit::EditableDocument;
using engine::wordedit::FieldRef;
using engine::wordedit::RowRef;

office::Ref<CEngineEditRange> CEngineEditRange::OfFieldCode(WordEditContext context, FieldRef field) {
    return office::Ref<CEngineEditRange>(new CEngineEditRange(std::move(context), std::move(field), nullptr, nullptr));
}

office::Ref<CEngineEditRange> CEngineEditRange::OfRows(WordEditContext context, RowRef first, RowRef last) {
    return office::Ref<CEngineEditRange>(
        new CEngineEditRange(std::move(context), nullptr, std::move(first), std::move(last)));
}

// A field range yields the single row that holds it, so first equals last; a field outside any
// table is an error.
std::pair<RowRef, RowRef> CEngineEditRange::RowSpan() {
    if (!m_field) return {m_first, m_last};
    RequireAlive(m_field);
    const RowRef row =
        m_context.session->Edit([&](EditableDocument& document) { return document.RowHolding(m_field); });
    if (!row) ThrowDispatchError(QT_TRANSLATE_NOOP("DocumentError", "The range is not inside a table."));
    return {row, row};
}

// Only field ranges take text; a row range throws before the session is touched.
void CEngineEditRange::SetText(const QString& text) {
    if (!m_field)
        ThrowDispatchError(
            QT_TRANSLATE_NOOP("DocumentError", "Table rows cannot be given plain text; set their cells' text."));
    m_context.session->Edit([&](EditableDocument& document) { document.SetCode(m_field, text); });
}

int32_t CEngineEditRange::ComputeStatistics(int32_t statistic) {
    // Counts on a throwaway story over Text(), so a field range counts its code and a row range
    // its rows' plain text.
    return CEngineWordRange(std::make_shared<CTextStory>(Text())).ComputeStatistics(statistic);
}

QString CEngineEditRange::Text() {
    if (m_field) {
        RequireAlive(m_field);
        return m_field->field.Code();
    }
    return m_context.session->Edit([&](EditableDocument& document) {
        const std::vector<pugi::xml_node> rows = document.RowNodes(m_first, m_last);
        // The text runs from the first row node to the last, inclusive.
        return engine::wordedit::PlainText(rows.front(), rows.back());
    });
}

office::Ref<office::IWordFields> CEngineEditRange::Fields() {
    if (m_field) {
        // Fields nested in this one's code or result.
        RequireAlive(m_field);
        // The collection keeps the outer field and queries again on each use; once the field is
        // gone it gets an empty list, and the outer field itself, which Within also returns, is
        // left out.
        const FieldRef outer = m_field;
        return std::make_shared<CEngineWordFields>(m_context, [outer](EditableDocument& document) {
            std::vector<FieldRef> inner;
            if (!outer->alive) return inner;
            for (FieldRef& field : document.Fields().Within(outer->field.Start(), outer->field.Last())) {
                if (field != outer) inner.push_back(std::move(field));
            }
            return inner;
        });
    }
    // The rows are copied for the query, so a later Expand of this range does not change a
    // collection already handed out.
    const RowRef first = m_first;
    const RowRef last = m_last;
    return std::make_shared<CEngineWordFields>(
        m_context, [first, last](EditableDocument& document) { return document.FieldsInRows(first, last); });
}

void CEngineEditRange::Expand(int32_t unit) {
    if (unit != kUnitRow)
        ThrowDispatchError(QT_TRANSLATE_NOOP("DocumentError", "A range can only be expanded to table rows."));
    // RowSpan runs before the reset because it needs the field; after the reset, the range is a
    // row range.
    std::tie(m_first, m_last) = RowSpan();
    m_field.reset();
}

int32_t CEngineEditRange::TablesCount() {
    if (m_field) {
        RequireAlive(m_field);
        return engine::wordedit::TablesAround(m_field->field.Start());
    }
    // A row range checks its first row outside Edit, so a deleted row fails before the session is
    // used.
    EditableDocument::RequireAlive(m_first);
    return m_context.session->Edit([&](EditableDocument&) { return engine::wordedit::TablesAround(m_first->row); });
}

office::Ref<office::IWordRows> CEngineEditRange::Rows() {
    const auto [first, last] = RowSpan();
    return std::make_shared<CEngineWordRows>(m_context, first, last);
}

void CEngineEditRange::SetFormattedText(const office::Ref<office::IWordRange>& source) {
    const auto* sourceRange = dynamic_cast<CEngineEditRange*>(source.get());
    // Source and target must both be row ranges.
    if (!sourceRange || sourceRange->m_field || m_field) {
        ThrowDispatchError(QT_TRANSLATE_NOOP("DocumentError", "Only table rows can be copied with their formatting."));
    }
    m_context.session->Edit([&](EditableDocument& document) {
        const size_t targets = document.RowNodes(m_first, m_last).size();
        // The source is read through its own session, which may belong to another document;
        // exactly one row on each side is allowed, so a two-row source fails.
        const size_t sources =
            sourceRange->m_context.session->Document().RowNodes(sourceRange->m_first, sourceRange->m_last).size();
        if (targets != 1 || sources != 1) {
            ThrowDispatchError(QT_TRANSLATE_NOOP("DocumentError", "One table row is copied at a time."));
        }
        document.CopyRow(m_first, sourceRange->m_first);
    });
}

void CEngineEditRange::DeleteCells(std::optional<int32_t> shiftCells) {
    // An empty shiftCells also fails; only the entire-row value is accepted.
    if (shiftCells != kDeleteCellsEntireRow) {
        ThrowDispatchError(QT_TRANSLATE_NOOP("DocumentError", "Cells can only be deleted as entire rows."));
    }
    // A field range deletes the row that holds its field.
    const auto [first, last] = RowSpan();
    m_context.session->Edit([&](EditableDocument& document) { document.DeleteRows(first, last); });
}

}  // namespace office::automation
