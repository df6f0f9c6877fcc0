/*
 * Tests the table of numeric tags for contact fields, and ContactPropertiesByTag, which turns a
 * parsed vCard into a map from tag to text. ReadOne parses literal card text with CVCardReader and
 * requires no problems. A full card checks every tag's value and that no extra tags appear. Sparse
 * cards check the fallbacks used when fields are missing, and how a 4.0 LABEL parameter and
 * grouped labels choose the addresses.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "reports/ContactPropertyTags.h"
#include "reports/VCardReader.h"

namespace {

// value(0) yields a default contact when nothing was parsed, so a bad card fails the later checks
// instead of indexing out of range.
CVCardContact ReadOne(const char* text) {
    const VCardReadResult read = CVCardReader::Read(QByteArray(text), QStringLiteral("test.vcf"));
    EXPECT_TRUE(read.problems.isEmpty());
    return read.contacts.value(0);
}

}  // namespace

// The high 16 bits of a tag must be unique across rows; the test counts a low half of 0x001E as a
// string tag.
TEST(ContactPropertyTagsTest, TheTableHoldsTheAddressFieldsAsStrings) {
    QSet<uint32_t> identifiers;
    int strings = 0;
    for (const ContactTagRow& row : ContactTagTable()) {
        EXPECT_FALSE(identifiers.contains(row.tag >> 16)) << row.name;
        identifiers.insert(row.tag >> 16);
        if ((row.tag & 0xFFFF) == 0x001E) ++strings;
    }
    // The 28 address fields and the notes are single strings; the e-mail list is the one multi-valued tag.
    EXPECT_EQ(strings, 29);
    EXPECT_EQ(ContactTagTable().size(), 30u);
}

TEST(ContactPropertyTagsTest, AFullContactFillsEveryTag) {
    // CRLF line ends; the note's backslash-n is the vCard escape for a line break.
    const CVCardContact contact = ReadOne(
        "BEGIN:VCARD\r\nVERSION:3.0\r\n"
        "N:Doe;John;Robert;Mr.;\r\nFN:John Doe\r\nX-INITIALS:J.R.D.\r\n"
        "ORG:Acme Translations;Localisation\r\nTITLE:Project Manager\r\nX-LOCATION:Building B\r\n"
        "EMAIL;TYPE=INTERNET:john@acme.example\r\nEMAIL;TYPE=INTERNET,PREF:jd@acme.example\r\n"
        "TEL;TYPE=WORK,FAX:+1 555 0100\r\nTEL;TYPE=WORK,VOICE:+1 555 0101\r\nTEL;TYPE=HOME:+1 555 0102\r\n"
        "TEL;TYPE=CELL:+1 555 0103\r\nTEL;TYPE=PREF,VOICE:+1 555 0104\r\n"
        "ADR;TYPE=HOME:PO 9;;7 Elm Street;Springfield;IL;62704;USA\r\n"
        "ADR;TYPE=WORK:PO 12;Suite 400;1 Main Street;Chicago;IL;60601;USA\r\n"
        "NOTE:WordRate=0.12\\nLineRate=1.5\r\nEND:VCARD\r\n");
    // Derived values traced from the card: the work address builds the postal text street, then
    // postcode and city, region and country, joined by CRLF; the PREF e-mail fills its own tag
    // while the list holds both addresses, each ending in '\n'; and the note's line break becomes
    // CRLF.
    const std::map<uint32_t, QString> expected = {
        {0x3001001E, "John Doe"},
        {0x3003001E, "jd@acme.example"},
        {0x3A06001E, "John"},
        {0x3A11001E, "Doe"},
        {0x3A15001E, "1 Main Street\r\n60601 Chicago\r\nIL\r\nUSA"},
        {0x3A16001E, "Acme Translations"},
        {0x3A29001E, "1 Main Street"},
        {0x3A27001E, "Chicago"},
        {0x3A28001E, "IL"},
        {0x3A2A001E, "60601"},
        {0x3A08001E, "+1 555 0101"},
        {0x3A09001E, "+1 555 0102"},
        {0x3A0D001E, "Building B"},
        {0x3A17001E, "Project Manager"},
        {0x3A45001E, "Mr."},
        {0x3A0A001E, "J.R.D."},
        {0x3A18001E, "Localisation"},
        {0x3A19001E, "Suite 400"},
        {0x3A1A001E, "+1 555 0104"},
        {0x3A1C001E, "+1 555 0103"},
        {0x3A26001E, "USA"},
        {0x3A2B001E, "PO 12"},
        {0x3A59001E, "Springfield"},
        {0x3A5A001E, "USA"},
        {0x3A5B001E, "62704"},
        {0x3A5C001E, "IL"},
        {0x3A5D001E, "7 Elm Street"},
        {0x3A5E001E, "PO 9"},
        {0x3004001E, "WordRate=0.12\r\nLineRate=1.5"},
        {0x3A56101E, "john@acme.example\njd@acme.example\n"},
    };
    const std::map<uint32_t, QString> actual = ContactPropertiesByTag(contact);
    for (const auto& [tag, value] : expected) {
        const auto found = actual.find(tag);
        // A missing tag prints "<missing>" and the tag in hex, so a failure names both sides.
        EXPECT_EQ(found == actual.end() ? QStringLiteral("<missing>") : found->second, value) << std::hex << tag;
    }
    // Equal sizes prove that no tags beyond the expected ones were produced.
    EXPECT_EQ(actual.size(), expected.size());
}

TEST(ContactPropertyTagsTest, FallbacksForSparseCards) {
    // No FN, no typed address or phone, no initials: names and the first address and phone stand in.
    const CVCardContact sparse = ReadOne(
        "BEGIN:VCARD\nVERSION:2.1\nN:Nguyen;Thi Lan;;;\nADR:;;2 Quay;Hanoi;;;Vietnam\nTEL:+84 24 000\n"
        "EMAIL:lan@example.vn\nEND:VCARD\n");
    const std::map<uint32_t, QString> tags = ContactPropertiesByTag(sparse);
    // Without FN, the given and family name parts are joined, given first.
    EXPECT_EQ(tags.at(0x3001001E), QStringLiteral("Thi Lan Nguyen"));
    // Initials are the first letter of each name word: "Thi Lan Nguyen" gives T., L., N.
    EXPECT_EQ(tags.at(0x3A0A001E), QStringLiteral("T.L.N."));
    EXPECT_EQ(tags.at(0x3A29001E), QStringLiteral("2 Quay"));
    // The untyped address fills the tags the work address filled above; its postal text skips
    // empty parts, so with no postcode the city line is just "Hanoi".
    EXPECT_EQ(tags.at(0x3A15001E), QStringLiteral("2 Quay\r\nHanoi\r\nVietnam"));
    EXPECT_EQ(tags.at(0x3A1A001E), QStringLiteral("+84 24 000"));
    EXPECT_EQ(tags.at(0x3003001E), QStringLiteral("lan@example.vn"));
    // The tags the home address filled in the full card stay absent, as does the tag that held the
    // work voice number.
    EXPECT_EQ(tags.count(0x3A59001E), 0u);
    EXPECT_EQ(tags.count(0x3A08001E), 0u);

    // A 4.0 address's LABEL is the postal address; grouped labels type the addresses.
    const CVCardContact labelled = ReadOne(
        "BEGIN:VCARD\nVERSION:4.0\nFN:Li Wei\n"
        "item1.ADR;LABEL=\"Li Wei\\n88 Garden Road\":;;88 Garden Road;Hong Kong;;;China\n"
        "item1.X-ABLabel:_$!<Work>!$_\nitem2.ADR:;;5 Home Lane;Kowloon;;;\nitem2.X-ABLabel:_$!<Home>!$_\n"
        "END:VCARD\n");
    const std::map<uint32_t, QString> grouped = ContactPropertiesByTag(labelled);
    // The LABEL text becomes the postal address as it stands, with its line break turned into
    // CRLF.
    EXPECT_EQ(grouped.at(0x3A15001E), QStringLiteral("Li Wei\r\n88 Garden Road"));
    EXPECT_EQ(grouped.at(0x3A27001E), QStringLiteral("Hong Kong"));
    // The group labels put item1 where the work address went (Hong Kong, like Chicago) and item2
    // where the home address went (Kowloon, like Springfield).
    EXPECT_EQ(grouped.at(0x3A59001E), QStringLiteral("Kowloon"));
}
