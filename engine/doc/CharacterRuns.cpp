#include "engine/doc/CharacterRuns.h"

#include <algorithm>

#include "engine/cfb/ByteView.h"
#include "engine/doc/FormattedDiskPages.h"
#include "engine/doc/Sprm.h"

namespace engine::doc {

namespace {
constexpr int kMaxRunsPerPage = 0x65;

CharacterRun RunProperties(const ByteView& grpprl, SprmNumbering numbering) {
    CharacterRun run;
    ForEachSprm(
        grpprl,
        [&run](quint16 code, const ByteView& operand) {
            if (code == sprm::kCFRMarkDel)
                run.deleted = operand.U8(0);
            else if (code == sprm::kCFVanish)
                run.vanish = operand.U8(0);
            else if (code == sprm::kCIstd)
                run.characterStyle = operand.U16(0);
            else if (code == sprm::kCFOle2)
                run.ole2 = operand.U8(0) == 1;
            else if (code == sprm::kCPicLocation)
                run.picLocation = operand.U32(0);
        },
        numbering);
    return run;
}
}  // namespace

CharacterRuns CharacterRuns::Read(const Fib& fib, const QByteArray& wordDocument, const QByteArray& table) {
    CharacterRuns runs;
    for (const ByteView& page : FormattedDiskPages(fib, TableEntry::PlcfBteChpx, wordDocument, table))
        runs.ReadPage(page, fib.IsBeforeWord97() ? SprmNumbering::Word6 : SprmNumbering::Word97);
    std::sort(runs.m_runs.begin(), runs.m_runs.end(),
              [](const CharacterRun& a, const CharacterRun& b) { return a.byteStart < b.byteStart; });
    // Overlapping runs can only come from a damaged file; keep the first of each.
    auto last = std::unique(runs.m_runs.begin(), runs.m_runs.end(),
                            [](const CharacterRun& a, const CharacterRun& b) { return b.byteStart < a.byteEnd; });
    runs.m_runs.erase(last, runs.m_runs.end());
    return runs;
}

void CharacterRuns::ReadPage(const ByteView& page, SprmNumbering numbering) {
    const int runCount = page.U8(kFormattedDiskPageSize - 1);
    if (runCount > kMaxRunsPerPage) return;
    const qint64 offsetsAt = 4 * (runCount + 1);
    for (int i = 0; i < runCount; ++i) {
        const qint64 propertiesAt = 2 * qint64(page.U8(offsetsAt + i));
        if (propertiesAt == 0 || propertiesAt >= kFormattedDiskPageSize - 1) continue;  // no properties of interest
        const qint64 size = page.U8(propertiesAt);
        if (!page.Contains(propertiesAt + 1, size)) continue;
        CharacterRun run = RunProperties(page.Sub(propertiesAt + 1, size), numbering);
        run.byteStart = page.U32(4 * i);
        run.byteEnd = page.U32(4 * (i + 1));
        const bool ofInterest = run.deleted || run.vanish || run.characterStyle != 0 || run.ole2;
        if (ofInterest && run.byteEnd > run.byteStart) m_runs.push_back(run);
    }
}

const CharacterRun* CharacterRuns::At(qint64 byteOffset) const {
    const auto run = std::upper_bound(m_runs.begin(), m_runs.end(), byteOffset,
                                      [](qint64 value, const CharacterRun& r) { return value < r.byteEnd; });
    return run != m_runs.end() && run->byteStart <= byteOffset ? &*run : nullptr;
}

bool CharacterRuns::HaveOperand(std::optional<quint8> CharacterRun::*operand) const {
    return std::any_of(m_runs.begin(), m_runs.end(),
                       [operand](const CharacterRun& run) { return (run.*operand).has_value(); });
}

std::vector<const CharacterRun*> CharacterRuns::Overlapping(qint64 byteStart, qint64 byteEnd) const {
    std::vector<const CharacterRun*> result;
    auto run = std::upper_bound(m_runs.begin(), m_runs.end(), byteStart,
                                [](qint64 value, const CharacterRun& r) { return value < r.byteEnd; });
    for (; run != m_runs.end() && run->byteStart < byteEnd; ++run) result.push_back(&*run);
    return result;
}

}  // namespace engine::doc
