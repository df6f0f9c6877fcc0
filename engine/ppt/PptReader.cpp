#include "engine/ppt/PptReader.h"

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"
#include "engine/ppt/DrawingReader.h"
#include "engine/ppt/ExternalObjects.h"
#include "engine/ppt/HeadersFooters.h"
#include "engine/ppt/PersistDirectory.h"

namespace engine {

namespace {
using ppt::Record;
namespace rt = ppt::rt;

constexpr int kSlidesList = 0;
constexpr int kNotesList = 2;

// One slide or notes page of a SlideListWithText: where it is stored, its id, and the
// outline texts that its placeholders refer to.
struct ListedSlide {
    quint32 persistId = 0;
    quint32 slideId = 0;
    std::vector<ppt::TextWithFields> texts;
};

std::vector<ListedSlide> ReadSlideList(const std::vector<Record>& documentParts, int instance) {
    std::vector<ListedSlide> slides;
    const Record* list = ppt::FindChild(documentParts, rt::kSlideListWithText, instance);
    if (!list) return slides;
    for (const Record& part : ppt::Children(*list)) {
        if (part.type == rt::kSlidePersistAtom)
            slides.push_back({part.data.U32(0), part.data.U32(12), {}});
        else if (part.type == rt::kTextHeaderAtom && !slides.empty())
            slides.back().texts.emplace_back();
        else if (!slides.empty() && !slides.back().texts.empty())
            slides.back().texts.back().Add(part);
    }
    return slides;
}

class PresentationReader {
public:
    PresentationReader(const QByteArray& stream, const QByteArray& currentUser)
        : m_document(stream), m_persists(currentUser, m_document) {}

    PresentationModel Read() {
        const Record document = Persisted(m_persists.DocumentPersistId(), rt::kDocument);
        const std::vector<Record> parts = ppt::Children(document);
        if (const Record* list = ppt::FindChild(parts, rt::kExObjList))
            m_objects = ppt::ExternalObjects(*list, m_document, m_persists);
        const std::vector<ListedSlide> notes = ReadSlideList(parts, kNotesList);
        PresentationModel model;
        int slideNumber = FirstSlideNumber(parts);
        for (const ListedSlide& listed : ReadSlideList(parts, kSlidesList)) {
            const Record slide = Persisted(listed.persistId, rt::kSlide);
            const std::vector<Record> slideParts = ppt::Children(slide);
            const ppt::HeadersFooters settings = ppt::HeadersFooters::ForSlide(slideParts, parts);
            const ppt::SlideFields fields{slideNumber, settings.footer, settings.userDate};
            Slide& result = model.slides.emplace_back();
            result.shapes = ppt::DrawingReader(listed.texts, m_objects, fields).Read(slide);
            AddSettingsPlaceholder(result.shapes, slide, ppt::kMasterDatePlacement, settings.userDate);
            AddSettingsPlaceholder(result.shapes, slide, ppt::kMasterFooterPlacement, settings.footer);
            const Record* atom = ppt::FindChild(slideParts, rt::kSlideAtom);
            const quint32 notesId = atom ? atom->data.U32(16) : 0;
            for (const ListedSlide& page : notes) {
                if (notesId != 0 && page.slideId == notesId) {
                    const Record notesRecord = Persisted(page.persistId, rt::kNotes);
                    const ppt::HeadersFooters notesSettings =
                        ppt::HeadersFooters::ForNotes(ppt::Children(notesRecord), parts);
                    const ppt::SlideFields notesFields{slideNumber, notesSettings.footer, notesSettings.userDate};
                    result.notesShapes = ppt::DrawingReader(page.texts, m_objects, notesFields).Read(notesRecord);
                    break;
                }
            }
            ++slideNumber;
        }
        return model;
    }

private:
    // A slide shows the text of its header and footer settings in the master's placeholders
    // unless it has placeholders of its own; the Office Open XML formats keep such text on
    // the slide, so it becomes a placeholder of the slide here.
    static void AddSettingsPlaceholder(std::vector<SlideShape>& shapes, const Record& slide, quint8 placement,
                                       const QString& text) {
        if (text.isEmpty() || ppt::HasPlaceholder(slide, placement)) return;
        SlideShape& shape = shapes.emplace_back();
        shape.type = kSlideShapePlaceholder;
        shape.hasTextFrame = true;
        shape.text = text;
    }

    // The number of the first slide, which the document atom keeps (1 when it has none).
    static int FirstSlideNumber(const std::vector<Record>& documentParts) {
        constexpr qint64 kFirstSlideNumberOffset = 32;
        const Record* atom = ppt::FindChild(documentParts, rt::kDocumentAtom);
        return atom && atom->data.Contains(kFirstSlideNumberOffset, 2) ? atom->data.U16(kFirstSlideNumberOffset) : 1;
    }

    Record Persisted(quint32 persistId, quint16 type) const {
        const std::optional<qint64> offset = m_persists.Offset(persistId);
        const Record record = offset ? ppt::RecordAt(m_document, *offset) : Record();
        if (!offset || record.type != type) ThrowDamaged("a slide or the presentation's main record is missing.");
        return record;
    }

    const ByteView m_document;
    const ppt::PersistDirectory m_persists;
    ppt::ExternalObjects m_objects;
};
}  // namespace

PresentationModel ReadPptPresentation(const CompoundFile& file) {
    const QByteArray stream = file.ReadStream(QStringLiteral("PowerPoint Document"));
    const QByteArray currentUser = file.ReadStream(QStringLiteral("Current User"));
    return PresentationReader(stream, currentUser).Read();
}

}  // namespace engine
