/*
 * Seals each counted file's segments into the shared arena and bands them in the background as
 * they arrive. At the end it returns that banding if the list order agrees, or bands the collected
 * files again in list order.
 */
#include "analysis/AnalysisCollection.h"

#include "analysis/SegmentCollector.h"

std::unique_ptr<ITextSink> CAnalysisCollection::MakeSink() {
    return std::make_unique<CSegmentCollector>(m_numbers.get());
}

void CAnalysisCollection::SinkFilled(ITextSink& sink) { static_cast<CSegmentCollector&>(sink).Seal(&m_keptSegments); }

void CAnalysisCollection::FileCollected(const std::string& path, std::unique_ptr<ITextSink> sink) {
    auto& collector = static_cast<CSegmentCollector&>(*sink);
    // A sink that SinkFilled did not seal is sealed here, so every file's segments lie in the
    // arena before banding.
    if (!collector.Sealed()) collector.Seal(&m_keptSegments);
    std::shared_ptr<const FileSegments> segments = collector.Sealed();
    m_files[path] = segments;
    m_inArrivalOrder.Add(path, std::move(segments));
    m_arrivalOrder.push_back(path);
}

void CAnalysisCollection::CollectionEnded() { m_inArrivalOrder.Wait(); }

JobAnalysis CAnalysisCollection::Analyze(const std::vector<std::string>& listOrder) {
    const JobAnalysis& inArrivalOrder = m_inArrivalOrder.Finish();
    std::vector<std::string> collectedInListOrder;
    for (const auto& path : listOrder)
        if (m_files.count(path)) collectedInListOrder.push_back(path);
    // The arrival-order banding is only valid if the same files come in the same order.
    if (collectedInListOrder == m_arrivalOrder) return inArrivalOrder;
    CBackgroundBanding inListOrder;
    for (const auto& path : collectedInListOrder) inListOrder.Add(path, m_files.at(path));
    return inListOrder.Finish();
}
