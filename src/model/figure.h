// One window's figure without the window: the shape list, the deleted-shapes
// list, the shape being drawn and the selection, with the moves between them.
#pragma once

#include "model/extents.h"
#include "model/shape_list.h"

#include <functional>
#include <memory>

class Figure {
  public:
    Figure();
    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    // Lists own their entries and every shape chained behind them.
    std::unique_ptr<ShapeList> shapes;
    std::unique_ptr<ShapeList> deleted;
    int shapeCount = 0;
    int deletedCount = 0;
    int current = 0;           // current shape number while selecting; where a revive inserts
    int currentBeforeCopy = 0; // current before a copy, restored when the copy is cancelled
    int reEdited = 0;          // shape being re-edited, 0 while drawing a new one
    // The shape being drawn; never in a list. Entering it copies the head record
    // and hands the shapes chained behind it to the list.
    Shape draft;
    ShapeSet selection;
    Point selectionMin, selectionMax; // selection area: union of the selected entries' extents

    ExtentsContext extents;                // unitsPerPixel and text measurement of the window
    std::function<void()> overflowMessage; // told when a shape cannot be stored

    Shape* shapeAt(int i) { return shapes->item(i); }
    // The head records of the entries in list order, for readers of a const figure:
    // shapeAt moves the list's cursor, this walk does not.
    const ShapeList& entries() const { return *shapes; }
    // Point k (1-based) of shape i.
    void setShapePoint(int i, int k, int x, int y);

    // Copies cs into a new record at position n. False (and the overflow
    // message) when it cannot be stored; then nothing changes.
    bool insertCopy(int n, const Shape& cs);
    enum class Entered { Failed, Inserted, ReEdited };
    // insertCopy, or when a re-edit is running, overwrites shape reEdited with cs,
    // selects it and switches select mode on. The window does the rest.
    Entered enterDraft(int n, const Shape& cs);
    // Frees the chain of shape i and removes it (ignored when out of range).
    void discardShape(int i);
    // Moves the last shape to the end of the deleted list. False when there is none.
    bool deleteLastShape();
    // Frees every shape of both lists and starts with two empty ones.
    void freeAllShapes();

    // Moves every selected shape to the deleted list, highest number first.
    void deleteSelected();
    // Moves every shape, in list order, to the deleted list.
    void clearAll();
    // Brings back the most recently deleted shape at current (at 1 when current is 0).
    bool reviveLast();

    // Joins the entries of the set into the lowest one: their chains follow its
    // chain in ascending order. The pack becomes the selection. Returns its number, 0 if none.
    int packShapes(const ShapeSet& set);

    // n > 0: chain of entry n; n = 0: every entry; n < 0: the chain of draft.
    void recomputeExtents(int n);
    // Union of the extents of every chain member of the entries in the set,
    // starting from (30000, 30000)-(0, 0).
    void areaOfSet(const ShapeSet& set, Point& min, Point& max);
    void entryArea(int n, Point& min, Point& max);
    void updateSelectionArea() { areaOfSet(selection, selectionMin, selectionMax); }
    // Entries 1..min(shapeCount, 255) whose extents meet the rectangle widened by three pixels.
    ShapeSet shapesMeeting(Point a1, Point a2);

  private:
    bool moveLastTo(ShapeList& from, int& fromCount, int index, ShapeList& to, int& toCount,
                    int toIndex);
    void reportOverflow();
};
