#pragma once
#include <QByteArray>

#include "engine/cfb/ByteView.h"
#include "engine/doc/Fib.h"

namespace engine::doc {

// A PLC of the table stream: n+1 character positions followed by n data elements of a fixed
// size. A PLC that is absent or lies outside the stream is empty; one whose positions go
// backwards throws DocumentError.
class Plc {
public:
    Plc(const QByteArray& table, FcLcb where, qint64 dataSize);

    qint64 Count() const { return m_count; }
    qint64 Cp(qint64 index) const { return m_view.U32(4 * index); }  // index 0 to Count()
    ByteView Data(qint64 index) const { return m_view.Sub(4 * (m_count + 1) + m_dataSize * index, m_dataSize); }

private:
    ByteView m_view;
    qint64 m_dataSize = 0;
    qint64 m_count = 0;
};

struct CpRange {
    qint64 start = 0;
    qint64 end = 0;
    bool IsEmpty() const { return end <= start; }
};

// Part index of a story that a PLC of story-relative CPs divides, as absolute CPs clamped
// to the story: a damaged PLC gives wrong or empty parts, never a range outside the story.
CpRange StoryPart(const Fib& fib, Story story, const Plc& plc, qint64 index);

}  // namespace engine::doc
