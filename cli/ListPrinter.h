#pragma once
#include <QString>

#include "cli/CountOptions.h"

class CLexitallyDoc;

// The file list with its counts and totals in one of the output formats.
QString FormatFileList(const CLexitallyDoc& document, OutputFormat format);
