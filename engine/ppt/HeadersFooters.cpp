#include "engine/ppt/HeadersFooters.h"

#include "engine/DocumentError.h"

namespace engine::ppt {

namespace {
constexpr quint16 kHeadersFooters = 0x0FD9;
constexpr quint16 kHeadersFootersAtom = 0x0FDA;
constexpr int kSlideSettingsInstance = 3;  // in the document
constexpr int kNotesSettingsInstance = 4;
constexpr quint16 kHasDate = 0x0001;
constexpr quint16 kHasUserDate = 0x0004;
constexpr quint16 kHasFooter = 0x0020;
constexpr int kUserDateInstance = 0;
constexpr int kFooterInstance = 2;

QString StringOf(const std::vector<Record>& parts, int instance) {
    const Record* string = FindChild(parts, rt::kCString, instance);
    return string ? TextOfAtom(*string) : QString();
}

HeadersFooters Read(const Record& container) {
    HeadersFooters settings;
    const std::vector<Record> parts = Children(container);
    const Record* atom = FindChild(parts, kHeadersFootersAtom);
    const quint16 flags = atom && atom->data.Size() >= 4 ? atom->data.U16(2) : 0;
    if (flags & kHasFooter) settings.footer = StringOf(parts, kFooterInstance);
    if ((flags & kHasDate) && (flags & kHasUserDate)) settings.userDate = StringOf(parts, kUserDateInstance);
    return settings;
}

bool IsContainer(quint16 type) {
    return type == rt::kPpDrawing || type == rt::kDgContainer || type == rt::kSpgrContainer ||
           type == rt::kSpContainer || type == rt::kClientData;
}

bool HoldsPlaceholder(const std::vector<Record>& records, quint8 placement, int depth) {
    for (const Record& record : records) {
        if (record.type == rt::kPlaceholderAtom && record.data.Size() >= 5 && record.data.U8(4) == placement)
            return true;
        if (IsContainer(record.type) && depth < limits::kMaxNesting &&
            HoldsPlaceholder(Children(record), placement, depth + 1))
            return true;
    }
    return false;
}

HeadersFooters ForPage(const std::vector<Record>& pageParts, const std::vector<Record>& documentParts,
                       int documentInstance) {
    if (const Record* own = FindChild(pageParts, kHeadersFooters)) return Read(*own);
    const Record* shared = FindChild(documentParts, kHeadersFooters, documentInstance);
    return shared ? Read(*shared) : HeadersFooters();
}
}  // namespace

HeadersFooters HeadersFooters::ForSlide(const std::vector<Record>& slideParts,
                                        const std::vector<Record>& documentParts) {
    return ForPage(slideParts, documentParts, kSlideSettingsInstance);
}

HeadersFooters HeadersFooters::ForNotes(const std::vector<Record>& notesParts,
                                        const std::vector<Record>& documentParts) {
    return ForPage(notesParts, documentParts, kNotesSettingsInstance);
}

bool HasPlaceholder(const Record& slide, quint8 placement) { return HoldsPlaceholder(Children(slide), placement, 0); }

}  // namespace engine::ppt
