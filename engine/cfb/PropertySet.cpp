#include "engine/cfb/PropertySet.h"

#include "engine/DocumentError.h"
#include "engine/cfb/ByteView.h"

namespace engine {

namespace {
constexpr qint64 kFirstSectionOffsetField = 44;  // after the header and the first section's format id
constexpr quint16 kVtI2 = 2, kVtI4 = 3, kVtUi2 = 18, kVtUi4 = 19, kVtInt = 22, kVtUint = 23;

std::optional<qint32> IntegerValue(const ByteView& section, qint64 offset) {
    switch (section.U16(offset)) {
        case kVtI2:
            return static_cast<qint16>(section.U16(offset + 4));
        case kVtUi2:
            return section.U16(offset + 4);
        case kVtI4:
        case kVtUi4:
        case kVtInt:
        case kVtUint:
            return section.I32(offset + 4);
        default:
            return std::nullopt;
    }
}
}  // namespace

PropertySet PropertySet::Read(const QByteArray& stream) {
    PropertySet set;
    try {
        const ByteView view(stream);
        if (view.Size() < kFirstSectionOffsetField + 4 || view.U16(0) != 0xFFFE || view.U32(24) == 0) return set;
        set.ReadSection(stream, view.U32(kFirstSectionOffsetField));
    } catch (const DocumentError&) {
        set.m_integers.clear();
    }
    return set;
}

void PropertySet::ReadSection(const QByteArray& stream, qint64 sectionOffset) {
    const ByteView view(stream);
    const qint64 declaredSize = view.U32(sectionOffset);
    const ByteView section = view.Sub(sectionOffset, qMin(declaredSize, view.Size() - sectionOffset));
    const qint64 count = qMin<qint64>(section.U32(4), (section.Size() - 8) / 8);
    for (qint64 i = 0; i < count; ++i) {
        const quint32 id = section.U32(8 + 8 * i);
        const qint64 offset = section.U32(12 + 8 * i);
        if (const std::optional<qint32> value = IntegerValue(section, offset)) m_integers.emplace(id, *value);
    }
}

std::optional<qint32> PropertySet::Integer(quint32 id) const {
    const auto found = m_integers.find(id);
    if (found == m_integers.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
