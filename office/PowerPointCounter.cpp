/*
 * Counts presentations through the presentation application. Accepts always takes ppt and pps, and
 * takes the newer formats only when the running application reports a version that IsVersionTwelve
 * approves. CountFile opens the file and makes a fresh visit stamp. It then walks every slide,
 * notes page first and then the slide's own shapes, gathering all frame text into one string that
 * is counted once at the end. Embedded objects on slides are counted by class into the entry's
 * object counts, and linked ones are reported. Each shape whose text is taken is renamed with the
 * stamp as a prefix, which makes any later visit to it a no-op.
 */
#include "office/ObjectBudget.h"
#include "office/PowerPointCounter.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "core/Exceptions.h"
#include "office/EmbeddedObjects.h"
#include "office/NestingGuard.h"
#include "office/OfficeInstances.h"

namespace {

// Shape type values as returned by the object model's Type(); any other value is treated as an
// ordinary shape.
enum ShapeType : int32_t { kGroup = 6, kEmbeddedOle = 7, kLinkedOle = 10, kTable = 19 };

// An empty string counts as blank, since all_of holds over no characters.
bool IsBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Formats that the presentation application reads as it reads pptx: its macro-enabled
// presentations, slide shows and templates, and OpenDocument presentations and their templates.
constexpr std::array<const char*, 8> kVersionTwelveExtensions{"pptx", "pptm", "ppsx", "ppsm",
                                                              "potx", "potm", "odp",  "otp"};

}  // namespace

bool CPowerPointCounter::Accepts(const CFileEntry& entry) {
    const std::string& extension = entry.GetExtension();
    // The old binary formats are accepted without consulting the application.
    if (ExtensionIs(extension, "ppt") || ExtensionIs(extension, "pps")) return true;
    if (std::none_of(kVersionTwelveExtensions.begin(), kVersionTwelveExtensions.end(),
                     [&](const char* known) { return ExtensionIs(extension, known); }))
        return false;
    // The newer formats need a running application; without one the file is refused rather than an
    // error raised.
    auto& powerPoint = m_instances.GetPowerPointApplication();
    return powerPoint && COfficeInstances::IsVersionTwelve(powerPoint->Version());
}

void CPowerPointCounter::AddExtensions(std::vector<std::string>& extensions) const {
    extensions.insert(extensions.end(), {"ppt", "pps"});
    extensions.insert(extensions.end(), kVersionTwelveExtensions.begin(), kVersionTwelveExtensions.end());
}

// Builds the stamp from local time to the second, e.g. 14:05:09 gives "LX 14 05 09" (11
// characters), well within the 32-byte buffer.
QString CPowerPointCounter::MakeVisitStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own tm rather than a shared one.
    localtime_r(&now, &local);
    char stamp[32];
    const size_t length = std::strftime(stamp, sizeof stamp, "LX %H %M %S", &local);
    return QString::fromLatin1(stamp, static_cast<qsizetype>(length));
}

// The object budget lives for the whole count of this file.
void CPowerPointCounter::CountFile() {
    CObjectBudget objectBudget;
    CheckDocumentFileAccess();
    auto& powerPoint = m_instances.GetPowerPointApplication();
    if (!powerPoint) throw CUserException();
    auto presentation = powerPoint->Presentations()->Open(m_entry->GetPath(), kTrue, 0, 0);
    // A new stamp is made for every file, after it has opened.
    m_visitStamp = MakeVisitStamp();

    QString text;
    CCounts objects;
    auto slides = presentation->Slides();
    const int32_t slideCount = slides->Count();
    // The object model's collections are indexed from 1 to Count inclusive.
    for (int32_t slideIndex = 1; slideIndex <= slideCount; ++slideIndex) {
        auto slide = slides->Item(slideIndex);
        auto notes = slide->NotesPage()->Shapes();
        const int32_t noteShapes = notes->Count();
        // Notes-page shapes go straight to text collection, so an embedded object there is never
        // counted as an object.
        for (int32_t index = 1; index <= noteShapes; ++index) CollectShapeText(*notes->Item(index), text);
        auto shapes = slide->Shapes();
        const int32_t shapeCount = shapes->Count();
        for (int32_t index = 1; index <= shapeCount; ++index) CountSlideShape(*shapes->Item(index), text, objects);
    }
    // All gathered text, slides and notes together, is counted in one call.
    CountText(text);
    m_entry->objectCounts = objects;
    presentation->Close();
}

// Objects are recognised among a slide's own shapes only; elsewhere they are plain shapes.
void CPowerPointCounter::CountSlideShape(office::IPptShape& shape, QString& text, CCounts& objects) {
    // Embedded objects are identified by ProgID; the lambdas read the class name and open the
    // object only when CountEmbeddedObjectByClass asks. They hold oleFormat by reference, which
    // stays valid for the call. When the call returns no counts, nothing is added.
    switch (shape.Type()) {
        case kEmbeddedOle: {
            auto oleFormat = shape.OLEFormat();
            EmbeddedObjectAccess access;
            access.readClassName = [&oleFormat] { return oleFormat->ProgID().toStdString(); };
            access.openObject = [&oleFormat] { return oleFormat->Object(); };
            if (auto counts = CountEmbeddedObjectByClass(Context(), *m_entry, access)) objects.Add(*counts);
            break;
        }
        case kLinkedOle:
            ReportLinkedDocument(Context(), FileName());
            break;
        default:
            CollectShapeText(shape, text);
            break;
    }
}

// ActivityTick runs once for every shape visited, nested group items and table cells included.
void CPowerPointCounter::CollectShapeText(office::IPptShape& shape, QString& text) {
    const int32_t type = shape.Type();
    ActivityTick();
    if (type == kGroup)
        CollectGroupText(shape, text);
    else if (type == kTable)
        CollectTableText(shape, text);
    else
        CollectFrameText(shape, text);
}

// The guard stays in scope while the group's items, and any groups or tables within them, are
// walked.
void CPowerPointCounter::CollectGroupText(office::IPptShape& group, QString& text) {
    CNestingGuard nesting;
    auto items = group.GroupItems();
    const int32_t count = items->Count();
    for (int32_t index = 1; index <= count; ++index) CollectShapeText(*items->Item(index), text);
}

// The flag is compared with kTrue (-1); any other value means the shape has no table and is
// skipped.
void CPowerPointCounter::CollectTableText(office::IPptShape& table, QString& text) {
    if (table.HasTable() != kTrue) return;
    CNestingGuard nesting;
    auto rows = table.Table()->Rows();
    const int32_t rowCount = rows->Count();
    for (int32_t row = 1; row <= rowCount; ++row) {
        auto cells = rows->Item(row)->Cells();
        const int32_t cellCount = cells->Count();
        // Each cell's shape goes back through CollectShapeText, so a cell's frame gets the same
        // visited check and stamping.
        for (int32_t cell = 1; cell <= cellCount; ++cell) CollectShapeText(*cells->Item(cell)->Shape(), text);
    }
}

// The newline is appended before the blank check, so a blank frame still adds a separator but is
// never stamped. A frame is stamped only after its text is taken. For example, with stamp "LX 14
// 05 09", a frame named "Title 1" becomes "LX 14 05 09Title 1".
void CPowerPointCounter::CollectFrameText(office::IPptShape& shape, QString& text) {
    if (shape.HasTextFrame() != kTrue) return;
    const QString name = shape.Name();
    if (AlreadyVisited(name)) return;
    auto frame = shape.TextFrame();
    if (frame->HasText() != kTrue) return;
    auto range = frame->TextRange();
    text += QLatin1Char('\n');
    const QString frameText = range->Text();
    if (IsBlank(frameText)) return;
    text += frameText;
    // Renaming changes the open presentation; it is the only record that this shape has been read.
    shape.SetName(m_visitStamp + name);
}

// The comparison is a case-insensitive prefix check. A name shorter than the stamp is compared
// whole and does not match. With an empty stamp every name matches, so no frame text is taken.
bool CPowerPointCounter::AlreadyVisited(const QString& name) const {
    return name.left(m_visitStamp.size()).compare(m_visitStamp, Qt::CaseInsensitive) == 0;
}
