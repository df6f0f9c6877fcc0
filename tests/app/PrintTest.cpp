#include <QPrinter>
#include <QProcess>

#include "FrameFixture.h"
#include "app/FileListPrinter.h"
#include "core/Settings.h"

namespace {

// The text of a PDF file, pages separated by form feeds, as poppler reads it.
QString PdfText(const QString& path) {
    QProcess extractor;
    extractor.start("pdftotext", {"-layout", path, "-"});
    if (!extractor.waitForFinished(30000)) return {};
    return QString::fromUtf8(extractor.readAllStandardOutput());
}

QString Simplified(const QString& text) { return text.simplified(); }

}  // namespace

class PrintTest : public FrameFixture {
protected:
    // Prints the list to a PDF file and returns its text.
    QString PrintToPdf() {
        const QString path = QString::fromStdString(dir.Path("list.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        CFileListPrinter(document, "File", true).Print(printer);
        return PdfText(path);
    }
};

TEST_F(PrintTest, PdfHoldsTheHeadingEveryFileAndTheTotals) {
    environment.AddPath(document, WriteText("alpha.txt", "one two three"));
    environment.AddPath(document, WriteText("beta.txt", std::string(1234, 'x') + " y"));
    const QString text = Simplified(PrintToPdf());
    EXPECT_TRUE(text.startsWith("File Words Chars Lines alpha.txt 3 11 1 beta.txt 2 1,235 22 2 5 1,246 23"))
        << text.toStdString();
}

TEST_F(PrintTest, EmptyListPrintsOnePageWithZeroFiles) {
    Settings().WriteProfileInt("", settings::kClipboardWords, 0);
    Settings().WriteProfileInt("", settings::kClipboardCharacters, 0);
    Settings().WriteProfileInt("", settings::kClipboardLines, 0);
    const QString text = PrintToPdf();
    EXPECT_EQ(text.count('\f'), 1) << "one page";
    EXPECT_EQ(Simplified(text), "File 0");
}

TEST_F(PrintTest, LongListsRunOverPagesAndOnlyTheLastHasTheTotals) {
    for (int index = 0; index < 120; ++index)
        environment.AddPath(document, WriteText(QString("row%1.txt").arg(index, 3, 10, QChar('0')).toStdString(), "w"));
    const QString text = PrintToPdf();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const PrintLayout layout = CFileListPrinter(document, "File", true).LayOut(printer);
    ASSERT_GT(layout.pageCount, 1);
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), layout.pageCount);
    for (int page = 0; page < pages.size(); ++page) {
        EXPECT_TRUE(Simplified(pages[page]).startsWith("File Words Chars Lines")) << page;
        // Each page goes on where the last one ended; the totals follow the last file.
        const int first = page * layout.rowsPerPage;
        if (first < 120) {
            EXPECT_TRUE(pages[page].contains(QString("row%1.txt").arg(first, 3, 10, QChar('0')))) << page;
        }
        EXPECT_EQ(Simplified(pages[page]).endsWith("120 120 120 120"), page == pages.size() - 1) << page;
    }
}

TEST(PrintPageCountTest, FollowsTheRowsThatFitAPage) {
    EXPECT_EQ(PrintPageCount(100, 50, 1000), 6);
    EXPECT_EQ(PrintPageCount(0, 50, 1000), 1);
}
