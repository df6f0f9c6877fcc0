#include "analysis/SentenceSplitter.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>

namespace {

// Lower case, with their full stops: abbreviations that usually stand inside a sentence.
constexpr std::array kAbbreviations = {
    u"e.g.", u"i.e.", u"cf.",   u"vs.",     u"dr.",  u"mr.",   u"mrs.", u"ms.",  u"prof.", u"st.",   u"no.",
    u"nos.", u"fig.", u"figs.", u"approx.", u"ca.",  u"resp.", u"ref.", u"vol.", u"p.",    u"pp.",   u"z.b.",
    u"u.a.", u"bzw.", u"vgl.",  u"nr.",     u"ggf.", u"usw.",  u"d.h.", u"s.",   u"abb.",  u"inkl.", u"zzgl.",
    u"jr.",  u"sr.",  u"mt.",   u"dipl.",   u"ing.", u"hr.",   u"fr.",  u"sog.", u"evtl.", u"max.",  u"min.",
};

QStringView LastWord(QStringView piece) {
    piece = piece.trimmed();
    const qsizetype space = piece.lastIndexOf(QLatin1Char(' '));
    return space < 0 ? piece : piece.sliced(space + 1);
}

}  // namespace

bool CSentenceSplitter::EndsWithAbbreviation(QStringView piece) {
    QStringView word = LastWord(piece);
    while (!word.isEmpty() && (word.front() == u'(' || word.front() == u'"' || word.front() == u'\u201C'))
        word = word.sliced(1);
    if (word.size() < 2 || word.back() != u'.') return false;
    // A single letter and its full stop is an initial: "J. Smith".
    if (word.size() == 2 && word.front().isLetter()) return true;
    return std::any_of(kAbbreviations.begin(), kAbbreviations.end(), [word](const char16_t* abbreviation) {
        return word.compare(QStringView(abbreviation), Qt::CaseInsensitive) == 0;
    });
}

void CSentenceSplitter::Split(QStringView paragraph, const SentenceHandler& handle) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, paragraph.data(), static_cast<int>(paragraph.size()));
    qsizetype start = 0;
    while (finder.toNextBoundary() >= 0) {
        const qsizetype end = finder.position();
        if (end < paragraph.size() && EndsWithAbbreviation(paragraph.sliced(start, end - start))) continue;
        const QStringView sentence = paragraph.sliced(start, end - start).trimmed();
        if (!sentence.isEmpty()) handle(sentence);
        start = end;
    }
    const QStringView rest = paragraph.sliced(start).trimmed();
    if (!rest.isEmpty()) handle(rest);
}
