#include "document/CountingPool.h"

#include <algorithm>

CCountingPool::CCountingPool(unsigned workers, ServicesFactory makeServices) : m_makeServices(std::move(makeServices)) {
    for (unsigned index = 0; index < std::max(1u, workers); ++index) m_workers.push_back(std::make_unique<Worker>());
    for (auto& worker : m_workers) worker->thread = std::thread([this, &worker = *worker] { Run(worker); });
}

CCountingPool::~CCountingPool() {
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_all();
    for (auto& worker : m_workers) worker->thread.join();
}

void CCountingPool::Submit(Task task) {
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

unsigned CCountingPool::DefaultSize() { return std::max(1u, std::thread::hardware_concurrency()); }

void CCountingPool::Run(Worker& worker) {
    for (;;) {
        Task task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_closing || !m_tasks.empty(); });
            if (m_tasks.empty()) return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        if (!worker.services) worker.services = m_makeServices(worker.ui);
        task(*worker.services, worker.ui);
    }
}
