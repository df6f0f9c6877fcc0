// Edits a word-processing document whose body is arbitrary markup: the leading bytes pick a
// series of changes (fields deleted, replaced, renamed, updated; rows found, added, copied,
// deleted; the package written), applied through EditableDocument with handles kept across
// changes, stale ones included, so that a damaged body or a removed field or row never
// reaches freed nodes.
#include <QByteArray>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/DocumentError.h"
#include "engine/wordedit/EditableDocument.h"
#include "support/OpcBuilder.h"

namespace {

using namespace engine::wordedit;

// Wraps the fuzzed body in a package with a single main part; a malformed body can make the
// EditableDocument constructor throw DocumentError, caught in LLVMFuzzerTestOneInput.
QByteArray Package(const QByteArray& body) {
    const QString main = "word/document.xml";
    return test_support::OpcBuilder()
        .Relate("", "rId1", "officeDocument", main)
        .AddPart(main,
                 "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><w:body>" + body +
                     "</w:body></w:document>",
                 "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml")
        .Build();
}

// Keeps every field and row handle it has seen and never prunes them, so later operations can
// target fields or rows already deleted.
class Session {
public:
    explicit Session(EditableDocument& document) : m_document(document) {}

    // The low nibble picks the operation and the high nibble (0 to 15) the target, e.g. 0x21 is
    // ReplaceField with pick 2. Nibbles 9 to 15 all save the package.
    void Apply(uint8_t operation) {
        const int pick = operation >> 4;
        switch (operation & 0x0F) {
            case 0:
                m_document.DeleteField(Field(pick));
                break;
            case 1:
                m_document.ReplaceField(Field(pick), QStringLiteral("a\tb\nc"));
                break;
            case 2:
                m_document.SetCode(Field(pick), QStringLiteral(" MERGEFIELD New \\* MERGEFORMAT "));
                break;
            case 3:
                m_document.UpdateMergeFields(m_fields);
                break;
            case 4:
                if (RowRef row = m_document.RowHolding(Field(pick))) m_rows.push_back(row);
                break;
            case 5:
                // Inserts next to a remembered row; an even pick passes true, an odd one false.
                m_rows.push_back(m_document.InsertEmptyRow(Row(pick), pick % 2 == 0));
                break;
            case 6:
                // Both rows come from m_rows; pick and pick / 2 may land on the same row.
                m_document.CopyRow(Row(pick), Row(pick / 2));
                break;
            case 7:
                m_document.DeleteRows(Row(pick), Row(pick / 3));
                break;
            case 8:
                for (FieldRef& field : m_document.FieldsInRows(Row(pick), Row(pick))) m_fields.push_back(field);
                break;
            default: {
                // The saved bytes are reopened as a new document that is discarded at once,
                // checking that the written package reads back.
                const EditableDocument written{WordPackageEditor(m_document.Package().Bytes(QStringLiteral("fuzz")))};
                break;
            }
        }
    }

private:
    // A field of the document now, or one met before (which may have gone).
    FieldRef Field(int pick) {
        // With fields present, an even pick first remembers the current field at 1-based index 1 +
        // pick / 2 % count, e.g. pick 6 with two fields gives 1 + 3 % 2 = Item(2); an odd pick
        // uses only remembered handles. The result is then chosen from all remembered ones by pick
        // modulo their number.
        const int count = m_document.Fields().Count();
        if (count > 0 && pick % 2 == 0) m_fields.push_back(m_document.Fields().Item(1 + pick / 2 % count));
        // Throws out_of_range rather than DocumentError; Apply's caller catches both per
        // operation.
        if (m_fields.empty()) throw std::out_of_range("no field");
        return m_fields[size_t(pick) % m_fields.size()];
    }
    // Rows are remembered only by operations 4 and 5, so row operations before those throw
    // out_of_range.
    RowRef Row(int pick) {
        if (m_rows.empty()) throw std::out_of_range("no row");
        return m_rows[size_t(pick) % m_rows.size()];
    }

    EditableDocument& m_document;
    std::vector<FieldRef> m_fields;
    std::vector<RowRef> m_rows;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // Up to 15 operation bytes follow byte 0, capped by what is left; the body is the rest, e.g.
    // size 5 and data[0] 20 give 4 operations and an empty body.
    const size_t operations = std::min<size_t>(data[0] % 16, size - 1);
    const QByteArray body(reinterpret_cast<const char*>(data + 1 + operations),
                          static_cast<qsizetype>(size - 1 - operations));
    try {
        EditableDocument document{WordPackageEditor(Package(body))};
        Session session(document);
        for (size_t i = 0; i < operations; ++i) {
            // Per-operation catches keep one failing operation from ending the session.
            try {
                session.Apply(data[1 + i]);
            } catch (const engine::DocumentError&) {
            } catch (const std::out_of_range&) {
            }
        }
    } catch (const engine::DocumentError&) {
    }
    return 0;
}
