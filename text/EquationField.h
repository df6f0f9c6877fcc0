#pragma once
#include <QString>
#include <QStringView>

// The text that an equation field shows for ruby (phonetic guides), which is how word
// processors store ruby in formats without a ruby element: EQ \* jc2 \* "Font" \o\ad(\s\up
// 11(ruby),base). The base text is what reads in the line, so it is the text that counts; the
// small ruby above it is a reading aid. Empty for any other field code, and for an equation
// whose overstrike does not end.
QString EquationFieldBaseText(QStringView code);
