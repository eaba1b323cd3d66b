// Where the frame's commands go: its own (files, windows, help) or those of the active
// drawing window (nothing while none is open). Every menu item arrives here by its ID.
#include "app/main_frame.h"

#include "app/history.h"

#include <QAction>

void TMF::runCommand(Command command) {
    for (int k = 0; k < HistorySize; ++k)
        if (command == historyCommand(k)) return OpenF1Click(k);
    switch (command) {
    case Command::New:
        return FileNewItemClick();
    case Command::Open:
        return FileOpenItemClick();
    case Command::InsertDocument:
        return KInsert1Click();
    case Command::Save:
        return FileSaveItemClick();
    case Command::SaveAs:
        return FileSaveAsItemClick();
    case Command::Close:
        return FileCloseItemClick();
    case Command::ClearHistory:
        return delhlistClick();
    case Command::Exit:
        return FileExitItemClick();
    case Command::Cascade:
        return WindowCascadeItemClick();
    case Command::Tile:
        return WindowTileItemClick();
    case Command::ArrangeIcons:
        return WindowArrangeItemClick();
    case Command::MinimizeAll:
        return WindowMinimizeItemClick();
    case Command::Help:
        return KreslHelpClick();
    case Command::About:
        return HelpAboutItemClick();
    default:
        if (TForm1* form = activeForm()) form->runCommand(command);
        return;
    }
}

void TMF::routeCommands() {
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        if (QAction* action = controls_.item(command))
            connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    }
}
