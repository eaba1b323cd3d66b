/*
 * Asks for x and y scale percentages and a centre point, with a preview that can run any number of
 * times before OK or Cancel. edit fills the fields with 100 % and the given centre, keeps the
 * preview callback for the run, and returns values only after OK. readFields is shared by OK and
 * the preview: it checks the fields in order and stops at the first bad one, putting the focus
 * there.
 */
#include "dialogs/zoom_ratio_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

QLineEdit* numberField(const char* name) {
    auto* field = named(new QLineEdit, name);
    // Numbers are typed here: an open input method would only turn the digits full-width.
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    field->setMaximumWidth(80);
    return field;
}

// The field as a real number, leading and trailing blanks allowed; nothing when it holds
// something else or the number lies outside [low, high].
std::optional<double> readNumber(const QLineEdit& field, double low, double high) {
    bool ok = false;
    const double value = field.text().trimmed().toDouble(&ok);
    // A NaN would pass both range comparisons, so the isfinite test drops it and infinities first.
    // Both ends of the range are allowed.
    if (!ok || !std::isfinite(value) || value < low || value > high) return std::nullopt;
    return value;
}

// Where the dialog goes: clear of the drawing, near the screen's upper-right corner.
constexpr int LeftOfScreenEdge = 400;
constexpr int BelowScreenTop = 10;

} // namespace

QString RatioDialog::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(language == 0 ? english : japanese);
}

RatioDialog::RatioDialog(int language, QWidget* parent) : QDialog(parent), language(language) {
    setObjectName("Zoom2form");
    setModal(true);
    setWindowTitle(caption("拡大縮小２", "Zoom(ratio)"));

    xPercentLabel = named(new QLabel(caption("x 方向の倍率＝", "X-Axis Ratio")), "xritsuLabel");
    yPercentLabel = named(new QLabel(caption("y 方向の倍率＝", "Y-Axis Ratio")), "yritsuLabel");
    centerLabel = named(new QLabel(caption("拡大縮小の中心", "Scaling Center")), "centerLabel");
    xPercentEdit = numberField("xritsu");
    yPercentEdit = numberField("yritsu");
    centerXEdit = numberField("X0");
    centerYEdit = numberField("Y0");
    okButton = named(new QPushButton("OK"), "ZoomOk");
    previewButton = named(new QPushButton("PreView"), "ZoomPrev");
    cancelButton = named(new QPushButton("Cancel"), "ZoomCancel");
    okButton->setDefault(true);
    // Enter in a field is OK, never a preview.
    previewButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(xPercentLabel, 0, 0);
    fields->addWidget(xPercentEdit, 0, 1);
    fields->addWidget(new QLabel("%"), 0, 2);
    fields->addWidget(yPercentLabel, 1, 0);
    fields->addWidget(yPercentEdit, 1, 1);
    fields->addWidget(new QLabel("%"), 1, 2);
    auto* center = new QHBoxLayout;
    center->addWidget(centerLabel);
    center->addWidget(new QLabel("("));
    center->addWidget(centerXEdit);
    center->addWidget(new QLabel(","));
    center->addWidget(centerYEdit);
    center->addWidget(new QLabel(")"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(previewButton);
    buttons->addWidget(cancelButton);
    auto* main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(center);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, [this] { okButtonClick(); });
    connect(previewButton, &QPushButton::clicked, this, [this] { previewButtonClick(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

std::optional<RatioValues> RatioDialog::edit(double centerX, double centerY,
                                             const Preview& preview) {
    xPercentEdit->setText("100");
    yPercentEdit->setText("100");
    // %3.1f keeps one decimal, so a centre of 12.345 shows as 12.3.
    centerXEdit->setText(QString::asprintf("%3.1f", centerX));
    centerYEdit->setText(QString::asprintf("%3.1f", centerY));
    preview_ = preview;
    result_.reset();
    // preview_ is cleared after the run, so the dialog never calls the callback once edit has
    // returned.
    runModal(*this, runner_);
    preview_ = nullptr;
    if (result() != QDialog::Accepted) return std::nullopt;
    return result_;
}

void RatioDialog::showEvent(QShowEvent* event) {
    // A window restored by the platform is no new opening.
    if (!event->spontaneous()) formShow();
    QDialog::showEvent(event);
}

void RatioDialog::formShow() {
    if (const QScreen* s = screen()) {
        const QRect area = s->geometry();
        // The left edge lands 400 pixels short of the screen's right edge: on a screen at x 0 and
        // 1920 wide, that is x 1520, 10 pixels below the top.
        move(area.x() + area.width() - LeftOfScreenEdge, area.y() + BelowScreenTop);
    }
    xPercentEdit->setFocus();
    // The x percentage is selected, so typing replaces it.
    xPercentEdit->selectAll();
}

std::optional<RatioValues> RatioDialog::readFields() {
    struct Field {
        QLineEdit* edit;
        double low, high;
        // A pointer to the RatioValues member this field fills, so one loop handles all four
        // fields.
        double RatioValues::*value;
        double divisor; // percentages are hundredths
    };
    // Checked in this order, which is also the order for errors: with both percentages wrong, the
    // x field gets the focus.
    const Field order[] = {
        {xPercentEdit, -MaxRatioPercent, MaxRatioPercent, &RatioValues::xRatio, 100},
        {yPercentEdit, -MaxRatioPercent, MaxRatioPercent, &RatioValues::yRatio, 100},
        {centerXEdit, 0, MaxCenterCoordinate, &RatioValues::centerX, 1},
        {centerYEdit, 0, MaxCenterCoordinate, &RatioValues::centerY, 1},
    };
    RatioValues values;
    for (const Field& f : order) {
        const std::optional<double> read = readNumber(*f.edit, f.low, f.high);
        if (!read) {
            f.edit->setFocus();
            f.edit->selectAll();
            return std::nullopt;
        }
        // Percentages become factors, 150 giving 1.5 and -50 giving -0.5; centre coordinates pass
        // through unchanged.
        values.*f.value = *read / f.divisor;
    }
    return values;
}

void RatioDialog::okButtonClick() {
    result_ = readFields();
    // On a bad field result_ stays empty and the dialog stays open with that field selected.
    if (result_) accept();
}

void RatioDialog::previewButtonClick() {
    const std::optional<RatioValues> values = readFields();
    // The preview runs only when every field is valid and a callback was given, and it never
    // closes the dialog.
    if (values && preview_) preview_(*values);
}
