#pragma once
#include <QStringView>

// Receives the text of the stories a count includes, in the order the counter walks them,
// for work beyond the counts (the repetition analysis). A plain count has none, so counting
// makes no copy for it.
class ITextSink {
public:
    virtual ~ITextSink() = default;
    // A piece of the current story; a long story may come in many pieces.
    virtual void AddText(QStringView piece) = 0;
    // The current story is complete; what follows starts a new paragraph.
    virtual void EndStory() = 0;
};
