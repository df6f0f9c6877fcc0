#include "engine/ppt/TextWithFields.h"

#include <algorithm>

namespace engine::ppt {

namespace {
constexpr quint16 kGenericDateMCAtom = 0x0FF8;
constexpr quint16 kFooterMCAtom = 0x0FFA;
}  // namespace

void TextWithFields::Add(const Record& atom) {
    if (atom.type == rt::kTextCharsAtom || atom.type == rt::kTextBytesAtom) {
        m_lastAtomStart = m_text.size();
        m_text += TextOfAtom(atom);
        return;
    }
    if (atom.data.Size() < 4) return;
    const qint64 position = m_lastAtomStart + atom.data.U32(0);
    if (atom.type == rt::kSlideNumberMCAtom)
        m_fields.push_back({position, Field::SlideNumber});
    else if (atom.type == kFooterMCAtom)
        m_fields.push_back({position, Field::Footer});
    else if (atom.type == kGenericDateMCAtom)
        m_fields.push_back({position, Field::Date});
}

void TextWithFields::Append(const TextWithFields& other) {
    const qint64 start = m_text.size();
    m_text += other.m_text;
    m_lastAtomStart = start + other.m_lastAtomStart;
    for (const Place& place : other.m_fields) m_fields.push_back({start + place.position, place.field});
}

QString TextWithFields::Resolve(const SlideFields& fields) const {
    QString text = m_text;
    std::vector<Place> places = m_fields;
    // From the end, so that a longer text does not move the places still to come.
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.position > b.position; });
    places.erase(std::unique(places.begin(), places.end(),
                             [](const Place& a, const Place& b) { return a.position == b.position; }),
                 places.end());
    for (const Place& place : places) {
        if (place.position >= text.size() || (place.field == Field::Date && fields.userDate.isEmpty())) continue;
        const QString value = place.field == Field::SlideNumber ? QString::number(fields.slideNumber)
                              : place.field == Field::Footer    ? fields.footer
                                                                : fields.userDate;
        text.replace(place.position, 1, value);
    }
    return text;
}

}  // namespace engine::ppt
