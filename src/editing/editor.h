// The editor core of one drawing window: the figure, the mode, the cursor, the shape backup
// and the keyboard machine with its drawing, select and transform states. It talks outward
// through an EditorView and an EditorFrame.
#pragma once

#include "editing/editor_frame.h"
#include "editing/editor_mode.h"
#include "editing/editor_parameters.h"
#include "editing/editor_view.h"
#include "editing/key_codes.h"
#include "editing/pointer.h"
#include "editing/shape_backup.h"
#include "editing/undo_history.h"
#include "model/derived_shapes.h"
#include "model/figure.h"
#include "model/polyline_conversion.h"
#include "model/shape_clipboard.h"

#include <functional>
#include <optional>

// The corner of the selection area a ratio dialog's centre starts from.
enum class RatioCorner { UpperLeft, LowerRight };

// The shapes the ratio dialog works on: the selection, or every shape when nothing was
// selected.
struct RatioTargets {
    ShapeSet shapes;
    bool selected = true;
};

// A point in displayed coordinates.
struct DisplayedPoint {
    double x = 0;
    double y = 0;
};

class Editor {
  public:
    Editor(EditorView& view, EditorFrame& frame) : view_(view), frame_(frame) {}

    EditorMode mode() const { return mode_; }
    // Every change of mode goes through here.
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
    // Some shape is selected (shape numbers start at 1).
    bool someShapeSelected() const;

    // A selection command or a click: the shapes become the selection (or join it), the
    // select state entered first when needed; an empty set leaves the selection as Esc does.
    void selectShapes(const ShapeSet& set, bool add = false);
    // Into the select state with these shapes selected, as a command enters it: a shape under
    // re-edit is put back first, and the ESC button is let up.
    void startSelection(const ShapeSet& set);
    // A command that changes the list or the selection first puts a re-edited shape back, as
    // Esc does: the backup and the re-edit only hold for the list they were taken from.
    void endReEdit();

    // The select state takes these shapes (or adds them): the first becomes current and the
    // attribute boxes show what the selected shapes share. The editor is in the select state
    // and the set is not empty.
    void select(const ShapeSet& set, bool add = false);
    // Into the select state with these shapes selected, the highest current.
    void enterSelectMode(const ShapeSet& set);

    // Every key ends here. Key is set to 0 when consumed; the Shift and Ctrl keys themselves
    // and any key with Alt are left alone. The key goes to the state of the mode, unless it
    // is a letter with Ctrl that the state does not define (left to the menu shortcuts).
    void key(uint16_t& key, Modifiers shift);
    // A key the machine itself, a command or the mouse sends: key() with a copy, unless a
    // control of the frame that has the focus takes it first.
    void sendKey(uint16_t key, Modifiers shift = 0);

    // A key of the select state: Esc leaves it, Up and Down walk the list, Delete and Insert
    // delete and revive, C and M start a copy or move, E re-edits a single shape, Ctrl+P/T/W
    // cycle an attribute of the selection.
    void keySelect(uint16_t key, Modifiers shift);
    // A key of the drawing state: tool letters arm a tool, Enter fixes a point, Shift+Enter
    // finishes a shape, Backspace takes the last point back, Esc drops or keeps the shape,
    // Space starts a string, arrows and snaps move the cursor with the rubber band.
    void keyDraw(uint16_t key, Modifiers shift);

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

    // Packs and arrow heads (editor_packs.cpp). Every change marks the figure modified.
    // The selected entries become one, the lowest of them, which becomes current; nothing
    // when nothing is selected.
    void packSelection();
    // With the current shape alone selected, a box becomes its four sides and a single
    // line, arrow or dots are split into one shape per segment or dot. Otherwise the lowest
    // selected pack is unpacked. The pieces and members are selected.
    void unpackSelection();
    enum class ArrowHeadOutcome { Added, Nothing, WrongShape };
    // A short arrow on the start or end of the single selected circle, ellipse, spline or
    // polyline, chained behind it in the pen of the shape. WrongShape for another kind or a
    // shape packed with others than arrow heads (the caller tells the user).
    ArrowHeadOutcome addArrowHead(bool atEnd);
    // The arrow heads behind the single selected shape freed; false (the caller tells the
    // user) outside the select state or unless the selection is the current shape alone.
    bool deleteArrowHeads();

    // A key of the transform state (a move, copy, zoom or rotation runs): arrows and the
    // snaps move the preview, Enter keeps the result, Esc puts the shapes back.
    void keyTransform(uint16_t key, Modifiers shift);
    // The selection follows the cursor by its move since the last step; mode 1 of the
    // cross-hair when the step comes from the preview.
    void moveStep(bool preview);
    // The interactive zoom (Z, the Zoom command): the selected shapes are scaled about the
    // upper-left corner of their area (a single line or arrow about its start) as the cursor
    // drags the far corner. False, and nothing changes, outside the select state, with nothing
    // selected, with a box of no width and no height, or when the backup cannot be made.
    bool startZoom();
    // One zoom step from the originals to the cursor; keepAspect scales both ways alike (the
    // keys always do, the mouse with Shift).
    void zoomStep(bool keepAspect);
    // The interactive rotation about a corner of the selection area (a single arrow's box
    // is its two ends); the handle starts level with the centre, so the turn starts at 0.
    // False, and nothing changes, as for startZoom.
    bool startRotation(RotationCorner corner);
    // One rotation step from the originals: the turn is the handle's direction.
    void rotateStep();
    // An arrow key's step; false when the move would leave the picture (the cursor stays).
    // The transform state's bounds are those of the image, the others those of the picture.
    bool cursorStep(uint16_t key, Modifiers shift, bool transformBounds);
    void snapCursorToGrid();
    void snapCursorToNearestPoint();

    // A popup entry that is a key: the key, then the popup is closed (and the pointer goes
    // to the cursor).
    void popupKey(uint16_t key, Modifiers shift, bool pointerToCursor);

    // A tool armed by its button or the shape menu: a shape half drawn is dropped, and the
    // mouse draws unless the keys were drawing.
    void armTool(ShapeKind kind);
    // Right-angle and angle marks of a size (the settings' large, middle or small).
    void armMark(ShapeKind kind, int size);
    // The spline and polyline tools: the points already fixed stay, and the mouse goes on.
    void armPointTool(ShapeKind kind);
    // The regular polygon: its side count asked first; nothing is armed on Cancel.
    void armRegularPolygon();

    // The mouse on the picture, in image pixels. A press fixes a point (a click is Enter), opens
    // the popup of the state or starts an area selection; false when it only took an open
    // popup away. A move steers the cursor, the rubber band or the area; a release ends the
    // area selection (a click inside the selection steps through the shapes there).
    bool pointerPress(MouseButton button, Modifiers shift, Point pixel);
    void pointerMove(Modifiers shift, Point pixel);
    void pointerRelease(Modifiers shift, Point pixel);
    // The cursor to the pointer; with Ctrl to the nearest control point or grid point.
    void pointerToCursor(Modifiers shift, Point pixel);
    // The cursor to the grid point nearest it, the pointer following; the popup is gone.
    void cursorToGrid();

    // The clipboard's shapes appended to the list (editor_clipboard.cpp): a re-edit is put back
    // first, the figure is modified and the pasted shapes that a selection can hold (numbers up
    // to 255) become the selection; with none of them the select state ends as Esc ends it.
    // Nothing happens with an empty clipboard. The caller redraws the picture.
    void pasteShapes(const ShapeClipboard& clipboard);

    // The ratio dialog and the mirrors (editor_ratio.cpp). Opening the dialog: its shapes are
    // the selection, or every shape when nothing is selected (which stays so); they are backed
    // up and the selection area spans them. The centre it starts from is that area's corner;
    // nothing when there is no shape, a transform runs or the backup cannot be made.
    std::optional<Point> prepareRatioDialog(RatioCorner corner);
    // OK (keep) or PreView: the dialog's shapes scaled from their originals about center by
    // the factors. OK frees the backup; the figure is modified unless both factors are 1.
    void applyRatios(double xRatio, double yRatio, Point center, bool keep);
    // Cancel: the dialog's shapes become their originals again.
    void cancelRatios();
    // The selection (or the whole figure) reflected in place about the edge of its area.
    void mirrorRight();
    void mirrorLeft();
    void mirrorUp();
    void mirrorDown();
    // The segment commands (editor_segments.cpp), for a single selected line: dots at the
    // midpoint or trisection points of its first segment packed behind it, or a flat arc over
    // or under that segment, which becomes the selection. Nothing for other selections.
    void processSegment(SegmentOp op);
    // The single selected box, circle, ellipse, graph or spline replaced in its place by the
    // pack of its polylines; the selection stays. Not redrawn until the next redraw.
    void convertToPolyline();
    // The crossings of the current shape, when it is the only one selected, with the other
    // lines and curves become the control points the nearest-point snaps jump to.
    void addCrossingPoints();
    // Displayed coordinates, as the status line and the ratio dialog show them: units from the
    // picture's origin over ten (pixels at magnification 1), and back (to the nearest unit).
    DisplayedPoint displayedPoint(Point p) const;
    Point pointFromDisplayed(DisplayedPoint d) const;

    // Undo and redo (editor_history.cpp). Changes are found by comparing the figure with the
    // history's current step, so every command is covered without telling the history.
    // Called where every input (a key, a pointer release, a command, a dialog's result) ends:
    // when the editor is settled (no move, copy, zoom or rotation runs and no re-edit is
    // open) and the figure differs from the current step, it becomes a new step. Keeps
    // modified in line with the saved step either way. True when a step was added.
    bool settle();
    // Undo takes back the last point of a shape being drawn with points, as Backspace does;
    // otherwise a re-edit is put back and the figure goes one step back. Redo goes one step
    // on. Neither does anything while a transform runs. The selection is kept when the step
    // has as many entries as the figure had (a move, an attribute, a transform undone),
    // otherwise the select state ends as Esc ends it.
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    // A new or opened document: the history holds the figure as its one step, the saved one
    // unless saved is false (a figure restored after a crash differs from its file).
    void startHistory(bool saved = true);
    // The figure was saved: the current step is the saved one and the figure unmodified.
    void markSaved();
    const UndoHistory& history() const { return history_; }
    // Told the figure as it now is after every step recorded, undone or redone (not after
    // startHistory): the window hands it to the recovery writer. The snapshot is unchangeable
    // and may be kept or passed to another thread.
    std::function<void(const FigureSnapshot&)> onFigureChanged;

    // The figure and the state the window's code still shares (the window's names).
    Figure figure;
    ShapeBackup backup;
    // What the transform and hatching commands keep between uses.
    TransformParameters transform;
    HatchParameters hatching;
    // What a function graph becomes when it is turned: its polylines (the window binds the
    // output driver setting); without it a graph stays as it is.
    GraphPaths graphPaths;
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
    // The drawing state's parts; those returning bool return true when the key ends there
    // (a key sent from inside took over).
    bool toolKey(uint16_t key, Modifiers shift);
    bool drawEnter(Modifiers shift);
    // Shift+Enter; true when the shape goes on being drawn (a shading dialog cancelled).
    bool drawFinish();
    bool drawBackspace();
    bool drawEsc();
    // The graph tool's five points, then the function dialog with its questions.
    bool functionSequence(Modifiers shift);
    // Shift+Enter on a shaded polygon: the shading dialog, the border and stripes it chose
    // shown, and "OK?" until Yes; No takes them away and asks again. True when the dialog
    // was cancelled: the polygon is drawn on with the points it had before the Shift+Enter.
    bool shadingSequence(int pointsBefore);
    // The stripes tool's Enter: its dialog, then the area around the point covered with
    // stripes on the raster of the picture, or the user told why nothing was drawn.
    void stripesSequence();
    // Two ends of a side, then a point on the side the regular polygon lies.
    void regularPolygonStep();
    // A mark tool's Enter: the mark built at the cursor and entered, or the tool ended.
    void markStep();
    // Space: a new string at the cursor, its text asked at once.
    void stringStart();
    // The string dialog on the draft (a new string or the one re-edited).
    void openTextDialog();
    // E in the select state: a single selected shape becomes the draft again, its points
    // taken back to the last.
    void reEdit();
    // A new shape starts from the current attributes, emptied; with nothing selected the
    // attributes go back to drawing ones.
    void initShape(Shape& shape);
    // The draft goes into the list; after a re-edit the editor returns to the selection.
    void enterShape();
    void previewToggle();
    void applyTransformPreview();
    // A zoom or rotation begins: the pointer at the handle, the selection in the move
    // colour with its frame, the cross-hair on.
    void showTransformStart();
    // The ratio dialog's path without the dialog: the factors applied about a corner.
    void mirror(RatioCorner corner, double xRatio, double yRatio);
    // The selection area over the ratio dialog's shapes.
    void spanRatioTargets();
    // After a change of order: the list is modified and the selection shown anew.
    void reordered();

    // The figure becomes the history's current step, shown and announced.
    void showHistoryStep(const FigureSnapshot& step);

    EditorView& view_;
    EditorFrame& frame_;
    UndoHistory history_;
    // The graph being built counts x or y in units of pi (Shift at the unit points).
    bool xUnitIsPi_ = false;
    bool yUnitIsPi_ = false;
    EditorMode mode_ = EditorMode::Drawing;
    RatioTargets ratioTargets_;
};
