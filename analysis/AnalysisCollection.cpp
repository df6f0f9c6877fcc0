#include "analysis/AnalysisCollection.h"

#include "analysis/RepetitionAnalyzer.h"
#include "analysis/SegmentCollector.h"

std::unique_ptr<ITextSink> CAnalysisCollection::MakeSink() { return std::make_unique<CSegmentCollector>(); }

void CAnalysisCollection::FileCollected(const std::string& path, std::unique_ptr<ITextSink> sink) {
    auto& collector = static_cast<CSegmentCollector&>(*sink);
    collector.EndStory();  // a counter that ended with a piece of text has not closed its story
    m_files[path] = std::move(collector.Segments());
}

JobAnalysis CAnalysisCollection::Analyze(const std::vector<std::string>& listOrder) const {
    CRepetitionAnalyzer analyzer;
    for (const auto& path : listOrder) {
        const auto found = m_files.find(path);
        if (found != m_files.end()) analyzer.AddFile(path, found->second);
    }
    return analyzer.Result();
}
