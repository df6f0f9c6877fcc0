#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// The visible text of web pages and similar mark-up: tags, scripts, styles, comments and
// server blocks are stripped by a small filter of our own. The activity callback, when
// given, is called now and then during long scans.
class CHtmlText {
public:
    explicit CHtmlText(std::function<void()> activity = {}) : m_activity(std::move(activity)) {}

    // The visible text of a page, decoded as a text file is; lower-cased, which counts alike.
    QString PageText(QByteArray markup) const;
    // The visible text of lower-cased mark-up, as bytes.
    QByteArray VisibleText(QByteArray markup) const;
    // Deletes every block from opener to closer (or to the end) in one pass over the text,
    // as deleting the first block again and again until none is left would.
    void RemoveBlocks(QByteArray& text, const char* opener, const char* closer) const;

private:
    std::function<void()> m_activity;
};
