#pragma once
#include <QStringView>
#include <vector>

// Where Unicode's sentence rules (UAX #29, as QTextBoundaryFinder applies them) end the
// sentences of a paragraph: the offset after each sentence but the last.
class CSentenceBreaks {
public:
    static void Find(QStringView paragraph, std::vector<qsizetype>& ends);
    // In Latin text a sentence can end only after ".", "!" or "?", and whether it does depends
    // on nothing before the letter ahead of the sign and nothing after the first letter behind
    // it. So the finder runs over those short stretches alone, which costs a fraction of running
    // it over the paragraph. False, with ends unchanged, for text with other characters.
    static bool FindAroundTerminators(QStringView paragraph, std::vector<qsizetype>& ends);
    static void FindWithBoundaryFinder(QStringView paragraph, std::vector<qsizetype>& ends);
};
