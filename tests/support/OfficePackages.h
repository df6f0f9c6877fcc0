#pragma once
#include <QByteArray>

namespace test_support {

// The smallest packages that the office engine's readers open, for tests.
// A word-processing document whose body is one paragraph of text.
QByteArray MinimalWordPackage(const QByteArray& text);
// A workbook of one worksheet whose sheetData holds the given rows (<row> elements).
QByteArray MinimalWorkbookPackage(const QByteArray& rows);
// A presentation package without slides.
QByteArray MinimalPresentationPackage();

}  // namespace test_support
