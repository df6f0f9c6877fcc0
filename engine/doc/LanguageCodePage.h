#pragma once
#include <QtGlobal>

namespace engine::doc {

// The Windows code page of 8-bit text written in a language (a Windows language id), as Word
// 6.0 and 95 chose it: their text carries no code page of its own. 1252 for languages of
// Western Europe and those we do not know.
int CodePageOfLanguage(quint16 languageId);

}  // namespace engine::doc
