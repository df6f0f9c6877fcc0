#pragma once
#include <QStringList>
#include <string>
#include <vector>

// The Add dialog's filters for the extensions the counters read: every valid file first,
// then one filter per kind of file (documents, spreadsheets, ...), then every file.
QStringList AddDialogFilters(const std::vector<std::string>& extensions);
