// The frame's shape clipboard: a shape list whose entries own their records and chains,
// shared by every drawing window; the system clipboard is not used.
#pragma once

#include "model/shape_list.h"

class ShapeClipboard {
  public:
    ShapeClipboard() = default;
    ~ShapeClipboard() { clear(); }
    ShapeClipboard(const ShapeClipboard&) = delete;
    ShapeClipboard& operator=(const ShapeClipboard&) = delete;

    ShapeList& list() { return list_; }
    int count() const { return list_.count(); }
    bool empty() const { return list_.count() == 0; }
    // Releases every entry with its chain.
    void clear();

  private:
    ShapeList list_;
};
