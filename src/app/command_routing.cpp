// Where the frame's commands go: its own (files, windows, help) or those of the active
// drawing window (nothing while none is open). Every menu item arrives here by its ID.
#include "app/main_frame.h"

#include "app/history.h"
#include "app/input_ends.h"

#include <QAction>

void MainWindow::runCommand(Command command) {
    // A command a test or the program runs without an event ends like a chosen one.
    if (inputEnds_) inputEnds_->note();
    for (int k = 0; k < HistorySize; ++k)
        if (command == historyCommand(k)) return openRecentFile(k);
    switch (command) {
    case Command::New:
        return newDocument();
    case Command::Open:
        return openDocument();
    case Command::InsertDocument:
        return insertDocument();
    case Command::Save:
        return save();
    case Command::SaveAs:
        return saveAs();
    case Command::Close:
        return closeWindow();
    case Command::ClearHistory:
        return clearHistory();
    case Command::Exit:
        return exitProgram();
    case Command::Cascade:
        return cascadeWindows();
    case Command::Tile:
        return tileWindows();
    case Command::ArrangeIcons:
        return arrangeIcons();
    case Command::MinimizeAll:
        return minimizeAll();
    case Command::Settings:
        return openSettings();
    case Command::Help:
        return showHelp();
    case Command::About:
        return showAbout();
    default:
        if (DrawingWindow* form = activeDrawingWindow()) form->runCommand(command);
        return;
    }
}

void MainWindow::routeCommands() {
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        if (QAction* action = controls_.item(command))
            connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    }
}
