// What the editor core asks of the frame around its window: the status line texts.
#pragma once

class EditorFrame {
  public:
    virtual ~EditorFrame() = default;
    // The select-mode line with the current shape and the count of deleted shapes.
    virtual void showSelectionMessage(int current, int deletedCount) = 0;
};
