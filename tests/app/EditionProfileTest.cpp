#include <gtest/gtest.h>

#include "app/EditionProfile.h"

TEST(EditionProfileTest, EachEditionHasItsNamesListAndStartUp) {
    const struct {
        Edition edition;
        const char* name;
        const char* nameColumn;
        bool showsCounts;
        bool takesAnyFile;
        bool referenceFiles;
        bool tipAtStartUp;
        bool accelerators;
        const char* aboutMenuText;
        const char* screenshotSuffix;
    } cases[] = {
        {Edition::Standard, "Lexitally", "File", true, false, false, true, true, "&About Lexitally...", ""},
        {Edition::Professional, "Lexitally Pro", "File", true, false, false, true, true, "&About Lexitally...", "-pro"},
        {Edition::QuoteService, "Verbalis Quotera", "Source File", false, true, true, false, false,
         "&About Verbalis...", "-quotera"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CEditionProfile profile(c.edition);
        EXPECT_EQ(profile.GetEdition(), c.edition);
        EXPECT_EQ(profile.ApplicationName(), c.name);
        EXPECT_EQ(profile.Caption(), c.name);
        EXPECT_EQ(profile.NameColumnTitle(), c.nameColumn);
        EXPECT_EQ(profile.ShowsCounts(), c.showsCounts);
        EXPECT_EQ(profile.TakesAnyFile(), c.takesAnyFile);
        EXPECT_EQ(profile.HasReferenceFiles(), c.referenceFiles);
        EXPECT_EQ(profile.ShowsTipAtStartUp(), c.tipAtStartUp);
        EXPECT_EQ(profile.HasAccelerators(), c.accelerators);
        EXPECT_EQ(profile.AboutMenuText(), c.aboutMenuText);
        EXPECT_EQ(profile.ScreenshotSuffix(), c.screenshotSuffix);
    }
}

// A command can be chosen only when the edition's menus or toolbar hold it and it is built.
TEST(EditionProfileTest, OnlyTheEditionsOwnBuiltCommandsCanBeChosen) {
    const struct {
        Edition edition;
        Command command;
        bool has;
        bool canChoose;
    } cases[] = {
        {Edition::Standard, Command::Print, true, true},
        {Edition::Standard, Command::Costs, true, true},
        {Edition::Standard, Command::NewTemplate, false, false},
        {Edition::Standard, Command::RequestQuote, false, false},
        {Edition::Professional, Command::NewTemplate, true, true},
        {Edition::Professional, Command::ViewStatusBar, true, true},
        {Edition::Professional, Command::Undo, true, true},
        {Edition::QuoteService, Command::RequestQuote, true, true},
        {Edition::QuoteService, Command::FtpServer, true, true},
        {Edition::QuoteService, Command::Explorer, true, true},
        {Edition::QuoteService, Command::Print, false, false},
        {Edition::QuoteService, Command::PasteFiles, false, false},
        {Edition::QuoteService, Command::Undo, false, false},
        {Edition::QuoteService, Command::TipOfTheDay, false, false},
        {Edition::QuoteService, kSeparator, false, false},
    };
    for (const auto& c : cases) {
        const CEditionProfile profile(c.edition);
        SCOPED_TRACE(profile.ApplicationName().toStdString() + " " + std::to_string(static_cast<int>(c.command)));
        EXPECT_EQ(profile.Has(c.command), c.has);
        EXPECT_EQ(profile.CanChoose(c.command), c.canChoose);
    }
}
