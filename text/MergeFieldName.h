#pragma once
#include <QString>

// The name of a merge field from its code text: the word after the keyword, taken only when
// a blank follows it (so " MERGEFIELD Name " and " MERGEFIELD Name \* MERGEFORMAT " give
// "Name", and a code that ends right after the name gives ""). Empty without "MERGEFIELD".
// A name in quotes keeps its quotes. Both the editing engine and the reports read names so.
QString MergeFieldName(const QString& code);
