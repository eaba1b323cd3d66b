// The keyboard machine's drawing state: tool keys, fixing and taking back points,
// finishing a shape with Shift+Enter and dropping or keeping it with Esc.
#include "window/drawing_window.h"

#include "graphs/function_shape.h"
#include "window/color_swatch.h"
#include "window/msg_table.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

// A shape holds at most this many fixed points while it is built; Shift+Enter adds one more.
constexpr int BuildPoints = PointsPerShape - 1;

bool lineLike(ShapeKind k) {
    return k == ShapeKind::Line || k == ShapeKind::Arrow || k == ShapeKind::ArrowHead;
}

// Kinds that Shift+Enter finishes; for the others it is a plain Enter.
bool finishable(ShapeKind k) {
    switch (k) {
    case ShapeKind::Line:
    case ShapeKind::Dot:
    case ShapeKind::Polygon:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
    case ShapeKind::Polyline:
    case ShapeKind::ShadedPolygon:
        return true;
    default:
        return false;
    }
}

struct ToolKey {
    uint16_t key;
    ShapeKind kind;
    int pointCount;
    const char* button;
};
constexpr ToolKey ToolKeys[] = {
    {'B', ShapeKind::Rectangle, 1, "RectangleButton"},
    {'C', ShapeKind::Circle, 1, "CircleButton"},
    {'E', ShapeKind::Ellipse, 1, "EllipseButton"},
    {'D', ShapeKind::Dot, 0, "DotButton"},
    {'F', ShapeKind::Function, 1, "FuncButton"},
    {'L', ShapeKind::Line, 1, "LineButton"},
    {'V', ShapeKind::Arrow, 1, "ArrowButton"},
    {'P', ShapeKind::ShadedPolygon, 1, "PolygonButton"},
    {'S', ShapeKind::Stripes, 1, "ShasenButton"},
};

} // namespace

void DrawingWindow::previewToggle() {
    if (figure.draft.pointCount > 0) renderer().drawShape(figure.draft, DrawMode::RubberBand);
}

void DrawingWindow::clearMessage() {
    controls_.setText(controls_.messageLabel, "");
}

void DrawingWindow::enterShape() {
    keyboardMode = mouseMode = false;
    const bool func = figure.draft.kind == ShapeKind::Function;
    const Figure::Entered how = figure.enterDraft(figure.shapeCount + 1, figure.draft);
    figure.draft.next = nullptr; // the list owns the chain now
    if (how == Figure::Entered::ReEdited) {
        changeMode(ModeEvent::Select); // the figure selected the re-edited shape
        if (!func) backupFree();
        controls_.setVisible(controls_.distanceCaption, false);
        controls_.setVisible(controls_.angleCaption, false);
        controls_.setVisible(controls_.messageLabel, true);
        select(figure.selection);
        showSelectionMessage(figure.current, figure.deletedCount);
    }
    painter().redrawAll();
    modified = true;
}

void DrawingWindow::keyDraw(uint16_t key, Modifiers shift) {
    Shape& cs = figure.draft;
    cs.foreColor = shared_.attributes.foreground.color;
    cs.foreColorName = shared_.attributes.foreground.name;
    cs.backColor = shared_.attributes.background.color;
    cs.backColorName = shared_.attributes.background.name;
    toggleCursor(0);
    if (cs.pointCount == 0) cs.points[0] = cursorPoint;
    cs.next = nullptr;

    bool stop = false;
    switch (key) {
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down:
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
                snapToGrid();
            else
                snapToNearestPoint();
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
        if (cs.pointCount == 0) painter().redrawAll();
        break;
    case Key::Esc:
        stop = drawEsc(shift);
        break;
    default:
        if (exactly(shift, Modifier::Ctrl) && key == 'F') {
            cycleBox(AttributeBox::paint);
        } else if (exactly(shift, Modifier::Ctrl) && key == 'T') {
            cycleBox(AttributeBox::LineType);
        } else if (exactly(shift, Modifier::Ctrl) && key == 'W') {
            cycleBox(AttributeBox::Width);
        } else {
            stop = toolKey(key, shift);
        }
        break;
    }
    if (stop) return;
    if (showsSelection(mode())) {
        painter().redrawOverlapping(figure.selection);
        painter().toggleSelectionFrame();
    } else {
        toggleCursor(0);
    }
}

bool DrawingWindow::toolKey(uint16_t key, Modifiers shift) {
    Shape& cs = figure.draft;
    if (cs.pointCount != 0) return false;
    const ToolKey* tool = nullptr;
    for (const ToolKey& t : ToolKeys)
        if (t.key == key) tool = &t;
    if (tool == nullptr) return false;
    if ((key == 'F' || key == 'S') && exactly(shift, Modifier::Ctrl)) return false;
    keyboardMode = true;
    mouseMode = false;
    cs.text.clear();
    for (QAbstractButton* b : controls_.toolButtons)
        if (b->objectName() == tool->button) b->setChecked(true);
    cs.kind = tool->kind;
    cs.pointCount = tool->pointCount;
    if (tool->kind == ShapeKind::ShadedPolygon)
        for (int i = 1; i < PointsPerShape; ++i)
            cs.points[i] = cs.points[0];
    if (tool->kind == ShapeKind::Stripes) {
        toggleCursor(0);
        if (controls_.escButton) controls_.escButton->setChecked(false);
        sendKey(Key::Enter);
        return true;
    }
    return false;
}

bool DrawingWindow::drawEnter(Modifiers shift) {
    Shape& cs = figure.draft;
    if (withShift(shift) && finishable(cs.kind)) {
        drawFinish(shift);
        if (cs.kind == ShapeKind::None) return false;
    }
    if (cs.kind == ShapeKind::None) return false;
    previewToggle();
    cs.pointCount = std::min(cs.pointCount + 1, BuildPoints);
    const int n = cs.pointCount;
    if (cs.kind == ShapeKind::OldSpline)
        cs.points[n - 1] = {cursorPoint.x * 10 / unitsPerPixel, cursorPoint.y * 10 / unitsPerPixel};
    else
        cs.points[n - 1] = cursorPoint;

    switch (cs.kind) {
    case ShapeKind::Line:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
        previewToggle();
        break;
    case ShapeKind::Rectangle:
        if (n < 2) {
            previewToggle();
            break;
        }
        clearMessage();
        if (cs.points[0] != cs.points[1]) enterShape();
        initShape(cs);
        break;
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
        if (n < 4) {
            previewToggle();
            break;
        }
        enterShape();
        cursorPoint = cs.points[0];
        initShape(cs);
        clearMessage();
        break;
    case ShapeKind::Dot:
        previewToggle();
        if (n >= BuildPoints) {
            clearMessage();
            enterShape();
            initShape(cs);
        }
        break;
    case ShapeKind::Polygon:
    case ShapeKind::ShadedPolygon:
        if (n == 1)
            for (int i = 1; i < PointsPerShape; ++i)
                cs.points[i] = cs.points[0];
        previewToggle();
        break;
    case ShapeKind::Polyline:
        for (int i = n; i < PointsPerShape; ++i)
            cs.points[i] = cs.points[n - 1];
        previewToggle();
        break;
    case ShapeKind::Text:
        cs.pointCount = 0;
        toggleCursor(0);
        sendKey(Key::Space);
        return true;
    case ShapeKind::Function:
        if (functionSequence(shift)) return true;
        break;
    case ShapeKind::RegularPolygon:
        regularPolygonStep();
        break;
    case ShapeKind::Stripes:
    case ShapeKind::RightAngleMark:
    case ShapeKind::AngleMark:
        // Their dialogs and builders are commands of their own, not yet in this editor: the
        // tool ends as Esc ends it.
        sendKey(Key::Esc);
        break;
    default:
        break;
    }
    updateCommands();
    return false;
}

void DrawingWindow::drawFinish(Modifiers) {
    Shape& cs = figure.draft;
    previewToggle();
    if (cs.pointCount < PointsPerShape) {
        cs.pointCount += 1;
        const int n = cs.pointCount;
        if (cs.kind == ShapeKind::OldSpline)
            cs.points[n - 1] = {cursorPoint.x * 10 / unitsPerPixel,
                                cursorPoint.y * 10 / unitsPerPixel};
        else
            cs.points[n - 1] = cursorPoint;
        if (cs.kind == ShapeKind::Polyline)
            for (int i = n; i < PointsPerShape; ++i)
                cs.points[i] = cs.points[n - 1];
    }
    switch (cs.kind) {
    case ShapeKind::Dot:
        enterShape();
        clearMessage();
        break;
    case ShapeKind::Line:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
        if (cs.pointCount % 2 == 1) cs.pointCount -= 1; // an unpaired start
        enterShape();
        clearMessage();
        break;
    case ShapeKind::Polygon:
    case ShapeKind::Polyline:
        if (cs.pointCount < PointsPerShape) {
            cs.pointCount += 1;
            // A polygon closes on its first vertex; a polyline repeats its last point.
            cs.points[cs.pointCount - 1] =
                cs.kind == ShapeKind::Polygon ? cs.points[0] : cs.points[cs.pointCount - 2];
        }
        enterShape();
        clearMessage();
        break;
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
        cs.pointCount = std::min(cs.pointCount, PointsPerShape);
        figure.recomputeExtents(-1);
        enterShape();
        clearMessage();
        break;
    case ShapeKind::ShadedPolygon:
        // The shading dialog is a command of its own, not yet in this editor: the polygon
        // ends as Esc ends it.
        sendKey(Key::Esc);
        break;
    default:
        break;
    }
    initShape(cs);
    cs.paint = Paint::None;
}

bool DrawingWindow::drawBackspace() {
    Shape& cs = figure.draft;
    if (cs.pointCount < 1) return false;
    previewToggle();
    const Point last = cs.points[cs.pointCount - 1];
    if (cs.kind == ShapeKind::OldSpline)
        cursorPoint = {roundEven(last.x * double(unitsPerPixel) / 10),
                       roundEven(last.y * double(unitsPerPixel) / 10)};
    else
        cursorPoint = last;
    cs.pointCount -= 1;
    if (cs.pointCount == 0) {
        if (figure.reEdited > 0) {
            sendKey(Key::Esc);
            return true;
        }
        initShape(cs);
        return false;
    }
    if (cs.kind == ShapeKind::Polygon || cs.kind == ShapeKind::ShadedPolygon)
        for (int i = cs.pointCount; i < PointsPerShape; ++i)
            cs.points[i] = cs.points[0];
    if (cs.kind == ShapeKind::Polyline)
        for (int i = cs.pointCount; i < PointsPerShape; ++i)
            cs.points[i] = cs.points[cs.pointCount - 1];
    previewToggle();
    return false;
}

bool DrawingWindow::drawEsc(Modifiers) {
    Figure& f = figure;
    Shape& cs = f.draft;
    mouseMode = keyboardMode = false;
    if (f.reEdited > 0 && f.shapeAt(f.reEdited) == nullptr) {
        // The shape under re-edit went away with the list: nothing to put back.
        f.reEdited = 0;
        backupFree();
    }
    if (f.reEdited > 0) {
        const int w = f.reEdited;
        ShapeSet one;
        one.insert(w);
        backupRestore(one);
        f.selection = one;
        const Shape& restored = *f.shapeAt(w);
        copyShape(cs, restored);
        if (restored.kind == ShapeKind::Function && restored.points[9].x != 0) {
            const AxisColors colors{restored.foreColor, restored.backColor, restored.foreColorName,
                                    restored.backColorName};
            const int moved = addGraphAxes(f, w, colors);
            if (moved > 0 && moved != w) {
                f.selection.clear();
                f.selection.insert(moved);
            }
        }
        cs.pointCount = 0;
        cs.next = nullptr; // the copy's chain is the list's
        cs.kind = ShapeKind::None;
        backupFree();
        f.reEdited = 0;
        changeMode(ModeEvent::Select);
        select(f.selection);
        updateCommands();
        painter().redrawAll();
        return false;
    }
    areaSelecting = false;
    if (cs.pointCount > 0 && (lineLike(cs.kind) || cs.kind == ShapeKind::Dot)) {
        bool keep = true;
        if (!(lineLike(cs.kind) && cs.pointCount == 1))
            keep = prompter_.askYesNo(msg(27, language())) == Answer::Yes;
        if (keep) {
            toggleCursor(0);
            if (lineLike(cs.kind)) {
                sendKey(Key::Backspace);
            } else {
                cursorPoint = cs.points[cs.pointCount - 1];
                cs.pointCount -= 1;
                sendKey(Key::Enter, Modifier::Shift);
            }
            sendKey(Key::Enter, Modifier::Shift);
            return true;
        }
    }
    if (cs.kind != ShapeKind::None && cs.pointCount > 0) {
        cursorPoint = cs.points[0];
        painter().redrawAll();
    }
    initShape(cs);
    updateCommands();
    clearMessage();
    return false;
}
