#pragma once
#include <QFont>
#include <QString>
#include <vector>

#include "document/FileListText.h"

class CLexitallyDoc;
class CFileEntry;
class QPaintDevice;
class QPainter;
class QPrinter;

// Where the rows of the printout go, in the device's units.
struct PrintLayout {
    int lineHeight = 0;
    int usableHeight = 0;
    int pageCount = 1;
    int rowsPerPage = 1;
    int countWidth = 0;
    int nameRight = 0;  // right edge of the name column
};

// Prints the file list: a heading, one row per file with the counts the settings choose,
// and on the last page a closing line with the totals.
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
    int DrawRow(QPainter& painter, const Row& row, int y) const;  // returns the row's right edge
    int ShownCountColumns() const;

    const CLexitallyDoc& m_document;
    QString m_nameTitle;
    CountColumns m_columns;
    QFont m_font;
    PrintLayout m_layout;
};

// ((files + 1) * line height + 48) / usable height + 1.
int PrintPageCount(int files, int lineHeight, int usableHeight);
