/*
 * Looks up the desktop program's own texts by id: a non-empty text from the core string loader
 * wins, and otherwise the built-in English text below is used. The built-in table is a
 * function-local static, built on the first lookup and shared by every call after it.
 */
#include "app/AppStrings.h"

#include <unordered_map>

#include "core/Strings.h"

namespace {

const std::unordered_map<int, const char*>& BuiltInTexts() {
    static const std::unordered_map<int, const char*> texts = {
        {IDS_COLUMN_FILE, "File"},
        {IDS_COLUMN_FOLDER, "Folder"},
        {IDS_COLUMN_WORDS, "Words"},
        {IDS_COLUMN_CHARS, "Chars"},
        {IDS_COLUMN_LINES, "Lines"},
        {IDS_COLUMN_REFERENCE_FILE, "Reference File"},
        {IDS_COLUMN_SOURCE_FILE, "Source File"},
        {IDS_COLUMN_CHARS_WITH_SPACES, "Characters (with spaces)"},
        {IDS_COLUMN_CHARS_WITHOUT_SPACES, "Characters (without spaces)"},
        // Command prompts: the status bar line, then the tool tip.
        {104, "Display a tip of the day\nTip of the Day"},
        {32771, "Open the folder of the selected file in the file manager\nOpen Folder in File Manager"},
        {32775, "Remove the selected files from the file list\nRemove"},
        {32777, "Count the selected files again\nRecount"},
        {32779, "Add file(s) to the file list\nAdd file(s) to File List"},
        {32780, "Open the selected files\nOpen"},
        {32781, "Change Lexitally options\nChanges options"},
        {32783, "Calculate costs based on rates\nCalculate costs"},
        {32786, "Add folder contents to the file list\nAdd folder contents"},
        {32789, "Request a quote for listed files\nRequest new quote"},
        {32790, "Configure FTP Server details\nFTP server details"},
        {32791, "Check details and validity of a previous quote\nCheck previous quote"},
        {32792, "Upload files associated with quote\nUpload Files"},
        {32794, "Create a new report template\nNew Template"},
        {32900, "Analyse the list for repetitions and fuzzy matches\nAnalysis"},
        {32901, "Set what each match band is billed at\nMatch Weights"},
        {57600, "Remove all files from the file list\nRemoves all files"},
        {57607, "Print the file list\nPrint"},
        {57609, "Display full pages\nPrint Preview"},
        {57634, "Copy the file list and put it on the Clipboard\nCopy File List"},
        {57635, "Cut the file list and put it on the Clipboard\nCut File List"},
        {57637, "Paste files names into the file list\nPaste Files"},
        {57643, "Put back the files of the last removal\nUndo"},
        {57664, "Display program information, version number and copyright\nAbout"},
        {57665, "Quit the application\nExit"},
        {57667, "List Help topics\nHelp Topics"},
        {59392, "Show or hide the toolbar\nToggle ToolBar"},
        {59393, "Show or hide the status bar\nToggle StatusBar"},
    };
    return texts;
}

}  // namespace

QString AppString(int id) {
    // An empty result counts as no replacement, so a strings file cannot blank out a text; the
    // lookup falls through to the built-in one.
    const std::string replaced = LoadString(id);
    if (!replaced.empty()) return QString::fromStdString(replaced);
    // An id with neither a replacement nor a built-in text comes back as a null QString, not as an
    // error.
    const auto found = BuiltInTexts().find(id);
    // The built-in texts are byte strings in the source, so they are read as UTF-8.
    return found == BuiltInTexts().end() ? QString() : QString::fromUtf8(found->second);
}
