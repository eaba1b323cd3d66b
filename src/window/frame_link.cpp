// Switching the frame's controls from a drawing window.
#include "window/frame_link.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

QAction* FrameControls::item(std::string_view name) const {
    const auto it = items.find(name);
    return it == items.end() ? nullptr : it->second;
}

void FrameControls::setItemEnabled(std::string_view name, bool on) const {
    if (QAction* a = item(name)) a->setEnabled(on);
}

void FrameControls::setItemChecked(std::string_view name, bool on) const {
    if (QAction* a = item(name)) a->setChecked(on);
}

void FrameControls::menu_on_off(std::string_view menu, bool on) const {
    const auto it = menus.find(menu);
    if (it == menus.end()) return;
    for (QAction* a : it->second->actions())
        if (!a->isSeparator()) a->setEnabled(on);
}

void FrameControls::setText(QLabel* label, const std::string& text) const {
    if (label) label->setText(QString::fromStdString(text));
}

void FrameControls::setVisible(QWidget* control, bool on) const {
    if (control) control->setVisible(on);
}

void FrameControls::setEnabled(QWidget* control, bool on) const {
    if (control) control->setEnabled(on);
}
