// Strings from the keyboard: Space starts one at the cursor and the string dialog asks for
// its text; a re-edited string goes through the same dialog.
#include "editing/editor.h"

#include <optional>

// Sets up the draft as a text shape: points[0] and points[1] are the two anchor points,
// points[2].x holds the alignment and points[3].x holds the background-box flag, where 0 means no
// box.
void Editor::stringStart() {
    Shape& cs = figure.draft;
    keyboardMode = true;
    mouseMode = false;
    view_.toggleCursor(0);
    cs.kind = ShapeKind::Text;
    cs.pointCount = 4;
    cs.text.clear();
    // The first point sits ten pixels above the cursor, counted in units; with unitsPerPixel 2 it
    // is 20 units higher.
    cs.points[0] = {cursorPoint.x, cursorPoint.y - 10 * unitsPerPixel};
    cs.points[1] = cursorPoint;
    cs.points[2] = {frame_.newTextAlignment(), 0};
    cs.points[3] = {0, 0};
    cs.next = nullptr;
    const ShapeAttributes& a = frame_.currentAttributes();
    cs.foreColor = a.foreground.color;
    cs.foreColorName = a.foreground.name;
    cs.backColor = a.background.color;
    cs.backColorName = a.background.name;
    openTextDialog();
}

void Editor::openTextDialog() {
    Shape& cs = figure.draft;
    frame_.showToolDown(ShapeKind::Text);
    // The dialog opens with the draft's text, alignment and background-box flag (any value of 1 or
    // more turns the box on).
    const std::optional<TextInput> typed =
        frame_.editText(TextInput{cs.text, cs.points[2].x, cs.points[3].x >= 1});
    // An accepted string is always thin, solid and unpainted, and takes the current colours before
    // enterShape stores it.
    if (typed) {
        cs.text = typed->text;
        cs.points[2] = {typed->alignment, 0};
        cs.points[3] = {typed->backgroundBox ? 1 : 0, 0};
        modified = true;
        cs.penWidth = PenWidth::Thin;
        cs.penType = PenType::Solid;
        cs.paint = Paint::None;
        cs.pointCount = 4;
        const ShapeAttributes& a = frame_.currentAttributes();
        cs.foreColor = a.foreground.color;
        cs.foreColorName = a.foreground.name;
        cs.backColor = a.background.color;
        cs.backColorName = a.background.name;
        enterShape();
    } else if (figure.reEdited > 0) {
        sendKey(Key::Esc);
        return;
    }
    frame_.setEscButtonDown(true);
    // In a state that shows the selection, the frame is drawn again over the fresh picture;
    // otherwise the draft is cleared first.
    if (showsSelection(mode())) {
        view_.redrawFigure();
        view_.toggleSelectionFrame();
    } else {
        initShape(cs);
        view_.redrawFigure();
        sendKey(Key::Esc); // the string tool ends after one string
    }
}
