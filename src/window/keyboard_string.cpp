// The window's string and function dialogs and how its modal dialogs are shown.
#include "window/drawing_window.h"

#include "dialogs/function_input_dialog.h"
#include "dialogs/string_input_dialog.h"

// Keys stay suspended while the dialog is up. With a modal runner set, the result is read from
// dialog.result(); otherwise exec returns it.
int DrawingWindow::runDialog(QDialog& dialog) {
    KeySuspendGuard<DrawingWindow> keys(*this);
    if (modalRunner_) {
        modalRunner_(dialog);
        return dialog.result();
    }
    return dialog.exec();
}

// Created on first use and parented to the window; its runner goes through runDialog, so keys are
// suspended for it too.
TextDialog& DrawingWindow::textDialog() {
    if (!textDialog_) {
        textDialog_ = new TextDialog(language(), this);
        textDialog_->setModalRunner([this](QDialog& dialog) { runDialog(dialog); });
    }
    return *textDialog_;
}

FunctionDialog& DrawingWindow::functionDialog() {
    if (!functionDialog_) {
        functionDialog_ = new FunctionDialog(language(), this);
        functionDialog_->setModalRunner([this](QDialog& dialog) { runDialog(dialog); });
    }
    return *functionDialog_;
}
