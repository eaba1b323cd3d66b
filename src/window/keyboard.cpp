// The keyboard machine's entry: the pre-filter every key passes and the choice of state.
#include "window/tform1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

bool anyHasFocus(const FrameControls& c) {
    for (QComboBox* box : {c.ComboBox1, c.ComboBox2, c.ComboBox3})
        if (box && box->hasFocus()) return true;
    return false;
}

} // namespace

void TForm1::FormKeyDown(uint16_t& Key, TShiftState Shift) {
    if (Key == VK_SHIFT || Key == VK_CONTROL || (Shift & ssAlt)) return;
    if (anyHasFocus(controls_)) {
        const bool widthShown = controls_.ComboBox1 && controls_.ComboBox1->isVisible();
        if (Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_UP || Key == VK_DOWN || !widthShown) {
            // Disabling a box takes the focus from it; the user then types to the window.
            for (QComboBox* box : {controls_.ComboBox1, controls_.ComboBox2, controls_.ComboBox3})
                if (box) {
                    box->setEnabled(false);
                    box->setEnabled(true);
                }
        }
        if (Key != VK_ESCAPE) {
            Key = 0;
            return;
        }
    }
    const uint16_t key = Key;
    Key = 0;
    if (!machineTakesKey(key, Shift)) return;
    switch (keyStateFor(mode())) {
    case KeyState::Transform:
        editor_.keyTransform(key, Shift);
        break;
    case KeyState::Select:
        keySelect(key, Shift);
        break;
    case KeyState::Draw:
        keyDraw(key, Shift);
        break;
    }
}

void TForm1::sendKey(uint16_t key, TShiftState shift) {
    FormKeyDown(key, shift);
}

bool TForm1::machineTakesKey(uint16_t key, TShiftState shift) const {
    return ::machineTakesKey(mode(), key, shift);
}

bool TForm1::CursorStep(uint16_t key, TShiftState shift, bool transformBounds) {
    return editor_.cursorStep(key, shift, transformBounds);
}

void TForm1::SnapToGrid() {
    editor_.snapCursorToGrid();
}

void TForm1::SnapToNearestPoint() {
    editor_.snapCursorToNearestPoint();
}
