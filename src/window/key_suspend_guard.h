// Keyboard handling of a window suspended around a modal dialog: suspendKeys when the
// guard is made, resumeKeys when it goes, however the scope is left.
#pragma once

#include "editing/prompter.h"

template <class Form> class KeySuspendGuard {
  public:
    explicit KeySuspendGuard(Form& form) : form_(form) { form_.suspendKeys(); }
    ~KeySuspendGuard() { form_.resumeKeys(); }
    KeySuspendGuard(const KeySuspendGuard&) = delete;
    KeySuspendGuard& operator=(const KeySuspendGuard&) = delete;

  private:
    Form& form_;
};

// The prompter a window asks through: every message box and dialog is bracketed by
// suspendKeys and resumeKeys, so no key reaches the window while one is up.
template <class Form> class GuardedPrompter : public Prompter {
  public:
    GuardedPrompter(Form& form, Prompter& inner) : form_(form), inner_(inner) {}

    Answer askYesNoCancel(const std::string& text) override {
        KeySuspendGuard<Form> keys(form_);
        return inner_.askYesNoCancel(text);
    }
    Answer askYesNo(const std::string& text) override {
        KeySuspendGuard<Form> keys(form_);
        return inner_.askYesNo(text);
    }
    bool askOkCancel(const std::string& text, const std::string& title) override {
        KeySuspendGuard<Form> keys(form_);
        return inner_.askOkCancel(text, title);
    }
    void inform(const std::string& text, MessageKind kind = MessageKind::Information) override {
        KeySuspendGuard<Form> keys(form_);
        inner_.inform(text, kind);
    }
    void informTitled(const std::string& text, const std::string& title) override {
        KeySuspendGuard<Form> keys(form_);
        inner_.informTitled(text, title);
    }
    std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) override {
        KeySuspendGuard<Form> keys(form_);
        return inner_.chooseFileToOpen(request);
    }
    std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) override {
        KeySuspendGuard<Form> keys(form_);
        return inner_.chooseFileToSave(request);
    }

  private:
    Form& form_;
    Prompter& inner_;
};
