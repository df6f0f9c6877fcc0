#pragma once
#include <QString>

// The commands of the menus, toolbars and context menus, numbered as their prompts are.
enum class Command : int {
    TipOfTheDay = 104,
    Explorer = 32771,
    Remove = 32775,
    Recount = 32777,
    Add = 32779,
    Open = 32780,
    Options = 32781,
    Costs = 32783,
    AddFolder = 32786,
    RequestQuote = 32789,
    FtpServer = 32790,
    CheckPreviousQuote = 32791,
    Upload = 32792,
    NewTemplate = 32794,
    Analysis = 32900,
    MatchWeights = 32901,
    RemoveAll = 57600,
    Print = 57607,
    PrintPreview = 57609,
    CopyFileList = 57634,
    Undo = 57643,
    CutFileList = 57635,
    PasteFiles = 57637,
    About = 57664,
    Exit = 57665,
    HelpTopics = 57667,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,
};

struct CommandInfo {
    QString menuText;
    QString statusTip;  // first line of the prompt
    QString toolTip;    // second line of the prompt
    QString themeIcon;  // name in the desktop's icon theme, empty for none
    QString bundledIcon;
};

// The texts and icons of a command; the About text names the edition's program.
CommandInfo DescribeCommand(Command command, const QString& aboutMenuText);
