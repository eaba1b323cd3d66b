// A dialog's control found by its object name: tests fill in dialogs whose widgets are private.
// A control that is missing fails the test instead of crashing it.
#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

template <class W> W& control(const QObject& dialog, const char* name) {
    W* found = dialog.findChild<W*>(QString::fromUtf8(name));
    if (found == nullptr) throw std::logic_error(std::string("no control named ") + name);
    return *found;
}
