#pragma once
#include <memory>
#include <string>
#include <utility>

#include "analysis/BackgroundStage.h"
#include "analysis/BandTally.h"
#include "analysis/MatchSearch.h"

// Bands files as they are handed over, on threads of their own, so that the thread that hands
// them (a count job's, which also walks the folders and feeds the workers) never waits for
// the banding: the workers stay busy and the banding runs beside them. The search of a file
// and the verification of the candidates found in the file before it run side by side.
class CBackgroundBanding {
public:
    // Queues the file, whose words are numbered, behind those handed before.
    void Add(std::string path, std::shared_ptr<const FileSegments> file);
    // Waits until every file handed over is banded, or the banding has failed.
    void Wait();
    // The analysis of every file handed over, once the last is banded; throws what the banding
    // threw, if it failed.
    const JobAnalysis& Finish();

private:
    using HandedFile = std::pair<std::string, std::shared_ptr<const FileSegments>>;
    // The failure of either stage, the search's first.
    std::exception_ptr WaitForBoth();

    CMatchSearch m_search;
    CBandTally m_tally;
    // Declared in the order the files pass the other way: the search, which hands files on to
    // the tally, stops first.
    CBackgroundStage<SearchedFile> m_tallying{[this](SearchedFile& file) { m_tally.Add(file); }};
    CBackgroundStage<HandedFile> m_searching{[this](HandedFile& file) {
        m_tallying.Add(m_search.Search(std::move(file.first), std::move(file.second)));
    }};
};
