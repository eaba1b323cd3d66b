// The tool panel: the ten shape tools and the ESC button in one group, the attribute
// boxes for line type, width and paint, and the colour swatches.
#include "app/main_frame.h"

#include "window/attribute_items.h"
#include "window/color_swatch.h"
#include "window/key_translation.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int PanelHeight = 37;
constexpr int IconSize = 24;

// A small picture of what the tool draws, in a colour.
QPixmap toolPicture(TDrawingTool kind, const QColor& ink) {
    QPixmap pm(IconSize, IconSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.6));
    const QRectF box(4, 6, 16, 12);
    switch (kind) {
    case dtLine:
        p.drawLine(4, 19, 20, 5);
        break;
    case dtCircle:
        p.drawEllipse(QPointF(12, 12), 8, 8);
        break;
    case dtRectangle:
        p.drawRect(box);
        break;
    case dtEllipse:
        p.drawEllipse(QRectF(3, 7, 18, 10));
        break;
    case dtDiag: {
        const QPointF pts[] = {{4, 19}, {9, 5}, {20, 9}, {16, 19}};
        p.drawPolygon(pts, 4);
        break;
    }
    case dtDot:
        p.setBrush(ink);
        p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
        break;
    case dtArrow: {
        p.drawLine(4, 19, 19, 6);
        const QPointF head[] = {{19, 6}, {12, 8}, {17, 13}};
        p.setBrush(ink);
        p.drawPolygon(head, 3);
        break;
    }
    case dtStr:
        p.setFont(QFont("Sans", 13, QFont::Bold));
        p.drawText(pm.rect(), Qt::AlignCenter, "A");
        break;
    case dtSPaint:
        p.drawRect(box);
        for (int x = 0; x < 16; x += 4)
            p.drawLine(QPointF(4 + x, 18), QPointF(8 + x, 6));
        break;
    default:
        break;
    }
    return pm;
}

// Black, and greyed as the disabled captions are: the style's own greying of a black
// picture stays nearly black, and the buttons looked usable with no window open.
QIcon toolIcon(TDrawingTool kind, const QPalette& palette) {
    QIcon icon(toolPicture(kind, Qt::black));
    icon.addPixmap(toolPicture(kind, palette.color(QPalette::Disabled, QPalette::ButtonText)),
                   QIcon::Disabled);
    return icon;
}

struct ToolButton {
    const char* name;
    const char* japaneseHint;
    const char* englishHint;
    TDrawingTool kind; // of the picture
    Command command;
};

constexpr ToolButton ToolButtons[] = {
    {"LineButton", "直線", "Lines", dtLine, Command::LineTool},
    {"CircleButton", "円", "Circle", dtCircle, Command::CircleTool},
    {"RectangleButton", "四角", "Box", dtRectangle, Command::RectangleTool},
    {"EllipseButton", "楕円", "Ellipse", dtEllipse, Command::EllipseTool},
    {"PolygonButton", "多角形", "Polygon", dtDiag, Command::ShadedPolygonTool},
    {"DotButton", "点", "Dots", dtDot, Command::DotTool},
    {"ArrowButton", "矢印", "Arrow", dtArrow, Command::ArrowTool},
    {"StrButton", "文字列", "String", dtStr, Command::TextTool},
    {"FuncButton", "関数", "Function", dtFunc, Command::FunctionTool},
    {"ShasenButton", "斜線", "Stripes", dtSPaint, Command::StripesTool},
};

QComboBox* attributeBox(const char* name, const char* hint, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setToolTip(QString::fromUtf8(hint));
    box->setFocusPolicy(Qt::ClickFocus); // no tab stop
    return box;
}

} // namespace

void TMF::buildToolPanel() {
    auto* panel = new QToolBar(this);
    panel->setObjectName("SpeedPanel");
    panel->setMovable(false);
    panel->setFloatable(false);
    panel->setFixedHeight(PanelHeight);
    panel->setIconSize(QSize(IconSize, IconSize));
    addToolBar(Qt::TopToolBarArea, panel);
    controls_.SpeedPanel = panel;

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (const ToolButton& t : ToolButtons) {
        auto* b = new QToolButton(panel);
        b->setObjectName(t.name);
        b->setCheckable(true);
        b->setToolTip(QString::fromUtf8(t.japaneseHint));
        if (t.kind == dtFunc)
            b->setText("F(x)");
        else
            b->setIcon(toolIcon(t.kind, b->palette()));
        group->addButton(b);
        panel->addWidget(b);
        controls_.toolButtons.push_back(b);
        connect(b, &QAbstractButton::clicked, this, [this, c = t.command] { runCommand(c); });
    }
    auto* esc = new QToolButton(panel);
    esc->setObjectName("ESCButton");
    esc->setText(QString::fromUtf8("中止"));
    esc->setToolTip(QString::fromUtf8("中止"));
    esc->setCheckable(true);
    esc->setChecked(true);
    group->addButton(esc);
    panel->addWidget(esc);
    controls_.ESCButton = esc;
    connect(esc, &QAbstractButton::clicked, this, [this] { runCommand(Command::Escape); });
    // Keys the frame gets (none of its boxes holding them) go to the active window.
    forwardKeys(*this, [this] { return activeForm(); });

    controls_.ComboBox2 = attributeBox("ComboBox2", "線種変更 Ctrl-T", panel);
    controls_.ComboBox1 = attributeBox("ComboBox1", "太さ変更 Ctrl-W", panel);
    controls_.ComboBox3 = attributeBox("ComboBox3", "塗りつぶし Ctrl-F", panel);
    for (QComboBox* box : {controls_.ComboBox2, controls_.ComboBox1, controls_.ComboBox3}) {
        panel->addWidget(box);
        box->installEventFilter(this);
        connect(box, &QComboBox::activated, this, [this, box] { ComboBoxChange(box); });
        // Whatever moves the box's item (the mouse, the arrow keys) sets the value.
        connect(box, &QComboBox::currentIndexChanged, this, [this, box](int item) {
            setAttributeFromItem(shared_.attributes, boxKind(box), item);
        });
    }

    // The swatches show and hide with the colour output setting; a tool bar only lets its
    // own actions hide what it holds directly, so they sit in a box of their own.
    auto* swatches = new QWidget(panel);
    auto* row = new QHBoxLayout(swatches);
    row->setContentsMargins(2, 0, 2, 0);
    controls_.Shape1 = new ColorSwatch(0x000000, "Black", swatches);
    controls_.Shape1->setObjectName("Shape1");
    controls_.Shape2 = new ColorSwatch(0xFFFFFF, "White", swatches);
    controls_.Shape2->setObjectName("Shape2");
    for (ColorSwatch* s : {controls_.Shape1, controls_.Shape2}) {
        s->setFixedSize(IconSize, IconSize);
        row->addWidget(s);
    }
    panel->addWidget(swatches);
}

void TMF::fillAttributeBoxes() {
    const int row = shared_.settings.Language == 0 ? 0 : 1;
    // Line types in the box's order: Normal, Dashed, Dotted, Nothing, DashDot, DashDotDot.
    constexpr int PenTypeOrder[] = {psSolid, psDash, psDot, psClear, psDashDot, psDashDotDot};
    // Filling moves the items; the value stays and is shown at the end.
    const QSignalBlocker quiet1(controls_.ComboBox1), quiet2(controls_.ComboBox2),
        quiet3(controls_.ComboBox3);
    controls_.ComboBox2->clear();
    for (int t : PenTypeOrder)
        controls_.ComboBox2->addItem(QString::fromUtf8(PenTypeNames[row][t]));
    controls_.ComboBox1->clear();
    for (const char* name : WidthNames[row])
        controls_.ComboBox1->addItem(QString::fromUtf8(name));
    controls_.ComboBox3->clear();
    for (const char* name : PaintNames[row])
        controls_.ComboBox3->addItem(QString::fromUtf8(name));
    for (QComboBox* box : {controls_.ComboBox1, controls_.ComboBox2, controls_.ComboBox3}) {
        box->addItem(QString()); // every box ends with an empty item
        box->setMaxVisibleItems(box->count());
    }
    showAttributes();
}

AttributeBox TMF::boxKind(const QComboBox* box) const {
    return box == controls_.ComboBox1   ? AttributeBox::Width
           : box == controls_.ComboBox2 ? AttributeBox::LineType
                                        : AttributeBox::Paint;
}

void TMF::showAttributes() {
    const ShapeAttributes& a = shared_.attributes;
    for (QComboBox* box : {controls_.ComboBox1, controls_.ComboBox2, controls_.ComboBox3}) {
        // Showing a value must not write it back: a line type the box does not list stays.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(attributeItem(a, boxKind(box)));
    }
    controls_.Shape1->setColor(a.foreground.color, a.foreground.name);
    controls_.Shape2->setColor(a.background.color, a.background.name);
}

void TMF::englishToolHints() {
    for (size_t i = 0; i < controls_.toolButtons.size(); ++i)
        controls_.toolButtons[i]->setToolTip(ToolButtons[i].englishHint);
}

void TMF::ComboBoxChange(QComboBox* box) {
    if (TForm1* form = activeForm()) form->applyAttribute(boxKind(box));
    QComboBox* next = box == controls_.ComboBox1 ? controls_.ComboBox2 : controls_.ComboBox1;
    // Disabling the box that took the focus moves the focus on; the frame takes it.
    next->setFocus();
    next->setEnabled(false);
    next->setEnabled(true);
    setFocus();
}

bool TMF::ComboBoxKeyDown(QComboBox* box, int key) {
    switch (key) {
    case VK_ESCAPE:
        for (QComboBox* b : {controls_.ComboBox1, controls_.ComboBox2, controls_.ComboBox3}) {
            b->setEnabled(false);
            b->setEnabled(true);
        }
        setFocus();
        return true;
    case VK_UP:
    case VK_DOWN: {
        const int step = key == VK_UP ? -1 : 1;
        box->setCurrentIndex(std::clamp(box->currentIndex() + step, 0, box->count() - 1));
        return true;
    }
    case VK_RETURN:
    default:
        return false;
    }
}

bool TMF::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int code = key == Qt::Key_Escape                           ? VK_ESCAPE
                         : key == Qt::Key_Up                             ? VK_UP
                         : key == Qt::Key_Down                           ? VK_DOWN
                         : key == Qt::Key_Return || key == Qt::Key_Enter ? VK_RETURN
                                                                         : 0;
        if (code && ComboBoxKeyDown(box, code)) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
