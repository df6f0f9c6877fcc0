#pragma once
#include <QByteArray>
#include <QString>

namespace test_support {

// The smallest packages that the office engine's readers open, for tests.
// A word-processing document whose body is one paragraph of text.
QByteArray MinimalWordPackage(const QByteArray& text);
// A word-processing package whose main part holds body (w:body content), with the given
// content type for the main part: a document's or a template's.
QByteArray WordPackage(const QByteArray& body, const QString& mainContentType);
// A workbook of one worksheet whose sheetData holds the given rows (<row> elements).
QByteArray MinimalWorkbookPackage(const QByteArray& rows);
// A presentation package without slides.
QByteArray MinimalPresentationPackage();

}  // namespace test_support
