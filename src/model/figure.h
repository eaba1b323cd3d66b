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
    std::unique_ptr<TList> SList;
    std::unique_ptr<TList> DelList;
    int SLn = 0;
    int DelNum = 0;
    int DelP = 0;        // current shape number while selecting; where a revive inserts
    int oldDelP = 0;     // DelP before a copy, restored when the copy is cancelled
    bool DelFlg = false; // select mode
    int REditNum = 0;    // shape being re-edited, 0 while drawing a new one
    // The shape being drawn; never in a list. Entering it copies the head record
    // and hands the shapes chained behind it to the list.
    TTShape CShape;
    TSelect ssel;
    TPoint selA1, selA2; // selection area: union of the selected entries' extents

    ExtentsContext extents;                // SEIDO and text measurement of the window
    std::function<void()> overflowMessage; // told when a shape cannot be stored

    TTShape* GSList(int i) { return SList->GetItem(i); }
    // The head records of the entries in list order, for readers of a const figure:
    // GSList moves the list's cursor, this walk does not.
    const TList& entries() const { return *SList; }
    // Point k (1-based) of shape i.
    void SetSLP(int i, int k, int x, int y);

    // Copies cs into a new record at position n. False (and the overflow
    // message) when it cannot be stored; then nothing changes.
    bool insCS(int n, const TTShape& cs);
    enum class Entered { Failed, Inserted, ReEdited };
    // insCS, or when a re-edit is running, overwrites shape REditNum with cs,
    // selects it and switches select mode on. The window does the rest.
    Entered insCS2(int n, const TTShape& cs);
    // Frees the chain of shape i and removes it (ignored when out of range).
    void Del_SListN(int i);
    // Moves the last shape to the end of the deleted list. False when there is none.
    bool HitotsuModoru();
    // Frees every shape of both lists and starts with two empty ones.
    void clear_slist_dellist();

    // Moves every selected shape to the deleted list, highest number first.
    void deleteSelected();
    // Moves every shape, in list order, to the deleted list.
    void clearAll();
    // Brings back the most recently deleted shape at DelP (at 1 when DelP is 0).
    bool reviveLast();

    // Joins the entries of the set into the lowest one: their chains follow its
    // chain in ascending order. The pack becomes the selection. Returns its number, 0 if none.
    int PackShapes(const TSelect& set);

    // n > 0: chain of entry n; n = 0: every entry; n < 0: the chain of CShape.
    void RecomputeExtents(int n);
    // Union of the extents of every chain member of the entries in the set,
    // starting from (30000, 30000)-(0, 0).
    void SetArea(const TSelect& set, TPoint& min, TPoint& max);
    void EntryArea(int n, TPoint& min, TPoint& max);
    void UpdateSelArea() { SetArea(ssel, selA1, selA2); }
    // Entries 1..min(SLn, 255) whose extents meet the rectangle widened by three pixels.
    TSelect SimpleAreaSerch(TPoint a1, TPoint a2);

  private:
    bool moveLastTo(TList& from, int& fromCount, int index, TList& to, int& toCount, int toIndex);
    void reportOverflow();
};
