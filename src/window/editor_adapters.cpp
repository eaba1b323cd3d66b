// The drawing window's operations behind the editor core's view and frame.
#include "window/editor_adapters.h"

#include "dialogs/function_input_dialog.h"
#include "dialogs/polygon_sides_dialog.h"
#include "dialogs/shading_dialog.h"
#include "dialogs/string_input_dialog.h"
#include "dialogs/stripes_dialog.h"
#include "window/drawing_window.h"
#include "window/msg_table.h"
#include "window/status_text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPalette>

#include <algorithm>

namespace {

// How long a new graph stays on screen before "OK?" is asked.
constexpr int ShowMilliseconds = 10;

// The tool buttons that a key can put down, by the kind they draw.
const char* toolButtonName(ShapeKind kind) {
    // Kinds not listed here, RegularPolygon among them, get nullptr, which showToolDown treats as
    // "change no button". Each name must equal a button's objectName exactly, because the two are
    // compared as strings.
    switch (kind) {
    case ShapeKind::Rectangle:
        return "RectangleButton";
    case ShapeKind::Circle:
        return "CircleButton";
    case ShapeKind::Ellipse:
        return "EllipseButton";
    case ShapeKind::Dot:
        return "DotButton";
    case ShapeKind::Function:
        return "FuncButton";
    case ShapeKind::Line:
        return "LineButton";
    case ShapeKind::Arrow:
        return "ArrowButton";
    case ShapeKind::ShadedPolygon:
        return "PolygonButton";
    case ShapeKind::Stripes:
        return "ShasenButton";
    case ShapeKind::Text:
        return "StrButton";
    default:
        return nullptr;
    }
}

// Without setAutoFillBackground, the white Window colour would sit in the palette but never be
// painted. A null label is ignored.
void whiteLabel(QLabel* label) {
    if (!label) return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setAutoFillBackground(true);
    label->setPalette(palette);
}

// Pressing the ESC button and letting it up again leaves every tool button up, which an
// exclusive group only allows while it is not exclusive.
void releaseAllToolButtons(const FrameControls& c) {
    QAbstractButton* esc = c.escButton;
    if (!esc) return;
    // Checking ESC unchecks whichever button of its exclusive group was down.
    esc->setChecked(true);
    QButtonGroup* group = esc->group();
    // Turning exclusivity off lets ESC be unchecked with no other button checked. Turning it back
    // on afterwards keeps later clicks to one button down. Without a group, ESC is simply checked
    // and unchecked.
    if (group) group->setExclusive(false);
    esc->setChecked(false);
    if (group) group->setExclusive(true);
}

// Prompts of the message table for the point-by-point tools.
constexpr int PassingPointsPrompt = 17;
// An index into the message table, read with msg in the window's language.
constexpr int PolygonPrompt = 16;

// Message table entries of the drawing questions.
constexpr int KeepOpenShapeQuestion = 27;
constexpr int AnotherGraphQuestion = 26;

} // namespace

// Reads the size from the editor's imageWidth and imageHeight rather than measuring the canvas, so
// it reports whatever size the editor last recorded.
Point WindowEditorView::imagePixels() const {
    return {form_.editor_.imageWidth, form_.editor_.imageHeight};
}

void WindowEditorView::redrawFigure() {
    form_.painter().redrawAll();
}

void WindowEditorView::clearArea(Point corner1, Point corner2) {
    form_.painter().clearArea(corner1, corner2);
}

void WindowEditorView::redrawSelectionArea() {
    form_.painter().redrawSelectionArea();
}

void WindowEditorView::redrawShapes(const ShapeSet& shapes) {
    form_.painter().redrawOverlapping(shapes);
}

void WindowEditorView::movePointerTo(Point point) {
    form_.movePointerTo(point.x, point.y);
}

void WindowEditorView::toggleSelectionFrame() {
    form_.painter().toggleSelectionFrame();
}

void WindowEditorView::toggleCursor(int mode) {
    form_.toggleCursor(mode);
}

// Draws every selected shape in Moving mode at scale 1.0. Shape indexes start at 1, and the loop
// is capped at ShapeSet::Limit, so shapes numbered above what a selection set can hold are never
// tested. For example, with 5 shapes and a larger limit, indexes 1 to 5 are checked.
void WindowEditorView::toggleMovePreview() {
    const Figure& f = form_.editor().figure;
    ShapeRenderer r = form_.renderer();
    for (int i = 1; i <= std::min(f.shapeCount, ShapeSet::Limit); ++i)
        if (f.selection.contains(i))
            r.drawShapeScaled(*form_.editor().figure.shapeAt(i), DrawMode::Moving, 1.0);
}

void WindowEditorView::eraseMovePreview() {
    form_.eraseMovePreview();
}

void WindowEditorFrame::showSelectionMessage(int current, int deletedCount) {
    form_.showSelectionMessage(current, deletedCount);
}

void WindowEditorFrame::transformStarted() {
    form_.showTransformHelp();
}

// Hands out a reference to the window's shared_ attributes, so any change the editor core makes
// through it lands there directly.
ShapeAttributes& WindowEditorFrame::currentAttributes() {
    return form_.shared_.attributes;
}

void WindowEditorFrame::showAttributes() {
    form_.frame_.showAttributes();
}

// Pairs the screen colour that the colour table gives for the name "None" with that same name.
NamedColor WindowEditorFrame::mixedColor() const {
    return {form_.shared_.colors.screenColorOf("None"), "None"};
}

void WindowEditorFrame::attributesBackToDrawing() {
    form_.attributesBackToDrawing();
}

void WindowEditorFrame::clearMessage() {
    form_.clearMessage();
}

void WindowEditorFrame::commandsChanged() {
    form_.updateCommands();
}

// Each cycled attribute maps to the attribute box of the same role. A value outside the three
// cases does nothing.
void WindowEditorFrame::cycleAttribute(CycledAttribute attribute) {
    switch (attribute) {
    case CycledAttribute::Width:
        return form_.cycleBox(AttributeBox::Width);
    case CycledAttribute::LineType:
        return form_.cycleBox(AttributeBox::LineType);
    case CycledAttribute::Paint:
        return form_.cycleBox(AttributeBox::paint);
    }
}

void WindowEditorView::toggleDraftPreview() {
    form_.previewToggle();
}

// Converts both corners from units to pixels with the editor's unitsPerPixel, then draws the four
// sides as a closed, unfilled, dotted, 1-pixel outline in colour 0. Only the pen style is set back
// to Solid afterwards; width, colour and brush keep these values.
void WindowEditorView::markGraphFrame(Point corner1, Point corner2) {
    Canvas& image = form_.image_;
    image.setPenStyle(PenType::Dotted);
    image.setPenWidth(1);
    image.setPenColor(0);
    image.setBrushClear();
    const Point a = unitToPixel(corner1, form_.editor().unitsPerPixel);
    const Point b = unitToPixel(corner2, form_.editor().unitsPerPixel);
    image.moveTo(a.x, a.y);
    image.lineTo(b.x, a.y);
    image.lineTo(b.x, b.y);
    image.lineTo(a.x, b.y);
    image.lineTo(a.x, a.y);
    image.setPenStyle(PenType::Solid);
}

// Keeps calling processEvents until ShowMilliseconds have passed, so queued paint events reach the
// screen before the caller goes on. Any input events that arrive in that time are handled as well.
void WindowEditorView::showPendingPaint() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ShowMilliseconds)
        QCoreApplication::processEvents();
}

bool WindowEditorFrame::controlTakesKey(uint16_t key) {
    return form_.attributeBoxTakesKey(key);
}

// Every popup opens at the current mouse position, and QMenu::popup returns at once without
// waiting for a choice. The selection popup first has applyPopupRules run on the editor status, so
// its items match the state at the moment it opens.
void WindowEditorView::openPopup(Popup popup) {
    switch (popup) {
    case Popup::Transform:
        form_.transformPopup_->popup(QCursor::pos());
        return;
    case Popup::Selection:
        form_.applyPopupRules(form_.editorStatus(false));
        form_.selectionPopup_->popup(QCursor::pos());
        return;
    case Popup::Drawing:
        form_.drawingPopup_->popup(QCursor::pos());
        return;
    }
}

// In NotXor mode, drawing the same rectangle twice gives back the original pixels, which is what
// lets a second call erase the band. Unlike markGraphFrame, the corners are used as given, with no
// unit conversion. Style and mode return to Solid and Copy afterwards; width and colour do not.
void WindowEditorView::toggleAreaBand(Point corner1, Point corner2) {
    Canvas& image = form_.image_;
    image.setPenStyle(PenType::Dotted);
    image.setPenColor(0);
    image.setPenMode(PenMode::NotXor);
    image.setPenWidth(1);
    image.setBrushClear();
    image.rectangle(corner1.x, corner1.y, corner2.x, corner2.y);
    image.setPenStyle(PenType::Solid);
    image.setPenMode(PenMode::Copy);
}

// Qt moves focus off a widget when it is disabled, so switching the focused line-type box off and
// on again takes the keyboard focus away from it.
void WindowEditorFrame::picturePressed() {
    QComboBox* box = form_.controls_.lineTypeBox;
    if (box && box->hasFocus()) {
        box->setEnabled(false);
        box->setEnabled(true);
    }
}

// Hides the distance and angle captions and shows the message label.
void WindowEditorFrame::showMessageLine() {
    FrameControls& c = form_.controls_;
    c.setVisible(c.distanceCaption, false);
    c.setVisible(c.angleCaption, false);
    c.setVisible(c.messageLabel, true);
}

// Checks every tool button whose objectName matches the kind's name exactly. Kinds with no name in
// toolButtonName leave all buttons as they are.
void WindowEditorFrame::showToolDown(ShapeKind kind) {
    const char* name = toolButtonName(kind);
    if (name == nullptr) return;
    for (QAbstractButton* b : form_.controls_.toolButtons)
        if (b->objectName() == name) b->setChecked(true);
}

void WindowEditorFrame::setEscButtonDown(bool down) {
    if (form_.controls_.escButton) form_.controls_.escButton->setChecked(down);
}

void WindowEditorFrame::releaseToolButtons() {
    releaseAllToolButtons(form_.controls_);
}

// The label gets its white background before the prompt for the kind is set in the window's
// language.
void WindowEditorFrame::showArmingPrompt(ShapeKind kind) {
    FrameControls& c = form_.controls_;
    whiteLabel(c.messageLabel);
    c.setText(c.messageLabel, msg(ArmingPrompt(kind), form_.language()));
}

// RegularPolygon gets the polygon prompt; every other kind gets the passing-points prompt.
void WindowEditorFrame::showPointToolPrompt(ShapeKind kind) {
    FrameControls& c = form_.controls_;
    whiteLabel(c.messageLabel);
    const int prompt = kind == ShapeKind::RegularPolygon ? PolygonPrompt : PassingPointsPrompt;
    c.setText(c.messageLabel, msg(prompt, form_.language()));
}

// The dialog is shown through the window's runDialog, not its own exec, and the result is whatever
// the dialog's edit returns.
std::optional<int> WindowEditorFrame::askPolygonSides() {
    PolygonSidesDialog dialog(form_.language(), &form_);
    dialog.setModalRunner([this](QDialog& shown) { form_.runDialog(shown); });
    return dialog.edit();
}

// GraphOk and ShadingOk share the fixed text "OK?", which is not translated. The closing No is
// reached only for a question value outside the listed cases.
Answer WindowEditorFrame::ask(DrawingQuestion question) {
    switch (question) {
    case DrawingQuestion::KeepOpenShape:
        return form_.prompter_.askYesNo(msg(KeepOpenShapeQuestion, form_.language()));
    case DrawingQuestion::GraphOk:
    case DrawingQuestion::ShadingOk:
        return form_.prompter_.askYesNo("OK?");
    case DrawingQuestion::AnotherGraph:
        return form_.prompter_.askYesNo(msg(AnotherGraphQuestion, form_.language()));
    }
    return Answer::No;
}

// Maps the setting to an alignment. For example, 4 gives AlignCenter and 9 takes the dialog's
// checked alignment. The odd values 1, 3, 5 and 7, and any value outside 0 to 9, give 0.
int WindowEditorFrame::newTextAlignment() {
    // The StrAlign setting; 9 is "as last chosen" in the dialog.
    switch (form_.shared_.settings.textAlignment) {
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
        return form_.textDialog().checkedAlignment();
    default:
        return 0;
    }
}

std::optional<TextInput> WindowEditorFrame::editText(const TextInput& input) {
    return form_.textDialog().edit(input);
}

std::optional<GraphDefinition> WindowEditorFrame::editGraph(const GraphDefinition& graph,
                                                            bool reEditing,
                                                            const AxisColors& colors) {
    return form_.functionDialog().edit(graph, reEditing, colors);
}

std::optional<ShadingChoice> WindowEditorFrame::editShading(const ShadingChoice& initial) {
    return form_.shadingDialog().edit(initial);
}

std::optional<StripeStyle> WindowEditorFrame::editStripes() {
    return form_.stripesDialog().edit();
}

void WindowEditorFrame::tellStripesRefused(StripesRefusal why) {
    form_.tellStripesRefused(why);
}

BitRaster WindowEditorView::solidRaster() {
    return form_.solidRaster();
}
