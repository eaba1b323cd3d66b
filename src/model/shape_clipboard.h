// The frame's shape clipboard: a shape list whose entries own their records and chains,
// shared by every drawing window; the system clipboard is not used.
#pragma once

#include "model/figure.h"
#include "model/shape_list.h"

class ShapeClipboard {
  public:
    ShapeClipboard() = default;
    ~ShapeClipboard() { clear(); }
    ShapeClipboard(const ShapeClipboard&) = delete;
    ShapeClipboard& operator=(const ShapeClipboard&) = delete;

    int count() const { return list_.count(); }
    bool empty() const { return list_.count() == 0; }
    // The entries' head records in order, read-only.
    const ShapeList& entries() const { return list_; }
    // Releases every entry with its chain.
    void clear();

    // Empties the clipboard, then copies the selected entries of the figure (numbers up to
    // 255, in increasing order), each with a chain of its own. When memory runs out the
    // figure's overflow message is told and copying stops; the entries copied so far stay
    // (false then). The figure is not changed.
    bool copySelection(const Figure& figure);

    // Appends a copy of every entry, chain and all, at the end of the figure's list, where
    // the extents are computed. Returns the numbers of the new entries that a selection can
    // hold (up to 255). An entry that cannot be stored ends the paste with the figure's
    // overflow message; the entries pasted before it stay.
    ShapeSet pasteInto(Figure& figure) const;

  private:
    ShapeList list_;
};
