// A drawing window's creation and reset, keyboard handling on and off, activation and
// the renderer's view of the window.
#include "window/tform1.h"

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
constexpr int StartScrollStep = 20;
} // namespace

// The scroll area and the image view are created before createPopupMenus, installMouseInput and
// FormCreate run, because FormCreate resets their scroll bars and view size. The event filter
// sends the scroll area's events through this window. A non-resizable widget keeps the view at the
// image's size, so the scroll bars can appear.
TForm1::TForm1(FrameLink& frame, QWidget* parent)
    : QWidget(parent), frame_(frame), controls_(frame.controls()), shared_(frame.shared()),
      prompter_(*this, frame.prompter()) {
    setObjectName("Form1");
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->horizontalScrollBar()->setSingleStep(StartScrollStep);
    ScrollBox1->verticalScrollBar()->setSingleStep(StartScrollStep);
    ScrollBox1->installEventFilter(this);
    IMView = new ImageView(IM);
    ScrollBox1->setWidget(IMView);
    // Whatever draws on the image, the screen follows: the view repaints when the event
    // loop next runs.
    IM.setChangeListener([view = IMView] { view->update(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox1);
    createPopupMenus();
    installMouseInput();
    FormCreate();
}

// Each window's teardown runs FormDestroy exactly once, from here.
TForm1::~TForm1() {
    FormDestroy();
}

// Empties the figure's shape and deleted lists and zeroes their counts, fits the window to the
// frame's child area, and gives the image its starting size with both scroll bars at 0.
// FormCreate2 then resets the editing state. Popup captions switch to English only for language 0.
// seigyon is left at 0.
void TForm1::FormCreate() {
    figure.clear_slist_dellist();
    figure.SLn = 0;
    figure.DelNum = 0;
    move(0, 0);
    resize(frame_.childArea());
    IM.resize(StartImageSize, StartImageSize);
    IMWC = IMHC = StartImageSize;
    IMView->followImageSize();
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    FormCreate2();
    if (language() == 0) englishPopupCaptions();
    FormPaint();
    seigyon = 0;
}

void TForm1::FormCreate2() {
    figure.REditNum = 0;
    setAttribute(Qt::WA_InputMethodEnabled, false);
    seigyon = 0;
    changeMode(ModeEvent::Reset);
    DblClickflg = keymodeflg = Drawingflg = Popupflg = OnSelectflg = MouseModeflg = false;
    figure.ssel.clear();
    cmcount = 0;
    TpicFName.clear();
    TpicBmpFName.clear();

    Offset = {0, 0};
    // The image size goes with the scale: the magnification below rescales both.
    SEIDO = 10;
    IMWC = IMHC = StartImageSize;
    CurPt = {400, 400};
    figure.extents = {SEIDO, canvasTextMeasure(SEIDO)};
    resetShapeBeingDrawn();

    controls_.setText(controls_.LabelKakudo, "");
    controls_.setText(controls_.LabelKyori, "");
    keyctrl_on();
    EnableSet0();

    // Integer division turns the setting into a magnification. Settings 10, 5 and 2 keep their
    // value. A setting of 4 gives 10/4 = 2 and so chooses 5. Settings 6 to 9 give 1 and choose 10.
    // Settings 1, 3 and anything above 10 fall to the default and choose 1.
    switch (10 / shared_.settings.Magnification) {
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

// The shape under construction starts with no kind, no points and no text, the pwHOSO solid pen
// and no paint, and it takes its colours from the shared foreground and background at this moment.
void TForm1::resetShapeBeingDrawn() {
    TTShape& cs = figure.CShape;
    cs.Kind = dtNon;
    cs.PenWidth = pwHOSO;
    cs.PenType = psSolid;
    cs.Paint = NoPaint;
    cs.Fcolor = shared_.attributes.foreground.color;
    cs.Fcolorname = shared_.attributes.foreground.name;
    cs.Bcolor = shared_.attributes.background.color;
    cs.Bcolorname = shared_.attributes.background.name;
    cs.PtCount = 0;
    cs.Str.clear();
    cs.Next = nullptr;
}

// Both swatches are shown only while COLORFLG is set.
void TForm1::FormActivate() {
    controls_.setVisible(controls_.Shape1, shared_.settings.COLORFLG);
    controls_.setVisible(controls_.Shape2, shared_.settings.COLORFLG);
}

void TForm1::keyctrl_on() {
    setEnabled(true);
    KeyPreview = true;
    controls_.setEnabled(controls_.SpeedPanel, true);
}

// Clears only KeyPreview; the window and the speed panel stay enabled.
void TForm1::keyctrl_off() {
    KeyPreview = false;
}

// Like keyctrl_on, but it leaves the speed panel's enabled state unchanged.
void TForm1::ApplicationActivate() {
    setEnabled(true);
    KeyPreview = true;
}

std::string TForm1::Caption() const {
    return windowTitle().toStdString();
}

void TForm1::setCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

int TForm1::language() const {
    return shared_.settings.Language;
}

// qobject_cast returns null when the parent is not an MDI subwindow.
QMdiSubWindow* TForm1::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

// Refreshes the one member view_ from the window's current fields on every call and returns a
// reference to it, so its values reflect the state at the latest call.
ViewState& TForm1::view() {
    view_.seido = SEIDO;
    view_.CurPt = CurPt;
    view_.Offset = Offset;
    view_.copying = mode() == EditorMode::Copy;
    view_.transformRunning = transformRuns(mode());
    view_.rotating = mode() == EditorMode::Rotate;
    view_.RotAngle = RotAngle;
    view_.ZoomCenter = ZoomCenter;
    return view_;
}

// The shared grid image is brought to the current IMWC by IMHC size before the painter is built on
// it. IMtmp serves as the painter's scratch, and EnableSet is called back through the given
// lambda.
FigurePainter TForm1::painter() {
    ensureGridImage();
    FigurePainter p(figure, IM, shared_.IM0, shared_.settings, view());
    p.setEnableSet([this] { EnableSet(); });
    p.setScratch(&IMtmp);
    return p;
}

ShapeRenderer TForm1::renderer() {
    return ShapeRenderer(IM, shared_.settings, view());
}

// Rebuilds the shared IM0 only when its width or height differs from IMWC or IMHC, so a size
// change is picked up on the next painter().
void TForm1::ensureGridImage() {
    if (shared_.IM0.width() != IMWC || shared_.IM0.height() != IMHC)
        MakeGridImage(shared_.IM0, IMWC, IMHC);
}
