#include <gtest/gtest.h>

#include "core/TextCounter.h"
#include "support/FakeOffice.h"

namespace {

// Counts a text as a counter does during a count, with the environment's context.
class CountingWithText : public CTextCounter {
public:
    CountingWithText(CFileEntry* entry, const CCountingContext& context) : CTextCounter(entry), m_context(context) {}
    void CountText(QStringView text) {
        CContextBinding binding(*this, m_context);
        CCounter::CountText(text);
    }

private:
    const CCountingContext& m_context;
};

TEST(OfficeTextCountServiceTest, LongTextIsCountedInChunksOfNewDocuments) {
    fake::CFakeOfficeEnvironment environment;
    CFileEntry entry;
    entry.mainCounts.Set(9, 9, 9, 9, 9, 9);
    const CCountingContext context = environment.test.Context();
    CountingWithText counter(&entry, context);

    // 400001 units: "ab ab ... " with a word across the limit of the first chunk.
    QString text;
    while (text.size() < 400001) text += QStringLiteral("ab ");
    text.truncate(400001);
    counter.CountText(text);

    const auto& documents = *environment.servers.word->documents;
    ASSERT_EQ(documents.chunks.size(), 2u);
    EXPECT_EQ(documents.chunks[0].size(), 399999);  // ends after the last space before the limit
    EXPECT_EQ(documents.chunks[1].size(), 2);
    const uint32_t whole = 133334;  // words of the text counted in one piece
    EXPECT_EQ(entry.mainCounts.words, whole);
    EXPECT_EQ(entry.mainCounts.textLines + entry.mainCounts.paragraphs + entry.mainCounts.pages, 0u);
    ASSERT_EQ(documents.open.size(), 1u);
    EXPECT_TRUE(documents.open[0]->closed);
    EXPECT_EQ(documents.open[0]->closedWith, 0);
}

TEST(OfficeTextCountServiceTest, ZeroCharacterDoesNotCutTheChunk) {
    fake::CFakeOfficeEnvironment environment;
    CFileEntry entry;
    const CCountingContext context = environment.test.Context();
    CountingWithText counter(&entry, context);
    counter.CountText(QStringLiteral("before") + QChar(0) + QStringLiteral(" after"));
    EXPECT_EQ(entry.mainCounts.words, 2u);
}

TEST(OfficeTextCountServiceTest, EmptyTextAddsNoContent) {
    fake::CFakeOfficeEnvironment environment;
    CFileEntry entry;
    const CCountingContext context = environment.test.Context();
    CountingWithText counter(&entry, context);
    counter.CountText(QString());
    EXPECT_TRUE(environment.servers.word->documents->chunks.empty());
    EXPECT_EQ(entry.mainCounts.Format(), "0\t0\t0\t0\t0\t0");
}

}  // namespace
