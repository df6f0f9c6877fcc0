/*
 * Turns a WordDocument stream into a WordDocumentModel. ReadWordDocumentStream parses the FIB,
 * picks the table stream, reads the pieces, character runs, paragraph styles and one style sheet
 * per toggle, builds the deleted and hidden toggles and the decoded DocumentText, then hands them
 * to WordModelReader. That reader cuts the text into the body with its inline objects, headers and
 * footers per section, notes and text boxes, and adds the page, line and paragraph counts of the
 * summary property sets. Compound files and bare Word 2.0 streams take the same path, told apart
 * by whether a CompoundFile is given.
 */
#include "engine/doc/DocReader.h"

#include <algorithm>

#include "engine/DocumentError.h"
#include "engine/cfb/OleObject.h"
#include "engine/cfb/PropertySet.h"
#include "engine/doc/DocumentText.h"
#include "engine/doc/HeaderFooterReader.h"
#include "engine/doc/Plc.h"
#include "engine/doc/Sprm.h"
#include "engine/doc/StoryReader.h"

namespace engine {

namespace {
using doc::Story;
using doc::TableEntry;

// Each text box part carries a 22-byte descriptor; its 16-bit value at offset 8 is read as the
// reusable mark, and nonzero skips the box.
constexpr qint64 kTextBoxDescriptorSize = 22;
constexpr qint64 kTextBoxReusableField = 8;

EmbeddedObjectPtr ObjectWithoutData(const QString& progId, bool linked) {
    auto object = std::make_shared<EmbeddedObject>();
    object->progId = progId;
    object->linked = linked;
    return object;
}

// Paragraph marks alone, or an empty string, count as no text.
bool HasVisibleText(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c != u'\r'; });
}

// Builds the model from the decoded text and the table stream's structures.
class WordModelReader {
public:
    WordModelReader(const CompoundFile* file, const doc::Fib& fib, const QByteArray& table,
                    const doc::DocumentText& text)
        : m_file(file), m_fib(fib), m_table(table), m_stories(text) {}

    WordDocumentModel Read() const {
        WordDocumentModel model;
        const doc::StoryContent body = ReadStory(Story::Main);
        model.body = body.text;
        for (const doc::InlineObject& object : body.objects) model.inlineShapes.push_back(InlineShape(object));
        model.sections = doc::HeaderFooterReader(m_fib, m_table, m_stories).Read();
        model.footnotes = ReadNotes(TableEntry::PlcffndTxt, Story::Footnotes);
        model.endnotes = ReadNotes(TableEntry::PlcfendTxt, Story::Endnotes);
        model.shapes = ReadTextBoxes(TableEntry::PlcftxbxTxt, Story::TextBoxes);
        model.headerFooterShapes = ReadTextBoxes(TableEntry::PlcfHdrtxbxTxt, Story::HeaderTextBoxes);
        // Runs after the other readers, so its notes and header replace what they gave.
        if (m_fib.IsWord2()) ReadWord2Stories(model);
        ReadStoredCounts(model);
        return model;
    }

private:
    doc::StoryContent ReadStory(Story story) const {
        const qint64 start = m_fib.StoryStart(story);
        return m_stories.Read(start, start + m_fib.StoryLength(story));
    }

    // Word 2.0's notes and headers, undivided: one note, and one header in the first section.
    void ReadWord2Stories(WordDocumentModel& model) const {
        if (const QString notes = ReadStory(Story::Footnotes).text; HasVisibleText(notes)) model.footnotes = {notes};
        if (const QString headers = ReadStory(Story::Headers).text; HasVisibleText(headers)) {
            model.sections.front().headers[0].exists = true;
            model.sections.front().headers[0].text = headers;
        }
    }

    // Notes follow each other in their story; the last part is the story's closing mark.
    std::vector<QString> ReadNotes(TableEntry entry, Story story) const {
        const doc::Plc parts(m_table, m_fib.Entry(entry), 0);
        std::vector<QString> notes;
        // The last part is left out: 3 parts give notes 0 and 1, and fewer than 2 parts give none.
        for (qint64 i = 0; i + 1 < parts.Count(); ++i) {
            const doc::CpRange range = doc::StoryPart(m_fib, story, parts, i);
            notes.push_back(m_stories.Read(range.start, range.end).text);
        }
        return notes;
    }

    // Text box stories, one per box, closed by a final part that belongs to no box; boxes
    // marked reusable are deleted ones kept for later use.
    std::vector<WordShape> ReadTextBoxes(TableEntry entry, Story story) const {
        const doc::Plc parts(m_table, m_fib.Entry(entry), kTextBoxDescriptorSize);
        std::vector<WordShape> shapes;
        for (qint64 i = 0; i + 1 < parts.Count(); ++i) {
            if (parts.Data(i).U16(kTextBoxReusableField) != 0) continue;
            const doc::CpRange range = doc::StoryPart(m_fib, story, parts, i);
            WordShape shape;
            shape.type = kWordShapeTextBox;
            shape.text = m_stories.Read(range.start, range.end).text;
            shape.hasText = HasVisibleText(shape.text);
            shapes.push_back(std::move(shape));
        }
        return shapes;
    }

    WordInlineShape InlineShape(const doc::InlineObject& object) const {
        WordInlineShape shape;
        // A picture keeps the default shape, with no type or object set.
        if (object.kind == doc::InlineObject::Kind::Picture) return shape;
        const QString storagePath =
            object.poolStorage ? QStringLiteral("ObjectPool/_%1").arg(*object.poolStorage) : QString();
        // Without a compound file, a pool number or the storage itself, an embedded object falls
        // back to its field class and carries no data.
        const bool stored = m_file && !storagePath.isEmpty() && m_file->HasStorage(storagePath);
        if (object.kind == doc::InlineObject::Kind::Embedded) {
            shape.type = kInlineEmbeddedOle;
            shape.ole = stored ? EmbeddedObjectFromStorage(m_file->Storage(storagePath), object.fieldClass)
                               : ObjectWithoutData(object.fieldClass, false);
            return shape;
        }
        shape.type = kInlineLinkedOle;
        // A linked object never carries data; the class stored in its storage wins over the field
        // class unless it is empty.
        const QString storedClass = stored ? CompObjProgId(m_file->Storage(storagePath)) : QString();
        shape.ole = ObjectWithoutData(storedClass.isEmpty() ? object.fieldClass : storedClass, true);
        return shape;
    }

    void ReadStoredCounts(WordDocumentModel& model) const {
        // Without a compound file the stored counts keep the model's defaults.
        if (!m_file) return;
        const auto properties = [this](const char* stream) {
            // A missing stream reads as empty bytes.
            return PropertySet::Read(m_file->TryReadStream(QString::fromLatin1(stream)).value_or(QByteArray()));
        };
        const PropertySet summary = properties("\005SummaryInformation");
        const PropertySet documentSummary = properties("\005DocumentSummaryInformation");
        model.storedPages = summary.Integer(pidsi::kPageCount);
        model.storedLines = documentSummary.Integer(piddsi::kLineCount);
        model.storedParagraphs = documentSummary.Integer(piddsi::kParagraphCount);
    }

    const CompoundFile* m_file;  // none for Word 2.0
    const doc::Fib& m_fib;
    const QByteArray& m_table;
    const doc::StoryReader m_stories;
};
}  // namespace

namespace {
WordDocumentModel ReadWordDocumentStream(const QByteArray& wordDocument, const CompoundFile* file) {
    const doc::Fib fib(wordDocument);
    // A Word 2.0 header must come without a compound file, and any other with one; a mismatch
    // throws.
    if (fib.IsWord2() != !file)
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The file is not a Word document."));
    const CompoundStream tableStream =
        fib.IsBeforeWord97() ? CompoundStream() : file->ReadStreamView(fib.TableStreamName());
    const QByteArray& table = fib.IsBeforeWord97() ? wordDocument : tableStream.Bytes();
    doc::PieceTable pieces = doc::PieceTable::Read(fib, table, wordDocument.size());
    doc::CharacterRuns runs = doc::CharacterRuns::Read(fib, wordDocument, table);
    // Word 6.0/95 styles are of another layout: only the text's own properties count there.
    const bool olderStyles = fib.IsBeforeWord97();
    const doc::ParagraphStyles paragraphs =
        olderStyles ? doc::ParagraphStyles() : doc::ParagraphStyles::Read(fib, wordDocument, table);
    // Each toggle needs a sheet read for its own sprm, so one is read per property.
    const auto styleSheet = [&](quint16 toggleSprm) {
        return olderStyles ? doc::StyleSheet() : doc::StyleSheet::Read(fib, table, toggleSprm);
    };
    const doc::CharacterToggle deleted(styleSheet(doc::sprm::kCFRMarkDel), paragraphs, runs,
                                       &doc::CharacterRun::deleted);
    const doc::CharacterToggle hidden(styleSheet(doc::sprm::kCFVanish), paragraphs, runs, &doc::CharacterRun::vanish);
    // pieces and runs can be moved only now: the toggles asked runs only while they were built,
    // and DocumentText consults the toggles only in its constructor.
    const doc::DocumentText text(fib, std::move(pieces), std::move(runs), {deleted, hidden}, wordDocument);
    return WordModelReader(file, fib, table, text).Read();
}
}  // namespace

WordDocumentModel ReadDocDocument(const CompoundFile& file) {
    const CompoundStream wordDocument = file.ReadStreamView(QStringLiteral("WordDocument"));
    // The stream view stays alive in this scope while its bytes are read.
    return ReadWordDocumentStream(wordDocument.Bytes(), &file);
}

// No compound file is given, which marks the stream as Word 2.0.
WordDocumentModel ReadWord2Document(const QByteArray& data) { return ReadWordDocumentStream(data, nullptr); }

}  // namespace engine
