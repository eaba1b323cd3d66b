// The keyboard machine's entry and its drawing state's keys: the choice of state, the tool
// letters, and the cursor moves that carry the rubber band along.
#include "editing/editor.h"

namespace {

// A letter that arms a drawing tool, the kind of shape it makes, and the point count the draft
// starts at: 1 for every tool but Dot, which starts at 0.
struct ToolKey {
    uint16_t key;
    ShapeKind kind;
    int pointCount;
};
constexpr ToolKey ToolKeys[] = {
    {'B', ShapeKind::Rectangle, 1}, {'C', ShapeKind::Circle, 1},
    {'E', ShapeKind::Ellipse, 1},   {'D', ShapeKind::Dot, 0},
    {'F', ShapeKind::Function, 1},  {'L', ShapeKind::Line, 1},
    {'V', ShapeKind::Arrow, 1},     {'P', ShapeKind::ShadedPolygon, 1},
    {'S', ShapeKind::Stripes, 1},
};

} // namespace

void Editor::key(uint16_t& keyCode, Modifiers shift) {
    // Shift or Ctrl alone, and anything with Alt, return here with keyCode left as it came.
    if (keyCode == Key::Shift || keyCode == Key::Ctrl || (shift & Modifier::Alt)) return;
    const uint16_t k = keyCode;
    // keyCode is zeroed before the machine's check, so every key that gets this far reads as used
    // by the caller, whether or not a state handles it.
    keyCode = 0;
    if (!machineTakesKey(mode(), k, shift)) return;
    switch (keyStateFor(mode())) {
    case KeyState::Transform:
        keyTransform(k, shift);
        break;
    case KeyState::Select:
        keySelect(k, shift);
        break;
    case KeyState::Draw:
        keyDraw(k, shift);
        break;
    }
}

void Editor::sendKey(uint16_t k, Modifiers shift) {
    // A control of the frame that claims the key gets it instead of the keyboard machine.
    if (frame_.controlTakesKey(k)) return;
    key(k, shift);
}

void Editor::keyDraw(uint16_t key, Modifiers shift) {
    Shape& cs = figure.draft;
    const ShapeAttributes& a = frame_.currentAttributes();
    // The draft takes the frame's current colours on every key, so a colour changed in mid-shape
    // reaches the shape.
    cs.foreColor = a.foreground.color;
    cs.foreColorName = a.foreground.name;
    cs.backColor = a.background.color;
    cs.backColorName = a.background.name;
    view_.toggleCursor(0);
    // With no point placed yet, the shape's first point sits at the cursor.
    if (cs.pointCount == 0) cs.points[0] = cursorPoint;
    cs.next = nullptr;

    bool stop = false;
    switch (key) {
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down:
        // The rubber band is toggled off at the old cursor and on again at the new one; dropping
        // either toggle leaves a stale band on the picture.
        previewToggle();
        cursorStep(key, shift, false);
        keyboardMode = true;
        mouseMode = false;
        previewToggle();
        break;
    case Key::Space:
        if (exactly(shift, Modifier::Shift) || exactly(shift, Modifier::Ctrl)) {
            previewToggle();
            if (exactly(shift, Modifier::Shift))
                snapCursorToGrid();
            else
                snapCursorToNearestPoint();
            keyboardMode = true;
            mouseMode = false;
            previewToggle();
        } else if (cs.pointCount == 0) {
            stringStart();
        }
        break;
    case Key::Enter:
        stop = drawEnter(shift);
        break;
    case Key::Backspace:
        stop = drawBackspace();
        break;
    case Key::Home:
        // Home redraws the figure only between shapes, not while one is being built.
        if (cs.pointCount == 0) view_.redrawFigure();
        break;
    case Key::Esc:
        stop = drawEsc();
        break;
    default:
        if (exactly(shift, Modifier::Ctrl) && key == 'F') {
            frame_.cycleAttribute(CycledAttribute::Paint);
        } else if (exactly(shift, Modifier::Ctrl) && key == 'T') {
            frame_.cycleAttribute(CycledAttribute::LineType);
        } else if (exactly(shift, Modifier::Ctrl) && key == 'W') {
            frame_.cycleAttribute(CycledAttribute::Width);
        } else {
            stop = toolKey(key, shift);
        }
        break;
    }
    // A handler that returns true has finished with the display itself, so the closing redraw is
    // skipped.
    if (stop) return;
    if (showsSelection(mode())) {
        view_.redrawShapes(figure.selection);
        view_.toggleSelectionFrame();
    } else {
        view_.toggleCursor(0);
    }
}

bool Editor::toolKey(uint16_t key, Modifiers shift) {
    Shape& cs = figure.draft;
    // Tool letters arm a tool only before a shape's first point is placed; false lets keyDraw
    // redraw as usual.
    if (cs.pointCount != 0) return false;
    const ToolKey* tool = nullptr;
    for (const ToolKey& t : ToolKeys)
        if (t.key == key) tool = &t;
    if (tool == nullptr) return false;
    // Ctrl+F and Ctrl+S never arm Function or Stripes; Ctrl+F cycles the paint in keyDraw.
    if ((key == 'F' || key == 'S') && exactly(shift, Modifier::Ctrl)) return false;
    keyboardMode = true;
    mouseMode = false;
    cs.text.clear();
    frame_.showToolDown(tool->kind);
    cs.kind = tool->kind;
    cs.pointCount = tool->pointCount;
    // A shaded polygon starts with every point on the first one, so vertices not yet placed sit on
    // it.
    if (tool->kind == ShapeKind::ShadedPolygon)
        for (int i = 1; i < PointsPerShape; ++i)
            cs.points[i] = cs.points[0];
    // Stripes needs no point from the user: Enter is sent at once, and true keeps keyDraw from
    // redrawing after it.
    if (tool->kind == ShapeKind::Stripes) {
        view_.toggleCursor(0);
        frame_.setEscButtonDown(false);
        sendKey(Key::Enter);
        return true;
    }
    return false;
}
