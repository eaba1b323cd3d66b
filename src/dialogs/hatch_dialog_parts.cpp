#include "dialogs/hatch_dialog_parts.h"

#include "dialogs/stripe_pattern_icon.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace hatch_dialog_parts {

QButtonGroup* stackRadios(QGroupBox* box,
                          std::initializer_list<std::pair<QRadioButton*, int>> radios) {
    auto* group = new QButtonGroup(box);
    auto* column = new QVBoxLayout(box);
    for (const auto& [radio, value] : radios) {
        group->addButton(radio, value);
        column->addWidget(radio);
    }
    column->addStretch();
    return group;
}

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
    return id < 0 ? fallback : id;
}

QToolButton* patternButton(const char* name, Hatch pattern, const QString& text,
                           QRadioButton* radio) {
    auto* button = named(new QToolButton, name);
    const QIcon icon = stripePatternIcon(pattern);
    if (icon.isNull()) {
        button->setText(text);
    } else {
        button->setIcon(icon);
        button->setIconSize(QSize(StripePatternIconSize, StripePatternIconSize));
    }
    // A picture says nothing to a screen reader: the button goes by its radio's caption.
    if (button->text().isEmpty()) button->setAccessibleName(radio->text());
    button->setMinimumSize(StripePatternIconSize + 10, StripePatternIconSize + 8);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, radio, [radio] {
        radio->setChecked(true);
        radio->setFocus();
    });
    return button;
}

} // namespace hatch_dialog_parts
