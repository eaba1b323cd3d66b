// The mark tools' Enter (or click): a right-angle or angle mark built against the two
// segments nearest to the cursor and entered, or the tool ended as Esc ends it.
#include "editing/editor.h"

#include "model/angle_marks.h"

void Editor::markStep() {
    Shape& cs = figure.draft;
    frame_.clearMessage();
    if (cs.kind == ShapeKind::RightAngleMark)
        buildRightAngleMark(cs, figure, cursorPoint);
    else
        buildAngleMark(cs, figure, cursorPoint);
    if (cs.pointCount > 0) {
        enterShape();
        initShape(cs);
    } else {
        // A mark that cannot be built ends the tool without a word.
        sendKey(Key::Esc);
    }
    view_.toggleCursor(0);
}
