/*
 * Checks how the word counter measures a document through the fake word processor. Body text goes
 * to main counts, while text boxes, notes, headers and embedded objects go to object counts.
 * Nesting, self-embedding and object budgets stop with a described dispatch error. The fixture
 * registers each fake document under a fresh file path and counts it through the environment; the
 * tests then inspect counts, UI messages and what the fake recorded about opening and closing.
 */
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "core/Strings.h"
#include "office/AutomationServers.h"
#include "office/WordCounter.h"
#include "support/FakeOffice.h"

namespace {

using fake::Ref;

class WordCounterTest : public ::testing::Test {
protected:
    // A document registered in the fake word processor under a new file's path.
    std::pair<std::string, Ref<fake::Document>> Document(const std::string& name, const QString& body = QString()) {
        // Each name gets its own file path, and the document is keyed by that path so a count of
        // the path opens it.
        const std::string path = environment.File(name);
        auto document = std::make_shared<fake::Document>(body);
        environment.servers.word->documents->files[path] = document;
        return {path, document};
    }

    Ref<fake::HeaderFooter> Header(int section, int index) {
        return environment.servers.word->documents->files.begin()
            ->second->sections->items.at(section)
            ->headers->items.at(index);
    }

    fake::CFakeOfficeEnvironment environment;
};

TEST_F(WordCounterTest, BodyFromPropertiesAndObjectsMeasuredSeparately) {
    // The counts are words, characters and characters with spaces, then three zero fields. "one
    // two three" gives 3, 11 and 13 in the main counts.
    auto [path, document] = Document("a.docx", "one two three");
    document->shapes->items.push_back(fake::TextBox("four five"));
    document->footnotes->items.push_back(std::make_shared<fake::Note>("six"));
    document->endnotes->items.push_back(std::make_shared<fake::Note>("seven eight"));

    auto entry = environment.Count(path);

    EXPECT_EQ(entry->mainCounts.Format(), "3\t11\t13\t0\t0\t0");
    // Objects: "four five" (2, 8, 9), "six" (1, 3, 3) and "seven eight" (2, 10, 11) add up to 5,
    // 21 and 23.
    EXPECT_EQ(entry->objectCounts.Format(), "5\t21\t23\t0\t0\t0");
    EXPECT_TRUE(document->closed);
    EXPECT_EQ(document->closedWith, 0);
    // The last open call shows the file was opened read-only, without conversion prompts and
    // without joining the recent-files list.
    const auto& open = environment.servers.word->documents->openCalls.back();
    EXPECT_TRUE(open.readOnly);
    EXPECT_FALSE(open.confirmConversions);
    EXPECT_FALSE(open.addToRecentFiles);
}

TEST_F(WordCounterTest, TextOnlyInTextBoxIsObjectTextThatIncludeObjectsControls) {
    auto [path, document] = Document("boxed.docx");
    document->shapes->items.push_back(fake::TextBox("boxed words here"));
    auto entry = environment.Count(path);

    EXPECT_EQ(entry->mainCounts.words, 0u);
    EXPECT_EQ(entry->objectCounts.words, 3u);
    // The setting is read when words are asked for, not when counting, so one entry reports 0 or 3
    // words depending on it.
    OverrideIncludeObjects(false);
    EXPECT_EQ(entry->GetWords(), 0u);
    OverrideIncludeObjects(true);
    EXPECT_EQ(entry->GetWords(), 3u);
}

TEST_F(WordCounterTest, TextBoxesInNestedGroupsAreAllCounted) {
    auto [path, document] = Document("groups.docx");
    document->shapes->items.push_back(
        fake::Group({fake::TextBox("outer box"), fake::Group({fake::TextBox("inner box text")})}));
    // "outer box" and "inner box text" give 2 + 3 = 5, so text boxes in groups at every level are
    // counted.
    EXPECT_EQ(environment.Count(path)->objectCounts.words, 5u);
}

TEST_F(WordCounterTest, NestingBeyondTheLimitFailsWithAReason) {
    auto [deepPath, deep] = Document("deep.docx");
    Ref<fake::Shape> shape = fake::TextBox("deep");
    // Two hundred group levels around one text box exceed the nesting limit, just as the
    // self-embedding document below does through its endless chain of activations.
    for (int level = 0; level < 200; ++level) shape = fake::Group({shape});
    deep->shapes->items.push_back(shape);
    // A document that embeds itself.
    auto [selfPath, self] = Document("self.docx");
    self->shapes->items.push_back(fake::OleShape(7, "Word.Document.12", self));

    for (const std::string& path : {deepPath, selfPath}) {
        try {
            environment.Count(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const CDispatchException& error) {
            // Both failures surface as dispatch exceptions whose description gives the reason.
            EXPECT_NE(error.Description().find("nested too deeply"), std::string::npos);
        }
    }
    self->shapes->items.clear();  // breaks the cycle of references
}

TEST_F(WordCounterTest, HeadersLinkedToPreviousSectionAreCountedOnce) {
    auto [path, document] = Document("sections.docx");
    // With the default section, this makes three sections; only the first header is not linked to
    // the previous one.
    for (int i = 0; i < 2; ++i) document->sections->items.push_back(std::make_shared<fake::Section>());
    for (int section = 0; section < 3; ++section) {
        auto header = document->sections->items[section]->headers->items[0];
        header->exists = true;
        header->linkToPrevious = section > 0;
        header->range->text = "Company confidential";
    }
    // Every header hands out the shapes of all headers and footers; they count once.
    auto headerShapes = std::make_shared<fake::Shapes>(std::vector<Ref<fake::Shape>>{fake::TextBox("logo text")});
    // All three headers return the same shapes object. "Company confidential" (2 words) counted
    // once, "logo text" (2) once and the footer's "Page" (1) give the 5 object words below.
    for (auto& section : document->sections->items) section->headers->items[0]->shapes = headerShapes;
    auto footer = document->sections->items[0]->footers->items[0];
    footer->exists = true;
    footer->range->text = "Page";

    EXPECT_EQ(environment.Count(path)->objectCounts.words, 5u);
}

TEST_F(WordCounterTest, LinkedObjectsAreReportedNamingTheFileAndCountingGoesOn) {
    auto [path, document] = Document("report.docx", "body text");
    // Both the type 10 shape and the type 2 inline shape are linked, so each raises a message
    // while the body's 2 words are still counted.
    document->shapes->items.push_back(fake::OleShape(10, "Excel.Sheet.12"));
    auto inlineLinked = std::make_shared<fake::InlineShape>();
    inlineLinked->type = 2;
    document->inlineShapes->items.push_back(inlineLinked);

    auto entry = environment.Count(path);

    EXPECT_EQ(entry->mainCounts.words, 2u);
    ASSERT_EQ(environment.test.ui.messages.size(), 2u);
    EXPECT_EQ(environment.test.ui.messages[0].text, FormatString(IDS_LINKED_DOCUMENT, std::string("report.docx")));
    // The first message names the file being counted and is shown topmost.
    EXPECT_TRUE(environment.test.ui.messages[0].topmost);
}

TEST_F(WordCounterTest, EmbeddedWordAndExcelObjectsGoIntoObjectCounts) {
    auto [path, document] = Document("outer.docx", "outer");
    auto inner = std::make_shared<fake::Document>("inner document words");
    inner->shapes->items.push_back(fake::TextBox("inner box"));
    auto workbook = std::make_shared<fake::Workbook>();
    workbook->AddSheet()->cells->Text(1, 1, "sheet text");
    // The workbook fails to close with an error, yet the count completes and the workbook is still
    // marked closed.
    workbook->closeError = CDispatchException(scode::kExcelError, "Excel", "cannot close", 1004);
    document->shapes->items.push_back(fake::OleShape(7, "Word.Document.12", inner));
    auto inlineSheet = std::make_shared<fake::InlineShape>();
    inlineSheet->type = 1;
    inlineSheet->oleFormat->progId = "Excel.Sheet.8";
    inlineSheet->oleFormat->object = workbook;
    document->inlineShapes->items.push_back(inlineSheet);
    // Not counted: a chart and a presentation, silently; an object whose server is missing,
    // with a message.
    document->shapes->items.push_back(fake::OleShape(7, "MSGraph.Chart.8", std::make_shared<fake::Document>("x")));
    document->shapes->items.push_back(fake::OleShape(7, "PowerPoint.Show.12"));
    auto missing = fake::OleShape(7, "Word.Document.8", std::make_shared<fake::Document>("lost"));
    missing->oleFormat->serverMissing = true;
    document->shapes->items.push_back(missing);

    auto entry = environment.Count(path);

    EXPECT_EQ(entry->mainCounts.words, 1u);
    EXPECT_EQ(entry->objectCounts.words, 7u);  // 3 + 2 of the inner document, 2 of the sheet
    EXPECT_TRUE(inner->closed);
    EXPECT_TRUE(workbook->closed);
    // The embedded inner document was activated exactly once to be read.
    EXPECT_EQ(document->shapes->items[0]->oleFormat->activations, 1);
    ASSERT_EQ(environment.test.ui.messages.size(), 1u);
    // Only the object with a missing server is reported. The message is built from the strings for
    // an object without class and an unknown kind, plus the file name.
    EXPECT_EQ(environment.test.ui.messages[0].text,
              FormatString(IDS_OBJECT_NOT_COUNTED, LoadString(IDS_OBJECT_WITHOUT_CLASS), std::string("outer.docx"),
                           LoadString(IDS_OBJECT_KIND_UNKNOWN)));
}

// Text that would not be shown is not read: with "Include Objects" off an embedded object is
// not opened, and the entry says so, for a count with the setting on later.
TEST_F(WordCounterTest, WithoutObjectsEmbeddedObjectsAreNotOpened) {
    auto [path, document] = Document("outer.docx", "outer");
    auto inner = std::make_shared<fake::Document>("inner words");
    document->shapes->items.push_back(fake::OleShape(7, "Word.Document.12", inner));
    document->shapes->items.push_back(fake::TextBox("box"));
    // With objects excluded, the embedded document is never activated, but the entry records the
    // skip so a later count with objects on knows this one is incomplete.
    OverrideIncludeObjects(false);
    auto without = environment.Count(path);
    // Resetting to the default, which includes objects, lets the second count open the inner
    // document: 1 box word + 2 inner words = 3.
    OverrideIncludeObjects(std::nullopt);
    EXPECT_EQ(document->shapes->items[0]->oleFormat->activations, 0);
    EXPECT_TRUE(without->embeddedObjectsSkipped);
    EXPECT_EQ(without->objectCounts.words, 1u);  // the text box, which costs nothing to read
    auto with = environment.Count(path);
    EXPECT_FALSE(with->embeddedObjectsSkipped);
    EXPECT_EQ(with->objectCounts.words, 3u);
}

// Two references to one embedded document at each of 30 levels would open 2^30 documents;
// the file's budget of objects stops it with a reason.
TEST_F(WordCounterTest, AFileOpensNoMoreEmbeddedObjectsThanItsBudget) {
    auto [path, document] = Document("nested.docx", "top");
    Ref<fake::Document> level = document;
    // Both shapes on a level point to the same inner document, so without a limit each level
    // doubles the openings.
    for (int depth = 0; depth < 30; ++depth) {
        auto inner = std::make_shared<fake::Document>("inner");
        level->shapes->items.push_back(fake::OleShape(7, "Word.Document.12", inner));
        level->shapes->items.push_back(fake::OleShape(7, "Word.Document.12", inner));
        level = inner;
    }
    try {
        environment.Count(path);
        ADD_FAILURE() << "counted without a limit";
    } catch (const CDispatchException& error) {
        // The count stops with a dispatch error naming the budget instead of opening about a
        // billion documents.
        EXPECT_NE(error.Description().find("more than 1000 embedded objects"), std::string::npos);
    }
    // The budget is the file's: the next file starts afresh.
    auto [plainPath, plain] = Document("plain.docx", "plain");
    plain->shapes->items.push_back(fake::OleShape(7, "Word.Document.12", std::make_shared<fake::Document>("one")));
    // One embedded document with the word "one" counts normally, showing that the previous file's
    // openings are not carried over.
    EXPECT_EQ(environment.Count(plainPath)->objectCounts.words, 1u);
}

TEST_F(WordCounterTest, OnlyDocExtensionTakesStoredLinesParagraphsAndPages) {
    struct Case {
        const char* name;
        const char* counts;
    } cases[] = {
        {"old.doc", "2\t8\t9\t12\t3\t1"},
        {"OLD.DOC", "2\t8\t9\t12\t3\t1"},
        {"new.docx", "2\t8\t9\t0\t0\t0"},
        {"text.rtf", "2\t8\t9\t0\t0\t0"},
    };
    for (const auto& c : cases) {
        auto [path, document] = Document(c.name, "two words");
        // The three stored properties hold 12, 3 and 1. Only a .doc file, in either case, shows
        // them as the last three fields; docx and rtf keep zeros there, while "two words" still
        // gives 2, 8 and 9.
        document->properties = {{23, 12}, {24, 3}, {14, 1}};
        EXPECT_EQ(environment.Count(path)->mainCounts.Format(), c.counts) << c.name;
    }
}

TEST_F(WordCounterTest, HyphenationErrorForUnavailableMemberIsIgnoredOthersFail) {
    auto [path, document] = Document("h.docx", "words");
    // A not-available error from the hyphenation step is ignored and the word is still counted.
    document->hyphenationError = CDispatchException(scode::kWordNotAvailable, "Word", "not available");
    EXPECT_EQ(environment.Count(path)->mainCounts.words, 1u);
    // Any other dispatch error from the same step aborts the count.
    document->hyphenationError = CDispatchException(scode::kDispatchException, "Word", "broken");
    EXPECT_THROW(environment.Count(path), CDispatchException);
}

TEST_F(WordCounterTest, CharactersWithSpacesOfMinusOneBecomeZero) {
    auto [path, document] = Document("m.docx", "word");
    // A stored value of -1 is clamped to 0 rather than wrapping to a huge unsigned count.
    document->properties = {{30, -1}};
    EXPECT_EQ(environment.Count(path)->mainCounts.charactersWithSpaces, 0u);
}

TEST_F(WordCounterTest, AcceptsObjectClassesByPrefixInAnyCase) {
    CWordCounter counter(environment.counting.Instances());
    EXPECT_TRUE(counter.AcceptsObjectClass("Word.Document.12"));
    EXPECT_TRUE(counter.AcceptsObjectClass("WORD.DOCUMENT"));
    // Matching is a case-insensitive prefix test: "WORD.DOCUMENT" passes, while the shorter
    // "Word.Documen" fails.
    EXPECT_FALSE(counter.AcceptsObjectClass("Word.Documen"));
    EXPECT_FALSE(counter.AcceptsObjectClass("Excel.Sheet.8"));
}

TEST_F(WordCounterTest, WordProcessorThatCannotStartAbandonsTheFileSilently) {
    auto [path, document] = Document("a.docx", "x");
    // The old instance is gone and no new one can be created, so the restart inside the count
    // fails.
    environment.servers.word->gone = true;
    office::CAutomationServers::Instance().Unregister("Word.Application");
    environment.test.ui.messages.clear();
    // The counter throws a user exception without adding its own message.
    EXPECT_THROW(environment.Count(path), CUserException);
    EXPECT_FALSE(environment.test.ui.messages.empty());  // told once by the start, not by the counter
}

}  // namespace
