#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "office/automation/DocumentOpener.h"
#include "support/TestEnvironment.h"

// The same documents saved as xlsx and xls, pptx and ppt, or docx and doc
// (tests/fixtures/twins): the legacy readers must find the text that the Office Open XML
// readers find.
namespace {

using namespace engine;

QByteArray ReadFixture(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

void AddTexts(const std::vector<SheetShape>& shapes, const QString& sheet, QStringList& lines) {
    for (const auto& shape : shapes) {
        if (!shape.text.isEmpty()) lines << QStringLiteral("%1 shape: %2").arg(sheet, shape.text);
        AddTexts(shape.groupItems, sheet, lines);
    }
}

// What the spreadsheet counter reads: the text of cells that hold a string rather than a
// formula, as "sheet!R1C2: text", then the text of the sheet's shapes. Formula results are
// left out: the counter skips them, and the converter that made the twins rewrites them;
// so are empty strings, which hold no text and which it drops.
QStringList TextsOf(const WorkbookModel& workbook) {
    QStringList lines;
    for (const auto& sheet : workbook.sheets) {
        for (const auto& cell : sheet.cells) {
            if (cell.kind == CellKind::String && !cell.hasFormula && !cell.text.isEmpty())
                lines << QStringLiteral("%1!R%2C%3: %4").arg(sheet.name).arg(cell.row).arg(cell.column).arg(cell.text);
        }
        AddTexts(sheet.shapes, sheet.name, lines);
    }
    return lines;
}

void AddTexts(const std::vector<SlideShape>& shapes, QStringList& lines) {
    for (const auto& shape : shapes) {
        if (!shape.text.isEmpty()) lines << shape.text;
        AddTexts(shape.groupItems, lines);
        for (const auto& row : shape.tableRows) AddTexts(row, lines);
    }
}

// The text of every slide, then of its notes page, shape by shape.
QStringList TextsOf(const PresentationModel& presentation) {
    QStringList lines;
    for (size_t index = 0; index < presentation.slides.size(); ++index) {
        lines << QStringLiteral("-- slide %1").arg(index + 1);
        AddTexts(presentation.slides[index].shapes, lines);
        lines << QStringLiteral("-- notes %1").arg(index + 1);
        AddTexts(presentation.slides[index].notesShapes, lines);
    }
    return lines;
}

// The body's paragraphs, then the class (without its version) of each object in the body's
// line, with the cell texts of the workbooks among them.
QStringList TextsOf(const WordDocumentModel& document) {
    QStringList lines = document.body.split(u'\r', Qt::SkipEmptyParts);
    for (const auto& shape : document.inlineShapes) {
        if (!shape.ole) continue;
        const QString objectClass = shape.ole->progId.section(u'.', 0, 1);
        lines << QStringLiteral("-- object ") + objectClass;
        if (objectClass == u"Excel.Sheet") lines << TextsOf(office::automation::ReadWorkbookModel(shape.ole->data));
    }
    return lines;
}

// Fails with the first line where the two differ, so a long document's report stays short.
void ExpectSameLines(const QStringList& modern, const QStringList& legacy, const std::string& name) {
    const qsizetype common = std::min(modern.size(), legacy.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (modern[i] == legacy[i]) continue;
        ADD_FAILURE() << name << ", line " << i + 1 << ":\n  modern: " << modern[i].toStdString()
                      << "\n  legacy: " << legacy[i].toStdString();
        return;
    }
    EXPECT_EQ(modern.size(), legacy.size()) << name << ": the longer one goes on with "
                                            << (modern.size() > legacy.size() ? modern : legacy)[common].toStdString();
}

// Reads both twins of every pair whose legacy file has that extension and compares their text.
void ExpectEveryPairAgrees(const char* legacyExtension, const char* modernExtension,
                           const std::function<QStringList(const QByteArray&)>& textOf) {
    std::vector<std::filesystem::path> legacyFiles;
    for (const auto& file : std::filesystem::directory_iterator(FixturePath("twins")))
        if (file.path().extension() == legacyExtension) legacyFiles.push_back(file.path());
    ASSERT_FALSE(legacyFiles.empty());
    std::sort(legacyFiles.begin(), legacyFiles.end());
    for (const auto& legacy : legacyFiles) {
        const auto modern = std::filesystem::path(legacy).replace_extension(modernExtension);
        const QStringList modernText = textOf(ReadFixture(modern));
        EXPECT_FALSE(modernText.isEmpty()) << modern;
        ExpectSameLines(modernText, textOf(ReadFixture(legacy)), legacy.filename());
    }
}

TEST(TwinFormatsTest, WorkbooksGiveTheSameCellAndShapeTextAsXlsAndXlsx) {
    ExpectEveryPairAgrees(".xls", ".xlsx",
                          [](const QByteArray& data) { return TextsOf(office::automation::ReadWorkbookModel(data)); });
}

TEST(TwinFormatsTest, DocumentsGiveTheSameBodyAndEmbeddedWorkbookAsDocAndDocx) {
    ExpectEveryPairAgrees(".doc", ".docx", [](const QByteArray& data) {
        return TextsOf(office::automation::ReadWordDocumentModel(data));
    });
}

TEST(TwinFormatsTest, PresentationsGiveTheSameSlideAndNotesTextAsPptAndPptx) {
    ExpectEveryPairAgrees(".ppt", ".pptx", [](const QByteArray& data) {
        return TextsOf(office::automation::ReadPresentationModel(data));
    });
}

}  // namespace
