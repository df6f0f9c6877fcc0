#pragma once
#include <QString>

#include "cli/CountOptions.h"

class CLexitallyDoc;
struct CountingSettings;

// The file list with its counts and totals in one of the output formats; csv and json also
// record the counting settings used.
QString FormatFileList(const CLexitallyDoc& document, OutputFormat format, const CountingSettings& settings);
