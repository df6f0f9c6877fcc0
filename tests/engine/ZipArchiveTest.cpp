/*
 * Checks the zip reader and the package layer built on it, mostly on archives assembled in memory.
 * ZipBuilder writes well-formed archives, optionally zip64 or with per-entry damage through
 * ZipEntryFaults, while RawZip below writes headers field by field for layouts no writer would
 * produce. Failures are read back through DocumentErrorOf as message text, and each case checks
 * for a key phrase such as "damaged" or "too large". The package tests check content types and
 * relationship targets, and that indexed, cached lookups answer as a reading from the start would.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <zlib.h>

#include "engine/DocumentError.h"
#include "engine/package/OpcPackage.h"
#include "engine/package/ZipArchive.h"
#include "support/DocumentErrorOf.h"
#include "support/ZipBuilder.h"

using engine::OpcPackage;
using engine::ZipArchive;
using test_support::DocumentErrorOf;
using test_support::ZipBuilder;
using test_support::ZipEntryFaults;

namespace {

// One stored part and one deflated part, the second named with capitals so that lookups can be
// tried with other casing; the 5000 equal bytes give deflate something to shrink.
ZipBuilder TwoParts() {
    ZipBuilder builder;
    builder.Add("xl/workbook.xml", "<workbook/>", ZipBuilder::Method::Stored)
        .Add("xl/Sheets/Sheet1.xml", QByteArray(5000, 'a'), ZipBuilder::Method::Deflated);
    return builder;
}

}  // namespace

TEST(ZipArchiveTest, ReadsStoredAndDeflatedPartsByCaseInsensitiveName) {
    // The same expectations must hold whether or not the archive uses zip64 records.
    for (const bool zip64 : {false, true}) {
        ZipBuilder builder = TwoParts();
        if (zip64) {
            builder.UseZip64();
        }
        const ZipArchive zip(builder.Build());
        // Names come back with their stored case, in the order they were added.
        EXPECT_EQ(zip.Names(), QStringList({"xl/workbook.xml", "xl/Sheets/Sheet1.xml"}));
        EXPECT_EQ(zip.Read("xl/workbook.xml"), "<workbook/>");
        // A leading slash and differences in case are ignored when a name is looked up.
        EXPECT_EQ(zip.Read("/XL/sheets/sheet1.XML"), QByteArray(5000, 'a'));
        EXPECT_TRUE(zip.Contains("/xl/WORKBOOK.xml"));
        // A name must match in full; a missing extension is not guessed.
        EXPECT_FALSE(zip.Contains("xl/workbook"));
        EXPECT_FALSE(zip.TryRead("missing.xml").has_value());
        // Read throws where TryRead returns nothing, and the message names the missing part.
        EXPECT_NE(DocumentErrorOf([&] { zip.Read("missing.xml"); }).find("missing.xml"), std::string::npos);
    }
}

// Parts that many references name are inflated once and shared, so the readers above can
// tell that two references are one part and parse it once.
TEST(ZipArchiveTest, SharedReadsInflateOncePerPart) {
    const ZipArchive zip(TwoParts().Build());
    const QByteArray first = *zip.TryReadShared("xl/Sheets/Sheet1.xml");
    EXPECT_EQ(first, QByteArray(5000, 'a'));
    // A second shared read, even spelled differently, returns the very buffer of the first.
    EXPECT_EQ(zip.TryReadShared("/XL/sheets/sheet1.xml")->constData(), first.constData());
    // A plain read gets its own inflated copy rather than the shared one.
    EXPECT_NE(zip.TryRead("xl/Sheets/Sheet1.xml")->constData(), first.constData());
    EXPECT_FALSE(zip.TryReadShared("missing.xml").has_value());
}

TEST(ZipArchiveTest, RecognisesZipSignatures) {
    EXPECT_TRUE(ZipArchive::LooksLikeZip(TwoParts().Build()));
    EXPECT_TRUE(ZipArchive::LooksLikeZip(ZipBuilder().Build()));  // an empty archive
    // "PK" appearing later in the text does not make the data a zip.
    EXPECT_FALSE(ZipArchive::LooksLikeZip("{\\rtf1 PK"));
    EXPECT_FALSE(ZipArchive::LooksLikeZip(""));
}

TEST(ZipArchiveTest, RejectsArchivesWithoutAValidDirectory) {
    const QByteArray good = TwoParts().Build();
    QByteArray directoryOutside = good;
    directoryOutside[directoryOutside.size() - 6] = '\x7f';  // directory offset beyond the end
    // The cases are: no bytes at all; a signature followed by junk; the archive cut in half; the
    // archive missing its last byte; the directory offset changed; and 100000 junk bytes followed
    // by the good archive's last 22 bytes, whose directory size and offset now point into the
    // junk.
    const QByteArray cases[] = {
        QByteArray(),
        "PK\x03\x04 not really a zip",
        good.left(good.size() / 2),
        good.left(good.size() - 1),
        directoryOutside,
        QByteArray(100000, 'x') + good.right(22),
    };
    for (const QByteArray& data : cases) {
        // Construction alone must throw: the directory is checked before any part is read.
        EXPECT_NE(DocumentErrorOf([&] { ZipArchive{data}; }).find("damaged"), std::string::npos) << data.size();
    }
}

TEST(ZipArchiveTest, DamagedOrEncryptedPartsFailOnRead) {
    struct Case {
        const char* label;
        ZipBuilder::Method method;
        ZipEntryFaults faults;
        const char* expected;
    };
    // Only part.xml is damaged in each case. Flag 1 sets the encryption bit. Method 8 on stored
    // bytes makes plain bytes be inflated as deflate data. The declared sizes 5001 and 10 miss the
    // real 5000 in both directions.
    const Case cases[] = {
        {"crc", ZipBuilder::Method::Deflated, ZipEntryFaults().WithCrc(1234), "damaged"},
        {"stored crc", ZipBuilder::Method::Stored, ZipEntryFaults().WithCrc(1234), "damaged"},
        {"encrypted", ZipBuilder::Method::Deflated, ZipEntryFaults().WithFlags(1), "The document is encrypted."},
        {"method", ZipBuilder::Method::Deflated, ZipEntryFaults().WithMethod(14), "unsupported compression"},
        {"not deflated", ZipBuilder::Method::Stored, ZipEntryFaults().WithMethod(8), "damaged"},
        {"size larger", ZipBuilder::Method::Deflated, ZipEntryFaults().WithUncompressedSize(5001), "damaged"},
        {"size smaller", ZipBuilder::Method::Deflated, ZipEntryFaults().WithUncompressedSize(10), "damaged"},
    };
    for (const Case& test : cases) {
        ZipBuilder builder;
        builder.Add("ok.xml", "<ok/>").Add("part.xml", QByteArray(5000, 'z'), test.method, test.faults);
        const ZipArchive zip(builder.Build());
        // ok.xml reading normally shows that the archive opens and that damage in one part stays
        // confined to reads of that part.
        EXPECT_EQ(zip.Read("ok.xml"), "<ok/>");
        EXPECT_NE(DocumentErrorOf([&] { zip.Read("part.xml"); }).find(test.expected), std::string::npos) << test.label;
    }
}

TEST(ZipArchiveTest, CorruptCompressedDataIsDamaged) {
    const QByteArray content(20000, 'q');
    QByteArray archive = ZipBuilder().Add("part.xml", content).Build();
    // Overwrite the second half of the compressed data, keeping the directory intact.
    const QByteArray compressed = ZipBuilder::RawDeflate(content);
    // The data is taken to begin after a 30-byte local header and the 8 bytes of "part.xml".
    const qsizetype dataStart = 30 + 8;
    // Taking size - size / 2 as the length reaches the last byte when the size is odd: with 41
    // compressed bytes, 21 zeros are written from offset 20. This relies on RawDeflate giving the
    // same bytes the builder stored.
    archive.replace(dataStart + compressed.size() / 2, compressed.size() - compressed.size() / 2,
                    QByteArray(compressed.size() - compressed.size() / 2, '\0'));
    const ZipArchive zip(archive);
    EXPECT_NE(DocumentErrorOf([&] { zip.Read("part.xml"); }).find("damaged"), std::string::npos);
}

TEST(ZipArchiveTest, ZipBombsEndInAnErrorWithoutInflatingEverything) {
    // 8 MiB of zeros, which deflate shrinks by roughly a thousand to one.
    const QByteArray zeros(8 * 1024 * 1024, '\0');
    // Declared honestly: the ratio alone gives it away before anything is inflated.
    const ZipArchive honest(ZipBuilder().Add("bomb.xml", zeros).Build());
    EXPECT_NE(DocumentErrorOf([&] { honest.Read("bomb.xml"); }).find("too large"), std::string::npos);
    // Declared small: inflation stops one byte after the declared size.
    const ZipArchive lying(
        ZipBuilder()
            .Add("bomb.xml", zeros, ZipBuilder::Method::Deflated, ZipEntryFaults().WithUncompressedSize(1000))
            .Build());
    EXPECT_NE(DocumentErrorOf([&] { lying.Read("bomb.xml"); }).find("damaged"), std::string::npos);
    // Declared beyond the part limit.
    const ZipArchive huge(
        ZipBuilder()
            .Add("big.xml", "<a/>", ZipBuilder::Method::Stored, ZipEntryFaults().WithUncompressedSize(0xF0000000))
            .Build());
    // 0xF0000000 is 4026531840 bytes, declared on a four-byte stored part: the size alone is
    // refused before anything is read.
    EXPECT_NE(DocumentErrorOf([&] { huge.Read("big.xml"); }).find("too large"), std::string::npos);
}

TEST(ZipArchiveTest, SmallHighlyCompressiblePartsStillRead) {
    // 400000 bytes that read in full despite their ratio, so a high ratio alone does not refuse a
    // part of this size; the 8 MiB part of zeros above is refused.
    const QByteArray repeated = QByteArray("<c/>").repeated(100000);  // 400 KB, ratio far above 1000
    const ZipArchive zip(ZipBuilder().Add("sheet.xml", repeated).Build());
    EXPECT_EQ(zip.Read("sheet.xml"), repeated);
}

// Every part of every real Office Open XML and OpenDocument sample reads as Debian's unzip
// extracts it.
TEST(ZipArchiveTest, ReadsEveryPartOfTheRealSamplesLikeUnzip) {
    const QDir samples(LEXITALLY_FIXTURES_DIR "/samples/real");
    int parts = 0;
    for (const char* folder : {"docx", "xlsx", "pptx", "odt"}) {
        const QDir dir(samples.filePath(folder));
        for (const QString& file : dir.entryList({"*.docx", "*.xlsx", "*.pptx", "*.odt"}, QDir::Files)) {
            const QString path = dir.filePath(file);
            QTemporaryDir extracted;
            QProcess unzip;
            // -qq keeps unzip quiet, -o overwrites without asking, and -d extracts into the
            // temporary folder.
            unzip.start("unzip", {"-qq", "-o", path, "-d", extracted.path()});
            // One minute per sample; a missing unzip or a nonzero exit code fails the test.
            ASSERT_TRUE(unzip.waitForFinished(60000) && unzip.exitCode() == 0) << "unzip is needed for this test";
            const ZipArchive zip = ZipArchive::FromFile(path);
            for (const QString& name : zip.Names()) {
                // Each stored name is joined onto the extraction folder, so it must be the path
                // unzip wrote.
                QFile part(QDir(extracted.path()).filePath(name));
                ASSERT_TRUE(part.open(QIODevice::ReadOnly)) << name.toStdString();
                EXPECT_EQ(zip.Read(name), part.readAll()) << file.toStdString() << " " << name.toStdString();
                ++parts;
            }
        }
    }
    // More than 300 parts in all, so the samples were found and the loop really ran.
    EXPECT_GT(parts, 300);
}

TEST(OpcPackageTest, ResolvesRelationshipTargetsAndContentTypes) {
    const QByteArray contentTypes =
        "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
        "<Default Extension='xml' ContentType='application/xml'/>"
        "<Override PartName='/PPT/presentation.xml' ContentType='main+xml'/></Types>";
    const QByteArray packageRels =
        "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
        "<Relationship Id='rId1' Type='http://x/relationships/officeDocument' Target='/ppt/presentation.xml'/>"
        "</Relationships>";
    const QByteArray slideRels =
        "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
        "<Relationship Id='rId1' Type='t/image' Target='../media/image%201.png'/>"
        "<Relationship Id='rId2' Type='t/slideLayout' Target='./../slideLayouts/./slideLayout1.xml'/>"
        "<Relationship Id='rId3' Type='t/hyperlink' Target='../x/../Book.xlsx' TargetMode='External'/>"
        "<Relationship Id='rId4' Type='t/oleObject' Target='../../../../embeddings/a.bin'/>"
        "</Relationships>";
    ZipBuilder builder;
    builder.Add("[Content_Types].xml", contentTypes)
        .Add("_rels/.rels", packageRels)
        .Add("ppt/presentation.xml", "<p/>")
        .Add("ppt/slides/slide1.xml", "<s/>")
        .Add("ppt/slides/_rels/slide1.xml.rels", slideRels)
        .Add("ppt/media/image 1.png", "png");
    // The package is read straight from the in-memory archive, with no file on disk.
    const OpcPackage package(ZipArchive(builder.Build()));

    EXPECT_EQ(package.MainPart(), "ppt/presentation.xml");
    // The override was declared as "/PPT/presentation.xml", so override names match regardless of
    // case.
    EXPECT_EQ(package.ContentType("/ppt/presentation.xml"), "main+xml");
    // No override names the slide, so it falls back to the default for its extension, xml.
    EXPECT_EQ(package.ContentType("ppt/slides/slide1.xml"), "application/xml");
    // Neither an override nor a default covers png, so the answer is empty.
    EXPECT_EQ(package.ContentType("ppt/media/image 1.png"), "");
    // Targets resolve against the source part's folder, ppt/slides, and %20 is decoded to a space.
    EXPECT_EQ(package.TargetOfId("/ppt/slides/slide1.xml", "rId1"), "ppt/media/image 1.png");
    // Type matching is by ending, "/slideLayout" against "t/slideLayout", and the "." segments are
    // dropped.
    EXPECT_EQ(package.TargetOfType("ppt/slides/slide1.xml", "/slideLayout"), "ppt/slideLayouts/slideLayout1.xml");
    // Four ".." steps from ppt/slides go beyond the root, and the result stops at the root rather
    // than failing.
    EXPECT_EQ(package.TargetOfId("ppt/slides/slide1.xml", "rId4"), "embeddings/a.bin");
    // An unknown id gives an empty target, not an error.
    EXPECT_EQ(package.TargetOfId("ppt/slides/slide1.xml", "rId9"), "");
    const auto relationships = package.Relationships("ppt/slides/slide1.xml");
    ASSERT_EQ(relationships.size(), 4u);
    EXPECT_TRUE(relationships[2].external);
    // An external target is kept exactly as written, with its ".." unresolved.
    EXPECT_EQ(relationships[2].target, "../x/../Book.xlsx");
    // A part with no relationships file has an empty list, not an error.
    EXPECT_TRUE(package.Relationships("ppt/presentation.xml").empty());
}

TEST(OpcPackageTest, MalformedRelationshipsAreDamaged) {
    ZipBuilder builder;
    // The relationships part is cut off mid-tag and the content types part is not XML.
    builder.Add("_rels/.rels", "<Relationships><Relationship Id='rId1'").Add("[Content_Types].xml", "not xml");
    const OpcPackage package(ZipArchive(builder.Build()));
    // The parts are read once; every lookup in them fails alike.
    for (int lookup = 0; lookup < 2; ++lookup) {
        EXPECT_NE(DocumentErrorOf([&] { package.MainPart(); }).find("not valid XML"), std::string::npos);
        EXPECT_NE(DocumentErrorOf([&] { package.ContentType("a.xml"); }).find("not valid XML"), std::string::npos);
    }
}

// The tables are read once and indexed; they answer as a reading from the start would: the
// first of duplicate ids and overrides wins, and an override before damage is still found.
TEST(OpcPackageTest, IndexedLookupsAnswerAsTheFirstEntryInThePart) {
    const QByteArray contentTypes =
        "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
        "<Override PartName='/a.xml' ContentType='first'/><Override PartName='/A.XML' ContentType='second'/>"
        "<Default Extension='xml' ContentType='application/xml'/><Broken";
    QByteArray mainRels =
        "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
        "<Relationship Id='rId1' Type='t/first' Target='first.xml'/>"
        "<Relationship Id='rId1' Type='t/second' Target='second.xml'/>";
    ZipBuilder builder;
    builder.Add("[Content_Types].xml", contentTypes);
    for (int part = 1; part <= 50; ++part) {
        const QByteArray name = "part" + QByteArray::number(part) + ".xml";
        // Each part gets the same relationships, two entries under rId1, and the closing tag is
        // added here.
        builder.Add(name, "<p/>").Add("_rels/" + name + ".rels", mainRels + "</Relationships>");
    }
    const OpcPackage package(ZipArchive(builder.Build()));
    // The two overrides differ only in case, and the first one wins. It is found even though the
    // table breaks off at "<Broken".
    EXPECT_EQ(package.ContentType("a.xml"), "first");
    // b.xml has no override, and the default for xml is not given: the lookup fails on the damage
    // even though the default comes before it in the part.
    EXPECT_NE(DocumentErrorOf([&] { package.ContentType("b.xml"); }).find("not valid XML"), std::string::npos);
    // What one part's lookup gave stays valid while the relationships of others are read.
    const auto& first = package.Relationships("part1.xml");
    for (int part = 2; part <= 50; ++part) {
        // With duplicate ids, the first entry's target, first.xml, is the answer.
        EXPECT_EQ(package.TargetOfId("part" + QString::number(part) + ".xml", "rId1"), "first.xml");
    }
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].target, "second.xml");
    // The pointer returned points into the same list as the reference taken above.
    EXPECT_EQ(package.RelationshipOfId("/part1.xml", "rId1"), &first[0]);
    EXPECT_EQ(package.RelationshipOfId("part1.xml", "rId2"), nullptr);
}

namespace {

// A zip written field by field, so that its directory can say what no writer would: sizes
// that take in padding, or several names for the same bytes.
class RawZip {
public:
    // Appends a local header with its data; returns the header's offset.
    quint32 AddLocal(const QByteArray& name, quint16 method, const QByteArray& data, quint32 size, quint32 crc) {
        // The header's offset is the body's size before the header is appended.
        const auto offset = static_cast<quint32>(m_body.size());
        Put32(m_body, 0x04034b50);
        // Version 20, no flags, the given method, and a zero time and date.
        Put16(m_body, 20), Put16(m_body, 0), Put16(m_body, method), Put32(m_body, 0);
        // The compressed size is always data.size(), while size goes in as the uncompressed size,
        // so a test can declare an uncompressed size that differs from the data.
        Put32(m_body, crc), Put32(m_body, static_cast<quint32>(data.size())), Put32(m_body, size);
        // There is no extra field, so every local header is 30 bytes plus the name; the offsets 30
        // + 5 below depend on this.
        Put16(m_body, static_cast<quint16>(name.size())), Put16(m_body, 0);
        m_body += name + data;
        return offset;
    }
    // Writes a 46-byte directory record plus the name. Sizes and offset are taken as given, with
    // no check against the local headers, which is how several names can point at one header.
    void AddCentral(const QByteArray& name, quint16 method, quint32 compressedSize, quint32 size, quint32 crc,
                    quint32 headerOffset) {
        Put32(m_directory, 0x02014b50);
        Put16(m_directory, 20), Put16(m_directory, 20), Put16(m_directory, 0), Put16(m_directory, method);
        Put32(m_directory, 0), Put32(m_directory, crc), Put32(m_directory, compressedSize), Put32(m_directory, size);
        Put16(m_directory, static_cast<quint16>(name.size()));
        // Extra field length, comment length, starting disk and internal attributes, all zero.
        for (int i = 0; i < 4; ++i) Put16(m_directory, 0);
        // External attributes, then the offset of the local header this entry names.
        Put32(m_directory, 0), Put32(m_directory, headerOffset);
        m_directory += name;
        ++m_count;
    }
    // The directory follows the bodies directly. The 22-byte end record then gives the entry count
    // twice, the directory's size, and its offset, which equals the body's size, with no comment.
    QByteArray Build() const {
        QByteArray zip = m_body + m_directory;
        Put32(zip, 0x06054b50);
        Put16(zip, 0), Put16(zip, 0), Put16(zip, m_count), Put16(zip, m_count);
        Put32(zip, static_cast<quint32>(m_directory.size())), Put32(zip, static_cast<quint32>(m_body.size()));
        Put16(zip, 0);
        return zip;
    }

private:
    // All fields are little-endian, lowest byte first.
    static void Put16(QByteArray& out, quint16 value) { out += char(value & 0xFF), out += char(value >> 8); }
    static void Put32(QByteArray& out, quint32 value) {
        for (int i = 0; i < 4; ++i) out += char((value >> (8 * i)) & 0xFF);
    }
    QByteArray m_body, m_directory;
    quint16 m_count = 0;
};

// zlib's crc32 seeded with 0, over the whole buffer.
quint32 Crc(const QByteArray& data) {
    return static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), data.size()));
}

}  // namespace

// The limits hold against archives built to get around them; each case is refused with the
// reason given, without inflating the whole.
TEST(ZipArchiveTest, HostileArchivesCannotGetAroundTheLimits) {
    // 64 MiB, which is 67108864 bytes.
    const QByteArray zeros(64 * 1024 * 1024, '\0');
    const QByteArray deflated = ZipBuilder::RawDeflate(zeros);  // about 64 KB: ratio 1000 and more
    struct Case {
        const char* name;
        QByteArray archive;
        const char* part;
        const char* reason;
    };
    std::vector<Case> cases;
    {
        // Zeros after the end of the stream make the declared compressed size look honest.
        RawZip zip;
        // The padding adds 671088 bytes (64 MiB / 100). The declared compressed size then puts the
        // declared ratio below 100, so only the bytes the stream really uses can show the true
        // ratio.
        const QByteArray padded = deflated + QByteArray(zeros.size() / 100, '\0');
        const quint32 at = zip.AddLocal("a.xml", 8, padded, zeros.size(), Crc(zeros));
        zip.AddCentral("a.xml", 8, padded.size(), zeros.size(), Crc(zeros), at);
        cases.push_back({"padding after the stream", zip.Build(), "a.xml", "too large to unpack"});
    }
    {
        // Two names for one header and its data.
        RawZip zip;
        const QByteArray text("<a/>");
        const quint32 at = zip.AddLocal("a.xml", 0, text, text.size(), Crc(text));
        zip.AddCentral("a.xml", 0, text.size(), text.size(), Crc(text), at);
        // Both directory entries carry the same header offset, at.
        zip.AddCentral("b.xml", 0, text.size(), text.size(), Crc(text), at);
        cases.push_back({"two entries, one header", zip.Build(), "b.xml", "parts share data"});
    }
    {
        // A second header inside the first entry's data, whose data is the first entry's tail.
        RawZip zip;
        const QByteArray inner("<b/>");
        RawZip innerZip;
        innerZip.AddLocal("b.xml", 0, inner, inner.size(), Crc(inner));
        // The first 39 bytes are the 30-byte header, the 5-byte name and the 4 bytes of data,
        // which drops the inner archive's directory and end record.
        const QByteArray innerLocal = innerZip.Build().left(30 + 5 + inner.size());
        const quint32 at = zip.AddLocal("a.xml", 0, innerLocal, innerLocal.size(), Crc(innerLocal));
        zip.AddCentral("a.xml", 0, innerLocal.size(), innerLocal.size(), Crc(innerLocal), at);
        // The data of a.xml starts at at + 35 (a 30-byte header plus the 5-byte name "a.xml"),
        // which is exactly where the inner header begins.
        zip.AddCentral("b.xml", 0, inner.size(), inner.size(), Crc(inner), at + 30 + 5);
        // The overlap is refused when the outer part is read, not only when the inner part is.
        cases.push_back({"a header inside another entry's data", zip.Build(), "a.xml", "parts share data"});
    }
    {
        // The part really holds one byte more than the limit, rather than merely declaring it.
        const QByteArray big(engine::limits::kMaxPartSize + 1, 'a');
        cases.push_back(
            {"a part over the part limit", ZipBuilder().Add("big.xml", big).Build(), "big.xml", "too large to unpack"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Construction and reading both happen inside the lambda, so a refusal from either step
        // counts.
        const std::string error = DocumentErrorOf([&] { ZipArchive(c.archive).Read(c.part); });
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
