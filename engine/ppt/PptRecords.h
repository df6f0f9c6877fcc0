#pragma once
#include <vector>

#include "engine/cfb/ByteView.h"

namespace engine::ppt {

// Record types of the PowerPoint Document stream and of its OfficeArt drawings.
namespace rt {
constexpr quint16 kDocument = 0x03E8;
constexpr quint16 kDocumentAtom = 0x03E9;
constexpr quint16 kSlide = 0x03EE;
constexpr quint16 kSlideAtom = 0x03EF;
constexpr quint16 kNotes = 0x03F0;
constexpr quint16 kSlidePersistAtom = 0x03F3;
constexpr quint16 kExObjList = 0x0409;
constexpr quint16 kPpDrawing = 0x040C;
constexpr quint16 kExObjRefAtom = 0x0BC1;
constexpr quint16 kPlaceholderAtom = 0x0BC3;
constexpr quint16 kOutlineTextRefAtom = 0x0F9E;
constexpr quint16 kTextHeaderAtom = 0x0F9F;
constexpr quint16 kTextCharsAtom = 0x0FA0;
constexpr quint16 kTextBytesAtom = 0x0FA8;
constexpr quint16 kCString = 0x0FBA;
constexpr quint16 kExOleObjAtom = 0x0FC3;
constexpr quint16 kExOleEmbed = 0x0FCC;
constexpr quint16 kExOleLink = 0x0FCE;
constexpr quint16 kSlideNumberMCAtom = 0x0FD8;
constexpr quint16 kSlideListWithText = 0x0FF0;
constexpr quint16 kUserEditAtom = 0x0FF5;
constexpr quint16 kCurrentUserAtom = 0x0FF6;
constexpr quint16 kExOleObjStg = 0x1011;
constexpr quint16 kPersistDirectoryAtom = 0x1772;
constexpr quint16 kDgContainer = 0xF002;
constexpr quint16 kSpgrContainer = 0xF003;
constexpr quint16 kSpContainer = 0xF004;
constexpr quint16 kFsp = 0xF00A;
constexpr quint16 kFopt = 0xF00B;
constexpr quint16 kClientTextbox = 0xF00D;
constexpr quint16 kChildAnchor = 0xF00F;
constexpr quint16 kClientAnchor = 0xF010;
constexpr quint16 kClientData = 0xF011;
}  // namespace rt

struct Record {
    quint16 type = 0;
    quint16 instance = 0;
    ByteView data;
};

// The record at offset: an 8-byte header (version and instance, type, length) and its data.
// Throws DocumentError when the data runs past the end of the view.
Record RecordAt(const ByteView& view, qint64 offset);

// The records directly inside a container.
std::vector<Record> Children(const Record& container);

// The first child of a type, or nullptr.
const Record* FindChild(const std::vector<Record>& children, quint16 type, int instance = -1);

// The text of a TextCharsAtom or CString (UTF-16), or of a TextBytesAtom (8-bit).
QString TextOfAtom(const Record& atom);

}  // namespace engine::ppt
