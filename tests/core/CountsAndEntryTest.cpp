/*
 * Tests the counter record and the file entry. It checks which counters take part in equality and
 * how the six counters are written as tab-separated text and read back, including values past 32
 * bits. It also checks how a path splits into folder, name and extension, and how the accessors
 * apply the include-objects and character settings along with the rounding of standard lines.
 */
#include <gtest/gtest.h>

#include "core/FileEntry.h"
#include "core/Settings.h"
#include "support/TestEnvironment.h"

// Set fills words, characters, characters with spaces, text lines, paragraphs and pages in that
// order; only the second differs here.
TEST(CCountsTest, EqualityIgnoresCharactersWithoutSpaces) {
    CCounts a, b;
    a.Set(1, 2, 3, 4, 5, 6);
    b.Set(1, 99, 3, 4, 5, 6);
    EXPECT_TRUE(a.Equals(b));
    // Pointers to the five other counters; raising any one of them by one must make the records
    // unequal.
    uint64_t CCounts::*others[] = {&CCounts::words, &CCounts::charactersWithSpaces, &CCounts::textLines,
                                   &CCounts::paragraphs, &CCounts::pages};
    for (auto counter : others) {
        CCounts c = a;
        c.*counter += 1;
        EXPECT_FALSE(a.Equals(c));
    }
}

TEST(CCountsTest, FormatAndParseFollowTheCLibrary) {
    CCounts counts;
    counts.Set(1, 2, 3, 4, 5, 4294967295u);
    // 4294967295 is written in its signed 32-bit form, -1.
    EXPECT_EQ(counts.Format(), "1\t2\t3\t4\t5\t-1");

    // Reading starts at position 1 and takes six fields the way strtol would. Leading blanks are
    // skipped, digits stop at the first other character, and a field with no digits gives 0.
    const std::vector<std::string> fields{"skip", "12", " 7", "x", "-3", "4abc", ""};
    size_t position = 1;
    counts.Parse(fields, position);
    // The position ends one past the last field read: 1 + 6 = 7.
    EXPECT_EQ(position, 7u);
    EXPECT_EQ(counts.words, 12u);
    EXPECT_EQ(counts.characters, 7u);
    EXPECT_EQ(counts.charactersWithSpaces, 0u);
    // Only the low 32 bits are compared, and read as signed they hold -3.
    EXPECT_EQ(static_cast<int32_t>(counts.textLines), -3);
    EXPECT_EQ(counts.paragraphs, 4u);
    EXPECT_EQ(counts.pages, 0u);
}

// Values from 2^31 up to 2^32 - 1 are stored in their negative 32-bit form and read back as the
// same unsigned value. Values below 2^31, and from 2^32 on, are stored as the plain number.
TEST(CCountsTest, StoredCountsKeepTheirEarlierFormAndReadBackPast32Bits) {
    struct Case {
        uint64_t value;
        const char* text;
    } const cases[] = {
        {0, "0"},
        {2147483647u, "2147483647"},
        {2147483648u, "-2147483648"},  // earlier versions wrote and read the signed form
        {4294967295u, "-1"},
        {4294967296u, "4294967296"},
        {36'000'000'000u, "36000000000"},
        {18446744073709551615u, "18446744073709551615"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatStoredCount(c.value), c.text) << c.value;
        EXPECT_EQ(ParseStoredCount(c.text), c.value) << c.text;
    }
    // A leading blank, a plus sign and trailing junk are all accepted, and the value passes 32
    // bits.
    EXPECT_EQ(ParseStoredCount(" +5000000000x"), 5'000'000'000u);
    EXPECT_EQ(ParseStoredCount("99999999999999999999"), 18446744073709551615u);  // clamped, not wrapped

    CCounts counts;
    counts.Set(5'000'000'000u, 1, 2, 3, 4, 4294967295u);
    const std::string text = counts.Format();
    EXPECT_EQ(text, "5000000000\t1\t2\t3\t4\t-1");
    std::vector<std::string> fields;
    // Splits on tabs and keeps empty fields. The loop runs until start passes the end, so a text
    // ending in a tab still yields a final empty field.
    for (size_t start = 0, tab; start <= text.size(); start = tab + 1) {
        tab = text.find('\t', start);
        if (tab == std::string::npos) tab = text.size();
        fields.push_back(text.substr(start, tab - start));
    }
    CCounts read;
    size_t position = 0;
    read.Parse(fields, position);
    EXPECT_TRUE(read.Equals(counts));
    EXPECT_EQ(read.words, 5'000'000'000u);
}

// The folder is everything up to and including the last slash, and the extension is whatever
// follows the last dot of the name. A dot in the folder or at the end of the name gives no
// extension, and case is kept as written.
TEST(CFileEntryTest, SplitsPathsIntoFolderNameAndExtension) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* extension;
    } cases[] = {
        {"/docs/report.final.txt", "/docs/", "report.final.txt", "txt"},
        {"/docs/README", "/docs/", "README", ""},
        {"/docs/name.", "/docs/", "name.", ""},
        {"relative.DOCX", "", "relative.DOCX", "DOCX"},
        {"/a.b/noext", "/a.b/", "noext", ""},
    };
    for (const auto& c : cases) {
        CFileEntry entry(c.path);
        EXPECT_EQ(entry.GetFolder(), c.folder) << c.path;
        EXPECT_EQ(entry.GetFileName(), c.name) << c.path;
        EXPECT_EQ(entry.GetExtension(), c.extension) << c.path;
    }
}

TEST(CFileEntryTest, FormatGivesSizeInWholeKibibytes) {
    CFileEntry entry("/x/a.txt");
    entry.SetSize(1536);
    // The line is the path, then the size in whole KiB rounded down (1536 bytes give 1), then
    // twelve zero counters.
    EXPECT_EQ(entry.Format(), "/x/a.txt\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0");
    entry.SetSize(1023);
    // The path with its tab is nine characters long, so the size field starts at offset 9.
    EXPECT_EQ(entry.Format().substr(9, 2), "0\t");
    entry.SetSize(5ull << 40);  // 5 TiB: no longer clamped at 4 GiB
    // 5 × 2^40 bytes / 1024 = 5 × 2^30 = 5,368,709,120 KiB.
    EXPECT_EQ(entry.Format().substr(9, 11), "5368709120\t");
}

TEST(CFileEntryTest, EqualityIsExactOnThePath) {
    CFileEntry a("/x/A.txt"), b("/x/a.txt"), c("/x/A.txt");
    EXPECT_FALSE(a.Equals(b));  // two files on a case-sensitive file system
    EXPECT_TRUE(a.Equals(c));
}

TEST(CFileEntryTest, AccessorsApplyIncludeObjectsAndTheCharacterSetting) {
    CTestEnvironment environment;
    CFileEntry entry("/x/a.docx");
    entry.mainCounts.Set(100, 500, 600, 0, 0, 0);
    entry.objectCounts.Set(20, 100, 120, 0, 0, 0);

    // These are main plus object counts: 100 + 20 words and 500 + 100 characters.
    EXPECT_EQ(entry.GetWords(), 120u);  // objects included by default
    EXPECT_EQ(entry.GetCharacters(), 600u);
    // The accessors pick up the changed setting on their very next call.
    environment.settings.WriteProfileInt("", settings::kIncludeObjects, 0);
    EXPECT_EQ(entry.GetWords(), 100u);
    EXPECT_EQ(entry.GetCharacters(), 500u);
    EXPECT_EQ(entry.GetStandardLines(), 9u);  // 500 / 55 = 9.09

    // Switching to characters with spaces makes GetCharacters return the main 600, while objects
    // stay left out.
    OverrideCountingCache(true, 55);
    EXPECT_EQ(entry.GetCharacters(), 600u);
    EXPECT_EQ(entry.GetStandardLines(), 11u);  // 600 / 55 = 10.9
    EXPECT_EQ(entry.GetCharactersWithoutSpaces(), 500u);
}

TEST(StandardLinesTest, RoundsHalfUpWithAtLeastOneLine) {
    // At 55 characters a line, 82 / 55 = 1.49 gives 1, 83 / 55 = 1.51 gives 2, 137 gives 2.49 and
    // 138 gives 2.51. Zero characters stay 0 lines, and any other count gives at least 1.
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 0}, {1, 1}, {82, 1}, {83, 2}, {137, 2}, {138, 3}};
    for (auto [characters, lines] : cases) EXPECT_EQ(StandardLines(characters, 55), lines) << characters;
    EXPECT_EQ(StandardLines(10, 0), 10u);  // a hand-edited 0 does not divide by zero
}
