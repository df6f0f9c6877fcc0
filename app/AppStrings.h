#pragma once
#include <QString>

// Texts of the desktop program that the core string table does not hold: column titles and
// the prompts of the commands (keyed by the command's number). A strings file beside the
// program may replace them by number like any other text.
enum AppStringId : int {
    IDS_COLUMN_FILE = 61453,
    IDS_COLUMN_FOLDER = 61454,
    IDS_COLUMN_WORDS = 61455,
    IDS_COLUMN_CHARS = 61456,
    IDS_COLUMN_LINES = 61457,
    IDS_COLUMN_REFERENCE_FILE = 61458,
    IDS_COLUMN_SOURCE_FILE = 61459,
    IDS_COLUMN_CHARS_WITH_SPACES = 61470,
    IDS_COLUMN_CHARS_WITHOUT_SPACES = 61471,
};

// The text of an id: the replacement from the strings file, or the program's own text.
QString AppString(int id);
