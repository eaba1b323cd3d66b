// Keyboard handling of a window suspended around a modal dialog: keyctrl_off when the
// guard is made, keyctrl_on when it goes, however the scope is left.
#pragma once

template <class Form> class KeyCtrlGuard {
  public:
    explicit KeyCtrlGuard(Form& form) : form_(form) { form_.keyctrl_off(); }
    ~KeyCtrlGuard() { form_.keyctrl_on(); }
    KeyCtrlGuard(const KeyCtrlGuard&) = delete;
    KeyCtrlGuard& operator=(const KeyCtrlGuard&) = delete;

  private:
    Form& form_;
};
