#pragma once
#include <QFont>
#include <QString>
#include <vector>

#include "document/FileListText.h"

class CLexitallyDoc;
class CFileEntry;
class QFontMetricsF;
class QPaintDevice;
class QPainter;
class QPrinter;

// Where the parts of a page go, in the device's units, measured with the printer's font.
struct PrintLayout {
    int pageWidth = 0;
    int pageHeight = 0;
    int lineHeight = 0;
    int gap = 0;          // between two columns
    int rowsTop = 0;      // below the page header, the column titles and their rule
    int rowsPerPage = 1;  // rows of files that fit between the column titles and the footer
    int pageCount = 1;
    int nameWidth = 0;            // the name column starts at the left edge
    std::vector<int> countRight;  // right edges of the count columns, whose numbers end there
    int right = 0;                // right edge of the table
};

// Prints the file list: on every page a header (program, list title, date), the column
// titles and "Page n of m"; one row per file with the counts the settings choose, long names
// shortened in the middle; on the last page a labelled totals row.
class CFileListPrinter {
public:
    CFileListPrinter(const CLexitallyDoc& document, const QString& nameTitle, bool showCounts);

    // Lays the list out for the device; the layout holds the number of pages.
    const PrintLayout& LayOut(QPaintDevice& device);
    // Pages from 1 to the number of pages.
    void PrintPage(QPainter& painter, int page) const;
    // The whole job, or the page range the user chose.
    void Print(QPrinter& printer);

private:
    struct Row {
        QString name;
        std::vector<QString> counts;
    };
    Row EntryRow(const CFileEntry& entry) const;
    Row HeadingRow() const;
    Row TotalsRow() const;
    void MeasureColumns(const QFontMetricsF& metrics);
    void DrawPageFrame(QPainter& painter, int page) const;
    void DrawRow(QPainter& painter, const Row& row, int y) const;
    void DrawRule(QPainter& painter, int y) const;

    const CLexitallyDoc& m_document;
    QString m_nameTitle;
    CountColumns m_columns;
    QFont m_font;
    QString m_date;
    PrintLayout m_layout;
};

// Pages for the files and the totals, which take two rows (rule and totals) on the last page.
int PrintPageCount(int files, int rowsPerPage);
