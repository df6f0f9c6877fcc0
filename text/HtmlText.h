#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// The visible text of web pages and similar mark-up: tags, scripts, styles, comments and
// server blocks are stripped by a small filter of our own. The activity callback, when
// given, is called now and then during long scans.
class CHtmlText {
public:
    // How the page's own line ends read in a story: as blanks, the way a browser lays out a
    // web page, or as paragraph ends, the way XML exports put one entry on each line.
    enum class SourceLineEnds { Blank, ParagraphEnd };

    explicit CHtmlText(std::function<void()> activity = {}) : m_activity(std::move(activity)) {}

    // The visible text of a page, decoded as a text file is; lower-cased, which counts alike.
    QString PageText(QByteArray markup) const;
    // The same text for reading (the repetition analysis): in the page's own case, with a
    // paragraph end at block tags and the page's line ends read as `lineEnds` says (outside
    // <pre>). It has the words of PageText: it differs only in case and in which white space
    // stands where (a paragraph end takes the place of a blank).
    QString StoryText(const QByteArray& markup, SourceLineEnds lineEnds) const;
    // The visible text of lower-cased mark-up, as bytes.
    QByteArray VisibleText(QByteArray markup) const;
    // StoryText as bytes, before decoding.
    QByteArray VisibleStory(QByteArray markup, SourceLineEnds lineEnds) const;
    // Deletes every block from opener to closer (or to the end) in one pass over the text,
    // as deleting the first block again and again until none is left would.
    void RemoveBlocks(QByteArray& text, const char* opener, const char* closer) const;

private:
    std::function<void()> m_activity;
};
