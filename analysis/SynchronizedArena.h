#pragma once
#include <cstddef>
#include <memory_resource>
#include <mutex>

// Memory handed out from a few large blocks, by any thread, and given back only all at once
// when the arena goes: for what is kept until the end of a job and made on several threads.
class CSynchronizedArena : public std::pmr::memory_resource {
private:
    void* do_allocate(size_t bytes, size_t alignment) override {
        std::lock_guard lock(m_mutex);
        return m_blocks.allocate(bytes, alignment);
    }
    void do_deallocate(void* /*at*/, size_t /*bytes*/, size_t /*alignment*/) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::mutex m_mutex;
    std::pmr::monotonic_buffer_resource m_blocks{size_t{1} << 20};
};
