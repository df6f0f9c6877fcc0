#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

#include "engine/package/OpcPackage.h"
#include "office/automation/EngineApplications.h"
#include "reports/TemplateCreator.h"
#include "support/QtFiles.h"
#include "text/MergeFieldName.h"

namespace {

// The default template as the build packs it beside the program.
QString DefaultTemplate() {
    return QFileInfo(QStringLiteral(LEXITALLY_BINARY_PATH)).absolutePath() + QStringLiteral("/ReportTemplate1.dotx");
}

class TemplateCreatorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QFile::exists(DefaultTemplate())) << DefaultTemplate().toStdString(); }

    // The merge field names of a template, in order.
    QStringList MergeFields(const QString& path) {
        office::WordOpenArguments arguments;
        arguments.fileName = path.toStdString();
        arguments.readOnly = false;
        const auto fields = word->Documents()->Open(arguments)->MailMergeFields();
        QStringList names;
        for (int32_t i = 1; i <= fields->Count(); ++i) names << MergeFieldName(fields->Item(i)->Code()->Text());
        return names;
    }

    QTemporaryDir folder;
    CReportTemplates templates{folder.path()};
    office::Ref<office::IWordApplication> word = office::automation::CreateWordApplication();
    CTemplateCreator creator{templates, word, DefaultTemplate()};
};

const QStringList kAddress = {"CompanyName", "DisplayName", "StreetAddress", "PostalCode", "Locality", "Country"};

TEST_F(TemplateCreatorTest, PlaceholdersAreRenamedForTheBasisOrDeleted) {
    struct Case {
        ReportBasis basis;
        bool costs;
        bool counts;
        QStringList table;  // the fields after the address, in order
    };
    std::vector<Case> cases;
    const std::pair<ReportBasis, QString> bases[] = {
        {ReportBasis::Words, "Word"}, {ReportBasis::Characters, "Character"}, {ReportBasis::Lines, "Line"}};
    for (const auto& [basis, unit] : bases) {
        cases.push_back({basis,
                         true,
                         true,
                         {"Filename", "File" + unit + "Count", "File" + unit + "Cost", "Total" + unit + "Count",
                          "Total" + unit + "Cost", unit + "Rate"}});
        cases.push_back(
            {basis, true, false, {"Filename", "File" + unit + "Cost", "Total" + unit + "Cost", unit + "Rate"}});
        cases.push_back(
            {basis, false, true, {"Filename", "File" + unit + "Count", "Total" + unit + "Count", unit + "Rate"}});
        cases.push_back({basis, false, false, {"Filename", unit + "Rate"}});
    }
    int number = 0;
    for (const auto& c : cases) {
        const QString name = QStringLiteral("Template %1").arg(++number);
        ASSERT_EQ(creator.Create({name, c.costs, c.counts, c.basis}), std::nullopt) << number;
        const QString path = templates.PathOf(name);
        EXPECT_EQ(MergeFields(path), kAddress + c.table) << number;
        // Still a template, its fields showing their new names.
        const engine::OpcPackage package(engine::ZipArchive::FromFile(path));
        EXPECT_TRUE(package.ContentType(package.MainPart()).contains(QStringLiteral("template.main+xml")));
        const QString xml = QString::fromUtf8(package.Zip().Read(package.MainPart()));
        EXPECT_TRUE(xml.contains(QStringLiteral("\u00AB%1\u00BB").arg(c.table.last()))) << number;
        EXPECT_FALSE(xml.contains(QStringLiteral("Installed"))) << number;
    }
}

TEST_F(TemplateCreatorTest, BadNamesAreRefusedWithoutTouchingFiles) {
    ASSERT_EQ(creator.Create({"Quote", true, true, ReportBasis::Words}), std::nullopt);
    const QByteArray first = ReadFile(templates.PathOf("Quote"));
    const auto existing = creator.Create({"Quote", false, false, ReportBasis::Lines});
    ASSERT_TRUE(existing);
    EXPECT_TRUE(existing->contains(templates.PathOf("Quote"))) << existing->toStdString();
    EXPECT_EQ(ReadFile(templates.PathOf("Quote")), first);

    const auto forbidden = creator.Create({"a/b", true, true, ReportBasis::Words});
    ASSERT_TRUE(forbidden);
    EXPECT_EQ(templates.Names(), QStringList({"Quote"}));
}

TEST_F(TemplateCreatorTest, AFailureAfterTheCopyLeavesTheCopyAndReportsTheError) {
    const QString damaged = folder.filePath("damaged.bin");
    WriteFile(damaged, "not a package");
    const CTemplateCreator fromDamaged(templates, word, damaged);
    EXPECT_THROW(fromDamaged.Create({"Copy", true, true, ReportBasis::Words}), CDispatchException);
    EXPECT_TRUE(QFile::exists(templates.PathOf("Copy")));
}

TEST_F(TemplateCreatorTest, TheDefaultTemplateIsCountedAndReadByLibreOffice) {
    office::WordOpenArguments arguments;
    arguments.fileName = DefaultTemplate().toStdString();
    const auto counted = word->Documents()->Open(arguments);
    EXPECT_GT(counted->BuiltInDocumentProperties()->Item(office::kPropertyWords)->Value(), 50);
    const auto fields = counted->Fields();
    ASSERT_EQ(fields->Count(), 13);
    EXPECT_EQ(fields->Item(7)->Code()->Text().simplified(), "DATE \\@ \"d MMMM yyyy\"");

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_EQ(creator.Create({"Estimate", true, true, ReportBasis::Characters}), std::nullopt);
    QProcess process;
    process.start(soffice, {"-env:UserInstallation=file://" + folder.filePath("profile"), "--headless", "--convert-to",
                            "txt", "--outdir", folder.filePath("out"), templates.PathOf("Estimate")});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0);
    QFile text(folder.filePath("out/Estimate.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(text.readAll()).simplified();
    for (const char* expected : {"Translation cost estimate", "\u00ABCompanyName\u00BB", "File Count Cost",
                                 "\u00ABFileCharacterCount\u00BB", "Total", "Rate: \u00ABCharacterRate\u00BB"}) {
        EXPECT_TRUE(content.contains(QString::fromUtf8(expected))) << expected << "\n" << content.toStdString();
    }
}

}  // namespace
