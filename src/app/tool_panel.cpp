// The tool panel: the ten shape tools and the ESC button in one group, the attribute
// boxes for line type, width and paint, and the colour swatches.
#include "app/main_frame.h"

#include "dialogs/color_dialog.h"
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
QPixmap toolPicture(ShapeKind kind, const QColor& ink) {
    QPixmap pm(IconSize, IconSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.6));
    const QRectF box(4, 6, 16, 12);
    switch (kind) {
    case ShapeKind::Line:
        p.drawLine(4, 19, 20, 5);
        break;
    case ShapeKind::Circle:
        p.drawEllipse(QPointF(12, 12), 8, 8);
        break;
    case ShapeKind::Rectangle:
        p.drawRect(box);
        break;
    case ShapeKind::Ellipse:
        p.drawEllipse(QRectF(3, 7, 18, 10));
        break;
    case ShapeKind::ShadedPolygon: {
        const QPointF pts[] = {{4, 19}, {9, 5}, {20, 9}, {16, 19}};
        p.drawPolygon(pts, 4);
        break;
    }
    case ShapeKind::Dot:
        p.setBrush(ink);
        p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
        break;
    case ShapeKind::Arrow: {
        p.drawLine(4, 19, 19, 6);
        const QPointF head[] = {{19, 6}, {12, 8}, {17, 13}};
        p.setBrush(ink);
        p.drawPolygon(head, 3);
        break;
    }
    case ShapeKind::Text:
        p.setFont(QFont("Sans", 13, QFont::Bold));
        p.drawText(pm.rect(), Qt::AlignCenter, "A");
        break;
    case ShapeKind::Stripes:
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
QIcon toolIcon(ShapeKind kind, const QPalette& palette) {
    QIcon icon(toolPicture(kind, Qt::black));
    icon.addPixmap(toolPicture(kind, palette.color(QPalette::Disabled, QPalette::ButtonText)),
                   QIcon::Disabled);
    return icon;
}

struct ToolButton {
    const char* name;
    const char* japaneseHint;
    const char* englishHint;
    ShapeKind kind; // of the picture
    Command command;
};

constexpr ToolButton ToolButtons[] = {
    {"LineButton", "直線", "Lines", ShapeKind::Line, Command::LineTool},
    {"CircleButton", "円", "Circle", ShapeKind::Circle, Command::CircleTool},
    {"RectangleButton", "四角", "Box", ShapeKind::Rectangle, Command::RectangleTool},
    {"EllipseButton", "楕円", "Ellipse", ShapeKind::Ellipse, Command::EllipseTool},
    {"PolygonButton", "多角形", "Polygon", ShapeKind::ShadedPolygon, Command::ShadedPolygonTool},
    {"DotButton", "点", "Dots", ShapeKind::Dot, Command::DotTool},
    {"ArrowButton", "矢印", "Arrow", ShapeKind::Arrow, Command::ArrowTool},
    {"StrButton", "文字列", "String", ShapeKind::Text, Command::TextTool},
    {"FuncButton", "関数", "Function", ShapeKind::Function, Command::FunctionTool},
    {"ShasenButton", "斜線", "Stripes", ShapeKind::Stripes, Command::StripesTool},
};

QComboBox* attributeBox(const char* name, const char* hint, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setToolTip(QString::fromUtf8(hint));
    box->setFocusPolicy(Qt::ClickFocus); // no tab stop
    return box;
}

} // namespace

void MainWindow::buildToolPanel() {
    auto* panel = new QToolBar(this);
    panel->setObjectName("SpeedPanel");
    panel->setMovable(false);
    panel->setFloatable(false);
    panel->setFixedHeight(PanelHeight);
    panel->setIconSize(QSize(IconSize, IconSize));
    addToolBar(Qt::TopToolBarArea, panel);
    controls_.toolPanel = panel;

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (const ToolButton& t : ToolButtons) {
        auto* b = new QToolButton(panel);
        b->setObjectName(t.name);
        b->setCheckable(true);
        b->setToolTip(QString::fromUtf8(t.japaneseHint));
        if (t.kind == ShapeKind::Function)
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
    controls_.escButton = esc;
    connect(esc, &QAbstractButton::clicked, this, [this] { runCommand(Command::Escape); });
    // Keys the frame gets (none of its boxes holding them) go to the active window.
    forwardKeys(*this, [this] { return activeDrawingWindow(); });

    controls_.lineTypeBox = attributeBox("lineTypeBox", "線種変更 Ctrl-T", panel);
    controls_.widthBox = attributeBox("widthBox", "太さ変更 Ctrl-W", panel);
    controls_.paintBox = attributeBox("paintBox", "塗りつぶし Ctrl-F", panel);
    for (QComboBox* box : {controls_.lineTypeBox, controls_.widthBox, controls_.paintBox}) {
        panel->addWidget(box);
        box->installEventFilter(this);
        connect(box, &QComboBox::activated, this, [this, box] { attributeBoxChanged(box); });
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
    controls_.foreSwatch = new ColorSwatch(0x000000, "Black", swatches);
    controls_.foreSwatch->setObjectName("foregroundSwatch");
    controls_.backSwatch = new ColorSwatch(0xFFFFFF, "White", swatches);
    controls_.backSwatch->setObjectName("backgroundSwatch");
    for (ColorSwatch* s : {controls_.foreSwatch, controls_.backSwatch}) {
        s->setFixedSize(IconSize, IconSize);
        row->addWidget(s);
    }
    connect(controls_.foreSwatch, &ColorSwatch::mouseReleased, this,
            [this] { chooseColors(ColorSide::Foreground); });
    connect(controls_.backSwatch, &ColorSwatch::mouseReleased, this,
            [this] { chooseColors(ColorSide::Background); });
    panel->addWidget(swatches);
}

void MainWindow::fillAttributeBoxes() {
    const int row = shared_.settings.language == 0 ? 0 : 1;
    // Line types in the box's order: Normal, Dashed, Dotted, Nothing, DashDot, DashDotDot.
    constexpr int PenTypeOrder[] = {PenType::Solid,     PenType::Dashed,  PenType::Dotted,
                                    PenType::Invisible, PenType::DashDot, PenType::DashDotDot};
    // Filling moves the items; the value stays and is shown at the end.
    const QSignalBlocker quiet1(controls_.widthBox), quiet2(controls_.lineTypeBox),
        quiet3(controls_.paintBox);
    controls_.lineTypeBox->clear();
    for (int t : PenTypeOrder)
        controls_.lineTypeBox->addItem(QString::fromUtf8(PenTypeNames[row][t]));
    controls_.widthBox->clear();
    for (const char* name : WidthNames[row])
        controls_.widthBox->addItem(QString::fromUtf8(name));
    controls_.paintBox->clear();
    for (const char* name : PaintNames[row])
        controls_.paintBox->addItem(QString::fromUtf8(name));
    for (QComboBox* box : {controls_.widthBox, controls_.lineTypeBox, controls_.paintBox}) {
        box->addItem(QString()); // every box ends with an empty item
        box->setMaxVisibleItems(box->count());
    }
    showAttributes();
}

AttributeBox MainWindow::boxKind(const QComboBox* box) const {
    return box == controls_.widthBox      ? AttributeBox::Width
           : box == controls_.lineTypeBox ? AttributeBox::LineType
                                          : AttributeBox::paint;
}

void MainWindow::showAttributes() {
    const ShapeAttributes& a = shared_.attributes;
    for (QComboBox* box : {controls_.widthBox, controls_.lineTypeBox, controls_.paintBox}) {
        // Showing a value must not write it back: a line type the box does not list stays.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(attributeItem(a, boxKind(box)));
    }
    controls_.foreSwatch->setColor(a.foreground.color, a.foreground.name);
    controls_.backSwatch->setColor(a.background.color, a.background.name);
}

void MainWindow::englishToolHints() {
    for (size_t i = 0; i < controls_.toolButtons.size(); ++i)
        controls_.toolButtons[i]->setToolTip(ToolButtons[i].englishHint);
}

void MainWindow::attributeBoxChanged(QComboBox* box) {
    if (DrawingWindow* form = activeDrawingWindow()) form->applyAttribute(boxKind(box));
    QComboBox* next = box == controls_.widthBox ? controls_.lineTypeBox : controls_.widthBox;
    // Disabling the box that took the focus moves the focus on; the frame takes it.
    next->setFocus();
    next->setEnabled(false);
    next->setEnabled(true);
    setFocus();
}

bool MainWindow::attributeBoxKeyDown(QComboBox* box, int key) {
    switch (key) {
    case Key::Esc:
        for (QComboBox* b : {controls_.widthBox, controls_.lineTypeBox, controls_.paintBox}) {
            b->setEnabled(false);
            b->setEnabled(true);
        }
        setFocus();
        return true;
    case Key::Up:
    case Key::Down: {
        const int step = key == Key::Up ? -1 : 1;
        box->setCurrentIndex(std::clamp(box->currentIndex() + step, 0, box->count() - 1));
        return true;
    }
    case Key::Enter:
    default:
        return false;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int code = key == Qt::Key_Escape                           ? Key::Esc
                         : key == Qt::Key_Up                             ? Key::Up
                         : key == Qt::Key_Down                           ? Key::Down
                         : key == Qt::Key_Return || key == Qt::Key_Enter ? Key::Enter
                                                                         : 0;
        if (code && attributeBoxKeyDown(box, code)) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
