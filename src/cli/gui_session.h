// Commands that measure or draw text need a Qt GUI application; on a machine
// without a display they use the offscreen platform.
#pragma once

#include "model/extents.h"

#include <memory>
#include <optional>

class QGuiApplication;

class GuiSession {
  public:
    GuiSession();
    ~GuiSession();

  private:
    std::unique_ptr<QGuiApplication> app_;
};

// The canvas font's text sizes, with the session started at the first measurement: a
// command whose figure holds no string starts no GUI at all, which costs more than
// reading and writing most figures. The session must outlive the measure's use.
TextMeasure canvasTextMeasureOnDemand(int unitsPerPixel, std::optional<GuiSession>& session);
