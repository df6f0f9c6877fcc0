#include "document/CountingPool.h"

#include <algorithm>

CCountingPool::CCountingPool(unsigned workers, const ServicesFactory& makeServices, IUserInterface& ui) {
    for (unsigned index = 0; index < std::max(1u, workers); ++index) {
        auto worker = std::make_unique<Worker>();
        worker->services = makeServices(worker->ui);
        CCollectingUserInterface::ShowAll(worker->ui.Take(), ui);
        m_workers.push_back(std::move(worker));
    }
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
        task(*worker.services, worker.ui);
    }
}
