// A drawing window's creation and reset, keyboard handling on and off, activation and
// the renderer's view of the window.
#include "window/drawing_window.h"

#include "graphs/graph_paths.h"
#include "render/text_metrics.h"
#include "window/color_swatch.h"
#include "window/image_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int StartImageSize = 1000; // pixels at x1: the 10000-unit picture
// Scroll bars move by this many pixels per arrow step. It is set once here and is not touched by
// formCreate or resetState.
constexpr int StartScrollStep = 20;
} // namespace

// Builds a scroll area around the image view, sends scrolling to followView and image changes to a
// repaint, and sends the editor's change callback to keepForRecovery. formCreate then resets the
// window to an empty figure. Each window takes the shared counter's current value as its recovery
// id and moves the counter on, so windows of one frame get different ids.
DrawingWindow::DrawingWindow(FrameLink& frame, QWidget* parent)
    : QWidget(parent), frame_(frame), controls_(frame.controls()), shared_(frame.shared()),
      prompter_(*this, frame.prompter()), recoveryId_(frame.shared().nextRecoveryId++) {
    setObjectName("Form1");
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName("ScrollBox1");
    // The view keeps the picture size that setPictureSize gives it, so the scroll bars span the
    // whole picture instead of squeezing it into the viewport.
    scrollArea_->setWidgetResizable(false);
    scrollArea_->horizontalScrollBar()->setSingleStep(StartScrollStep);
    scrollArea_->verticalScrollBar()->setSingleStep(StartScrollStep);
    // The window's event filter sees the viewport's events, such as the mouse and wheel, before
    // the viewport does.
    scrollArea_->viewport()->installEventFilter(this);
    // The view has no parent of its own. setWidget reparents it to the scroll area, which then
    // owns it.
    imageView_ = new ImageView(image_);
    scrollArea_->setWidget(imageView_);
    // The image covers what is in view: a scroll brings it along.
    connect(scrollArea_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { followView(); });
    connect(scrollArea_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { followView(); });
    // Whatever draws on the image, the screen follows: the view repaints when the event
    // loop next runs.
    image_.setChangeListener([view = imageView_] { view->update(); });
    // Every recorded change, undo and redo reaches the recovery file.
    editor_.onFigureChanged = [this](const FigureSnapshot& figure) { keepForRecovery(figure); };
    // The scroll area fills the window edge to edge.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    createPopupMenus();
    installMouseInput();
    // This runs after the popup menus exist, because formCreate may rename their captions to
    // English.
    formCreate();
}

DrawingWindow::~DrawingWindow() {
    formDestroy();
}

// Empties the figure and its undo history and fits the window to the frame's child area. It then
// sizes the picture and places the image, and resetState finishes the blank state.
void DrawingWindow::formCreate() {
    editor_.figure.freeAllShapes();
    editor_.figure.shapeCount = 0;
    editor_.figure.deletedCount = 0;
    editor_.startHistory();
    move(0, 0);
    resize(frame_.childArea());
    editor_.imageWidth = editor_.imageHeight = StartImageSize;
    // Setting the scroll bars to zero emits valueChanged. While frozen, followView returns at
    // once, so placeImage below places the image a single time.
    viewFrozen_ = true;
    imageView_->setPictureSize(StartImageSize, StartImageSize);
    scrollArea_->horizontalScrollBar()->setValue(0);
    scrollArea_->verticalScrollBar()->setValue(0);
    viewFrozen_ = false;
    placeImage();
    resetState();
    // Only Language 0 renames the popups. Any other value keeps the captions they were created
    // with.
    if (language() == 0) englishPopupCaptions();
    repaintFigure();
    editor_.controlPointCount = 0;
}

// Puts editor and file back to a blank state: no file name, offset zero, 10 units per pixel,
// cursor at (400, 400), an empty draft and cleared readouts. Last, it picks the magnification from
// the settings.
void DrawingWindow::resetState() {
    editor_.figure.reEdited = 0;
    setAttribute(Qt::WA_InputMethodEnabled, false);
    editor_.controlPointCount = 0;
    changeMode(ModeEvent::Reset);
    editor_.doubleClicked = editor_.keyboardMode = editor_.drawingCurve = editor_.popupOpen =
        editor_.areaSelecting = editor_.mouseMode = false;
    editor_.figure.selection.clear();
    editor_.movedCount = 0;
    file_.fileName.clear();
    file_.bitmapFileName.clear();

    editor_.offset = {0, 0};
    // The image size goes with the scale: the magnification below rescales both.
    editor_.unitsPerPixel = 10;
    editor_.imageWidth = editor_.imageHeight = StartImageSize;
    editor_.cursorPoint = {400, 400};
    // readDocumentInto copies these extents into the figure it reads into, so text read from a
    // file is measured at this scale.
    editor_.figure.extents = {editor_.unitsPerPixel, canvasTextMeasure(editor_.unitsPerPixel)};
    // A turned graph becomes the polylines the output driver setting draws, as it is then.
    editor_.graphPaths = [this](const Shape& shape) {
        return graphPolylinePaths(shape, shared_.settings.winDviPro);
    };
    resetShapeBeingDrawn();

    controls_.setText(controls_.angleLabel, "");
    controls_.setText(controls_.distanceLabel, "");
    resumeKeys();
    resetCommands();

    // Integer division maps the stored magnification onto 10, 5, 2 or 1. For example, 10 gives 1
    // and chooses 10; 4 gives 2 and chooses 5; 3 gives 3 and falls to 1; anything above 10 gives 0
    // and also chooses 1.
    switch (10 / shared_.settings.magnification) {
    case 1:
        chooseMagnification(10);
        break;
    case 2:
        chooseMagnification(5);
        break;
    case 5:
        chooseMagnification(2);
        break;
    default:
        chooseMagnification(1);
        break;
    }
}

// The draft is thin, solid and unpainted, with no points and no next shape. It takes each colour
// together with its name from the shared attributes, so the two stay paired.
void DrawingWindow::resetShapeBeingDrawn() {
    Shape& cs = editor_.figure.draft;
    cs.kind = ShapeKind::None;
    cs.penWidth = PenWidth::Thin;
    cs.penType = PenType::Solid;
    cs.paint = Paint::None;
    cs.foreColor = shared_.attributes.foreground.color;
    cs.foreColorName = shared_.attributes.foreground.name;
    cs.backColor = shared_.attributes.background.color;
    cs.backColorName = shared_.attributes.background.name;
    cs.pointCount = 0;
    cs.text.clear();
    cs.next = nullptr;
}

// The colour swatches are shown only while the colour output setting is on.
void DrawingWindow::formActivate() {
    controls_.setVisible(controls_.foreSwatch, shared_.settings.colorOutput);
    controls_.setVisible(controls_.backSwatch, shared_.settings.colorOutput);
}

// This also enables the widget and the tool panel. suspendKeys only clears the flag and leaves
// both enabled.
void DrawingWindow::resumeKeys() {
    setEnabled(true);
    keysEnabled_ = true;
    controls_.setEnabled(controls_.toolPanel, true);
}

void DrawingWindow::suspendKeys() {
    keysEnabled_ = false;
}

// Unlike resumeKeys, this leaves the tool panel as it is.
void DrawingWindow::applicationActivate() {
    setEnabled(true);
    keysEnabled_ = true;
}

void DrawingWindow::focusDrawing() {
    scrollArea_->setFocus(Qt::OtherFocusReason);
}

std::string DrawingWindow::caption() const {
    return caption_;
}

// caption() returns the text as given, while the title carries the escaped form. For example,
// "fig[*]" becomes "fig[*][*][*]", which Qt shows as "fig[*]" followed by the modified mark.
void DrawingWindow::setCaption(const std::string& caption) {
    caption_ = caption;
    // Qt puts the modified mark where "[*]" stands and shows a doubled one as it is.
    setWindowTitle(QString::fromStdString(caption).replace("[*]", "[*][*]") + "[*]");
}

void DrawingWindow::showModified() {
    setWindowModified(editor_.modified);
}

int DrawingWindow::language() const {
    return shared_.settings.language;
}

// qobject_cast gives null when the parent is not an MDI subwindow, so every caller checks the
// result.
QMdiSubWindow* DrawingWindow::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

// Refreshes the member from the editor and the current mode on each call and returns a reference
// to it. painter and renderer therefore get the state as it is when they are made.
ViewState& DrawingWindow::view() {
    view_.unitsPerPixel = editor_.unitsPerPixel;
    view_.cursorPoint = editor_.cursorPoint;
    view_.offset = editor_.offset;
    view_.showsSelection = showsSelection(mode());
    view_.copying = mode() == EditorMode::Copy;
    view_.transformRunning = transformRuns(mode());
    view_.rotating = mode() == EditorMode::Rotate;
    view_.rotationAngle = editor_.transform.rotationAngle;
    view_.zoomCenter = editor_.transform.zoomCenter;
    return view_;
}

// The painter draws over a grid background, uses the window's scratch image, and updates the
// commands after each redraw.
FigurePainter DrawingWindow::painter() {
    FigurePainter p(editor_.figure, image_, shared_.settings, view(), PictureBackground::Grid);
    p.setAfterRedraw([this] { updateCommands(); });
    p.setScratch(&scratchImage_);
    return p;
}

ShapeRenderer DrawingWindow::renderer() {
    return ShapeRenderer(image_, shared_.settings, view());
}

// The image covers only the visible part of the picture. For example, a scroll of (300, 0) with an
// 800×600 viewport over a 1000×1000 picture gives (300, 0, 700, 600). Returns false when that
// rectangle is already the image's, and resizes only when the size changes.
bool DrawingWindow::placeImage() {
    const QRect shown(scrollArea_->horizontalScrollBar()->value(),
                      scrollArea_->verticalScrollBar()->value(), scrollArea_->viewport()->width(),
                      scrollArea_->viewport()->height());
    const QRect r = shown & QRect(0, 0, editor_.imageWidth, editor_.imageHeight);
    if (r == image_.pictureRect()) return false;
    if (r.size() != QSize(image_.width(), image_.height())) image_.resize(r.width(), r.height());
    image_.setOrigin({r.left(), r.top()});
    return true;
}

// Redraws only when placeImage actually moved or resized the image.
void DrawingWindow::followView() {
    if (viewFrozen_ || destroyed_) return;
    if (placeImage()) painter().redrawView();
}
