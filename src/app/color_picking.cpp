// Colour picking: the frame's swatches open the colour dialog for the active window.
#include "app/main_frame.h"

#include "dialogs/color_dialog.h"
#include "window/key_suspend_guard.h"

#include <optional>

ColorDialog& MainWindow::colorDialog() {
    if (!colorDialog_) colorDialog_ = new ColorDialog(shared_.settings.language, this);
    return *colorDialog_;
}

void MainWindow::chooseColors(ColorSide side) {
    DrawingWindow* form = activeDrawingWindow();
    std::optional<ColorChoice> choice;
    {
        // No key reaches the window while the dialog is up.
        std::optional<KeySuspendGuard<DrawingWindow>> keys;
        if (form) keys.emplace(*form);
        ShapeAttributes& a = shared_.attributes;
        choice = colorDialog().edit(a.foreground, a.background, side, shared_.colors);
    }
    if (!choice) return;
    shared_.attributes.foreground = choice->foreground;
    shared_.attributes.background = choice->background;
    showAttributes();
    if (choice->userColors) {
        setUserColors(shared_.colors, *choice->userColors);
        if (form) form->userColorsChanged(*choice->userColors);
    }
    if (form) form->applyChosenColors();
}
