#pragma once
#include <QtGlobal>
#include <vector>

namespace engine {

// Special values of a compound file's sector allocation tables.
namespace cfb {
constexpr quint32 kMaxRegularSector = 0xFFFFFFFA;
constexpr quint32 kDifatSector = 0xFFFFFFFC;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kNoStream = 0xFFFFFFFF;
}  // namespace cfb

// A table of "next sector" links (the FAT or the mini FAT). Following a chain checks every
// link against the sectors that really exist, so a damaged table ends in DocumentError
// instead of reading out of bounds or looping.
class AllocationTable {
public:
    AllocationTable() = default;
    // Only the first sectorCount links can lead anywhere: later sectors are not in the file.
    AllocationTable(std::vector<quint32> links, quint32 sectorCount);

    // The sectors of the chain starting at start, at most maxLength of them (fewer when the
    // chain ends first). Throws DocumentError when a link points past the last sector or
    // when the chain comes back to a sector it already passed.
    std::vector<quint32> Follow(quint32 start, qint64 maxLength) const;

    quint32 SectorCount() const { return static_cast<quint32>(m_links.size()); }

private:
    std::vector<quint32> m_links;
};

}  // namespace engine
