/*
 * Builds the controls the hatching dialogs share: radio lists stacked in a group box, pattern
 * grids that pair a picture button with a radio, and the OK/Cancel row. Each radio is added to a
 * QButtonGroup with the value it stands for as its id, so callers set a choice with checkValue and
 * read it with checkedValue without keeping the radios themselves. Picture buttons only pass their
 * clicks on to their radio, so the group learns of every pattern choice through the radios alone.
 */
#include "dialogs/hatch_dialog_parts.h"

#include "dialogs/stripe_pattern_icon.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace hatch_dialog_parts {

namespace {

using ValuedRadios = std::vector<std::pair<QRadioButton*, int>>;

// The group and the layout both get box as parent, so box owns them; the layout is installed on
// box, which must not have a layout yet. The closing stretch keeps the radios packed at the top
// when box is taller than they need.
QButtonGroup* stackRadioList(QGroupBox* box, const ValuedRadios& radios) {
    auto* group = new QButtonGroup(box);
    auto* column = new QVBoxLayout(box);
    for (const auto& [radio, value] : radios) {
        group->addButton(radio, value);
        column->addWidget(radio);
    }
    column->addStretch();
    return group;
}

QRadioButton* namedRadio(const char* name, const char* japanese, const char* english,
                         int language) {
    // Language 0 picks the English caption and any other value the Japanese one; both are decoded
    // as UTF-8.
    return named(new QRadioButton(QString::fromUtf8(language == 0 ? english : japanese)), name);
}

} // namespace

QButtonGroup* stackRadios(QGroupBox* box,
                          std::initializer_list<std::pair<QRadioButton*, int>> radios) {
    // The list is copied into a vector so this and lineTypeRadios build through the same
    // stackRadioList.
    return stackRadioList(box, ValuedRadios(radios));
}

QButtonGroup* widthRadios(QGroupBox* box, const std::array<const char*, 4>& names, int language) {
    return stackRadios(
        box, {{namedRadio(names[0], "極細線", "VeryThin", language), PenWidth::VeryThin},
              {namedRadio(names[1], "細線", "Thin", language), PenWidth::Thin},
              {namedRadio(names[2], "中太線", "Thick", language), PenWidth::Thick},
              {namedRadio(names[3], "太線", "VeryThick", language), PenWidth::VeryThick}});
}

QButtonGroup* lineTypeRadios(QGroupBox* box, const std::array<const char*, 3>& names, int language,
                             std::initializer_list<std::pair<QRadioButton*, int>> more) {
    ValuedRadios radios{{namedRadio(names[0], "実線", "Normal", language), PenType::Solid},
                        {namedRadio(names[1], "点線", "Dotted", language), PenType::Dotted},
                        {namedRadio(names[2], "破線", "Dashed", language), PenType::Dashed}};
    // The extra radios follow the three line types in the order given, so they stack below Dashed.
    radios.insert(radios.end(), more.begin(), more.end());
    return stackRadioList(box, radios);
}

// A value no radio has leaves nothing checked. An exclusive group will not uncheck its checked
// radio directly, so exclusivity is dropped for that one step and then restored.
void checkValue(QButtonGroup* group, int value) {
    if (QAbstractButton* radio = group->button(value)) {
        radio->setChecked(true);
        return;
    }
    if (QAbstractButton* checked = group->checkedButton()) {
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
}

int checkedValue(const QButtonGroup* group, int fallback) {
    const int id = group->checkedId();
    // checkedId gives -1 when no radio is checked, and that case returns fallback.
    return id < 0 ? fallback : id;
}

QToolButton* patternButton(const char* name, Hatch pattern, const QString& text,
                           QRadioButton* radio) {
    auto* button = named(new QToolButton, name);
    const QIcon icon = stripePatternIcon(pattern);
    // A pattern with no icon to draw shows text instead; for patterns other than NoStripes
    // patternRadios passes an empty text.
    if (icon.isNull()) {
        button->setText(text);
    } else {
        button->setIcon(icon);
        button->setIconSize(QSize(StripePatternIconSize, StripePatternIconSize));
    }
    // A picture says nothing to a screen reader: the button goes by its radio's caption.
    if (button->text().isEmpty()) button->setAccessibleName(radio->text());
    // The minimum size adds 10 px across and 8 px down around the icon.
    button->setMinimumSize(StripePatternIconSize + 10, StripePatternIconSize + 8);
    button->setFocusPolicy(Qt::NoFocus);
    // The radio is the connection's context, so the connection ends when the radio is destroyed.
    QObject::connect(button, &QToolButton::clicked, radio, [radio] {
        radio->setChecked(true);
        radio->setFocus();
    });
    return button;
}

QButtonGroup* patternRadios(QGroupBox* group, Hatch first,
                            std::initializer_list<std::pair<const char*, const char*>> names,
                            int firstCaption, const QString& noneText) {
    auto* choice = new QButtonGroup(group);
    auto* grid = new QGridLayout(group);
    int column = 0;
    for (const auto& [radioName, pictureName] : names) {
        // Patterns count up from first by column. With three name pairs and firstCaption 1, the
        // radios read "1", "2" and "3" and carry first, first + 1 and first + 2 as ids.
        const auto pattern = static_cast<Hatch>(first + column);
        auto* radio = named(new QRadioButton(QString::number(firstCaption + column)), radioName);
        QToolButton* picture = patternButton(
            pictureName, pattern, pattern == Hatch::NoStripes ? noneText : QString(), radio);
        choice->addButton(radio, pattern);
        // Row 0 holds the pictures and row 1 the radios, so each picture sits above its own radio.
        grid->addWidget(picture, 0, column, Qt::AlignHCenter);
        grid->addWidget(radio, 1, column, Qt::AlignHCenter);
        ++column;
    }
    return choice;
}

// The row has no parent, so the caller must add it to a layout. Pressing Enter clicks OK because
// OK is the default button.
QHBoxLayout* okCancelRow(QPushButton*& ok, QPushButton*& cancel) {
    ok = named(new QPushButton("OK"), "OKButton");
    cancel = named(new QPushButton("Cancel"), "CancelButton");
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace hatch_dialog_parts
