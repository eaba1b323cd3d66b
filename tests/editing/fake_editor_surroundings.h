// A view and a frame for the editor core without a window: they count redraws, keep the
// state of each exclusive-or mark and remember the last status line.
#pragma once

#include "editing/editor.h"

#include <vector>

struct FakeView : EditorView {
    Point imagePixels() const override { return {1000, 1000}; }
    void redrawFigure() override {
        ++redraws;
        // A redraw leaves no marks on the image.
        frameShown = cursorShown = previewShown = false;
    }
    void toggleSelectionFrame() override { frameShown = !frameShown; }
    void toggleCursor(int) override { cursorShown = !cursorShown; }
    void toggleMovePreview() override { previewShown = !previewShown; }
    void clearArea(Point, Point) override {}
    void redrawSelectionArea() override {}
    void redrawShapes(const ShapeSet& shapes) override { redrawn = shapes; }
    void movePointerTo(Point p) override { pointer = p; }
    void eraseMovePreview() override { previewShown = false; }
    int redraws = 0;
    ShapeSet redrawn;
    Point pointer;
    bool frameShown = true; // select mode shows its frame, not the cross-hair
    bool cursorShown = false;
    bool previewShown = false;
};

struct FakeFrame : EditorFrame {
    void showSelectionMessage(int current, int deletedCount) override {
        message = {current, deletedCount};
    }
    void transformStarted() override { ++transforms; }
    void clearMessage() override { message = {-1, -1}; }
    void commandsChanged() override { ++commandChanges; }
    void cycleAttribute(CycledAttribute attribute) override { cycled.push_back(attribute); }
    ShapeAttributes& currentAttributes() override { return attributes; }
    void showAttributes() override { shown = attributes; }
    void initShape(Shape& shape) override {
        shape = Shape{};
        ++newShapes;
    }
    NamedColor mixedColor() const override { return {0x808080, "None"}; }
    ShapeAttributes attributes;
    ShapeAttributes shown; // what the boxes showed last
    int newShapes = 0;
    int commandChanges = 0;
    std::vector<CycledAttribute> cycled;
    Point message{-1, -1};
    int transforms = 0;
};
