// The editor core of one drawing window: the figure, the mode, the cursor, the shape backup
// and the keyboard machine's transform state. It talks outward through an EditorView and
// an EditorFrame.
#pragma once

#include "editing/editor_frame.h"
#include "editing/editor_mode.h"
#include "editing/editor_parameters.h"
#include "editing/editor_view.h"
#include "editing/key_codes.h"
#include "editing/shape_backup.h"
#include "model/figure.h"

class Editor {
  public:
    Editor(EditorView& view, EditorFrame& frame) : view_(view), frame_(frame) {}

    EditorMode mode() const { return mode_; }
    // Every change of mode goes through here; it keeps the figure's select mode in step
    // for the painter.
    void changeMode(ModeEvent event);

    // A move (or a copy placed anew) of the selection begins: the cursor goes to the
    // selection's reference point and the shapes follow it. False when nothing is selected
    // or memory for the backup runs out; then nothing changes.
    bool startMoveOrCopy(bool copy);
    // The cursor to the selection's reference point: a single shape's first point (a
    // string's anchor), else the selection area's corner.
    void cursorToReferencePoint(const Shape& shape);
    // The selection is exactly the current shape.
    bool singleSelection() const;

    // The select state takes these shapes (or adds them): the first becomes current and the
    // attribute boxes show what the selected shapes share. The editor is in the select state
    // and the set is not empty.
    void select(const ShapeSet& set, bool add = false);
    // Into the select state with these shapes selected, the highest current.
    void enterSelectMode(const ShapeSet& set);

    // A key of the select state: Esc leaves it, Up and Down walk the list, Delete and Insert
    // delete and revive, C and M start a copy or move, Ctrl+P/T/W cycle an attribute of the
    // selection. A re-edit (E) is the window's.
    void keySelect(uint16_t key, Modifiers shift);

    // The shape drawn last goes to the deleted list.
    void deleteLastShape();
    // Every shape goes to the deleted list; the current attributes go back to their first
    // items.
    void clearAllShapes();

    // Keys of the select state that change the list or walk it. Up and Down make the
    // previous or next shape (wrapping round) current and the only one selected, the cursor
    // at its reference point; false on an empty list.
    bool stepCurrent(bool up);
    // Insert: the shape deleted last comes back at the current position and is selected.
    void reviveDeleted();
    // Delete: the selected shapes go to the deleted list; the current one stays selected.
    void deleteSelection();
    // The selected shapes to the top or the bottom of the list, in their order, still
    // selected.
    void raiseSelection();
    void lowerSelection();

    // A key of the transform state (a move, copy, zoom or rotation runs): arrows and the
    // snaps move the preview, Enter keeps the result, Esc puts the shapes back.
    void keyTransform(uint16_t key, Modifiers shift);
    // The selection follows the cursor by its move since the last step; mode 1 of the
    // cross-hair when the step comes from the preview.
    void moveStep(bool preview);
    // An arrow key's step; false when the move would leave the picture (the cursor stays).
    // The transform state's bounds are those of the image, the others those of the picture.
    bool cursorStep(uint16_t key, Modifiers shift, bool transformBounds);
    void snapCursorToGrid();
    void snapCursorToNearestPoint();

    // The figure and the state the window's code still shares (the window's names).
    Figure figure;
    ShapeBackup backup;
    // What the transform and hatching commands keep between uses.
    TransformParameters transform;
    HatchParameters hatching;
    // A double click was seen.
    bool doubleClicked = false;
    Point cursorPoint{400, 400};
    Point previousCursorPoint, moveStart;
    Point offset;
    int unitsPerPixel = 10;
    int imageWidth = 1000; // picture size in pixels
    int imageHeight = 1000;
    ShapePoints controlPoints{};
    int controlPointCount = 0;
    ShapeSet previousSelection;
    int movedCount = 0;
    bool modified = false;
    bool keyboardMode = false;
    bool mouseMode = false;
    bool popupOpen = false;
    // A mouse drag spans a selection area from bandStart to mousePixel (image pixels).
    bool areaSelecting = false;
    Point mousePixel, bandStart;
    // A curve is being traced: moves leave the cursor alone.
    bool drawingCurve = false;
    // The side count of the regular polygon tool.
    int polygonSides = 0;

  private:
    void applyTransformPreview();
    // After a change of order: the list is modified and the selection shown anew.
    void reordered();

    EditorView& view_;
    EditorFrame& frame_;
    EditorMode mode_ = EditorMode::Drawing;
};
