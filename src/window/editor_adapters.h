// The drawing window as the editor core's view and frame: each call goes to the window's
// own operation of that name (the painter's marks, the status line).
#pragma once

#include "editing/editor_frame.h"
#include "editing/editor_view.h"

// A forward declaration is enough here, because both adapters hold only a reference to the window.
class DrawingWindow;

// Implements the editor core's view by forwarding each drawing, pointer, popup and raster call to
// one DrawingWindow. Because it keeps only a reference, the window must outlive the adapter.
class WindowEditorView : public EditorView {
  public:
    explicit WindowEditorView(DrawingWindow& form) : form_(form) {}
    Point imagePixels() const override;
    void redrawFigure() override;
    void clearArea(Point corner1, Point corner2) override;
    void redrawSelectionArea() override;
    void redrawShapes(const ShapeSet& shapes) override;
    void movePointerTo(Point point) override;
    void toggleSelectionFrame() override;
    void toggleCursor(int mode) override;
    void toggleMovePreview() override;
    void eraseMovePreview() override;
    void toggleDraftPreview() override;
    void markGraphFrame(Point corner1, Point corner2) override;
    void showPendingPaint() override;
    void openPopup(Popup popup) override;
    void toggleAreaBand(Point corner1, Point corner2) override;
    BitRaster solidRaster() override;

  private:
    // Not owned. Every call goes through this reference.
    DrawingWindow& form_;
};

// Implements the editor core's frame: the status line, tool buttons, attribute boxes, questions
// and edit dialogs, each forwarded to the same kind of DrawingWindow reference as the view.
class WindowEditorFrame : public EditorFrame {
  public:
    // Holds the window by reference, so it must not outlive the window.
    explicit WindowEditorFrame(DrawingWindow& form) : form_(form) {}
    void showSelectionMessage(int current, int deletedCount) override;
    void transformStarted() override;
    void clearMessage() override;
    void commandsChanged() override;
    void cycleAttribute(CycledAttribute attribute) override;
    ShapeAttributes& currentAttributes() override;
    void showAttributes() override;
    void attributesBackToDrawing() override;
    NamedColor mixedColor() const override;
    bool controlTakesKey(uint16_t key) override;
    void picturePressed() override;
    void showMessageLine() override;
    void showToolDown(ShapeKind kind) override;
    void setEscButtonDown(bool down) override;
    void releaseToolButtons() override;
    void showArmingPrompt(ShapeKind kind) override;
    void showPointToolPrompt(ShapeKind kind) override;
    std::optional<int> askPolygonSides() override;
    Answer ask(DrawingQuestion question) override;
    int newTextAlignment() override;
    std::optional<TextInput> editText(const TextInput& input) override;
    std::optional<GraphDefinition> editGraph(const GraphDefinition& graph, bool reEditing,
                                             const AxisColors& colors) override;
    std::optional<ShadingChoice> editShading(const ShadingChoice& initial) override;
    std::optional<StripeStyle> editStripes() override;
    void tellStripesRefused(StripesRefusal why) override;

  private:
    DrawingWindow& form_;
};
