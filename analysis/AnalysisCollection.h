#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/AnalysisBands.h"
#include "analysis/RepetitionAnalyzer.h"
#include "analysis/Segment.h"
#include "document/TextCollector.h"

// Gathers the segments of the files a count job counts, which arrive in walk order, and
// analyses them in the order of the list once the job has ended.
class CAnalysisCollection : public ITextCollector {
public:
    std::unique_ptr<ITextSink> MakeSink() override;
    void FileCollected(const std::string& path, std::unique_ptr<ITextSink> sink) override;

    // The analysis of the files in the order given; paths not collected are passed over.
    JobAnalysis Analyze(const std::vector<std::string>& listOrder) const;

private:
    std::shared_ptr<CWordNumbers> m_numbers = std::make_shared<CWordNumbers>();
    std::unordered_map<std::string, std::shared_ptr<const FileSegments>> m_files;
    // Files are banded as they arrive, while later ones are still counted; the list order is
    // nearly always the walk order, and when it is not the files are banded again.
    CRepetitionAnalyzer m_inArrivalOrder{m_numbers};
    std::vector<std::string> m_arrivalOrder;
};
