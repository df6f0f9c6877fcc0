#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <functional>

#include "engine/DocumentError.h"
#include "engine/rtf/RtfReader.h"

using engine::DocumentError;
using engine::ReadRtfDocument;
using engine::WordDocumentModel;

namespace {

WordDocumentModel Read(const QByteArray& rtf) { return ReadRtfDocument(rtf); }

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DocumentError& error) {
        return error.what();
    }
    return "no error";
}

WordDocumentModel ReadSample(const char* name) {
    QFile file(QStringLiteral(LEXITALLY_FIXTURES_DIR "/samples/real/rtf/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return ReadRtfDocument(file.readAll());
}

QByteArray LengthPrefixed(const QByteArray& text) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(text.isEmpty() ? 0 : text.size() + 1, bytes.data());
    return text.isEmpty() ? bytes : bytes + text + '\0';
}

QByteArray UInt32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes;
}

// An OLE 1.0 object as \objdata holds it: header, native data (when embedded), and a
// presentation part that is not the object's data.
QByteArray Ole1Object(const QByteArray& className, quint32 format, const QByteArray& native, quint32 nativeSize) {
    QByteArray bytes =
        UInt32(0x0501) + UInt32(format) + LengthPrefixed(className) + LengthPrefixed("") + LengthPrefixed("");
    if (format == 2) {
        bytes += UInt32(nativeSize) + native;
    } else {
        bytes += LengthPrefixed("\\\\server\\share") + UInt32(0) + UInt32(1);
    }
    return bytes + UInt32(0x0501) + UInt32(5) + "presentation";
}

const QByteArray kNativeData = QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray("{compound file}");

}  // namespace

TEST(RtfReader, BodyText) {
    struct Case {
        const char* name;
        const char* rtf;
        const char16_t* body;
    };
    const Case cases[] = {
        {"paragraphs; the last one is ended", R"({\rtf1 Hello\par World})", u"Hello\rWorld\r"},
        {"line ends in the file are no text", "{\\rtf1 Hel\r\nlo\\\npar}", u"Hello\rpar\r"},
        {"breaks and special characters",
         R"({\rtf1 a\tab b\line c\page d\column e\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\~\_\-f})",
         u"a\tb\vc\fd\fe\u2014\u2013\u2022\u2018\u2019\u201C\u201D\u00A0\u2011f\r"},
        {"escaped markup characters", R"({\rtf1 \{a\}\\b})", u"{a}\\b\r"},
        {"table cells end like paragraphs",
         R"({\rtf1\trowd\cellx100\cellx200\pard\intbl a\cell b\cell\row\pard after\par})", u"a\rb\rafter\r"},
        {"section break", R"({\rtf1 a\sect b})", u"a\fb\r"},
        {"hex escapes in code page 1252 by default", R"({\rtf1 ESP\'cdRITO \'80})", u"ESP\u00CDRITO \u20AC\r"},
        {"document code page", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})", u"Привет\r"},
        {"font charsets, restored at the end of a group",
         R"({\rtf1\ansi{\fonttbl\f0\fcharset204 A;\f1\fcharset161 B;}\f0\'c0{\f1\'c1}\'c0})", u"АΑА\r"},
        {"default font and \\plain",
         R"({\rtf1\deff1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset238 B;}}\'c8{\f0\'c8}\f0\plain\'c8})", u"ČÈČ\r"},
        {"double-byte pairs, the second byte as a letter", R"({\rtf1\ansi\ansicpg932 \'82\'a0\'83e})", u"あテ\r"},
        {"Mac and PC code pages", R"({\rtf1\mac \'8e{\pc\'82}})", u"éé\r"},
        {"\\u with its fallback", R"({\rtf1\uc1\u8364?\u-3913?x})", u"\u20AC\uF0B7x\r"},
        {"\\uc2 skips a double-byte fallback", R"({\rtf1\uc2\u12354\'82\'a0x})", u"あx\r"},
        {"\\uc0", R"({\rtf1\uc0\u8364 x})", u"\u20ACx\r"},
        {"a fallback ends with its group", R"({\rtf1\uc3{\u8364 a}bc})", u"\u20ACbc\r"},
        {"\\uc holds for its group", R"({\rtf1{\uc2\u8364 ab}\u8364 ab})", u"\u20AC\u20ACb\r"},
        {"surrogate pair", R"({\rtf1\u-10179?\u-8704?})", u"\U0001F600\r"},
        {"unknown ignorable destination", R"({\rtf1 a{\*\unknown dropped}b})", u"ab\r"},
        {"unknown control word in a plain group", R"({\rtf1 a{\unknownword kept}b})", u"akeptb\r"},
        {"\\* after the group's first word marks nothing", R"({\rtf1 a{\b\*\unknownword kept}b})", u"akeptb\r"},
        {"a list definition outside the list table", R"({\rtf1 a{\list\listid1{\listname Bullets;}}b})", u"ab\r"},
        {"tables and information without text",
         R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}{\stylesheet{\s0 Normal;}})"
         R"({\info{\title T}{\author A}}{\*\generator G;}{\*\themedata 0102}x})",
         u"x\r"},
        {"ruby as an equation field shows its base text",
         R"({\rtf1 a {\field{\*\fldinst {EQ \\* jc2 \\o\\ad(\\s\\up 11(\u12363?\u12435?),}{\u28450?)}}{\fldrslt }} b})",
         u"a \u6F22 b\r"},
        {"an equation field keeps a result it shows",
         R"({\rtf1{\field{\*\fldinst EQ \\o(\\s\\up 9(r),base)}{\fldrslt shown}}})", u"shown\r"},
        {"fields show their results",
         R"({\rtf1{\field{\*\fldinst HYPERLINK "u"}{\fldrslt link}} and {\field{\fldinst PAGE}{\fldrslt 1}}})",
         u"link and 1\r"},
        {"bookmarks, list numbers, pictures",
         R"({\rtf1{\*\bkmkstart b}{\listtext 1.\tab}{\pntext\'b7\tab}item{\*\bkmkend b}{\pict\wmetafile8 0102ab}})",
         u"item\r"},
        {"hidden text", R"({\rtf1 a{\v hidden}b\v c\v0 d})", u"abd\r"},
        {"a hidden paragraph mark still ends the paragraph", R"({\rtf1 a{\v x\par}b})", u"a\rb\r"},
        {"deleted revisions out, inserted ones in", R"({\rtf1 a{\deleted old}{\revised new}b})", u"anewb\r"},
        {"\\plain ends hidden text", R"({\rtf1\v a\plain b})", u"b\r"},
        {"binary data is no text", "{\\rtf1 a\\bin4 {\\}xb}", u"ab\r"},
        {"Unicode form of \\upr", R"({\rtf1{\upr{ansi}{\*\ud{uni}}}})", u"uni\r"},
        {"text after the closing brace", R"({\rtf1 a}b)", u"a\r"},
        {"empty document", R"({\rtf1})", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.rtf).body, QString::fromUtf16(c.body));
    }
}

TEST(RtfReader, NotesLeaveTheBody) {
    const auto model = Read(R"({\rtf1 Body{\super\chftn}{\footnote\pard\plain{\super\chftn} Foot text\par}more)"
                            R"({\footnote\ftnalt End text}{\*\ftnsep \chftnsep}\par})");
    EXPECT_EQ(model.body, u"Bodymore\r");
    EXPECT_EQ(model.footnotes, std::vector<QString>{u" Foot text\r"_qs});
    EXPECT_EQ(model.endnotes, std::vector<QString>{u"End text\r"_qs});
}

TEST(RtfReader, HeadersAndFootersPerSection) {
    const auto model = Read(R"({\rtf1\facingp{\header Head one\par}{\headerl Even head\par})"
                            R"({\footerf First foot\par}\titlepg Body one\sect\sectd Body two\sect\sectd\titlepg)"
                            R"({\footerf Second first foot\par}Body three})");
    EXPECT_EQ(model.body, u"Body one\fBody two\fBody three\r");
    ASSERT_EQ(model.sections.size(), 3u);

    const auto& first = model.sections[0];
    EXPECT_TRUE(first.headers[0].exists);
    EXPECT_FALSE(first.headers[0].linkToPrevious);
    EXPECT_EQ(first.headers[0].text, u"Head one\r");
    EXPECT_TRUE(first.headers[1].exists) << "\\titlepg";
    EXPECT_EQ(first.headers[1].text, u"");
    EXPECT_TRUE(first.headers[2].exists) << "\\facingp";
    EXPECT_EQ(first.headers[2].text, u"Even head\r");
    EXPECT_EQ(first.footers[1].text, u"First foot\r");

    const auto& second = model.sections[1];
    EXPECT_TRUE(second.headers[0].exists);
    EXPECT_TRUE(second.headers[0].linkToPrevious);
    EXPECT_EQ(second.headers[0].text, u"Head one\r");
    EXPECT_FALSE(second.footers[1].exists) << "\\sectd ends the title page";
    EXPECT_TRUE(second.footers[1].linkToPrevious);

    const auto& third = model.sections[2];
    EXPECT_TRUE(third.footers[1].exists);
    EXPECT_FALSE(third.footers[1].linkToPrevious);
    EXPECT_EQ(third.footers[1].text, u"Second first foot\r");
    EXPECT_TRUE(third.headers[2].linkToPrevious);
    EXPECT_EQ(third.headers[2].text, u"Even head\r");
}

TEST(RtfReader, ShapesHoldTheirTextOutOfTheBody) {
    const auto model =
        Read(R"({\rtf1 Before{\shp{\*\shpinst\shpleft0{\sp{\sn shapeType}{\sv 202}}{\shptxt \pard Box text\par}})"
             R"({\shprslt{\*\do\dobxcolumn\dptxbx{\dptxbxtext Box text\par}}}}After\par)"
             R"({\shpgrp{\*\shpinst{\sp{\sn a}{\sv b}}{\shp{\*\shpinst{\shptxt One\par}}})"
             R"({\shpgrp{\*\shpinst{\shp{\*\shpinst{\shptxt Two\par}}}}}}{\shprslt fallback}})"
             R"({\*\do\dobxcolumn\dptxbx\dptxbxmar20{\dptxbxtext\pard Old box\par}\dpx0})"
             R"({\shp{\*\shpinst{\sp{\sn pib}{\sv {\pict 0102}}}}}{\shp{\*\shpinst{\shptxt \par}}})"
             R"({\header {\shp{\*\shpinst{\shptxt Header box\par}}}Head\par}})");
    EXPECT_EQ(model.body, u"BeforeAfter\r");
    EXPECT_TRUE(model.inlineShapes.empty()) << "a shape's picture is no inline picture";
    ASSERT_EQ(model.shapes.size(), 5u);

    EXPECT_EQ(model.shapes[0].type, engine::kWordShapeTextBox);
    EXPECT_TRUE(model.shapes[0].hasText);
    EXPECT_EQ(model.shapes[0].text, u"Box text\r") << "the fallback drawing object is not read";

    const auto& group = model.shapes[1];
    EXPECT_EQ(group.type, engine::kWordShapeGroup);
    ASSERT_EQ(group.groupItems.size(), 2u);
    EXPECT_EQ(group.groupItems[0].text, u"One\r");
    ASSERT_EQ(group.groupItems[1].groupItems.size(), 1u);
    EXPECT_EQ(group.groupItems[1].groupItems[0].text, u"Two\r");

    EXPECT_EQ(model.shapes[2].type, engine::kWordShapeTextBox);
    EXPECT_EQ(model.shapes[2].text, u"Old box\r");
    EXPECT_EQ(model.shapes[3].type, engine::kWordShapeAutoShape);
    EXPECT_FALSE(model.shapes[3].hasText);
    EXPECT_FALSE(model.shapes[4].hasText) << "an empty text box";

    ASSERT_EQ(model.headerFooterShapes.size(), 1u);
    EXPECT_EQ(model.headerFooterShapes[0].text, u"Header box\r");
    EXPECT_EQ(model.sections[0].headers[0].text, u"Head\r");
}

TEST(RtfReader, ObjectsAndPictures) {
    const QByteArray embedded = Ole1Object("Word.Document.8", 2, kNativeData, kNativeData.size());
    const QByteArray linked = Ole1Object("Excel.Sheet.8", 1, {}, 0);
    const QByteArray unnamed = Ole1Object("Excel.Sheet.12", 2, kNativeData, 1000);  // size beyond the data
    const QByteArray rtf = R"({\rtf1 Text{\object\objemb{\*\objclass Word.Document.8}{\*\objdata )" + embedded.toHex() +
                           R"(}{\result{\pict 0102}Shown result}} end)" +
                           R"({\object\objlink{\*\objclass Excel.Sheet.8}{\*\objdata )" + linked.toHex() +
                           R"(}{\result Linked}})" + R"({\object\objemb{\*\objdata \bin)" +
                           QByteArray::number(unnamed.size()) + " " + unnamed + "}}" +
                           R"({\*\shppict{\pict\pngblip 89504e47}}{\nonshppict{\pict\wmetafile8 0100}}})";
    const auto model = Read(rtf);
    EXPECT_EQ(model.body, u"Text end\r") << "an object's result is not counted in the body";
    ASSERT_EQ(model.inlineShapes.size(), 4u);

    const auto& word = model.inlineShapes[0];
    EXPECT_EQ(word.type, engine::kInlineEmbeddedOle);
    ASSERT_TRUE(word.ole);
    EXPECT_EQ(word.ole->progId, u"Word.Document.8");
    EXPECT_FALSE(word.ole->linked);
    EXPECT_EQ(word.ole->data, kNativeData);

    const auto& sheet = model.inlineShapes[1];
    EXPECT_EQ(sheet.type, engine::kInlineLinkedOle);
    EXPECT_TRUE(sheet.ole->linked);
    EXPECT_TRUE(sheet.ole->data.isEmpty());

    const auto& fromHeader = model.inlineShapes[2];
    EXPECT_EQ(fromHeader.ole->progId, u"Excel.Sheet.12") << "the class stored in the object";
    EXPECT_TRUE(fromHeader.ole->data.startsWith(kNativeData)) << "native data cut at the end of \\objdata";

    EXPECT_EQ(model.inlineShapes[3].type, engine::kInlinePicture) << "one picture, its fallback skipped";
}

TEST(RtfReader, RealSamples) {
    EXPECT_EQ(ReadSample("tika__testRTFHexEscapeInsideWord.rtf").body, u"GOVERNO DO ESTADO DO ESP\u00CDRITO SANTO\r");
    EXPECT_EQ(ReadSample("tika__testRTFTableCellSeparation.rtf").body,
              u"a\rb\rc\rd\r\u00E4\r\u00EB\r\u00F6\r\u00FC\r\r");

    const QString czech = ReadSample("tika__testRTFWordPadCzechCharacters.rtf").body;
    EXPECT_TRUE(czech.startsWith(u"Článek týdne\rČást svitku s textem Knihy Izajáš\r")) << czech.toStdString();
    EXPECT_TRUE(czech.contains(u"v polovině 2. stol. př.\u2009n.\u2009l. a zaniklo")) << czech.toStdString();

    const auto boldItalic = ReadSample("tika__testRTFBoldItalic.rtf");
    EXPECT_TRUE(boldItalic.body.startsWith(u"bold\rbold italic\ritalic bold\ritalic\r"))
        << boldItalic.body.toStdString();
    EXPECT_EQ(boldItalic.storedPages, 1);

    const QString message = ReadSample("poi__message.rtf").body;
    EXPECT_TRUE(message.startsWith(u"These are five files.\r")) << message.toStdString();
    EXPECT_TRUE(message.contains(u"Five files from Hell!  (Well Outlook actually)")) << message.toStdString();
}

TEST(RtfReader, RejectsWhatIsNotRtf) {
    for (const char* bytes : {"", "Hello", "{\\rtx1 a}", "\\rtf1"}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(ErrorOf([&] { Read(bytes); }), "The file is not an RTF document.");
    }
    EXPECT_EQ(Read("\r\n {\\rtf1 a}").body, u"a\r") << "white space before the document";
}

TEST(RtfReader, TruncatedFilesEndGracefully) {
    const auto notes = Read(R"({\rtf1 a{\footnote note)");
    EXPECT_EQ(notes.body, u"a\r");
    EXPECT_EQ(notes.footnotes, std::vector<QString>{u"note\r"_qs});

    EXPECT_EQ(Read(R"({\rtf1 ab\pa)").body, u"ab\r");
    EXPECT_EQ(Read(R"({\rtf1 a\'4)").body, u"a4\r");
    EXPECT_EQ(Read(R"({\rtf1 a\)").body, u"a\r");
    EXPECT_EQ(Read(R"({\rtf1 a{\object{\*\objdata 0102)").inlineShapes.size(), 1u);
}

TEST(RtfReader, DeepNestingIsBounded) {
    const int depth = 100000;
    const QByteArray open(depth, '{');
    const QByteArray close(depth, '}');
    EXPECT_EQ(Read("{\\rtf1 " + open + "deep" + close + " after}").body, u"deep after\r");
    EXPECT_EQ(Read("{\\rtf1 " + open + "unclosed").body, u"unclosed\r");
    EXPECT_EQ(Read("{\\rtf1{\\*\\unknown " + open + "x" + close + "}ok}").body, u"ok\r");
    // Too deep to follow: destinations are skipped, formatting is ignored rather than left
    // switched on for the text after its group.
    EXPECT_EQ(Read("{\\rtf1 " + open + "a{\\footnote n}{\\v h}b" + close + "c}").body, u"ahbc\r");
}

TEST(RtfReader, BinaryAndNumbersAreBounded) {
    EXPECT_EQ(Read(R"({\rtf1 a\bin2147483647 xyz})").body, u"a\r");
    EXPECT_EQ(Read(R"({\rtf1 a\bin99999999999999999999 xyz})").body, u"a\r");
    EXPECT_EQ(Read(R"({\rtf1 a\bin-5 b})").body, u"ab\r");
    EXPECT_EQ(Read(R"({\rtf1\uc99999999999\u99999999999 a{b}})").body, u"b\r");
}

TEST(RtfReader, TooManySectionsIsAnError) {
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 1; i < 100000; ++i) {
        rtf += "\\sect ";
    }
    EXPECT_EQ(Read(rtf + "}").sections.size(), 100000u);
    EXPECT_EQ(ErrorOf([&] { Read(rtf + "\\sect }"); }), "The document has too many sections.");
}
