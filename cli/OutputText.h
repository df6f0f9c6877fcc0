#pragma once
#include <QString>
#include <string>

// How file names and other outside text are written where they could do harm or be lost.
namespace output_text {

// Control characters (C0, DEL, C1) and bidirectional overrides and isolates (U+202A-202E,
// U+2066-2069) as visible escapes (\xNN, \uNNNN), so that a file name shown in a terminal
// cannot retitle, clear or reorder it. Line feeds and tabs are kept when keepLayout is true.
QString ForTerminal(const QString& text, bool keepLayout);

// The bytes of a name as text without loss: valid UTF-8 as it is (a byte-order mark
// included), each byte that is not part of valid UTF-8 as \xNN, and a backslash doubled so
// that the escapes cannot be confused with the name's own characters.
QString Lossless(const std::string& bytes);

// A CSV cell that a spreadsheet would take for a formula (=, +, -, @ first) starts with an
// apostrophe, as spreadsheet programs expect of text.
QString NeutralisedCell(const QString& cell);
// A neutralised cell, quoted when it holds a comma, a quote or a line end.
QString CsvField(const QString& cell);

}  // namespace output_text
