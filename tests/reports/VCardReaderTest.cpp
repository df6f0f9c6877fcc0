#include <gtest/gtest.h>

#include <QFile>

#include "reports/VCardReader.h"
#include "reports/VCardText.h"

namespace {

VCardReadResult ReadFixture(const char* name) {
    const QString path = QStringLiteral(LEXITALLY_FIXTURES_DIR "/vcard/") + QLatin1String(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return CVCardReader::Read(file.readAll(), path);
}

QString TextOf(const VCardProperty* property) {
    return property ? VCardUnescape(property->value) : QStringLiteral("<none>");
}

}  // namespace

TEST(VCardTextTest, EscapesSplitAndRoundTrip) {
    EXPECT_EQ(VCardUnescape(u"a\\,b\\;c\\\\d\\ne\\Nf"), QStringLiteral("a,b;c\\d\ne\nf"));
    EXPECT_EQ(VCardSplit(u"Smith\\; Co;Dept\\,A;", QLatin1Char(';')),
              (QStringList{QStringLiteral("Smith; Co"), QStringLiteral("Dept,A"), QString()}));
    EXPECT_EQ(VCardSplit(u"a\\\\;b", QLatin1Char(';')), (QStringList{QStringLiteral("a\\"), QStringLiteral("b")}));
    const QStringList parts = {QStringLiteral("x;y"), QStringLiteral("1,2\\3\nz")};
    EXPECT_EQ(VCardSplit(VCardJoin(parts, QLatin1Char(';')), QLatin1Char(';')), parts);
}

TEST(VCardReaderTest, Version21QuotedPrintableCharsetsAndBareTypes) {
    const VCardReadResult read = ReadFixture("v21-quoted-printable.vcf");
    EXPECT_TRUE(read.problems.isEmpty());
    ASSERT_EQ(read.contacts.size(), 1);
    const CVCardContact& contact = read.contacts[0];
    EXPECT_EQ(contact.FormattedName(), QStringLiteral("Dr. Jürgen Müller"));
    EXPECT_EQ(contact.Parts(u"N").value(0), QStringLiteral("Müller"));
    EXPECT_EQ(contact.Parts(u"ORG"), (QStringList{QStringLiteral("Übersetzungen GmbH"), QStringLiteral("Technik")}));
    // A soft line break joins "Deu=" and "tschland".
    EXPECT_EQ(contact.Parts(u"ADR"), (QStringList{QString(), QStringLiteral("Raum 4"), QStringLiteral("Hauptstraße 1"),
                                                  QStringLiteral("München"), QStringLiteral("Bayern"),
                                                  QStringLiteral("80331"), QStringLiteral("Deutschland")}));
    EXPECT_EQ(contact.Text(u"NOTE"), QStringLiteral("WordRate=0,12\nLineRate=1,5\nStammkunde"));
    EXPECT_EQ(contact.Emails(), (QStringList{QStringLiteral("juergen@example.de"), QStringLiteral("jm@example.org")}));
    EXPECT_EQ(contact.FindAll(u"TEL").size(), 4);
    EXPECT_EQ(TextOf(contact.FindTyped(u"TEL", {QStringLiteral("work"), QStringLiteral("fax")})),
              QStringLiteral("+49 89 123457"));
    EXPECT_EQ(contact.Text(u"X-CUSTOM-FIELD"), QStringLiteral("kept as it is"));

    const VCardReadResult latin = ReadFixture("v21-latin1.vcf");
    ASSERT_EQ(latin.contacts.size(), 1);
    EXPECT_EQ(latin.contacts[0].FormattedName(), QStringLiteral("René Grün"));
    EXPECT_EQ(latin.contacts[0].Parts(u"N").value(0), QStringLiteral("Grün"));
    EXPECT_EQ(latin.contacts[0].Parts(u"ADR").value(3), QStringLiteral("Genève"));
}

TEST(VCardReaderTest, Version30FoldingEscapesAndTypes) {
    const VCardReadResult read = ReadFixture("v30-folded.vcf");
    EXPECT_TRUE(read.problems.isEmpty());
    ASSERT_EQ(read.contacts.size(), 1);
    const CVCardContact& contact = read.contacts[0];
    EXPECT_EQ(contact.Parts(u"ORG"),
              (QStringList{QStringLiteral("Smith, Jones & Partners"), QStringLiteral("Legal; Contracts")}));
    EXPECT_EQ(contact.Parts(u"ADR").value(2), QStringLiteral("1 Long Street, Floor 3"));
    EXPECT_EQ(contact.Parts(u"ADR").value(6), QStringLiteral("United Kingdom"));
    EXPECT_EQ(contact.Text(u"NOTE"),
              QStringLiteral("First line\nSecond line with a very long text that an exporter has folded with a tab"));
    EXPECT_EQ(contact.PreferredEmail(), QStringLiteral("anna.private@example.net"));
    EXPECT_EQ(TextOf(contact.FindTyped(u"TEL", {QStringLiteral("work"), QStringLiteral("pref")})),
              QStringLiteral("+44 20 7946 0001"));
    EXPECT_EQ(TextOf(contact.FindTyped(u"TEL", {QStringLiteral("voice")})), QStringLiteral("+44 20 7946 0000"));
    // A colon inside the value stays in the value.
    EXPECT_EQ(contact.Text(u"X-SOCIALPROFILE"), QStringLiteral("x-social:annasmith"));
}

TEST(VCardReaderTest, Version40GroupsTakeTheirLabels) {
    const VCardReadResult read = ReadFixture("v40-grouped.vcf");
    EXPECT_TRUE(read.problems.isEmpty());
    ASSERT_EQ(read.contacts.size(), 1);
    const CVCardContact& contact = read.contacts[0];
    EXPECT_EQ(contact.FindTyped(u"ADR", {QStringLiteral("work")})->Parameter(u"LABEL"),
              QStringLiteral("Li Wei\\n88 Garden Road\\nHong Kong"));
    EXPECT_EQ(VCardSplit(contact.FindTyped(u"ADR", {QStringLiteral("home")})->value, QLatin1Char(';')).value(3),
              QStringLiteral("Kowloon"));
    EXPECT_EQ(TextOf(contact.FindTyped(u"TEL", {QStringLiteral("studio")})), QStringLiteral("+852 1234 5678"));
    EXPECT_EQ(contact.FindAll(u"TEL")[0]->group, QStringLiteral("item3"));
    EXPECT_EQ(contact.PreferredEmail(), QStringLiteral("wei@example.hk"));
}

TEST(VCardReaderTest, DamagedCardsAreLeftOutWithTheirLines) {
    const VCardReadResult read = ReadFixture("damaged.vcf");
    QStringList names;
    for (const CVCardContact& contact : read.contacts) names.append(contact.FormattedName());
    EXPECT_EQ(names, (QStringList{QStringLiteral("First Good"), QStringLiteral("Second Good")}));
    QList<int> lines;
    for (const AddressBookProblem& problem : read.problems) {
        EXPECT_TRUE(problem.fileName.endsWith(QLatin1String("/vcard/damaged.vcf"))) << problem.fileName.toStdString();
        lines.append(problem.line);
    }
    // The line without colon, the card cut by the next BEGIN, the stray END, the card cut by the end of the file.
    EXPECT_EQ(lines, (QList<int>{8, 10, 17, 19}));
}

TEST(VCardReaderTest, ManyCardsAndOddInput) {
    struct Case {
        const char* data;
        int contacts;
        int problems;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\r\nFN:B\r\nEND:VCARD\r\nbegin:vcard\nFN:C\nend:vcard\n", 3, 0},
        {"\xEF\xBB\xBF"
         "BEGIN:VCARD\nFN:A\nEND:VCARD\n",
         1, 0},  // a byte order mark
        {"BEGIN:VCARD\n:no name\nEND:VCARD\n", 0, 1},
        // A stretch of stray lines is one problem, each stretch its own.
        {"junk\nmore junk\nBEGIN:VCARD\nFN:A\nEND:VCARD\njunk\n", 1, 2},
        {"BEGIN:VCARD\nNOTE;ENCODING=QUOTED-PRINTABLE:=ZZ\nEND:VCARD\n", 1, 0},
    };
    for (const Case& test : cases) {
        const VCardReadResult read = CVCardReader::Read(QByteArray(test.data), QStringLiteral("x.vcf"));
        EXPECT_EQ(read.contacts.size(), test.contacts) << test.data;
        EXPECT_EQ(read.problems.size(), test.problems) << test.data;
    }
}
