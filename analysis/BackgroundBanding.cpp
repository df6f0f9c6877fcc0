#include "analysis/BackgroundBanding.h"

CBackgroundBanding::CBackgroundBanding(std::shared_ptr<CWordNumbers> numbers)
    : m_analyzer(std::move(numbers)), m_thread([this] { Run(); }) {}

CBackgroundBanding::~CBackgroundBanding() {
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
        m_queue.clear();  // a stopped count's files are not wanted any more
    }
    m_changed.notify_all();
    m_thread.join();
}

void CBackgroundBanding::Add(std::string path, std::shared_ptr<const FileSegments> file) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.emplace_back(std::move(path), std::move(file));
    }
    m_changed.notify_all();
}

void CBackgroundBanding::Wait() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return (m_queue.empty() && !m_busy) || m_failure; });
}

const JobAnalysis& CBackgroundBanding::Finish() {
    Wait();
    std::lock_guard lock(m_mutex);
    if (m_failure) std::rethrow_exception(m_failure);
    return m_analyzer.Result();
}

void CBackgroundBanding::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_closing || !m_queue.empty(); });
        if (m_closing) return;
        auto [path, file] = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            m_analyzer.AddFile(path, std::move(file));
        } catch (...) {
            failure = std::current_exception();  // no memory left, most likely: Finish reports it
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
