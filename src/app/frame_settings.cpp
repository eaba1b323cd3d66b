// The settings dialog from the Options menu, and what its OK changes: the settings in
// memory (the settings file gets them at exit), the user colours, the swatches, the recent
// files and the display of the drawing windows.
#include "app/main_frame.h"

#include "colors/user_color_rows.h"
#include "dialogs/settings_dialog.h"
#include "window/color_swatch.h"
#include "window/file_dialogs.h"
#include "window/msg_table.h"

namespace {
constexpr std::pair<int, Command> MagnificationCommands[] = {{1, Command::Magnify1},
                                                             {2, Command::Magnify2},
                                                             {5, Command::Magnify5},
                                                             {10, Command::Magnify10}};

} // namespace

void MainWindow::openSettings() {
    SettingsDialog dialog(shared_.settings.language, this);
    dialog.setModalRunner(modalRunner_);
    dialog.setFileFilters(openDialogFilter(shared_.settings.language),
                          msg(MsgFileFilter, shared_.settings.language));
    const std::optional<SettingsChoice> choice =
        dialog.edit({shared_.settings, userColorRows(shared_.colors)}, shared_.colors);
    if (choice) applySettings(*choice);
}

void MainWindow::applySettings(const SettingsChoice& choice) {
    shared_.settings = choice.settings;
    const Settings& s = shared_.settings;
    refreshHistoryMenu(); // "To Default" empties it

    DrawingWindow* active = activeDrawingWindow();
    if (choice.userColors != userColorRows(shared_.colors)) {
        setUserColors(shared_.colors, choice.userColors);
        if (active) active->userColorsChanged(choice.userColors);
    }

    // The swatches choose the colours of new shapes, which only colour output writes; the
    // same rule as when a window becomes active (xcolor alone only changes colour names).
    controls_.setVisible(controls_.foreSwatch, s.colorOutput);
    controls_.setVisible(controls_.backSwatch, s.colorOutput);

    // Widths, paint levels and screen colours change what every window shows; the active
    // window also takes the magnification, which redraws it.
    for (DrawingWindow* form : drawingWindows_)
        if (form != active) form->repaintFigureInPlace();
    if (active)
        for (const auto& [magnification, command] : MagnificationCommands)
            if (magnification == s.magnification) active->runCommand(command);
}
