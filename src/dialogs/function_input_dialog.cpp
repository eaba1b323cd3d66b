#include "dialogs/function_input_dialog.h"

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

constexpr double RangeEps = 1e-9;

// Where the picture's parts stand off the frame, in pixels.
constexpr double FieldGap = 7;
constexpr double TickLength = 13;
constexpr double TickOverhang = 6;
constexpr double MarkThickness = 10;
// The area the picture and its fields are kept in.
constexpr int SchematicAreaWidth = 420;
constexpr int SchematicAreaHeight = 285;
// Lines far outside the area are cut here; the painter then never sees absurd coordinates.
constexpr double FarOutside = 4 * SchematicAreaWidth;

constexpr int PageDomain = 1;
constexpr int PageFunctions = 2;

double nearArea(double v) {
    return std::clamp(v, -FarOutside, FarOutside);
}

QPoint fieldAt(double x, double y) {
    const int ix = static_cast<int>(std::lround(x));
    const int iy = static_cast<int>(std::lround(y));
    return {std::clamp(ix, 0, SchematicAreaWidth - SchematicFieldWidth),
            std::clamp(iy, 0, SchematicAreaHeight - SchematicFieldHeight)};
}

QString fromStd(const std::string& s) {
    return QString::fromStdString(s);
}
std::string toStd(const QString& s) {
    return s.toStdString();
}

bool isBlank(const QLineEdit* edit) {
    return edit->text().trimmed().isEmpty();
}

struct Hint {
    const char* japanese;
    const char* english;
};
// Label4 under each function type.
constexpr Hint TypeHints[5] = {
    {"パラメータには x を使って下さい", "use x for the parameter"},
    {"パラメータには y を使って下さい", "use y for the parameter"},
    {"パラメータには t を使って下さい", "use t for the parameter"},
    {"角度には t を使って下さい", "use t for the angle"},
    {"パラメータには x,y を使って下さい", "use x,y for the parameter"},
};
constexpr Hint StepCaption{"ステップ1/", " Step   1/"};
constexpr Hint SearchCaption{"サーチ dot", "Serch dot"};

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

FrameSchematicLayout LayoutFrameSchematic(int width, int height, int yunit, int xunit, int originY,
                                          int originX) {
    FrameSchematicLayout l;
    if (width <= 0 || height <= 0) return l;
    l.valid = true;
    const double m = std::min(double(SchematicSide) / width, double(SchematicSide) / height);
    l.m = m;
    const double left = SchematicLeft, top = SchematicTop;
    const double w = width * m, h = height * m;
    const double ox = nearArea(originX * m), oy = nearArea(originY * m);
    const double axisX = left + ox, axisY = top + oy;
    l.farea = QRectF(left, top, w, h);
    l.fxjiku = QLineF(left, axisY, left + w, axisY);
    l.fyjiku = QLineF(axisX, top, axisX, top + h);
    const double tickX = nearArea(axisX + xunit * m);
    const double tickY = nearArea(axisY - yunit * m);
    l.xjiku1 = QLineF(tickX, axisY - TickOverhang, tickX, axisY - TickOverhang + TickLength);
    l.yjiku1 = QLineF(axisX - TickOverhang, tickY, axisX - TickOverhang + TickLength, tickY);

    // Each mark lies along the length its field means.
    const double half = MarkThickness / 2;
    l.wc1 = QRectF(left, top - half, w, MarkThickness);
    l.hc1 = QRectF(left + w - half, top, MarkThickness, h);
    l.wc2 = QRectF(left, top + h - half, ox, MarkThickness).normalized();
    l.hc2 = QRectF(left - half, top, MarkThickness, oy).normalized();

    const double fw = SchematicFieldWidth, fh = SchematicFieldHeight;
    l.p1xAt = fieldAt(left + w / 2 - fw / 2, top - FieldGap - fh);
    l.p1yAt = fieldAt(left + w + FieldGap, top + h / 2 - fh / 2);
    l.p3xAt = fieldAt(left + ox / 2 - fw / 2, top + h + FieldGap);
    // Centred beside the stretch from the top to the x axis, or below the axis when that
    // stretch is too short for the field.
    l.p3yAt = fieldAt(left - FieldGap - fw, oy < fh ? axisY + FieldGap : top + oy / 2 - fh / 2);
    return l;
}

FrameSchematic::FrameSchematic(QWidget* parent) : QWidget(parent) {
    setObjectName("frameSchematic");
    resize(SchematicAreaWidth, SchematicAreaHeight);
}

void FrameSchematic::setSchematic(const FrameSchematicLayout& layout) {
    layout_ = layout;
    update();
}

void FrameSchematic::paintEvent(QPaintEvent*) {
    if (!layout_.valid) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(layout_.farea);
    p.setPen(QPen(Qt::darkBlue, 1));
    p.drawLine(layout_.fxjiku);
    p.drawLine(layout_.fyjiku);
    p.drawLine(layout_.xjiku1);
    p.drawLine(layout_.yjiku1);
    p.setPen(QPen(Qt::red, 1));
    for (const QRectF& mark : {layout_.wc1, layout_.wc2, layout_.hc1, layout_.hc2})
        p.drawEllipse(mark);
}

void FuncEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (onEnter && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        onEnter();
}

// --- Construction ---------------------------------------------------------------------------

namespace {

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

QString TFuncinput::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(Language == 0 ? english : japanese);
}

TFuncinput::TFuncinput(int Language, QWidget* parent) : QDialog(parent), Language(Language) {
    setObjectName("Funcinput");
    setModal(true);
    setWindowTitle(caption("Kreslit 関数入力", "Draw Graph"));

    FuncNotebook = named(new QTabWidget(this), "FuncNotebook");
    auto* functionPage = new QWidget;
    auto* domainPage = new QWidget;
    auto* helpPage = new QWidget;
    FuncNotebook->addTab(functionPage, caption("関数入力", "InputFunctions"));
    FuncNotebook->addTab(domainPage, caption("関数領域の変更", "Graph Area"));
    FuncNotebook->addTab(helpPage, caption("関数一覧", "Functions.."));
    buildFunctionPage(functionPage);
    buildDomainPage(domainPage);
    buildHelpPage(helpPage);

    OKButton = named(new QPushButton("OK"), "OKButton");
    CancelButton = named(new QPushButton("Cancel"), "CancelButton");
    OKButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* main = new QVBoxLayout(this);
    main->addWidget(FuncNotebook);
    main->addLayout(buttons);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    connect(yfunc, &QRadioButton::clicked, this, [this] { yfuncClick(); });
    connect(xfunc, &QRadioButton::clicked, this, [this] { xfuncClick(); });
    connect(pfunc, &QRadioButton::clicked, this, [this] { pfuncClick(); });
    connect(kfunc, &QRadioButton::clicked, this, [this] { kfuncClick(); });
    connect(ifunc, &QRadioButton::clicked, this, [this] { ifuncClick(); });
    connect(pixbutton, &QCheckBox::clicked, this, [this] { pixbuttonClick(); });
    connect(piybutton, &QCheckBox::clicked, this, [this] { piybuttonClick(); });
    connect(JIKUButton, &QCheckBox::clicked, this, [this] { JIKUButtonClick(); });
    connect(FuncNotebook, &QTabWidget::currentChanged, this, [this] { FuncNotebookChange(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    funceditx->onEnter = [this] { funceditxEnter(); };
    funcedity->onEnter = [this] { funcedityEnter(); };
}

void TFuncinput::buildFunctionPage(QWidget* page) {
    functype = named(new QGroupBox(caption("タイプ", "Type")), "functype");
    yfunc = named(new QRadioButton("y="), "yfunc");
    xfunc = named(new QRadioButton("x="), "xfunc");
    pfunc = named(new QRadioButton(caption("ﾊﾟﾗﾒｰﾀ", "parameter")), "pfunc");
    kfunc = named(new QRadioButton(caption("極形式", "polar form")), "kfunc");
    ifunc = named(new QRadioButton(caption("陰関数", "inv.func")), "ifunc");
    auto* types = new QHBoxLayout(functype);
    for (QRadioButton* r : {yfunc, xfunc, pfunc, kfunc, ifunc})
        types->addWidget(r);
    yfunc->setChecked(true);

    funcbox = named(new QGroupBox(caption("関数の式", "Equations")), "funcbox");
    Labelx = named(new QLabel("x="), "Labelx");
    Labely = named(new QLabel("y="), "Labely");
    funceditx = named(new FuncEdit, "funceditx");
    funcedity = named(new FuncEdit, "funcedity");
    Label4 = named(new QLabel, "Label4");
    auto* equations = new QGridLayout(funcbox);
    equations->addWidget(Labelx, 0, 0);
    equations->addWidget(funceditx, 0, 1);
    equations->addWidget(Labely, 1, 0);
    equations->addWidget(funcedity, 1, 1);
    equations->addWidget(Label4, 2, 0, 1, 2);

    var_range = named(new QGroupBox(caption("変数の範囲", "Range of Var")), "var_range");
    range1 = named(new QLineEdit, "range1");
    range2 = named(new QLineEdit, "range2");
    rangeSeparator = named(new QLabel(caption("～", "...")), "rangeSeparator");
    Label5 = named(new QLabel(caption(StepCaption.japanese, StepCaption.english)), "Label5");
    parstep = named(new QLineEdit, "parstep");
    auto* ranges = new QHBoxLayout(var_range);
    ranges->addWidget(range1);
    ranges->addWidget(rangeSeparator);
    ranges->addWidget(range2);
    ranges->addSpacing(12);
    ranges->addWidget(Label5);
    ranges->addWidget(parstep);

    pixbutton = named(new QCheckBox(caption("xの1目盛りをπ", "1unit of x =pi")), "pixbutton");
    piybutton = named(new QCheckBox(caption("yの1目盛りをπ", "1unit of y =pi")), "piybutton");
    JIKUButton =
        named(new QCheckBox(caption("座標軸を描く(&Z)", "DrawCoordinateAxis")), "JIKUButton");
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(pixbutton);
    boxes->addWidget(piybutton);
    boxes->addWidget(JIKUButton);

    HokanBox = named(new QGroupBox(caption("補間", "Connect with..")), "HokanBox");
    hokandt = named(new QRadioButton(caption("直線", "Straight")), "hokandt");
    hokansp = named(new QRadioButton(caption("ｽﾌﾟﾗｲﾝ", "SplineCurve")), "hokansp");
    auto* interpolation = new QVBoxLayout(HokanBox);
    interpolation->addWidget(hokandt);
    interpolation->addWidget(hokansp);
    hokandt->setChecked(true);

    fsensyu = named(new QGroupBox(caption("定義域外", "Out of range")), "fsensyu");
    ftensen = named(new QRadioButton(caption("点線", "Dot")), "ftensen");
    fhasen = named(new QRadioButton(caption("破線", "Dash")), "fhasen");
    ftoumei = named(new QRadioButton(caption("なし", "Clear")), "ftoumei");
    fdashdot = named(new QRadioButton(caption("1点鎖線", "DashDot")), "fdashdot");
    fdashdotdot = named(new QRadioButton(caption("2点鎖線", "DashDotDot")), "fdashdotdot");
    auto* styles = new QGridLayout(fsensyu);
    styles->addWidget(ftensen, 0, 0);
    styles->addWidget(fhasen, 0, 1);
    styles->addWidget(ftoumei, 0, 2);
    styles->addWidget(fdashdot, 1, 0);
    styles->addWidget(fdashdotdot, 1, 1);
    fhasen->setChecked(true);

    auto* lines = new QHBoxLayout;
    lines->addWidget(HokanBox);
    lines->addWidget(fsensyu, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(functype);
    layout->addWidget(funcbox);
    layout->addWidget(var_range);
    layout->addLayout(boxes);
    layout->addLayout(lines);
    layout->addStretch();
}

void TFuncinput::buildDomainPage(QWidget* page) {
    frameSchematic = new FrameSchematic(page);
    const auto field = [page](const char* name) {
        auto* edit = named(new QLineEdit(page), name);
        edit->resize(SchematicFieldWidth, SchematicFieldHeight);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    };
    p1x = field("p1x");
    p1y = field("p1y");
    p3x = field("p3x");
    p3y = field("p3y");
    memori_x = field("memori_x");
    memori_y = field("memori_y");
    memoriXLabel =
        named(new QLabel(caption("x軸の1目盛", "Unit lenght of x"), page), "memoriXLabel");
    memoriYLabel =
        named(new QLabel(caption("y軸の1目盛", "Unit lenght of y"), page), "memoriYLabel");
    defxCheck = named(new QCheckBox(caption("軸全体を定義域にする", "Range of Var=Axis"), page),
                      "defxCheck");
    Button1 = named(new QPushButton("OK", page), "Button1");
    Button2 = named(new QPushButton(caption("元に戻す", "Cancel"), page), "Button2");

    // Fixed places below the picture, which moves only its four frame fields.
    const int row = SchematicAreaHeight + 8;
    memoriXLabel->setGeometry(20, row, 110, SchematicFieldHeight);
    memori_x->move(132, row);
    memoriYLabel->setGeometry(214, row, 110, SchematicFieldHeight);
    memori_y->move(326, row);
    defxCheck->setGeometry(20, row + 32, 300, SchematicFieldHeight);
    Button1->setGeometry(220, row + 64, 90, 26);
    Button2->setGeometry(320, row + 64, 90, 26);
    page->setMinimumSize(SchematicAreaWidth + 10, row + 100);
}

void TFuncinput::buildHelpPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    for (size_t i = 0; i < helpLines.size(); ++i) {
        helpLines[i] = new QLabel(caption(HelpLines[i].japanese, HelpLines[i].english));
        helpLines[i]->setObjectName(QString("helpLine%1").arg(i + 1));
        // The English list says in one line what Japanese says in three.
        helpLines[i]->setVisible(!helpLines[i]->text().isEmpty());
        layout->addWidget(helpLines[i]);
    }
    layout->addStretch();
}

std::optional<GraphDefinition> TFuncinput::edit(const GraphDefinition& graph, bool reEditingGraph,
                                                const AxisColors& currentColors) {
    graph_.emplace();
    graph_->Kind = dtFunc;
    graph_->PtCount = FunctionPtCount;
    applyGraphDefinition(*graph_, graph);
    reEditing = reEditingGraph;
    colors = currentColors;
    cancelled_ = false;
    runModal(*this, runner_);
    if (cancelled_) return std::nullopt;
    return graphDefinitionOf(*graph_);
}

// --- Opening --------------------------------------------------------------------------------

void TFuncinput::showEvent(QShowEvent* event) {
    // A window restored by the platform is no new opening.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TFuncinput::FormShow() {
    if (!graph_) return;
    TTShape& s = *graph_;
    FuncNotebook->setCurrentIndex(0);
    defxCheck->setChecked(true);
    Labely->setText("y=");
    Labelx->setText("x=");
    Label5->setText(caption(StepCaption.japanese, StepCaption.english));

    std::copy_n(s.Pts.begin(), SavedFrame.size(), SavedFrame.begin());
    JIKUButton->setChecked(AxesWanted(s));
    const GraphFrameFields f = FrameFields(s);
    waku_kaki(f.width, f.height, f.yUnit, f.xUnit, f.originY, f.originX);

    switch (FuncType(s)) {
    case ftXofY:
        xfuncClick();
        break;
    case ftParametric:
        pfuncClick();
        break;
    case ftPolar:
        kfuncClick();
        break;
    case ftImplicit:
        ifuncClick();
        break;
    default:
        yfuncClick();
        break;
    }
    const int pi = PiFlags(s);
    if (pi < PiX || pi > (PiX | PiY)) s.Pts[8].X = 0;
    pixbutton->setChecked((PiFlags(s) & PiX) != 0);
    piybutton->setChecked((PiFlags(s) & PiY) != 0);
    (SplineInterpolation(s) ? hokansp : hokandt)->setChecked(true);
    QRadioButton* style = fhasen;
    switch (OutStyle(s)) {
    case osDotted:
        style = ftensen;
        break;
    case osNone:
        style = ftoumei;
        break;
    case osDashDot:
        style = fdashdot;
        break;
    case osDashDotDot:
        style = fdashdotdot;
        break;
    default:
        break;
    }
    style->setChecked(true);

    const DefinitionEdits edits = SplitDefinitionEdits(checkedType(), s.Str);
    funceditx->setText(fromStd(edits.xText));
    funcedity->setText(fromStd(edits.yText));
    if (edits.hasRange) {
        RangeText1 = edits.range1;
        RangeText2 = edits.range2;
    }

    FuncNotebook->setCurrentIndex(0);
    set_range();
    const int type = checkedType();
    (type == ftXofY || type == ftParametric ? funceditx : funcedity)->setFocus();

    if (Language == 0) applyEnglishCaptions();
}

void TFuncinput::applyEnglishCaptions() {
    // The English captions are longer: these controls get a smaller face to fit.
    QFont small;
    small.setPointSize(8);
    for (QWidget* w : {static_cast<QWidget*>(pfunc), static_cast<QWidget*>(kfunc),
                       static_cast<QWidget*>(hokandt), static_cast<QWidget*>(hokansp),
                       static_cast<QWidget*>(JIKUButton)})
        w->setFont(small);
    QFont times = font();
    times.setFamily("Times New Roman");
    setFont(times);
    FuncNotebook->tabBar()->setFont(times);
    Label4->setText("Use \"x\" for parameter.");
}

// --- Type handlers --------------------------------------------------------------------------

int TFuncinput::checkedType() const {
    if (xfunc->isChecked()) return ftXofY;
    if (pfunc->isChecked()) return ftParametric;
    if (kfunc->isChecked()) return ftPolar;
    if (ifunc->isChecked()) return ftImplicit;
    return ftYofX;
}

void TFuncinput::showType(QRadioButton* radio, int type) {
    radio->setChecked(true);
    Label4->setText(caption(TypeHints[type].japanese, TypeHints[type].english));
    Label4->show();
    Label5->setText(caption(StepCaption.japanese, StepCaption.english));
    // Only the implicit type hides the range; every other type needs it back.
    const bool ranged = type != ftImplicit;
    range1->setVisible(ranged);
    range2->setVisible(ranged);
    rangeSeparator->setVisible(ranged);
    // A label stands and falls with its edit.
    const bool xShown = type == ftXofY || type == ftParametric;
    const bool yShown = type != ftXofY;
    funceditx->setVisible(xShown);
    Labelx->setVisible(xShown);
    funcedity->setVisible(yShown);
    Labely->setVisible(yShown);
    parstep->setEnabled(type >= ftParametric);
}

void TFuncinput::yfuncClick() {
    showType(yfunc, ftYofX);
    Labely->setText("y=");
    Labelx->setText("x=");
    set_range();
}

void TFuncinput::xfuncClick() {
    showType(xfunc, ftXofY);
    Labely->setText("y=");
    Labelx->setText("x=");
    set_range();
}

void TFuncinput::pfuncClick() {
    showType(pfunc, ftParametric);
    Labely->setText("y=");
    Labelx->setText("x=");
    set_range();
}

void TFuncinput::kfuncClick() {
    showType(kfunc, ftPolar);
    Labely->setText("r=");
    Labelx->setText("");
    set_range();
}

void TFuncinput::ifuncClick() {
    showType(ifunc, ftImplicit);
    Labely->setText(ifunc->text());
    Labelx->setText("");
    Label5->setText(caption(SearchCaption.japanese, SearchCaption.english));
    parstep->setText("10");
}

void TFuncinput::pixbuttonClick() {
    set_range();
}
void TFuncinput::piybuttonClick() {
    set_range();
}

void TFuncinput::set_range() {
    if (!graph_) return;
    const int type = checkedType();
    const RangeFields r = ::set_range(*graph_, type, pixbutton->isChecked(), piybutton->isChecked(),
                                      RangeText1, RangeText2);
    range1->setText(fromStd(r.range1));
    range2->setText(fromStd(r.range2));
    if (type >= ftParametric) parstep->setText(fromStd(r.parstep));
}

void TFuncinput::JIKUButtonClick() {
    if (!isVisible() || FuncNotebook->currentIndex() != 0) return;
    (funceditx->isVisibleTo(this) ? funceditx : funcedity)->setFocus();
}

void TFuncinput::FuncNotebookChange() {
    const bool closable = FuncNotebook->currentIndex() != PageFunctions;
    OKButton->setEnabled(closable);
    CancelButton->setEnabled(closable);
}

void TFuncinput::funceditxEnter() {
    funceditx->deselect();
}
void TFuncinput::funcedityEnter() {
    funcedity->deselect();
}

// --- The domain page ------------------------------------------------------------------------

void TFuncinput::waku_kaki(int width, int height, int yunit, int xunit, int originY, int originX) {
    p1x->setText(QString::number(width));
    p1y->setText(QString::number(height));
    p3x->setText(QString::number(originX));
    p3y->setText(QString::number(originY));
    memori_x->setText(QString::number(xunit));
    memori_y->setText(QString::number(yunit));
    const FrameSchematicLayout l =
        LayoutFrameSchematic(width, height, yunit, xunit, originY, originX);
    frameSchematic->setSchematic(l);
    if (!l.valid) return; // the fields stay where the last drawable frame put them
    p1x->move(l.p1xAt);
    p1y->move(l.p1yAt);
    p3x->move(l.p3xAt);
    p3y->move(l.p3yAt);
}

bool TFuncinput::Button1Click() {
    if (!graph_) return false;
    QLineEdit* const fields[6] = {p1x, p1y, p3x, p3y, memori_x, memori_y};
    int value[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const double v = fields[i]->text().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) {
            fields[i]->setFocus();
            return false;
        }
        value[i] = RoundEven(v);
    }
    for (int i = 0; i < 6; ++i)
        fields[i]->setText(QString::number(value[i]));
    const GraphFrameFields f{value[0], value[1], value[2], value[3], value[4], value[5]};
    // An empty frame has no picture and no graph; a zero unit would divide every graph point.
    for (const auto& [length, field] : {std::pair{f.width, p1x}, std::pair{f.height, p1y}}) {
        if (length <= 0) {
            field->setFocus();
            return false;
        }
    }
    for (const auto& [length, field] :
         {std::pair{f.xUnit, memori_x}, std::pair{f.yUnit, memori_y}}) {
        if (length == 0) {
            field->setFocus();
            return false;
        }
    }

    waku_kaki(f.width, f.height, f.yUnit, f.xUnit, f.originY, f.originX);
    TTShape& s = *graph_;
    SetFrameFields(s, f);
    if (!reEditing || defxCheck->isChecked()) {
        s.Pts[5] = s.Pts[0];
        s.Pts[6] = s.Pts[1];
    }
    if (defxCheck->isChecked()) set_range();
    OKButton->setEnabled(true);
    CancelButton->setEnabled(true);
    FuncNotebook->setCurrentIndex(0);
    return true;
}

void TFuncinput::Button2Click() {
    if (!graph_) return;
    std::copy(SavedFrame.begin(), SavedFrame.end(), graph_->Pts.begin());
    const GraphFrameFields f = FrameFields(*graph_);
    waku_kaki(f.width, f.height, f.yUnit, f.xUnit, f.originY, f.originX);
}

// --- Closing --------------------------------------------------------------------------------

void TFuncinput::rejectAt(QLineEdit* field, int position) {
    field->setFocus();
    if (position <= 0) return;
    // Error positions count bytes of the UTF-8 text; the edit counts UTF-16 units.
    const QByteArray bytes = field->text().toUtf8();
    const int index = QString::fromUtf8(bytes.left(position - 1)).size();
    field->setSelection(index, 1);
}

namespace {

// A range end: false when the text is empty or does not evaluate; err is the error's position.
bool evaluateRange(const std::string& text, double& value, int& err) {
    err = 0;
    value = 0;
    if (RemoveSpaces(text).empty()) return false;
    EvalExpr(text, value, err, RangeEps, EvalVariables{});
    return err == 0;
}

} // namespace

void TFuncinput::OKButtonClick() {
    if (!graph_) return;
    TTShape& s = *graph_;
    FuncNotebook->setCurrentIndex(PageDomain);
    RangeText1 = toStd(range1->text());
    RangeText2 = toStd(range2->text());
    const QString typedStep = parstep->text();
    if (!Button1Click()) return;

    // The domain page may have refilled the range fields from the frame; a rejected
    // definition shows the user's own texts again.
    const auto stop = [&](QLineEdit* field, int position) {
        FuncNotebook->setCurrentIndex(0);
        range1->setText(fromStd(RangeText1));
        range2->setText(fromStd(RangeText2));
        parstep->setText(typedStep);
        rejectAt(field, position);
    };

    const int type = checkedType();
    double lo = -1, hi = 1;
    if (type != ftImplicit) {
        FuncNotebook->setCurrentIndex(0);
        int err = 0;
        if (!evaluateRange(RangeText1, lo, err)) return stop(range1, std::abs(err));
        if (!evaluateRange(RangeText2, hi, err)) return stop(range2, std::abs(err));
        if (lo > hi) std::swap(lo, hi);
    }

    std::string definition;
    if (type == ftYofX || type == ftXofY) {
        FuncEdit* edit = type == ftYofX ? funcedity : funceditx;
        if (isBlank(edit)) return stop(edit, 0);
        const bool pi = type == ftYofX ? pixbutton->isChecked() : piybutton->isChecked();
        if (pi) {
            lo /= std::numbers::pi;
            hi /= std::numbers::pi;
        }
        const int err = CheckFuncText(toStd(edit->text()), type == ftYofX ? VarX : VarY, lo, hi);
        if (err != 0) return stop(edit, err);
        s.Pts[8].Y = type;
        s.Pts[7].X = 0;
        ApplyFunctionDomain(s, type, lo, hi);
        definition =
            FunctionDefinition(type, toStd(funceditx->text()), toStd(funcedity->text()), "", "");
    } else {
        parstep->setText(typedStep);
        const StepCheck step = CheckStepText(toStd(typedStep), s);
        if (!step.ok) {
            stop(parstep, 0);
            if (!step.corrected.empty()) parstep->setText(fromStd(step.corrected));
            parstep->setSelection(step.selectFrom, 1);
            return;
        }
        if (type == ftParametric && isBlank(funceditx)) return stop(funceditx, 0);
        if (isBlank(funcedity)) return stop(funcedity, 0);
        if (type == ftImplicit) {
            const int err = CheckImplicitDefinition(toStd(funcedity->text()), s);
            if (err != 0) return stop(funcedity, err);
        } else {
            FuncEdit* edit = type == ftParametric ? funceditx : funcedity;
            const int err = CheckFuncText(toStd(edit->text()), VarT, lo, hi);
            if (err != 0) return stop(edit, err);
        }
        s.Pts[8].Y = type;
        if (type == ftImplicit) s.Pts[5] = s.Pts[6] = TPoint{0, 0};
        s.Pts[7].X = RoundEven(step.value);
        definition = FunctionDefinition(type, toStd(funceditx->text()), toStd(funcedity->text()),
                                        toStd(range1->text()), toStd(range2->text()));
    }

    s.Pts[8].X = (pixbutton->isChecked() ? PiX : 0) + (piybutton->isChecked() ? PiY : 0);
    s.Str = RemoveSpaces(definition);
    int style = osDotted;
    if (fhasen->isChecked()) style = osDashed;
    if (ftoumei->isChecked()) style = osNone;
    if (fdashdot->isChecked()) style = osDashDot;
    if (fdashdotdot->isChecked()) style = osDashDotDot;
    s.Pts[7].Y = MakeLineCode(style, hokansp->isChecked());
    s.Pts[9].X = JIKUButton->isChecked() ? 1 : 0;
    s.Fcolorname = colors.Fcolorname;
    s.Bcolorname = colors.Bcolorname;
    s.Fcolor = colors.Fcolor;
    s.Bcolor = colors.Bcolor;
    done(QDialog::Accepted);
}

void TFuncinput::CancelButtonClick() {
    cancelled_ = true;
    JIKUButton->setChecked(false);
    done(QDialog::Rejected);
}

void TFuncinput::keyPressEvent(QKeyEvent* event) {
    // Each page has its own default and cancel buttons, as the buttons' captions show.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int page = FuncNotebook->currentIndex();
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (page == PageDomain) {
            Button1Click();
        } else if (OKButton->isEnabled()) {
            OKButtonClick();
        }
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        if (page == PageDomain) {
            Button2Click();
        } else if (CancelButton->isEnabled()) {
            CancelButtonClick();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}
