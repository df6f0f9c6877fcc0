/*
 * Passes handed files through two background stages in turn, a search and then a tally, and waits
 * for them in that order.
 */
#include "analysis/BackgroundBanding.h"

void CBackgroundBanding::Add(std::string path, std::shared_ptr<const FileSegments> file) {
    m_searching.Add({std::move(path), std::move(file)});
}

std::exception_ptr CBackgroundBanding::WaitForBoth() {
    // Once the search is through, nothing more comes to the tally.
    if (std::exception_ptr failure = m_searching.Wait()) return failure;
    return m_tallying.Wait();
}

void CBackgroundBanding::Wait() { WaitForBoth(); }

const JobAnalysis& CBackgroundBanding::Finish() {
    // Wait drops the failure, so only Finish throws it.
    if (std::exception_ptr failure = WaitForBoth()) std::rethrow_exception(failure);
    return m_tally.Result();
}
