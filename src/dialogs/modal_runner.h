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

// A dialog whose owner may run its openings: edit() passes runner_ to runModal.
class RunsModally {
  public:
    // How edit() shows the dialog; its own event loop when none is set.
    void setModalRunner(ModalRunner runner) { runner_ = std::move(runner); }

  protected:
    ModalRunner runner_;
};
