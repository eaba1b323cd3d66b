// How a dialog's edit() waits for the user: the dialog's own event loop, unless its owner runs
// the opening (the drawing window switches its keys off around it; tests fill in and close it).
#pragma once

#include <QDialog>

#include <functional>

// Shows the dialog modally and returns once it has closed.
using ModalRunner = std::function<void(QDialog&)>;

inline void runModal(QDialog& dialog, const ModalRunner& runner) {
    if (runner) {
        runner(dialog);
    } else {
        dialog.exec();
    }
}
