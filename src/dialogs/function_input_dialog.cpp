/*
 * Edits one function graph in a modal three-tab dialog: a function page (type, expressions, range,
 * step, π units, interpolation, out-of-domain style), a domain page (frame size, origin and units,
 * drawn to scale by FrameSchematic) and a page listing the expression functions. edit() rebuilds
 * graph_ from the given definition, runs the dialog modally and returns graph_ unless Cancel set
 * cancelled_. On each opening formShow loads the controls from graph_ and saves its first five
 * points so the domain page can revert them. The type handlers share showType and fillRangeFields,
 * which derives the range texts from graph_ and the range texts remembered between openings.
 * okButtonClick first applies the domain page, then evaluates the range and checks the
 * expressions, and only then writes type, step, π flags, text, line code, axes flag and colours
 * into graph_.
 */
#include "dialogs/function_input_dialog.h"
#include "dialogs/form_keys.h"

#include "graphs/eval_expr.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Tolerance handed to evaluateExpression each time a range end is evaluated.
constexpr double RangeEps = 1e-9;

// Where the picture's parts stand off the frame, in pixels.
constexpr double FieldGap = 7;
// A tick starts TickOverhang pixels on one side of its axis and runs TickLength pixels, so it
// crosses the axis: the x tick spans axisY-6 to axisY+7.
constexpr double TickLength = 13;
constexpr double TickOverhang = 6;
// Width of each red ellipse across the edge it marks; half of it sits on each side of that edge.
constexpr double MarkThickness = 10;
// The area the picture and its fields are kept in.
constexpr int SchematicAreaWidth = 420;
// fieldAt keeps a field inside this area: with 64x22 fields, x stays in 0..356 and y in 0..263.
constexpr int SchematicAreaHeight = 285;
// Lines far outside the area are cut here; the painter then never sees absurd coordinates.
constexpr double FarOutside = 4 * SchematicAreaWidth;

// Tab indices follow the addTab order in the constructor: 0 is the function page, 1 the domain
// page, 2 the function list.
constexpr int PageDomain = 1;
constexpr int PageFunctions = 2;

// Clamps a pixel coordinate to ±1680. Example: an origin of 1000 units at 2 pixels per unit gives
// 2000, drawn at 1680.
double nearArea(double v) {
    return std::clamp(v, -FarOutside, FarOutside);
}

// Rounds to whole pixels, then clamps so the whole field stays in the area. Example: x=-20 gives 0
// and x=400 gives 356.
QPoint fieldAt(double x, double y) {
    const int ix = static_cast<int>(std::lround(x));
    const int iy = static_cast<int>(std::lround(y));
    return {std::clamp(ix, 0, SchematicAreaWidth - SchematicFieldWidth),
            std::clamp(iy, 0, SchematicAreaHeight - SchematicFieldHeight)};
}

// Converts between the model's std::string texts and the QString texts of the edits.
QString fromStd(const std::string& s) {
    return QString::fromStdString(s);
}
std::string toStd(const QString& s) {
    return s.toStdString();
}

// An edit holding only spaces counts as blank.
bool isBlank(const QLineEdit* edit) {
    return edit->text().trimmed().isEmpty();
}

// A caption in both languages; caption() picks one by the dialog's language.
struct Hint {
    const char* japanese;
    const char* english;
};
// typeHintLabel under each function type.
constexpr Hint TypeHints[5] = {
    {"パラメータには x を使って下さい", "use x for the parameter"},
    {"パラメータには y を使って下さい", "use y for the parameter"},
    {"パラメータには t を使って下さい", "use t for the parameter"},
    {"角度には t を使って下さい", "use t for the angle"},
    {"パラメータには x,y を使って下さい", "use x,y for the parameter"},
};
// Shown on the step label for every type except implicit, where implicitRadioClick puts
// SearchCaption there.
constexpr Hint StepCaption{"ステップ1/", " Step   1/"};
constexpr Hint SearchCaption{"サーチ dot", "Search dot"};

// The list of functions; English leaves two lines empty, it fits int()..min() on one.
constexpr Hint HelpLines[12] = {
    {"関数", "Functions"},
    {"sin(), cos(), tan(), arctan()：三角関数", "sin(), cos(), tan(), arctan()"},
    {"log() ：常用対数        ln() ：自然対数", "log(), ln(), sqrt(), exp()=e^x"},
    {"sqrt()：平方根          exp()：指数関数(底はe)", "int(), abs(), max(), min()"},
    {"int() ：整数化          abs()：絶対値", ""},
    {"max() ：大きい方        min()：小さい方", ""},
    {"normal() : 正規分布曲線", "normal() : Normal Distribution"},
    {"定数", "Constants"},
    {"pi：円周率　　　　　e：自然対数の底", "pi,  e"},
    {"演算子", "Operators"},
    {"*, /, +, -, ^(累乗), \\(余り), %(整数除算)", "*, /, +, -, ^(exponential), \\(mod), %(div)"},
    {"中止:ESC", "Cancel=ESC"},
};

} // namespace

// --- The frame picture ---------------------------------------------------------------------

FrameSchematicLayout layoutFrameSchematic(int width, int height, int yunit, int xunit, int originY,
                                          int originX) {
    // A default layout has valid false; it is returned for a non-positive width or height, and the
    // picture then paints nothing.
    FrameSchematicLayout l;
    if (width <= 0 || height <= 0) return l;
    l.valid = true;
    // One scale for both axes, so the longer side becomes 200 pixels. Example: width 400 and
    // height 300 give m = min(0.5, 0.667) = 0.5, a 200x150 picture.
    const double m = std::min(double(SchematicSide) / width, double(SchematicSide) / height);
    l.pixelsPerUnit = m;
    const double left = SchematicLeft, top = SchematicTop;
    const double w = width * m, h = height * m;
    // originX counts from the frame's left edge and originY from its top edge downwards. Example:
    // origin (100,150) at m=0.5 puts the y axis at x=110+50=160 and the x axis at y=44+75=119.
    const double ox = nearArea(originX * m), oy = nearArea(originY * m);
    const double axisX = left + ox, axisY = top + oy;
    l.frameRect = QRectF(left, top, w, h);
    l.xAxis = QLineF(left, axisY, left + w, axisY);
    l.yAxis = QLineF(axisX, top, axisX, top + h);
    // The x tick lies one x unit right of the y axis, and the y tick one y unit above the x axis,
    // because screen y grows downwards. Example: xunit 20 at m=0.5 gives tickX = 160+10 = 170.
    const double tickX = nearArea(axisX + xunit * m);
    const double tickY = nearArea(axisY - yunit * m);
    l.xUnitTick = QLineF(tickX, axisY - TickOverhang, tickX, axisY - TickOverhang + TickLength);
    l.yUnitTick = QLineF(axisX - TickOverhang, tickY, axisX - TickOverhang + TickLength, tickY);

    // Each mark lies along the length its field means.
    const double half = MarkThickness / 2;
    // The width mark runs along the top edge and the height mark along the right edge, each
    // centred on that edge.
    l.widthMark = QRectF(left, top - half, w, MarkThickness);
    l.heightMark = QRectF(left + w - half, top, MarkThickness, h);
    // The origin marks run from the frame's corner to the axis; normalized() turns a negative
    // origin, which gives a negative extent, into a proper rectangle.
    l.originXMark = QRectF(left, top + h - half, ox, MarkThickness).normalized();
    l.originYMark = QRectF(left - half, top, MarkThickness, oy).normalized();

    const double fw = SchematicFieldWidth, fh = SchematicFieldHeight;
    // The width field is centred above the top edge: with top 44 its y is 44-7-22 = 15.
    l.frameWidthAt = fieldAt(left + w / 2 - fw / 2, top - FieldGap - fh);
    // The height field sits 7 pixels right of the frame, centred on its height.
    l.frameHeightAt = fieldAt(left + w + FieldGap, top + h / 2 - fh / 2);
    // The origin x field sits below the frame, centred on the stretch from the left edge to the y
    // axis.
    l.originXAt = fieldAt(left + ox / 2 - fw / 2, top + h + FieldGap);
    // Centred beside the stretch from the top to the x axis, or below the axis when that
    // stretch is too short for the field.
    l.originYAt = fieldAt(left - FieldGap - fw, oy < fh ? axisY + FieldGap : top + oy / 2 - fh / 2);
    return l;
}

// The picture widget has the fixed size that fieldAt clamps the fields to.
FrameSchematic::FrameSchematic(QWidget* parent) : QWidget(parent) {
    setObjectName("frameSchematic");
    resize(SchematicAreaWidth, SchematicAreaHeight);
}

// Keeps a copy of the layout and schedules a repaint; nothing is drawn until then.
void FrameSchematic::setSchematic(const FrameSchematicLayout& layout) {
    layout_ = layout;
    update();
}

void FrameSchematic::paintEvent(QPaintEvent*) {
    // An invalid layout leaves the widget empty, and the frame fields keep their last positions.
    if (!layout_.valid) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(layout_.frameRect);
    p.setPen(QPen(Qt::darkBlue, 1));
    p.drawLine(layout_.xAxis);
    p.drawLine(layout_.yAxis);
    p.drawLine(layout_.xUnitTick);
    p.drawLine(layout_.yUnitTick);
    p.setPen(QPen(Qt::red, 1));
    // With NoBrush the ellipses are outlines only, so the frame and axes under them stay visible.
    for (const QRectF& mark :
         {layout_.widthMark, layout_.originXMark, layout_.heightMark, layout_.originYMark})
        p.drawEllipse(mark);
}

// The base handler runs first, so the edit's own focus handling is done before onEnter runs.
void DefinitionEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // onEnter is optional; focus coming back with the window or from a popup is not an entry.
    if (onEnter && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        onEnter();
}

// --- Construction ---------------------------------------------------------------------------

namespace {

// Names a widget and gives back the same typed pointer, so a control can be created and named in
// one expression.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

// Language 0 picks the English text; any other value picks the Japanese one.
QString FunctionDialog::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(language == 0 ? english : japanese);
}

FunctionDialog::FunctionDialog(int language, QWidget* parent)
    : QDialog(parent), language(language) {
    setObjectName("Funcinput");
    setModal(true);
    setWindowTitle(caption("Kreslit 関数入力", "Draw Graph"));

    // The pages are built before any connect() below, because the connects use the controls the
    // build functions create.
    pages = named(new QTabWidget(this), "FuncNotebook");
    auto* functionPage = new QWidget;
    auto* domainPage = new QWidget;
    auto* helpPage = new QWidget;
    // The tab order fixes the indices: PageDomain is 1 and PageFunctions, the function list, is 2.
    pages->addTab(functionPage, caption("関数入力", "InputFunctions"));
    pages->addTab(domainPage, caption("関数領域の変更", "Graph Area"));
    pages->addTab(helpPage, caption("関数一覧", "Functions.."));
    buildFunctionPage(functionPage);
    buildDomainPage(domainPage);
    buildHelpPage(helpPage);

    // OK is the default button; keyPressEvent below still decides what Enter does on each page.
    okButton = named(new QPushButton("OK"), "OKButton");
    cancelButton = named(new QPushButton("Cancel"), "CancelButton");
    okButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* main = new QVBoxLayout(this);
    main->addWidget(pages);
    main->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, [this] { okButtonClick(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelButtonClick(); });
    connect(yOfXRadio, &QRadioButton::clicked, this, [this] { yOfXRadioClick(); });
    connect(xOfYRadio, &QRadioButton::clicked, this, [this] { xOfYRadioClick(); });
    connect(parametricRadio, &QRadioButton::clicked, this, [this] { parametricRadioClick(); });
    connect(polarRadio, &QRadioButton::clicked, this, [this] { polarRadioClick(); });
    connect(implicitRadio, &QRadioButton::clicked, this, [this] { implicitRadioClick(); });
    connect(xPiCheck, &QCheckBox::clicked, this, [this] { xPiCheckClick(); });
    connect(yPiCheck, &QCheckBox::clicked, this, [this] { yPiCheckClick(); });
    connect(axesCheck, &QCheckBox::clicked, this, [this] { axesCheckClick(); });
    // pagesChange disables OK and Cancel while the function list page is showing.
    connect(pages, &QTabWidget::currentChanged, this, [this] { pagesChange(); });
    connect(applyFrameButton, &QPushButton::clicked, this, [this] { applyFrameButtonClick(); });
    connect(revertFrameButton, &QPushButton::clicked, this, [this] { revertFrameButtonClick(); });
    // Entering either definition edit by tab, click or shortcut clears its selection.
    xEdit->onEnter = [this] { xEditEnter(); };
    yEdit->onEnter = [this] { yEditEnter(); };
}

void FunctionDialog::buildFunctionPage(QWidget* page) {
    typeGroup = named(new QGroupBox(caption("タイプ", "Type")), "functype");
    yOfXRadio = named(new QRadioButton("y="), "yfunc");
    xOfYRadio = named(new QRadioButton("x="), "xfunc");
    parametricRadio = named(new QRadioButton(caption("ﾊﾟﾗﾒｰﾀ", "parameter")), "pfunc");
    polarRadio = named(new QRadioButton(caption("極形式", "polar form")), "kfunc");
    implicitRadio = named(new QRadioButton(caption("陰関数", "inv.func")), "ifunc");
    // The five radios share the group box as their parent, so checking one unchecks the others.
    auto* types = new QHBoxLayout(typeGroup);
    for (QRadioButton* r : {yOfXRadio, xOfYRadio, parametricRadio, polarRadio, implicitRadio})
        types->addWidget(r);
    // A default only: formShow checks the radio of the graph's own type on each opening.
    yOfXRadio->setChecked(true);

    definitionGroup = named(new QGroupBox(caption("関数の式", "Equations")), "funcbox");
    xLabel = named(new QLabel("x="), "Labelx");
    yLabel = named(new QLabel("y="), "Labely");
    xEdit = named(new DefinitionEdit, "funceditx");
    yEdit = named(new DefinitionEdit, "funcedity");
    typeHintLabel = named(new QLabel, "typeHintLabel");
    auto* equations = new QGridLayout(definitionGroup);
    equations->addWidget(xLabel, 0, 0);
    equations->addWidget(xEdit, 0, 1);
    equations->addWidget(yLabel, 1, 0);
    equations->addWidget(yEdit, 1, 1);
    // The type hint spans both columns under the two equations.
    equations->addWidget(typeHintLabel, 2, 0, 1, 2);

    rangeGroup = named(new QGroupBox(caption("変数の範囲", "Range of Var")), "var_range");
    rangeStartEdit = named(new QLineEdit, "range1");
    rangeEndEdit = named(new QLineEdit, "range2");
    // Hidden with both range edits when the implicit type is checked.
    rangeSeparator = named(new QLabel(caption("～", "...")), "rangeSeparator");
    stepLabel = named(new QLabel(caption(StepCaption.japanese, StepCaption.english)), "stepLabel");
    // Enabled only for the parametric type and the types numbered above it; for implicit it holds
    // the search value.
    stepEdit = named(new QLineEdit, "parstep");
    auto* ranges = new QHBoxLayout(rangeGroup);
    ranges->addWidget(rangeStartEdit);
    ranges->addWidget(rangeSeparator);
    ranges->addWidget(rangeEndEdit);
    ranges->addSpacing(12);
    ranges->addWidget(stepLabel);
    ranges->addWidget(stepEdit);

    xPiCheck = named(new QCheckBox(caption("xの1目盛りをπ", "1unit of x =pi")), "pixbutton");
    yPiCheck = named(new QCheckBox(caption("yの1目盛りをπ", "1unit of y =pi")), "piybutton");
    axesCheck =
        named(new QCheckBox(caption("座標軸を描く(&Z)", "DrawCoordinateAxis")), "JIKUButton");
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(xPiCheck);
    boxes->addWidget(yPiCheck);
    boxes->addWidget(axesCheck);

    interpolationGroup = named(new QGroupBox(caption("補間", "Connect with..")), "HokanBox");
    straightRadio = named(new QRadioButton(caption("直線", "Straight")), "hokandt");
    splineRadio = named(new QRadioButton(caption("ｽﾌﾟﾗｲﾝ", "SplineCurve")), "hokansp");
    auto* interpolation = new QVBoxLayout(interpolationGroup);
    interpolation->addWidget(straightRadio);
    interpolation->addWidget(splineRadio);
    straightRadio->setChecked(true);

    outOfDomainGroup = named(new QGroupBox(caption("定義域外", "Out of range")), "fsensyu");
    dottedRadio = named(new QRadioButton(caption("点線", "Dot")), "ftensen");
    dashedRadio = named(new QRadioButton(caption("破線", "Dash")), "fhasen");
    invisibleRadio = named(new QRadioButton(caption("なし", "Clear")), "ftoumei");
    dashDotRadio = named(new QRadioButton(caption("1点鎖線", "DashDot")), "fdashdot");
    dashDotDotRadio = named(new QRadioButton(caption("2点鎖線", "DashDotDot")), "fdashdotdot");
    auto* styles = new QGridLayout(outOfDomainGroup);
    styles->addWidget(dottedRadio, 0, 0);
    styles->addWidget(dashedRadio, 0, 1);
    styles->addWidget(invisibleRadio, 0, 2);
    styles->addWidget(dashDotRadio, 1, 0);
    styles->addWidget(dashDotDotRadio, 1, 1);
    // Dashed is also what formShow falls back to for an unknown stored style.
    dashedRadio->setChecked(true);

    auto* lines = new QHBoxLayout;
    lines->addWidget(interpolationGroup);
    // Stretch factor 1 gives the spare width to the out-of-domain group.
    lines->addWidget(outOfDomainGroup, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(typeGroup);
    layout->addWidget(definitionGroup);
    layout->addWidget(rangeGroup);
    layout->addLayout(boxes);
    layout->addLayout(lines);
    layout->addStretch();
}

void FunctionDialog::buildDomainPage(QWidget* page) {
    // The domain page has no layout: its controls sit at fixed pixel positions, and showFrame
    // moves the four frame fields around the picture.
    frameSchematic = new FrameSchematic(page);
    const auto field = [page](const char* name) {
        auto* edit = named(new QLineEdit(page), name);
        // Each field gets the fixed size that fieldAt assumes when it clamps a field into the
        // picture area.
        edit->resize(SchematicFieldWidth, SchematicFieldHeight);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    };
    frameWidthEdit = field("p1x");
    frameHeightEdit = field("p1y");
    originXEdit = field("p3x");
    originYEdit = field("p3y");
    xUnitEdit = field("memori_x");
    yUnitEdit = field("memori_y");
    xUnitLabel = named(new QLabel(caption("x軸の1目盛", "Unit length of x"), page), "memoriXLabel");
    yUnitLabel = named(new QLabel(caption("y軸の1目盛", "Unit length of y"), page), "memoriYLabel");
    frameDomainCheck = named(
        new QCheckBox(caption("軸全体を定義域にする", "Range of Var=Axis"), page), "defxCheck");
    applyFrameButton = named(new QPushButton("OK", page), "applyFrameButton");
    revertFrameButton =
        named(new QPushButton(caption("元に戻す", "Cancel"), page), "revertFrameButton");

    // Fixed places below the picture, which moves only its four frame fields.
    const int row = SchematicAreaHeight + 8;
    // The row is SchematicAreaHeight+8 = 293, just below the picture area.
    xUnitLabel->setGeometry(20, row, 110, SchematicFieldHeight);
    xUnitEdit->move(132, row);
    yUnitLabel->setGeometry(214, row, 110, SchematicFieldHeight);
    yUnitEdit->move(326, row);
    frameDomainCheck->setGeometry(20, row + 32, 300, SchematicFieldHeight);
    applyFrameButton->setGeometry(220, row + 64, 90, 26);
    revertFrameButton->setGeometry(320, row + 64, 90, 26);
    // The page is at least 430 by 393 pixels, enough for the picture area and the two rows of
    // controls below it.
    page->setMinimumSize(SchematicAreaWidth + 10, row + 100);
}

void FunctionDialog::buildHelpPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    // helpLines and HelpLines both have 12 entries, one label per line.
    for (size_t i = 0; i < helpLines.size(); ++i) {
        helpLines[i] = new QLabel(caption(HelpLines[i].japanese, HelpLines[i].english));
        helpLines[i]->setObjectName(QString("helpLine%1").arg(i + 1));
        // The English list says in one line what Japanese says in three.
        helpLines[i]->setVisible(!helpLines[i]->text().isEmpty());
        layout->addWidget(helpLines[i]);
    }
    layout->addStretch();
}

std::optional<GraphDefinition> FunctionDialog::edit(const GraphDefinition& graph,
                                                    bool reEditingGraph,
                                                    const AxisColors& currentColors) {
    // graph_ is rebuilt on every opening: the kind and point count are set first, then the given
    // definition is applied over them.
    graph_.emplace();
    graph_->kind = ShapeKind::Function;
    graph_->pointCount = FunctionPointCount;
    applyGraphDefinition(*graph_, graph);
    // reEditing and colors are read only by okButtonClick and applyFrameButtonClick.
    reEditing = reEditingGraph;
    colors = currentColors;
    // Reset so a Cancel in an earlier opening does not drop this one.
    cancelled_ = false;
    // Blocks until done() is called; formShow runs from showEvent during this call.
    runModal(*this, runner_);
    // Only Cancel gives nothing; OK and any other close return graph_, including a frame the
    // domain page applied.
    if (cancelled_) return std::nullopt;
    return graphDefinitionOf(*graph_);
}

// --- Opening --------------------------------------------------------------------------------

void FunctionDialog::showEvent(QShowEvent* event) {
    // A window restored by the platform is no new opening.
    if (!event->spontaneous()) formShow();
    // The base event still runs for every show, restored or not.
    QDialog::showEvent(event);
}

void FunctionDialog::formShow() {
    // Without an edit() in progress there is no graph to load.
    if (!graph_) return;
    Shape& s = *graph_;
    pages->setCurrentIndex(0);
    // The axis-as-domain check is set again on every opening, whatever the last one left.
    frameDomainCheck->setChecked(true);
    yLabel->setText("y=");
    xLabel->setText("x=");
    stepLabel->setText(caption(StepCaption.japanese, StepCaption.english));

    // The first five points are saved as the frame to return to; revertFrameButtonClick copies
    // them back.
    std::copy_n(s.points.begin(), savedFrame.size(), savedFrame.begin());
    axesCheck->setChecked(axesWanted(s));
    const GraphFrameFields f = frameFields(s);
    showFrame(f.width, f.height, f.yUnit, f.xUnit, f.originY, f.originX);

    // Calling the click handlers checks the type's radio and sets its labels, visible edits and
    // range; the default covers YOfX and any unknown value.
    switch (functionType(s)) {
    case FunctionType::XOfY:
        xOfYRadioClick();
        break;
    case FunctionType::Parametric:
        parametricRadioClick();
        break;
    case FunctionType::Polar:
        polarRadioClick();
        break;
    case FunctionType::Implicit:
        implicitRadioClick();
        break;
    default:
        yOfXRadioClick();
        break;
    }
    const int pi = piFlags(s);
    // A flag value below PiX or above PiX|PiY is cleared in points[8].x, the field where
    // okButtonClick stores the flags.
    if (pi < PiX || pi > (PiX | PiY)) s.points[8].x = 0;
    xPiCheck->setChecked((piFlags(s) & PiX) != 0);
    yPiCheck->setChecked((piFlags(s) & PiY) != 0);
    (splineInterpolation(s) ? splineRadio : straightRadio)->setChecked(true);
    // Dashed stays checked for the Dashed style and for any value not listed.
    QRadioButton* style = dashedRadio;
    switch (outOfDomainStyle(s)) {
    case OutOfDomainStyle::Dotted:
        style = dottedRadio;
        break;
    case OutOfDomainStyle::None:
        style = invisibleRadio;
        break;
    case OutOfDomainStyle::DashDot:
        style = dashDotRadio;
        break;
    case OutOfDomainStyle::DashDotDot:
        style = dashDotDotRadio;
        break;
    default:
        break;
    }
    style->setChecked(true);

    // The stored text is split for the type just checked; the remembered range texts change only
    // when the text carries a range, else those of the last opening stay.
    const DefinitionEdits edits = splitDefinitionEdits(checkedType(), s.text);
    xEdit->setText(fromStd(edits.xText));
    yEdit->setText(fromStd(edits.yText));
    if (edits.hasRange) {
        rangeStartText = edits.rangeStart;
        rangeEndText = edits.rangeEnd;
    }

    pages->setCurrentIndex(0);
    // Runs again because the type handler above filled the range before rangeStartText and
    // rangeEndText were loaded from the text.
    fillRangeFields();
    const int type = checkedType();
    (type == FunctionType::XOfY || type == FunctionType::Parametric ? xEdit : yEdit)->setFocus();

    // Runs last, so its type hint text replaces the one showType set.
    if (language == 0) applyEnglishCaptions();
}

void FunctionDialog::applyEnglishCaptions() {
    // The English captions are longer: these controls get a smaller face to fit.
    QFont small;
    // An 8-point face for the five controls whose English captions are longest.
    small.setPointSize(8);
    for (QWidget* w : {static_cast<QWidget*>(parametricRadio), static_cast<QWidget*>(polarRadio),
                       static_cast<QWidget*>(straightRadio), static_cast<QWidget*>(splineRadio),
                       static_cast<QWidget*>(axesCheck)})
        w->setFont(small);
    // A copy of the dialog font with only the family changed; the tab bar is given it too.
    QFont times = font();
    times.setFamily("Times New Roman");
    setFont(times);
    pages->tabBar()->setFont(times);
    typeHintLabel->setText("Use \"x\" for parameter.");
}

// --- Type handlers --------------------------------------------------------------------------

int FunctionDialog::checkedType() const {
    // Checked in this order; when none of these four radios is checked the type is YOfX.
    if (xOfYRadio->isChecked()) return FunctionType::XOfY;
    if (parametricRadio->isChecked()) return FunctionType::Parametric;
    if (polarRadio->isChecked()) return FunctionType::Polar;
    if (implicitRadio->isChecked()) return FunctionType::Implicit;
    return FunctionType::YOfX;
}

void FunctionDialog::showType(QRadioButton* radio, int type) {
    radio->setChecked(true);
    // TypeHints has five entries indexed by type, so type must be 0 to 4.
    typeHintLabel->setText(caption(TypeHints[type].japanese, TypeHints[type].english));
    typeHintLabel->show();
    stepLabel->setText(caption(StepCaption.japanese, StepCaption.english));
    // Only the implicit type hides the range; every other type needs it back.
    const bool ranged = type != FunctionType::Implicit;
    rangeStartEdit->setVisible(ranged);
    rangeEndEdit->setVisible(ranged);
    rangeSeparator->setVisible(ranged);
    // A label stands and falls with its edit.
    const bool xShown = type == FunctionType::XOfY || type == FunctionType::Parametric;
    const bool yShown = type != FunctionType::XOfY;
    xEdit->setVisible(xShown);
    xLabel->setVisible(xShown);
    yEdit->setVisible(yShown);
    yLabel->setVisible(yShown);
    // Relies on the type numbering: Parametric and every higher type use a step.
    stepEdit->setEnabled(type >= FunctionType::Parametric);
}

void FunctionDialog::yOfXRadioClick() {
    showType(yOfXRadio, FunctionType::YOfX);
    // The labels are set back because the polar and implicit handlers rename them.
    yLabel->setText("y=");
    xLabel->setText("x=");
    fillRangeFields();
}

void FunctionDialog::xOfYRadioClick() {
    showType(xOfYRadio, FunctionType::XOfY);
    yLabel->setText("y=");
    xLabel->setText("x=");
    fillRangeFields();
}

void FunctionDialog::parametricRadioClick() {
    showType(parametricRadio, FunctionType::Parametric);
    yLabel->setText("y=");
    xLabel->setText("x=");
    fillRangeFields();
}

void FunctionDialog::polarRadioClick() {
    showType(polarRadio, FunctionType::Polar);
    yLabel->setText("r=");
    xLabel->setText("");
    fillRangeFields();
}

void FunctionDialog::implicitRadioClick() {
    showType(implicitRadio, FunctionType::Implicit);
    // The implicit type labels its single edit with the radio's own caption.
    yLabel->setText(implicitRadio->text());
    xLabel->setText("");
    stepLabel->setText(caption(SearchCaption.japanese, SearchCaption.english));
    // The search value is set to 10 on each choice; the range is not refilled because its fields
    // are hidden for this type.
    stepEdit->setText("10");
}

void FunctionDialog::xPiCheckClick() {
    // rangeFieldsFor takes both π states, so a toggle refills the range texts.
    fillRangeFields();
}
void FunctionDialog::yPiCheckClick() {
    fillRangeFields();
}

void FunctionDialog::fillRangeFields() {
    if (!graph_) return;
    const int type = checkedType();
    // The remembered range texts are passed on; the step field is written only for types that use
    // a step.
    const RangeFields r = ::rangeFieldsFor(*graph_, type, xPiCheck->isChecked(),
                                           yPiCheck->isChecked(), rangeStartText, rangeEndText);
    rangeStartEdit->setText(fromStd(r.rangeStart));
    rangeEndEdit->setText(fromStd(r.rangeEnd));
    if (type >= FunctionType::Parametric) stepEdit->setText(fromStd(r.step));
}

void FunctionDialog::axesCheckClick() {
    // Only while the dialog is showing the function page: the focus goes back to the visible
    // definition edit, x when it shows, else y.
    if (!isVisible() || pages->currentIndex() != 0) return;
    (xEdit->isVisibleTo(this) ? xEdit : yEdit)->setFocus();
}

void FunctionDialog::pagesChange() {
    // Hidden pages are not the issue here: only the function list page disables OK and Cancel; a
    // successful frame apply enables them again.
    const bool closable = pages->currentIndex() != PageFunctions;
    okButton->setEnabled(closable);
    cancelButton->setEnabled(closable);
}

void FunctionDialog::xEditEnter() {
    // Leaves the entered edit's text unselected.
    xEdit->deselect();
}
void FunctionDialog::yEditEnter() {
    yEdit->deselect();
}

// --- The domain page ------------------------------------------------------------------------

void FunctionDialog::showFrame(int width, int height, int yunit, int xunit, int originY,
                               int originX) {
    // The texts are always written, even for a frame that cannot be drawn.
    frameWidthEdit->setText(QString::number(width));
    frameHeightEdit->setText(QString::number(height));
    originXEdit->setText(QString::number(originX));
    originYEdit->setText(QString::number(originY));
    xUnitEdit->setText(QString::number(xunit));
    yUnitEdit->setText(QString::number(yunit));
    const FrameSchematicLayout l =
        layoutFrameSchematic(width, height, yunit, xunit, originY, originX);
    frameSchematic->setSchematic(l);
    if (!l.valid) return; // the fields stay where the last drawable frame put them
    frameWidthEdit->move(l.frameWidthAt);
    frameHeightEdit->move(l.frameHeightAt);
    originXEdit->move(l.originXAt);
    originYEdit->move(l.originYAt);
}

// Nothing is written to graph_ until all six fields are numbers and the lengths pass the checks
// below.
bool FunctionDialog::applyFrameButtonClick() {
    if (!graph_) return false;
    QLineEdit* const fields[6] = {frameWidthEdit, frameHeightEdit, originXEdit,
                                  originYEdit,    xUnitEdit,       yUnitEdit};
    int value[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const double v = fields[i]->text().trimmed().toDouble(&ok);
        // A non-number or an infinite value focuses its field and stops.
        if (!ok || !std::isfinite(v)) {
            fields[i]->setFocus();
            return false;
        }
        value[i] = roundEven(v);
    }
    // The fields show the rounded values even when a check below rejects one of them.
    for (int i = 0; i < 6; ++i)
        fields[i]->setText(QString::number(value[i]));
    const GraphFrameFields f{value[0], value[1], value[2], value[3], value[4], value[5]};
    // An empty frame has no picture and no graph; a zero unit would divide every graph point.
    for (const auto& [length, field] :
         {std::pair{f.width, frameWidthEdit}, std::pair{f.height, frameHeightEdit}}) {
        // Width and height must be positive.
        if (length <= 0) {
            field->setFocus();
            return false;
        }
    }
    for (const auto& [length, field] :
         {std::pair{f.xUnit, xUnitEdit}, std::pair{f.yUnit, yUnitEdit}}) {
        // A unit may be negative but not zero.
        if (length == 0) {
            field->setFocus();
            return false;
        }
    }

    showFrame(f.width, f.height, f.yUnit, f.xUnit, f.originY, f.originX);
    Shape& s = *graph_;
    // The frame fields go into graph_ only after every check has passed.
    setFrameFields(s, f);
    // Points 0 and 1 are copied into points 5 and 6 for a new graph, or when the axis-as-domain
    // check is set; a re-edited graph with the check clear keeps its own 5 and 6.
    if (!reEditing || frameDomainCheck->isChecked()) {
        s.points[5] = s.points[0];
        s.points[6] = s.points[1];
    }
    if (frameDomainCheck->isChecked()) fillRangeFields();
    okButton->setEnabled(true);
    cancelButton->setEnabled(true);
    // A successful apply returns to the function page with both buttons enabled.
    pages->setCurrentIndex(0);
    return true;
}

void FunctionDialog::revertFrameButtonClick() {
    if (!graph_) return;
    // Only the five saved points return; the range fields are not refilled.
    std::copy(savedFrame.begin(), savedFrame.end(), graph_->points.begin());
    const GraphFrameFields f = frameFields(*graph_);
    showFrame(f.width, f.height, f.yUnit, f.xUnit, f.originY, f.originX);
}

// --- Closing --------------------------------------------------------------------------------

void FunctionDialog::rejectAt(QLineEdit* field, int position) {
    field->setFocus();
    // Position 0 or less only focuses the field.
    if (position <= 0) return;
    // Error positions count bytes of the UTF-8 text; the edit counts UTF-16 units.
    const QByteArray bytes = field->text().toUtf8();
    // Counts the UTF-16 units of the bytes before the 1-based position. Example: in "π*x@" an
    // error at byte 5 keeps the 4 bytes "π*x", 3 units, so index 3, the '@', is selected.
    const int index = QString::fromUtf8(bytes.left(position - 1)).size();
    field->setSelection(index, 1);
}

namespace {

// A range end: false when the text is empty or does not evaluate; err is the error's position.
bool evaluateRange(const std::string& text, double& value, int& err) {
    // Both outputs are cleared first, so a blank text fails with err 0 and the field is only
    // focused.
    err = 0;
    value = 0;
    if (removeSpaces(text).empty()) return false;
    evaluateExpression(text, value, err, RangeEps, ExpressionVariables{});
    // Success means the expression, evaluated with no variables, set no error position.
    return err == 0;
}

} // namespace

void FunctionDialog::okButtonClick() {
    if (!graph_) return;
    Shape& s = *graph_;
    // The domain page is shown first so a field the frame check rejects is visible when it gets
    // the focus; the range texts are taken before the apply can refill them.
    pages->setCurrentIndex(PageDomain);
    rangeStartText = toStd(rangeStartEdit->text());
    rangeEndText = toStd(rangeEndEdit->text());
    const QString typedStep = stepEdit->text();
    // A rejected frame leaves the dialog open on the domain page.
    if (!applyFrameButtonClick()) return;

    // The domain page may have refilled the range fields from the frame; a rejected
    // definition shows the user's own texts again.
    const auto stop = [&](QLineEdit* field, int position) {
        pages->setCurrentIndex(0);
        rangeStartEdit->setText(fromStd(rangeStartText));
        rangeEndEdit->setText(fromStd(rangeEndText));
        stepEdit->setText(typedStep);
        rejectAt(field, position);
    };

    const int type = checkedType();
    // Implicit graphs keep these defaults; they use no range.
    double lo = -1, hi = 1;
    if (type != FunctionType::Implicit) {
        pages->setCurrentIndex(0);
        int err = 0;
        // The error's magnitude is the position that rejectAt selects.
        if (!evaluateRange(rangeStartText, lo, err)) return stop(rangeStartEdit, std::abs(err));
        if (!evaluateRange(rangeEndText, hi, err)) return stop(rangeEndEdit, std::abs(err));
        // A reversed range is accepted: 5 and -2 become -2..5.
        if (lo > hi) std::swap(lo, hi);
    }

    std::string definition;
    if (type == FunctionType::YOfX || type == FunctionType::XOfY) {
        DefinitionEdit* edit = type == FunctionType::YOfX ? yEdit : xEdit;
        if (isBlank(edit)) return stop(edit, 0);
        // The π check belongs to the variable: x for y=, y for x=. Example: a range 0..6.2832 with
        // π units becomes 0..2 before the check.
        const bool pi = type == FunctionType::YOfX ? xPiCheck->isChecked() : yPiCheck->isChecked();
        if (pi) {
            lo /= std::numbers::pi;
            hi /= std::numbers::pi;
        }
        // A non-zero result is the error position in the checked text.
        const int err =
            checkFuncText(toStd(edit->text()), type == FunctionType::YOfX ? VarX : VarY, lo, hi);
        if (err != 0) return stop(edit, err);
        // The type goes into points[8].y; these two types store no step in points[7].x.
        s.points[8].y = type;
        s.points[7].x = 0;
        applyFunctionDomain(s, type, lo, hi);
        // The range is not part of the text for these two types.
        definition = functionDefinition(type, toStd(xEdit->text()), toStd(yEdit->text()), "", "");
    } else {
        // The step shows the user's text again, since the frame apply may have refilled it.
        stepEdit->setText(typedStep);
        const StepCheck step = checkStepText(toStd(typedStep), s);
        if (!step.ok) {
            // stop() restores the step text first; a corrected text, when given, then replaces it
            // and the selection starts at selectFrom.
            stop(stepEdit, 0);
            if (!step.corrected.empty()) stepEdit->setText(fromStd(step.corrected));
            stepEdit->setSelection(step.selectFrom, 1);
            return;
        }
        // A parametric graph needs both edits; polar and implicit need only the y edit.
        if (type == FunctionType::Parametric && isBlank(xEdit)) return stop(xEdit, 0);
        if (isBlank(yEdit)) return stop(yEdit, 0);
        if (type == FunctionType::Implicit) {
            const int err = checkImplicitDefinition(toStd(yEdit->text()), s);
            if (err != 0) return stop(yEdit, err);
        } else {
            DefinitionEdit* edit = type == FunctionType::Parametric ? xEdit : yEdit;
            const int err = checkFuncText(toStd(edit->text()), VarT, lo, hi);
            if (err != 0) return stop(edit, err);
        }
        s.points[8].y = type;
        // Implicit graphs clear points 5 and 6.
        if (type == FunctionType::Implicit) s.points[5] = s.points[6] = Point{0, 0};
        s.points[7].x = roundEven(step.value);
        // For the step types the text carries the range fields as they now read.
        definition = functionDefinition(type, toStd(xEdit->text()), toStd(yEdit->text()),
                                        toStd(rangeStartEdit->text()), toStd(rangeEndEdit->text()));
    }

    // The π flags are stored as a sum of PiX and PiY.
    s.points[8].x = (xPiCheck->isChecked() ? PiX : 0) + (yPiCheck->isChecked() ? PiY : 0);
    s.text = removeSpaces(definition);
    // Dotted is the default, and each later check overrides it; one radio of the group is checked.
    int style = OutOfDomainStyle::Dotted;
    if (dashedRadio->isChecked()) style = OutOfDomainStyle::Dashed;
    if (invisibleRadio->isChecked()) style = OutOfDomainStyle::None;
    if (dashDotRadio->isChecked()) style = OutOfDomainStyle::DashDot;
    if (dashDotDotRadio->isChecked()) style = OutOfDomainStyle::DashDotDot;
    // Style and interpolation are packed into one code in points[7].y.
    s.points[7].y = makeLineCode(style, splineRadio->isChecked());
    // The axes flag is stored as 1 or 0 in points[9].x.
    s.points[9].x = axesCheck->isChecked() ? 1 : 0;
    // The graph takes the colours passed to edit(), not those it came with.
    s.foreColorName = colors.foreColorName;
    s.backColorName = colors.backColorName;
    s.foreColor = colors.foreColor;
    s.backColor = colors.backColor;
    // Ends runModal with cancelled_ still false, so edit() returns graph_.
    done(QDialog::Accepted);
}

void FunctionDialog::cancelButtonClick() {
    // Set before done() so edit() returns nothing.
    cancelled_ = true;
    axesCheck->setChecked(false);
    done(QDialog::Rejected);
}

void FunctionDialog::keyPressEvent(QKeyEvent* event) {
    // Each page has its own default and cancel buttons, as the buttons' captions show.
    const FormKey key = formKey(event);
    const int page = pages->currentIndex();
    if (key == FormKey::Confirm) {
        if (page == PageDomain) {
            applyFrameButtonClick();
        } else if (okButton->isEnabled()) {
            okButtonClick();
        }
        return;
    }
    if (key == FormKey::Cancel) {
        if (page == PageDomain) {
            revertFrameButtonClick();
        } else if (cancelButton->isEnabled()) {
            cancelButtonClick();
        }
        return;
    }
    // Keys other than Confirm and Cancel get the dialog's default handling.
    QDialog::keyPressEvent(event);
}
