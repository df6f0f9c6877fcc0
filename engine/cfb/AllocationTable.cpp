#include "engine/cfb/AllocationTable.h"

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"

namespace engine {

AllocationTable::AllocationTable(std::vector<quint32> links, quint32 sectorCount) : m_links(std::move(links)) {
    if (m_links.size() > sectorCount) m_links.resize(sectorCount);
}

std::vector<quint32> AllocationTable::Follow(quint32 start, qint64 maxLength) const {
    std::vector<quint32> chain;
    std::vector<bool> visited(m_links.size(), false);
    quint32 sector = start;
    while (sector != cfb::kEndOfChain && static_cast<qint64>(chain.size()) < maxLength) {
        if (sector >= m_links.size()) ThrowDamaged("a sector chain points past the end of the file.");
        if (visited[sector]) ThrowDamaged("a sector chain loops back on itself.");
        visited[sector] = true;
        chain.push_back(sector);
        sector = m_links[sector];
    }
    return chain;
}

}  // namespace engine
