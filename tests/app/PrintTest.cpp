/*
 * Prints the document's file list to a PDF through a HighResolution QPrinter and reads the text
 * back with the pdftotext tool, so the checks see what a reader would see. Tests cover the header,
 * right-aligned columns, middle ellipsis for long names, page breaks with repeated headers, and
 * the pure PrintPageCount rule for where the totals go.
 */
#include <QDate>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "FrameFixture.h"
#include "app/FileListPrinter.h"
#include "core/FileEntry.h"
#include "core/Settings.h"

namespace {

// The text of a PDF file, pages separated by form feeds, laid out as poppler sees it.
QString PdfText(const QString& path) {
    QProcess extractor;
    // -layout keeps the columns where they stand on the page and "-" writes to stdout; a run
    // longer than 30 s gives an empty string, which fails every check below.
    extractor.start("pdftotext", {"-layout", path, "-"});
    if (!extractor.waitForFinished(30000)) return {};
    return QString::fromUtf8(extractor.readAllStandardOutput());
}

QString Simplified(const QString& text) { return text.simplified(); }

// The line of the text that holds what.
QString LineWith(const QString& text, const QString& what) {
    for (const QString& line : text.split('\n'))
        if (line.contains(what)) return line;
    return {};
}

}  // namespace

class PrintTest : public FrameFixture {
protected:
    // With PDF output, Print writes to the file name that PrintToPdf sets.
    PrintTest() { printer.setOutputFormat(QPrinter::PdfFormat); }

    // Prints the list to a PDF file and returns its text.
    QString PrintToPdf() {
        const QString path = QString::fromStdString(dir.Path("list.pdf"));
        printer.setOutputFileName(path);
        CFileListPrinter(document, "File", true).Print(printer);
        return PdfText(path);
    }

    void AddRows(int count) {
        for (int index = 0; index < count; ++index)
            environment.AddPath(document,
                                WriteText(QString("row%1.txt").arg(index, 3, 10, QChar('0')).toStdString(), "w"));
    }

    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PrintTest, PdfHoldsTheHeaderEveryFileAndTheLabelledTotals) {
    environment.AddPath(document, WriteText("alpha.txt", "one two three"));
    environment.AddPath(document, WriteText("beta.txt", std::string(1234, 'x') + " y"));
    const QString text = PrintToPdf();
    // The header carries today's date in the locale's short format.
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The totals add the rows: 3 + 2 = 5 words, 11 + 1,235 = 1,246 characters, 1 + 22 = 23 lines.
    EXPECT_TRUE(Simplified(text).startsWith("Lexitally File list " + date +
                                            " File Words Chars Lines alpha.txt 3 11 1 beta.txt 2 1,235 22 "
                                            "Totals (2 files) 5 1,246 23 Page 1 of 1"))
        << text.toStdString();
    // Counts stand apart in their columns, right-aligned: the totals end where the files end.
    const QString totals = LineWith(text, "Totals");
    EXPECT_TRUE(totals.contains(QRegularExpression(R"(Totals \(2 files\)\s+5\s+1,246\s+23$)"))) << totals.toStdString();
    // Equal line lengths show that the totals end in the same right-aligned column as the rows.
    EXPECT_EQ(totals.size(), LineWith(text, "beta.txt").size()) << text.toStdString();
}

TEST_F(PrintTest, LargeCountsStandApart) {
    for (const char* name : {"a.txt", "b.txt"}) {
        auto entry = std::make_unique<CFileEntry>(dir.Path(name));
        entry->mainCounts.Set(300000000, 1000000000, 1100000000, 1, 1, 1);
        document.FileCounted(std::move(entry));
    }
    const QString totals = LineWith(PrintToPdf(), "Totals");
    EXPECT_TRUE(
        totals.contains(QRegularExpression(R"(Totals \(2 files\)\s+600,000,000\s+2,000,000,000\s+36,363,636$)")))
        << totals.toStdString();
}

TEST_F(PrintTest, EmptyListPrintsOnePageWithZeroFiles) {
    // Turning the three clipboard options off drops the Words, Chars and Lines columns, leaving
    // only File.
    Settings().WriteProfileInt("", settings::kClipboardWords, 0);
    Settings().WriteProfileInt("", settings::kClipboardCharacters, 0);
    Settings().WriteProfileInt("", settings::kClipboardLines, 0);
    const QString text = PrintToPdf();
    // pdftotext ends each page with a form feed, so one form feed means one page.
    EXPECT_EQ(text.count('\f'), 1) << "one page";
    EXPECT_TRUE(Simplified(text).endsWith("File Totals (0 files) Page 1 of 1")) << text.toStdString();
}

TEST_F(PrintTest, ALongNameIsShortenedInTheMiddleBeforeTheNumbers) {
    const std::string longName = "start-" + std::string(200, 'm') + "-end.txt";
    environment.AddPath(document, WriteText(longName, "one two"));
    const QString line = LineWith(PrintToPdf(), "start-");
    // The name keeps its start and end around "…", then at least two spaces come before the counts
    // 2, 6 and 1.
    EXPECT_TRUE(line.contains(QRegularExpression(QString::fromUtf8(R"(^start-m+…m+-end\.txt\s{2,}2\s+6\s+1$)"))))
        << line.toStdString();
}

TEST_F(PrintTest, ATwoPageListHasHeaderAndPageNumberOnEachAndTotalsOnTheLast) {
    const PrintLayout layout = CFileListPrinter(document, "File", true).LayOut(printer);
    // Three files more than a page holds force a second page.
    const int files = layout.rowsPerPage + 3;
    AddRows(files);
    const QString text = PrintToPdf();
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2) << text.toStdString();
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        const QString simplified = Simplified(pages[page]);
        EXPECT_TRUE(simplified.startsWith("Lexitally File list")) << simplified.toStdString();
        EXPECT_TRUE(simplified.contains("File Words Chars Lines"));
        EXPECT_TRUE(simplified.endsWith(QString("Page %1 of 2").arg(page + 1))) << simplified.toStdString();
        // Each page goes on where the last one ended.
        EXPECT_TRUE(pages[page].contains(QString("row%1.txt").arg(page * layout.rowsPerPage, 3, 10, QChar('0'))));
        EXPECT_EQ(pages[page].contains("Totals"), page == 1);
    }
    EXPECT_TRUE(pages[0].contains(QString("row%1.txt").arg(layout.rowsPerPage - 1, 3, 10, QChar('0'))));
    // Each file holds "w", one word, one character and one line, so every total equals the file
    // count.
    EXPECT_TRUE(Simplified(pages[1]).contains(QString("Totals (%1 files) %1 %1 %1").arg(files)));
}

TEST(PrintPageCountTest, LeavesRoomForTheTotalsOnTheLastPage) {
    // The cases show the totals taking the room of two rows: 48 + 2 fit in 50 and 49 do not; 100
    // files need three pages; with no room each page takes one row, so 5 + 2 gives 7 pages.
    EXPECT_EQ(PrintPageCount(0, 50), 1);
    EXPECT_EQ(PrintPageCount(48, 50), 1);
    EXPECT_EQ(PrintPageCount(49, 50), 2) << "the totals move to a page of their own";
    EXPECT_EQ(PrintPageCount(100, 50), 3);
    EXPECT_EQ(PrintPageCount(5, 0), 7) << "a page too small still takes one row";
}
