#pragma once
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "analysis/RepetitionAnalyzer.h"

// Bands files on a thread of its own as they are handed over, so that the thread that hands
// them (a count job's, which also walks the folders and feeds the workers) never waits for
// the banding: the workers stay busy and the banding runs beside them.
class CBackgroundBanding {
public:
    explicit CBackgroundBanding(std::shared_ptr<CWordNumbers> numbers);
    ~CBackgroundBanding();
    CBackgroundBanding(const CBackgroundBanding&) = delete;
    CBackgroundBanding& operator=(const CBackgroundBanding&) = delete;

    // Queues the file, whose words are numbered, behind those handed before.
    void Add(std::string path, std::shared_ptr<const FileSegments> file);
    // Waits until every file handed over is banded, or the banding has failed.
    void Wait();
    // The analysis of every file handed over, once the last is banded; throws what the banding
    // threw, if it failed.
    const JobAnalysis& Finish();

private:
    void Run();

    CRepetitionAnalyzer m_analyzer;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<std::string, std::shared_ptr<const FileSegments>>> m_queue;
    bool m_busy = false;  // a file taken from the queue is being banded
    bool m_closing = false;
    std::exception_ptr m_failure;  // the banding stopped with it; later files are dropped
    std::thread m_thread;  // last: starts once the rest is made
};
