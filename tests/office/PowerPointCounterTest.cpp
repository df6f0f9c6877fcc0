/*
 * Checks how the presentation counter collects slide text: notes before slide shapes, table cells
 * row by row, group members, and embedded objects routed to separate counts. The fixture builds
 * one fake presentation per test, registers it under a file path in the fake presentation server,
 * and counts it through the environment. It keeps the resulting entry so tests can read its counts
 * next to the text passed on for counting.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/Strings.h"
#include "office/PowerPointCounter.h"
#include "support/FakeOffice.h"

namespace {

using fake::Ref;

class PowerPointCounterTest : public ::testing::Test {
protected:
    // The first call creates the presentation and registers it under a new path; later calls add
    // slides to that same presentation.
    Ref<fake::Slide> Slide() {
        if (m_path.empty()) {
            m_path = environment.File("deck.ppt");
            m_presentation = std::make_shared<fake::Presentation>();
            environment.servers.powerPoint->presentations->files[m_path] = m_presentation;
        }
        return m_presentation->AddSlide();
    }

    // Counts the file; returns the text handed to the word processor.
    QString CountedText() {
        m_entry = environment.Count(m_path);
        return environment.LastCountedText();
    }

    fake::CFakeOfficeEnvironment environment;
    std::string m_path;
    Ref<fake::Presentation> m_presentation;
    std::unique_ptr<CFileEntry> m_entry;
};

TEST_F(PowerPointCounterTest, NotesComeBeforeTheSlideAndTheFileIsOpenedReadOnlyWithoutWindow) {
    auto slide = Slide();
    slide->shapes->items.push_back(fake::PptTextShape("Budget"));
    slide->notes->shapes->items.push_back(fake::PptTextShape("Speak slowly"));
    // The notes text comes first, then the slide's text, each preceded by a newline. "Speak
    // slowly" and "Budget" give 3 words.
    EXPECT_EQ(CountedText(), "\nSpeak slowly\nBudget");
    EXPECT_EQ(m_entry->mainCounts.words, 3u);
    // The last recorded open flags and the closed state show how the file was opened and that it
    // was closed after counting.
    EXPECT_EQ(environment.servers.powerPoint->presentations->openFlags.back(), (std::vector<int32_t>{-1, 0, 0}));
    EXPECT_TRUE(m_presentation->closed);
}

TEST_F(PowerPointCounterTest, TakenShapesAreStampedAndNeverTakenTwice) {
    auto shared = fake::PptTextShape("Once", "Title 1");
    auto blank = fake::PptTextShape("   ", "Blank");
    auto slide = Slide();
    slide->notes->shapes->items.push_back(shared);
    // The shared shape is on both the notes page and the slide, yet its text appears once.
    // Counting renames it with the visit stamp as a prefix, and that prefix marks it as already
    // taken; the whitespace-only shape keeps its name.
    slide->shapes->items = {shared, blank};

    EXPECT_EQ(CountedText(), "\nOnce\n");
    auto* counter = static_cast<CPowerPointCounter*>(m_entry->GetCounter());
    EXPECT_TRUE(QRegularExpression("^LX \\d\\d \\d\\d \\d\\d$").match(counter->VisitStamp()).hasMatch());
    EXPECT_EQ(shared->name, counter->VisitStamp() + "Title 1");
    EXPECT_EQ(blank->name, "Blank");
}

TEST_F(PowerPointCounterTest, TableCellsRowByRowAndGroupsWithoutPictures) {
    auto picture = std::make_shared<fake::PptShape>();
    picture->type = 13;
    auto group = std::make_shared<fake::PptShape>();
    group->type = 6;
    group->groupItems->items = {fake::PptTextShape("boxed"), picture};
    // Cells come left to right within each row, then the group's text box; the shape held in
    // picture adds no text.
    Slide()->shapes->items = {fake::PptTableShape({{"top left", "top right"}, {"bottom left", "bottom right"}}), group};
    EXPECT_EQ(CountedText(), "\ntop left\ntop right\nbottom left\nbottom right\nboxed");
}

TEST_F(PowerPointCounterTest, LinkedObjectIsReportedAndEmbeddedObjectsGoToObjectCounts) {
    auto workbook = std::make_shared<fake::Workbook>();
    workbook->AddSheet()->cells->Text(1, 1, "sheet words here");
    auto embedded = [](int32_t type, const QString& progId, DispatchPtr object) {
        auto shape = std::make_shared<fake::PptShape>();
        shape->type = type;
        shape->oleFormat->progId = progId;
        shape->oleFormat->object = std::move(object);
        return shape;
    };
    auto slide = Slide();
    // Of the type 7 objects, the workbook gives its three words to objectCounts, while the empty
    // presentation and the chart without an object add none. Only "Title" reaches the main text,
    // and one linked-document message names the file.
    slide->shapes->items = {fake::PptTextShape("Title"), embedded(7, "Excel.Sheet.12", workbook),
                            embedded(7, "PowerPoint.Show.12", std::make_shared<fake::Presentation>()),
                            embedded(7, "MSGraph.Chart.8", nullptr), embedded(10, "Excel.Sheet.12", nullptr)};

    EXPECT_EQ(CountedText(), "\nTitle");
    EXPECT_EQ(m_entry->mainCounts.words, 1u);
    EXPECT_EQ(m_entry->objectCounts.words, 3u);
    ASSERT_EQ(environment.test.ui.messages.size(), 1u);
    EXPECT_EQ(environment.test.ui.messages[0].text, FormatString(IDS_LINKED_DOCUMENT, std::string("deck.ppt")));
}

TEST_F(PowerPointCounterTest, PptxAndItsSiblingsAcceptedOnlyFromPresentationVersionTwelve) {
    struct Case {
        const char* version;
        const char* name;
        bool accepted;
    } cases[] = {{"12.0", "a.pptx", true}, {"14.0", "a.pptx", false}, {"14.0", "a.PPS", true},  {"14.0", "a.ppt", true},
                 {"12.0", "a.ppsx", true}, {"12.0", "a.PPTM", true},  {"12.0", "a.potm", true}, {"12.0", "a.odp", true},
                 {"14.0", "a.otp", false}, {"12.0", "a.ods", false}};
    // Each case sets the server's version before building a counter. At version 12 pptx, ppsx,
    // pptm, potm and odp pass; at 14 pptx and otp do not; ppt and pps pass at either version.
    // Extensions match in any case, and ods is refused.
    for (const auto& c : cases) {
        environment.servers.powerPoint->version = c.version;
        CPowerPointCounter counter(environment.counting.Instances());
        EXPECT_EQ(counter.Accepts(CFileEntry(c.name)), c.accepted) << c.version << " " << c.name;
    }
}

}  // namespace
