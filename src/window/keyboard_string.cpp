// Strings from the keyboard: Space starts one at the cursor and the string dialog asks for
// its text; the window's modal dialogs are shown here.
#include "window/drawing_window.h"

#include "dialogs/function_input_dialog.h"
#include "dialogs/string_input_dialog.h"
#include "window/color_swatch.h"

#include <QAbstractButton>

namespace {

// The placement code a new string takes from the StrAlign setting; 9 is "as last chosen".
int alignmentCode(int strAlign, const TextDialog& dialog) {
    switch (strAlign) {
    case 0:
        return AlignUpperLeft;
    case 2:
        return AlignUpperRight;
    case 4:
        return AlignCenter;
    case 6:
        return AlignLowerLeft;
    case 8:
        return AlignLowerRight;
    case 9:
        return dialog.checkedAlignment();
    default:
        return 0;
    }
}

} // namespace

int DrawingWindow::runDialog(QDialog& dialog) {
    KeySuspendGuard<DrawingWindow> keys(*this);
    if (modalRunner_) {
        modalRunner_(dialog);
        return dialog.result();
    }
    return dialog.exec();
}

TextDialog& DrawingWindow::textDialog() {
    if (!textDialog_) {
        textDialog_ = new TextDialog(language(), this);
        textDialog_->setModalRunner([this](QDialog& dialog) { runDialog(dialog); });
    }
    return *textDialog_;
}

FunctionDialog& DrawingWindow::functionDialog() {
    if (!functionDialog_) {
        functionDialog_ = new FunctionDialog(language(), this);
        functionDialog_->setModalRunner([this](QDialog& dialog) { runDialog(dialog); });
    }
    return *functionDialog_;
}

void DrawingWindow::stringStart() {
    Shape& cs = figure.draft;
    keyboardMode = true;
    mouseMode = false;
    toggleCursor(0);
    cs.kind = ShapeKind::Text;
    cs.pointCount = 4;
    cs.text.clear();
    cs.points[0] = {cursorPoint.x, cursorPoint.y - 10 * unitsPerPixel};
    cs.points[1] = cursorPoint;
    cs.points[2] = {alignmentCode(shared_.settings.textAlignment, textDialog()), 0};
    cs.points[3] = {0, 0};
    cs.next = nullptr;
    cs.foreColor = shared_.attributes.foreground.color;
    cs.foreColorName = shared_.attributes.foreground.name;
    cs.backColor = shared_.attributes.background.color;
    cs.backColorName = shared_.attributes.background.name;
    openTextDialog();
}

void DrawingWindow::openTextDialog() {
    Shape& cs = figure.draft;
    for (QAbstractButton* b : controls_.toolButtons)
        if (b->objectName() == "StrButton") b->setChecked(true);
    const std::optional<TextInput> typed =
        textDialog().edit(TextInput{cs.text, cs.points[2].x, cs.points[3].x >= 1});
    if (typed) {
        cs.text = typed->text;
        cs.points[2] = {typed->alignment, 0};
        cs.points[3] = {typed->backgroundBox ? 1 : 0, 0};
        modified = true;
        cs.penWidth = PenWidth::Thin;
        cs.penType = PenType::Solid;
        cs.paint = Paint::None;
        cs.pointCount = 4;
        cs.foreColor = shared_.attributes.foreground.color;
        cs.foreColorName = shared_.attributes.foreground.name;
        cs.backColor = shared_.attributes.background.color;
        cs.backColorName = shared_.attributes.background.name;
        enterShape();
    } else if (figure.reEdited > 0) {
        sendKey(Key::Esc);
        return;
    }
    if (controls_.escButton) controls_.escButton->setChecked(true);
    if (showsSelection(mode())) {
        painter().redrawAll();
        painter().toggleSelectionFrame();
    } else {
        initShape(cs);
        painter().redrawAll();
        pressEsc(); // the string tool ends after one string
    }
}
