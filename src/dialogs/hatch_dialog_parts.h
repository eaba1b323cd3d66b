// Pieces the two hatching dialogs share: named controls, radio groups keyed by the value each
// radio chooses, and the picture buttons of the patterns.
#pragma once

#include "model/shape.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace hatch_dialog_parts {

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// The radios of box stacked top to bottom; the returned group gives each radio's value as its
// id. The group belongs to box.
QButtonGroup* stackRadios(QGroupBox* box, std::initializer_list<std::pair<QRadioButton*, int>>);

// The four width radios in box, very thin to very thick, named by names in that order and
// captioned in the language (0 English); each radio's id is its PenWidth.
QButtonGroup* widthRadios(QGroupBox* box, const std::array<const char*, 4>& names, int language);

// The solid, dotted and dashed radios in box, named by names in that order, then more; each
// radio's id is its pen type.
QButtonGroup* lineTypeRadios(QGroupBox* box, const std::array<const char*, 3>& names, int language,
                             std::initializer_list<std::pair<QRadioButton*, int>> more = {});

// Checks the radio of value; when no radio has that value none stays checked.
void checkValue(QButtonGroup* group, int value);

// The value of the checked radio, fallback when none is checked.
int checkedValue(const QButtonGroup* group, int fallback);

// A picture button that checks radio when clicked; it shows the pattern's stripes, or text
// when the pattern has none to show. It leaves the keyboard focus to the radios.
QToolButton* patternButton(const char* name, Hatch pattern, const QString& text,
                           QRadioButton* radio);

// The pattern choice in group: from pattern first on, one picture button above one radio
// each, named by names (radio, picture) and captioned from firstCaption up; the picture of
// NoStripes says noneText. The returned group gives each radio's pattern as its id.
QButtonGroup* patternRadios(QGroupBox* group, Hatch first,
                            std::initializer_list<std::pair<const char*, const char*>> names,
                            int firstCaption, const QString& noneText);

// The row of the OK and Cancel buttons, at its right; OK is the default.
QHBoxLayout* okCancelRow(QPushButton*& ok, QPushButton*& cancel);

} // namespace hatch_dialog_parts
