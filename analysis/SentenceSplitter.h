#pragma once
#include <QStringView>
#include <functional>

// Cuts a paragraph into sentences by Unicode's sentence rules (QTextBoundaryFinder), except
// after a known abbreviation ("e.g.", "Dr.") or a single initial, which end no sentence.
// CJK full stops end one without a following space.
class CSentenceSplitter {
public:
    using SentenceHandler = std::function<void(QStringView sentence)>;
    static void Split(QStringView paragraph, const SentenceHandler& handle);
    // Whether the sentence piece ends with an abbreviation that a full stop does not end.
    static bool EndsWithAbbreviation(QStringView piece);
};
