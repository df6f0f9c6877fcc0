#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/CountingServices.h"
#include "document/CollectingUserInterface.h"

// Threads that count files, each with its own counting services (counter prototypes, office
// instances, text counting) and its own user interface that collects the messages of the
// file it counts. The pool lives as long as the program counts; tasks run in the order
// they were given as workers become free.
class CCountingPool {
public:
    // Makes the services of one worker, which report to the user interface given.
    using ServicesFactory = std::function<std::unique_ptr<ICountingServices>(IUserInterface& workerUi)>;
    // What a worker runs: its services and the user interface that collects its messages.
    using Task = std::function<void(ICountingServices& services, CCollectingUserInterface& ui)>;

    // A worker makes its services on its own thread when it is first given a task, so that a
    // count of one file starts one worker's office applications only. What making them
    // reports (an office application that does not start) goes with that first file.
    CCountingPool(unsigned workers, ServicesFactory makeServices);
    ~CCountingPool();
    CCountingPool(const CCountingPool&) = delete;
    CCountingPool& operator=(const CCountingPool&) = delete;

    unsigned Size() const { return static_cast<unsigned>(m_workers.size()); }
    void Submit(Task task);

    // The number of workers when none is asked for: one per processor core.
    static unsigned DefaultSize();

private:
    struct Worker {
        CCollectingUserInterface ui;
        std::unique_ptr<ICountingServices> services;
        std::thread thread;
    };
    void Run(Worker& worker);

    ServicesFactory m_makeServices;
    std::vector<std::unique_ptr<Worker>> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks;
    bool m_closing = false;
};
