#pragma once
#include <QString>
#include <QStringView>
#include <memory>

#include "core/Counts.h"

class CCountingContext;

// Counts one text, chunk by chunk, each chunk as the whole content of a new document of
// the word processor. The word-processor layer provides it.
class ITextCountSession {
public:
    virtual ~ITextCountSession() = default;
    virtual void AddChunk(QStringView chunk) = 0;
    // The summed words, characters and characters with spaces; lines, paragraphs, pages 0.
    virtual CCounts Finish() = 0;
};

class ITextCountService {
public:
    virtual ~ITextCountService() = default;
    // Throws CUserException (silently) when the word processor cannot be had.
    virtual std::unique_ptr<ITextCountSession> Begin(const CCountingContext& context) = 0;
};

// Cuts a text arriving in pieces into chunks of at most kChunkSize UTF-16 code units,
// between two words where it can and never between the two halves of a surrogate pair,
// and hands each to a session.
class CTextChunker {
public:
    static constexpr qsizetype kChunkSize = 400000;

    explicit CTextChunker(ITextCountSession& session) : m_session(session) {}
    void Append(QStringView piece);
    // Hands over the rest; returns the session's result.
    CCounts Finish();

private:
    static qsizetype ChunkLength(QStringView text);
    void Emit(QStringView chunk);

    ITextCountSession& m_session;
    QString m_pending;
};
