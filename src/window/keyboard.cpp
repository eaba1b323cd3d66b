// The window's entry to the keyboard machine: a key typed while an attribute box has the
// focus belongs to the box; every other key goes to the editor.
#include "window/drawing_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

bool anyHasFocus(const FrameControls& c) {
    for (QComboBox* box : {c.widthBox, c.lineTypeBox, c.paintBox})
        if (box && box->hasFocus()) return true;
    return false;
}

} // namespace

void DrawingWindow::formKeyDown(uint16_t& keyCode, Modifiers shift) {
    if (keyCode == Key::Shift || keyCode == Key::Ctrl || (shift & Modifier::Alt)) return;
    if (attributeBoxTakesKey(keyCode)) {
        keyCode = 0;
        return;
    }
    editor_.key(keyCode, shift);
}

bool DrawingWindow::attributeBoxTakesKey(uint16_t key) {
    if (!anyHasFocus(controls_)) return false;
    const bool widthShown = controls_.widthBox && controls_.widthBox->isVisible();
    if (key == Key::Enter || key == Key::Esc || key == Key::Up || key == Key::Down || !widthShown) {
        // Disabling a box takes the focus from it; the user then types to the window.
        for (QComboBox* box : {controls_.widthBox, controls_.lineTypeBox, controls_.paintBox})
            if (box) {
                box->setEnabled(false);
                box->setEnabled(true);
            }
    }
    return key != Key::Esc;
}

void DrawingWindow::sendKey(uint16_t key, Modifiers shift) {
    formKeyDown(key, shift);
}

bool DrawingWindow::machineTakesKey(uint16_t key, Modifiers shift) const {
    return ::machineTakesKey(mode(), key, shift);
}
