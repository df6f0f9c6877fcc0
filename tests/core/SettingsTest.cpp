/*
 * Checks the profile settings helpers against the settings store held by CTestEnvironment:
 * defaults on a fresh profile, how flags are read and written, the counting cache filled by
 * SynchroniseCountingSettings, and what a failed write does. Each test builds its own environment.
 */
#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "core/Settings.h"
#include "support/TestEnvironment.h"

TEST(SettingsTest, FreshProfileReadsTheDefaults) {
    CTestEnvironment environment;
    EXPECT_TRUE(GetProfileFlag(settings::kIncludeObjects, true));
    EXPECT_TRUE(GetProfileFlag(settings::kClipboardWords, true));
    // Fills the cached counting values; with nothing stored, spaces are not counted and a line
    // holds 55 characters.
    SynchroniseCountingSettings(environment.ui);
    EXPECT_FALSE(CachedCharactersWithSpaces());
    EXPECT_EQ(CachedCharactersPerLine(), 55u);
    // Start-up writes both counting values back.
    EXPECT_TRUE(environment.settings.Has("", settings::kCharactersWithSpaces));
    EXPECT_TRUE(environment.settings.Has("", settings::kCharactersPerLine));
}

TEST(SettingsTest, AnyNonZeroFlagIsTrueAndFlagsAreWrittenAsOneOrZero) {
    CTestEnvironment environment;
    // Stores 2 directly to show that a read treats any non-zero value as true, not just 1.
    environment.settings.WriteProfileInt("", settings::kIncludeObjects, 2);
    EXPECT_TRUE(GetProfileFlag(settings::kIncludeObjects, false));
    WriteProfileFlag(environment.ui, settings::kIncludeObjects, true);
    // The -1 default would come back if nothing had been written.
    EXPECT_EQ(environment.settings.GetProfileInt("", settings::kIncludeObjects, -1), 1);
}

TEST(SettingsTest, FailedFlagWriteIsReportedAndAbortsKeepingTheCache) {
    CTestEnvironment environment;
    // With a read-only store the write fails: one message is shown, CUserException is thrown and
    // the cached value keeps its earlier false.
    environment.settings.SetReadOnly(true);
    EXPECT_THROW(SetCharactersWithSpaces(environment.ui, true), CUserException);
    EXPECT_FALSE(CachedCharactersWithSpaces());
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_EQ(environment.ui.messages[0].text,
              "The value for key 'Characters With Spaces' could not be saved in the registry.");
}
