// Switching the frame's controls from a drawing window.
#include "window/frame_link.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <type_traits>

// Returns the entry of actions at indexOf(command); the entry stays nullptr when the frame has no
// item for that command, so callers check it before use.
QAction* FrameControls::item(Command command) const {
    return actions[indexOf(command)];
}

QMenu* FrameControls::menu(Menu m) const {
    return menus[indexOf(m)];
}

QAction* FrameControls::menuItem(Menu m) const {
    QMenu* shown = menu(m);
    // A menu appears in its parent, or in the menu bar, through its menuAction; a missing menu
    // gives nullptr instead of a dereference.
    return shown ? shown->menuAction() : nullptr;
}

QAction* FrameControls::item(CommandTarget target) const {
    // std::visit picks by the alternative CommandTarget holds, so both kinds of target end as one
    // QAction* for the setters.
    return std::visit(
        [this](auto id) {
            if constexpr (std::is_same_v<decltype(id), Command>)
                return item(id);
            else
                return menuItem(id);
        },
        target);
}

void FrameControls::setItemEnabled(CommandTarget target, bool on) const {
    if (QAction* a = item(target)) a->setEnabled(on);
}

void FrameControls::setItemChecked(Command command, bool on) const {
    if (QAction* a = item(command)) a->setChecked(on);
}

void FrameControls::enableMenu(Menu m, bool on) const {
    QMenu* shown = menu(m);
    if (!shown) return;
    // Separators are skipped; a submenu is switched only through its entry here, while the items
    // inside it keep their state.
    for (QAction* a : shown->actions())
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
