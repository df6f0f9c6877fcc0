/*
 * Tests the compound file reader on files put together by CompoundFileBuilder and on real legacy
 * Office samples. It covers streams read from regular sectors and from the mini stream, views that
 * share the file's bytes, storages saved as files of their own, large files with DIFAT sectors,
 * and damaged files that must fail with a DocumentError naming the problem. It also checks
 * property set reading and how CompObjProgId names an embedded object's class. Pattern gives each
 * stream contents that differ by seed, so a stream read from the wrong sectors shows up in the
 * comparison.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <functional>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"
#include "engine/cfb/OleObject.h"
#include "engine/cfb/PropertySet.h"
#include "support/CompoundFileBuilder.h"
#include "support/DocumentErrorOf.h"

using engine::CompoundFile;
using engine::DocumentError;
using engine::PropertySet;
using test_support::CompoundFileBuilder;

using test_support::DocumentErrorOf;

namespace {

// Byte i is (i * 7 + seed) mod 256; for example, Pattern(3, 1) is 1, 8, 15.
QByteArray Pattern(int size, int seed) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + seed) & 0xFF);
    return bytes;
}

const QByteArray kClassId = QByteArray::fromHex("0009020000000000c000000000000046");

// Big lives in regular sectors 0-9, Small in mini sectors 0-1, Sub/Inner in mini sectors 2-5.
QByteArray SmallFile() {
    return CompoundFileBuilder()
        .Stream("Big", Pattern(5000, 1))
        .Stream("Small", Pattern(100, 2))
        .Storage("Sub", kClassId)
        .Stream("Sub/Inner", Pattern(200, 3))
        .Build();
}

// Through copies and through views, which must fail alike.
void ReadEverything(const QByteArray& data) {
    const CompoundFile file(data);
    for (const QString& path : file.StreamPaths()) {
        file.ReadStream(path);
        file.ReadStreamView(path);
    }
}

}  // namespace

TEST(CompoundFile, ReadsStreamsFromRegularSectorsAndTheMiniStream) {
    const CompoundFile file(SmallFile());
    EXPECT_EQ(file.ReadStream("Big"), Pattern(5000, 1));
    // Names are matched without regard to case.
    EXPECT_EQ(file.ReadStream("small"), Pattern(100, 2));
    EXPECT_EQ(file.ReadStream("SUB/inner"), Pattern(200, 3));
    EXPECT_TRUE(file.HasStream("Sub/Inner"));
    // Sub is a storage, not a stream, so only HasStorage finds it.
    EXPECT_FALSE(file.HasStream("Sub"));
    EXPECT_TRUE(file.HasStorage("Sub"));
    EXPECT_FALSE(file.TryReadStream("Missing").has_value());
    // Reading a missing stream throws a DocumentError that names it, while TryReadStream just
    // returns no value.
    EXPECT_NE(DocumentErrorOf([&] { file.ReadStream("Missing"); }).find("\"Missing\" is missing"), std::string::npos);
    EXPECT_EQ(file.StreamPaths(), QStringList({"Big", "Sub/Inner", "Small"}));  // directory order

    // Children lists the top-level entries in the same order: Big, Sub, and Small with its size of
    // 100.
    const std::vector<CompoundFile::Child> children = file.Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[1].name, "Sub");
    EXPECT_TRUE(children[1].isStorage);
    EXPECT_EQ(children[2].size, 100);
}

TEST(CompoundFile, ContiguousStreamIsAViewOfTheFileOthersAreAssembled) {
    QByteArray data = SmallFile();
    // True when the bytes lie inside data's own buffer rather than in a buffer of their own.
    const auto inFile = [&](const QByteArray& bytes) {
        return bytes.constData() >= data.constData() && bytes.constData() < data.constData() + data.size();
    };
    engine::CompoundStream big;
    {
        const CompoundFile file(data);
        big = file.ReadStreamView("Big");
        EXPECT_TRUE(inFile(big.Bytes()));
        // Small lives in the mini stream, and its view still gives the right bytes.
        EXPECT_EQ(file.ReadStreamView("Small").Bytes(), Pattern(100, 2));
        EXPECT_NE(DocumentErrorOf([&] { file.ReadStreamView("Missing"); }).find("is missing"), std::string::npos);
    }
    EXPECT_EQ(big.Bytes(), Pattern(5000, 1));  // the view keeps the file's data

    // Big's sectors 1-9, then sector 0: out of order, so its bytes are put together.
    CompoundFileBuilder::SetStartSector(data, "Big", 1);
    CompoundFileBuilder::SetFatLink(data, 9, 0);
    CompoundFileBuilder::SetFatLink(data, 0, 0xFFFFFFFE);
    const CompoundFile fragmented(data);
    const QByteArray assembled = fragmented.ReadStreamView("Big").Bytes();
    EXPECT_FALSE(inFile(assembled));
    EXPECT_EQ(assembled, fragmented.ReadStream("Big"));
    // The nine sectors 1 to 9 come first, 9 × 512 = 4608 bytes, so the last 5000 − 4608 = 392
    // bytes come from sector 0 and equal the stream's first 392.
    EXPECT_EQ(assembled.right(5000 - 4608), Pattern(5000, 1).left(5000 - 4608));
}

TEST(CompoundFile, StorageCanBeViewedAndSavedAsAFileOfItsOwn) {
    const CompoundFile file(SmallFile());
    EXPECT_EQ(file.Storage("Sub").ReadStream("Inner"), Pattern(200, 3));
    EXPECT_EQ(file.ClassId("Sub"), kClassId);

    // SaveStorage writes Sub as a complete file whose root carries Sub's class identifier.
    const CompoundFile saved(file.SaveStorage("Sub"));
    EXPECT_EQ(saved.StreamPaths(), QStringList({"Inner"}));
    EXPECT_EQ(saved.ReadStream("Inner"), Pattern(200, 3));
    EXPECT_EQ(saved.ClassId(), kClassId);
    // Big is a stream, so asking for it as a storage raises an error.
    EXPECT_NE(DocumentErrorOf([&] { file.Storage("Big"); }), "no error");
}

TEST(CompoundFile, LargeFileKeepsFatSectorNumbersInDifatSectors) {
    // 7.5 MB needs more FAT sectors than the header's 109 DIFAT slots can name.
    const QByteArray big = Pattern(7'500'000, 4);
    // With 512-byte sectors, a FAT sector names 128 sectors, so 109 FAT sectors cover 109 × 128 ×
    // 512 = 7,143,424 bytes, fewer than the stream's 7,500,000.
    const QByteArray data = CompoundFileBuilder().Stream("Big", big).Stream("Small", "x").Build();
    const CompoundFile file(data);
    EXPECT_EQ(file.ReadStream("Big"), big);
    EXPECT_EQ(file.ReadStream("Small"), "x");
}

TEST(CompoundFile, DamagedFilesEndInAClearError) {
    const QByteArray good = SmallFile();
    // Several cases change links inside Big's chain of sectors 0 to 9, which holds only while Big
    // starts at sector 0.
    ASSERT_EQ(CompoundFileBuilder::StartSector(good, "Big"), 0u);
    using Damage = std::function<void(QByteArray&)>;
    // A FAT link from 5 back to 2 makes a loop within Big's chain, and 5000 names a sector past
    // the end. A size of 6000 exceeds Big's ten sectors of 5120 bytes, and a child link from Sub
    // to entry 0 makes the root its own descendant.
    const struct {
        const char* name;
        Damage damage;
        const char* reason;
    } cases[] = {
        {"empty", [](QByteArray& f) { f.clear(); }, "The file is empty."},
        {"not a compound file", [](QByteArray& f) { f = "PK\3\4 something else"; }, "not a compound document"},
        {"truncated header", [](QByteArray& f) { f.truncate(300); }, "truncated"},
        {"truncated after three sectors", [](QByteArray& f) { f.truncate(4 * 512); }, "truncated"},
        {"invalid sector size", [](QByteArray& f) { CompoundFileBuilder::SetHeaderU16(f, 30, 10); }, "header"},
        {"cycle in the FAT", [](QByteArray& f) { CompoundFileBuilder::SetFatLink(f, 5, 2); }, "loops"},
        {"chain past the end", [](QByteArray& f) { CompoundFileBuilder::SetFatLink(f, 5, 5000); }, "past the end"},
        {"cycle in the mini FAT", [](QByteArray& f) { CompoundFileBuilder::SetMiniFatLink(f, 3, 2); }, "loops"},
        {"stream larger than the file", [](QByteArray& f) { CompoundFileBuilder::SetStreamSize(f, "Big", 1u << 30); },
         "larger than the whole file"},
        {"stream longer than its chain", [](QByteArray& f) { CompoundFileBuilder::SetStreamSize(f, "Big", 6000); },
         "truncated"},
        {"small stream larger than the mini stream",
         [](QByteArray& f) { CompoundFileBuilder::SetStreamSize(f, "Small", 4000); }, "larger than the space"},
        {"directory entry past the end",
         [](QByteArray& f) { CompoundFileBuilder::SetLink(f, "Small", CompoundFileBuilder::Link::Left, 999); },
         "past the end of the directory"},
        {"directory tree loop",
         [](QByteArray& f) { CompoundFileBuilder::SetLink(f, "Sub", CompoundFileBuilder::Link::Right, 2); },
         "same entry twice"},
        {"storage holding its parent",
         [](QByteArray& f) { CompoundFileBuilder::SetLink(f, "Sub", CompoundFileBuilder::Link::Child, 0); },
         "same entry twice"},
    };
    // Each case damages its own copy of the good file and expects the error from reading every
    // stream to contain the case's reason.
    for (const auto& c : cases) {
        QByteArray data = good;
        c.damage(data);
        EXPECT_NE(DocumentErrorOf([&] { ReadEverything(data); }).find(c.reason), std::string::npos) << c.name;
    }
}

TEST(CompoundFile, EveryRealLegacySampleOpensWithItsMainStream) {
    // Each legacy format's samples must open, hold the format's main stream, and let every stream
    // be read without throwing.
    const struct {
        const char* folder;
        const char* mainStream;
    } formats[] = {{"doc", "WordDocument"}, {"xls", "Workbook"}, {"ppt", "PowerPoint Document"}};
    int files = 0;
    for (const auto& format : formats) {
        const QDir folder(QStringLiteral(LEXITALLY_FIXTURES_DIR "/samples/real/") + format.folder);
        for (const QString& name : folder.entryList(QDir::Files)) {
            SCOPED_TRACE(name.toStdString());
            const CompoundFile file = CompoundFile::FromFile(folder.filePath(name));
            EXPECT_TRUE(file.HasStream(format.mainStream));
            for (const QString& path : file.StreamPaths()) EXPECT_NO_THROW(file.ReadStream(path)) << path.toStdString();
            ++files;
        }
    }
    // At least 15 files in all, so an empty or missing sample folder fails rather than passing
    // with nothing checked.
    EXPECT_GE(files, 15);
}

TEST(PropertySet, ReadsIntegerPropertiesAndIgnoresDamage) {
    // The pairs are property identifier and integer value; the assertions expect 14, 15 and 16
    // under the page, word and character count constants.
    const QByteArray stream = CompoundFileBuilder::PropertySetStream({{14, 3}, {15, 1234}, {16, -1}});
    const PropertySet set = PropertySet::Read(stream);
    EXPECT_EQ(set.Integer(engine::pidsi::kPageCount), 3);
    EXPECT_EQ(set.Integer(engine::pidsi::kWordCount), 1234);
    EXPECT_EQ(set.Integer(engine::pidsi::kCharCount), -1);
    EXPECT_FALSE(set.Integer(engine::piddsi::kLineCount).has_value());

    // A cut-off stream, an empty one, and one with the byte at 44 changed all give no value rather
    // than an error.
    EXPECT_FALSE(PropertySet::Read(stream.left(60)).Integer(14).has_value());
    EXPECT_FALSE(PropertySet::Read(QByteArray()).Integer(14).has_value());
    QByteArray wildOffset = stream;
    wildOffset[44] = '\x7F';
    EXPECT_FALSE(PropertySet::Read(wildOffset).Integer(14).has_value());
}

TEST(OleObject, ClassNameComesFromTheProgIdElseFromAKnownClassIdentifier) {
    // Builds a CompObj stream: 28 bytes with the class identifier at bytes 12 to 27, then three
    // strings. Each string has a four-byte length that counts a closing zero; an empty string has
    // length 0 and no zero.
    const auto compObj = [](const QByteArray& classId, const QByteArray& progId) {
        const auto ansi = [](const QByteArray& text) {
            QByteArray length(4, '\0');
            length[0] = static_cast<char>(text.isEmpty() ? 0 : text.size() + 1);
            return length + text + (text.isEmpty() ? "" : QByteArray(1, '\0'));
        };
        QByteArray header(28, '\0');
        header.replace(12, 16, QByteArray::fromHex(classId));
        return header + ansi("Some Object") + ansi("Biff8") + ansi(progId);
    };
    // Excel.Sheet.5 as stored: {00020810-0000-0000-C000-000000000046}, the first three groups
    // little-endian.
    const QByteArray excel5 = "1008020000000000c000000000000046";
    const struct {
        QByteArray classId, progId;
        const char* expected;
    } cases[] = {
        {excel5, "", "Excel.Sheet.5"},                   // LibreOffice names the class only by identifier
        {excel5, "Word.Document.8", "Word.Document.8"},  // a ProgID wins
        {"00112233445566778899aabbccddeeff", "", ""},    // a class the counters do not read
    };
    for (const auto& c : cases) {
        // The name is split into two literals because C is a hex digit: written as one, "\x01C"
        // would be read as a single escape.
        const CompoundFile storage(CompoundFileBuilder()
                                       .Stream("\x01"
                                               "CompObj",
                                               compObj(c.classId, c.progId))
                                       .Build());
        // An empty expected name means no class name comes back for an identifier the reader does
        // not know.
        EXPECT_EQ(CompObjProgId(storage), c.expected) << c.classId.constData() << " " << c.progId.constData();
    }
}
