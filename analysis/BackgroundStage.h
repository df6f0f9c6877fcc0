#pragma once
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

// A thread of its own that handles items one after another, in the order they are handed over.
// When handling one fails, the items after it are dropped and the failure is kept for whoever
// waits. Items not handled yet when the stage goes are dropped too.
template <typename Item>
class CBackgroundStage {
public:
    explicit CBackgroundStage(std::function<void(Item&)> handle)
        : m_handle(std::move(handle)), m_thread([this] { Run(); }) {}
    ~CBackgroundStage() {
        {
            std::lock_guard lock(m_mutex);
            m_closing = true;
            m_queue.clear();
        }
        m_changed.notify_all();
        m_thread.join();
    }
    CBackgroundStage(const CBackgroundStage&) = delete;
    CBackgroundStage& operator=(const CBackgroundStage&) = delete;

    void Add(Item item) {
        {
            std::lock_guard lock(m_mutex);
            if (m_failure) return;
            m_queue.push_back(std::move(item));
        }
        m_changed.notify_all();
    }
    // Waits until every item handed over is handled, or one failed; gives the failure, if any.
    std::exception_ptr Wait() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return (m_queue.empty() && !m_busy) || m_failure; });
        return m_failure;
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_closing || !m_queue.empty(); });
            if (m_closing) return;
            Item item = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            lock.unlock();
            std::exception_ptr failure;
            try {
                m_handle(item);
            } catch (...) {
                failure = std::current_exception();  // no memory left, most likely
            }
            lock.lock();
            m_busy = false;
            if (failure) {
                m_failure = failure;
                m_queue.clear();
                m_changed.notify_all();
                return;
            }
            if (m_queue.empty()) m_changed.notify_all();
        }
    }

    std::function<void(Item&)> m_handle;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Item> m_queue;
    bool m_busy = false;  // an item taken from the queue is being handled
    bool m_closing = false;
    std::exception_ptr m_failure;
    std::thread m_thread;  // last: starts once the rest is made
};
