// Commands that measure or draw text need a Qt GUI application; on a machine
// without a display they use the offscreen platform.
#pragma once

#include <memory>

class QGuiApplication;

class GuiSession {
  public:
    GuiSession();
    ~GuiSession();

  private:
    std::unique_ptr<QGuiApplication> app_;
};
