// Keyboard handling of a window suspended around a modal dialog: keyctrl_off when the
// guard is made, keyctrl_on when it goes, however the scope is left.
#pragma once

#include "editing/prompter.h"

template <class Form> class KeyCtrlGuard {
  public:
    explicit KeyCtrlGuard(Form& form) : form_(form) { form_.keyctrl_off(); }
    ~KeyCtrlGuard() { form_.keyctrl_on(); }
    KeyCtrlGuard(const KeyCtrlGuard&) = delete;
    KeyCtrlGuard& operator=(const KeyCtrlGuard&) = delete;

  private:
    Form& form_;
};

// The prompter a window asks through: every message box and dialog is bracketed by
// keyctrl_off and keyctrl_on, so no key reaches the window while one is up.
template <class Form> class GuardedPrompter : public Prompter {
  public:
    GuardedPrompter(Form& form, Prompter& inner) : form_(form), inner_(inner) {}

    Answer askYesNoCancel(const std::string& text) override {
        KeyCtrlGuard<Form> keys(form_);
        return inner_.askYesNoCancel(text);
    }
    Answer askYesNo(const std::string& text) override {
        KeyCtrlGuard<Form> keys(form_);
        return inner_.askYesNo(text);
    }
    void inform(const std::string& text, MessageKind kind = MessageKind::Information) override {
        KeyCtrlGuard<Form> keys(form_);
        inner_.inform(text, kind);
    }
    std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) override {
        KeyCtrlGuard<Form> keys(form_);
        return inner_.chooseFileToOpen(request);
    }
    std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) override {
        KeyCtrlGuard<Form> keys(form_);
        return inner_.chooseFileToSave(request);
    }

  private:
    Form& form_;
    Prompter& inner_;
};
