// What the editor core asks of the frame around its window: the status line texts and the
// commands that follow the editor's state.
#pragma once

class EditorFrame {
  public:
    virtual ~EditorFrame() = default;
    // The select-mode line with the current shape and the count of deleted shapes.
    virtual void showSelectionMessage(int current, int deletedCount) = 0;
    // A move or copy began: its help in the message line, the File menu off until it ends.
    virtual void transformStarted() = 0;
};
