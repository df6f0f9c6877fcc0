#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/AnalysisBands.h"
#include "analysis/BackgroundBanding.h"
#include "analysis/WordNumbers.h"
#include "analysis/Segment.h"
#include "analysis/SynchronizedArena.h"
#include "document/TextCollector.h"

// Gathers the segments of the files a count job counts, which arrive in walk order, and
// analyses them in the order of the list once the job has ended.
class CAnalysisCollection : public ITextCollector {
public:
    std::unique_ptr<ITextSink> MakeSink() override;
    // Seals the file's segments on the worker that collected them.
    void SinkFilled(ITextSink& sink) override;
    void FileCollected(const std::string& path, std::unique_ptr<ITextSink> sink) override;
    // Waits for the banding of the files collected.
    void CollectionEnded() override;

    // The analysis of the files in the order given; paths not collected are passed over. Waits
    // for the banding of the files collected, if the collection has not ended yet.
    JobAnalysis Analyze(const std::vector<std::string>& listOrder);

private:
    std::shared_ptr<CWordNumbers> m_numbers = std::make_shared<CWordNumbers>();
    // The segments kept for the whole job, sealed here by the workers as each file is counted:
    // packed in a few large blocks instead of the collectors' lists, which were made
    // generously as the text came and grew the workers' heaps a few pages at a time. Outlives
    // the segments in it.
    CSynchronizedArena m_keptSegments;
    std::unordered_map<std::string, std::shared_ptr<const FileSegments>> m_files;
    // Files are banded as they arrive, on a thread of their own while later ones are still
    // counted; the list order is nearly always the walk order, and when it is not the files
    // are banded again.
    CBackgroundBanding m_inArrivalOrder;
    std::vector<std::string> m_arrivalOrder;
};
