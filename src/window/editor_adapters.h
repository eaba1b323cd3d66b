// The drawing window as the editor core's view and frame: each call goes to the window's
// own operation of that name (the painter's marks, the status line).
#pragma once

#include "editing/editor_frame.h"
#include "editing/editor_view.h"

class TForm1;

class WindowEditorView : public EditorView {
  public:
    explicit WindowEditorView(TForm1& form) : form_(form) {}
    TPoint imagePixels() const override;
    void redrawFigure() override;
    void clearArea(TPoint corner1, TPoint corner2) override;
    void redrawSelectionArea() override;
    void movePointerTo(TPoint point) override;
    void toggleSelectionFrame() override;
    void toggleCursor(int mode) override;
    void toggleMovePreview() override;
    void eraseMovePreview() override;

  private:
    TForm1& form_;
};

class WindowEditorFrame : public EditorFrame {
  public:
    explicit WindowEditorFrame(TForm1& form) : form_(form) {}
    void showSelectionMessage(int current, int deletedCount) override;
    void transformStarted() override;

  private:
    TForm1& form_;
};
