/*
 * Counts plain text in the word processor, one chunk at a time. Begin adds a single new document
 * to the word application and wraps it in a session. Each AddChunk puts the chunk into that
 * document's content, and a throwaway CWordCounter counts it under a copy of the caller's context
 * that has no text sink. The chunk's main counts are added to a running total. Finish closes the
 * document and returns the total, so chunks are expected only before it.
 */
#include "office/OfficeTextCountService.h"

#include "core/Exceptions.h"
#include "office/OfficeInstances.h"
#include "office/OfficeObjectModel.h"
#include "office/WordCounter.h"

namespace {

class COfficeTextCountSession : public ITextCountSession {
public:
    COfficeTextCountSession(const CCountingContext& context, COfficeInstances& instances,
                            office::Ref<office::IWordDocument> document)
        : m_context(WithoutTextSink(context)),
          m_instances(instances),
          m_document(std::move(document)),
          m_content(m_document->Content()) {}

    // The chunk is handed over whole, with its length: a zero character does not cut it.
    void AddChunk(QStringView chunk) override {
        // The content range is given the chunk as its text, so the counter below sees only this
        // chunk; earlier chunks live on only in m_total.
        m_content->SetText(chunk.toString());
        // A fresh entry for each chunk receives the counter's results; nothing of it outlives this
        // call.
        CFileEntry temporary;
        CWordCounter counter(&temporary, m_instances);
        counter.CountDocument(m_context, *m_document);
        // Only the main-text counts are summed; object counts found in the chunk are dropped with
        // the temporary entry.
        m_total.Add(temporary.mainCounts);
    }

    CCounts Finish() override {
        m_document->Close(0, std::nullopt, std::nullopt);
        return m_total;
    }

private:
    // The caller hands the text to the sink itself; the chunks' documents must not again.
    static CCountingContext WithoutTextSink(CCountingContext context) {
        context.SetTextSink(nullptr);
        return context;
    }

    const CCountingContext m_context;
    COfficeInstances& m_instances;
    office::Ref<office::IWordDocument> m_document;
    office::Ref<office::IWordRange> m_content;
    CCounts m_total;
};

}  // namespace

std::unique_ptr<ITextCountSession> COfficeTextCountService::Begin(const CCountingContext& context) {
    auto& word = m_instances.GetWordApplication();
    // Without a word application no session can start, and the caller gets a user exception
    // instead.
    if (!word) throw CUserException();
    return std::make_unique<COfficeTextCountSession>(context, m_instances, word->Documents()->Add());
}
