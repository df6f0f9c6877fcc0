#include "engine/ppt/TextWithFields.h"

#include <algorithm>

namespace engine::ppt {

void TextWithFields::Add(const Record& atom)
{
    if (atom.type == rt::kTextCharsAtom || atom.type == rt::kTextBytesAtom) {
        m_lastAtomStart = m_text.size();
        m_text += TextOfAtom(atom);
    } else if (atom.type == rt::kSlideNumberMCAtom && atom.data.Size() >= 4) {
        m_slideNumberPositions.push_back(m_lastAtomStart + atom.data.U32(0));
    }
}

void TextWithFields::Append(const TextWithFields& other)
{
    const qint64 start = m_text.size();
    m_text += other.m_text;
    m_lastAtomStart = start + other.m_lastAtomStart;
    for (const qint64 position : other.m_slideNumberPositions)
        m_slideNumberPositions.push_back(start + position);
}

QString TextWithFields::WithSlideNumber(int number) const
{
    QString text = m_text;
    std::vector<qint64> positions = m_slideNumberPositions;
    // From the end, so that a longer number does not move the places still to come.
    std::sort(positions.rbegin(), positions.rend());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (const qint64 position : positions) {
        if (position < text.size())
            text.replace(position, 1, QString::number(number));
    }
    return text;
}

}  // namespace engine::ppt
