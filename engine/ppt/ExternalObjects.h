#pragma once
#include <map>

#include "engine/model/EmbeddedObject.h"
#include "engine/ppt/PersistDirectory.h"
#include "engine/ppt/PptRecords.h"

namespace engine::ppt {

// The OLE objects of a presentation's ExObjList, by the id that shapes refer to: their
// class name from the CString records and, for embedded ones, the compound file that the
// ExOleObjStg record holds (zlib-compressed or not).
class ExternalObjects {
public:
    ExternalObjects() = default;
    ExternalObjects(const Record& exObjList, const ByteView& document, const PersistDirectory& persists);

    EmbeddedObjectPtr Find(quint32 id) const;

private:
    EmbeddedObjectPtr ReadObject(const Record& container, bool linked, const ByteView& document,
                                 const PersistDirectory& persists) const;

    std::map<quint32, EmbeddedObjectPtr> m_objects;
};

}  // namespace engine::ppt
