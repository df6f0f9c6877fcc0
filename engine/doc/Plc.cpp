#include "engine/doc/Plc.h"

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"

namespace engine::doc {

Plc::Plc(const QByteArray& table, FcLcb where, qint64 dataSize) : m_dataSize(dataSize) {
    const ByteView tableView(table);
    if (where.lcb < 4 || !tableView.Contains(where.fc, where.lcb)) return;
    m_view = tableView.Sub(where.fc, where.lcb);
    m_count = (m_view.Size() - 4) / (4 + dataSize);
    // Ordered positions keep the parts apart, so reading every part reads each character once.
    for (qint64 i = 0; i < m_count; ++i) {
        if (Cp(i + 1) < Cp(i)) ThrowDamaged("a table of text positions is out of order.");
    }
}

CpRange StoryPart(const Fib& fib, Story story, const Plc& plc, qint64 index) {
    const qint64 storyStart = fib.StoryStart(story);
    const qint64 storyLength = fib.StoryLength(story);
    const qint64 start = qMin(plc.Cp(index), storyLength);
    const qint64 end = qBound(start, plc.Cp(index + 1), storyLength);
    return {storyStart + start, storyStart + end};
}

}  // namespace engine::doc
