#pragma once

namespace engine::docx {

// Counts the tables and shapes open while a story is read. They nest on the heap, but a file
// that nests them beyond limits::kMaxNesting is refused, as the counters and the model that
// follow walk them again.
class NestingDepth {
public:
    void Enter();  // throws DocumentError beyond the limit
    void Leave() { --m_depth; }

private:
    int m_depth = 0;
};

}  // namespace engine::docx
