#include "app/MenuLayout.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/MainActions.h"

namespace {

// A separator in a list of commands.
constexpr Command kGap = static_cast<Command>(0);

void AddCommands(QWidget& widget, const CMainActions& actions, std::initializer_list<Command> commands) {
    for (Command command : commands) {
        if (command == kGap) {
            auto* separator = new QAction(&widget);
            separator->setSeparator(true);
            widget.addAction(separator);
        } else {
            widget.addAction(actions.Get(command));
        }
    }
}

// The report templates fill these sub-menus; until there are any they stay empty.
void AddReportsMenu(QMenuBar& menuBar, const CMainActions& actions) {
    QMenu* reports = menuBar.addMenu(QStringLiteral("&Reports"));
    reports->addMenu(QStringLiteral("&New"))->setEnabled(false);
    reports->addSeparator();
    reports->addAction(actions.Get(Command::NewTemplate));
    reports->addMenu(QStringLiteral("Edit Template"))->setEnabled(false);
    reports->addMenu(QStringLiteral("Delete Template"))->setEnabled(false);
}

void BuildCountingMenuBar(QMenuBar& menuBar, const CMainActions& actions, Edition edition) {
    AddCommands(*menuBar.addMenu(QStringLiteral("&File")), actions,
                {Command::Add, Command::AddFolder, Command::RemoveAll, kGap, Command::Print, Command::PrintPreview,
                 kGap, Command::Exit});
    AddCommands(*menuBar.addMenu(QStringLiteral("&Edit")), actions,
                {Command::CutFileList, Command::CopyFileList, Command::PasteFiles});
    AddCommands(*menuBar.addMenu(QStringLiteral("&View")), actions, {Command::ViewToolbar, Command::ViewStatusBar});
    if (edition == Edition::Professional) AddReportsMenu(menuBar, actions);
    AddCommands(*menuBar.addMenu(QStringLiteral("&Tools")), actions,
                {Command::Explorer, Command::Costs, Command::Options});
    AddCommands(*menuBar.addMenu(QStringLiteral("&Help")), actions,
                {Command::HelpTopics, Command::TipOfTheDay, kGap, Command::About});
}

void BuildQuoteMenuBar(QMenuBar& menuBar, const CMainActions& actions) {
    AddCommands(*menuBar.addMenu(QStringLiteral("&File")), actions,
                {Command::Add, Command::AddFolder, Command::RemoveAll, kGap, Command::Exit});
    AddCommands(*menuBar.addMenu(QStringLiteral("&Tools")), actions, {Command::Explorer, Command::FtpServer});
    AddCommands(*menuBar.addMenu(QStringLiteral("&Help")), actions, {Command::About});
}

}  // namespace

void BuildMenuBar(QMenuBar& menuBar, const CMainActions& actions, Edition edition) {
    if (edition == Edition::QuoteService)
        BuildQuoteMenuBar(menuBar, actions);
    else
        BuildCountingMenuBar(menuBar, actions, edition);
}

void BuildToolBar(QToolBar& toolBar, const CMainActions& actions, Edition edition) {
    if (edition == Edition::QuoteService)
        AddCommands(toolBar, actions,
                    {Command::Add, Command::AddFolder, Command::RemoveAll, kGap, Command::RequestQuote,
                     Command::CheckPreviousQuote, Command::Upload, kGap, Command::Explorer, Command::About});
    else
        AddCommands(toolBar, actions,
                    {Command::Add, Command::AddFolder, Command::RemoveAll, kGap, Command::CutFileList,
                     Command::CopyFileList, Command::PasteFiles, kGap, Command::Explorer, Command::Costs,
                     Command::About});
}
