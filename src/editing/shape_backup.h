// The shape backup: copies of the selected shapes taken when a cancellable command (a move,
// zoom, rotation or re-edit) begins, put back when it is cancelled and freed when it ends.
#pragma once

#include "model/figure.h"

#include <memory>
#include <vector>

// destination becomes a copy of source with its own copy of the chain behind it. When
// memory runs out the copied chain ends early.
void copyShapeDeep(Shape& destination, const Shape& source);

class ShapeBackup {
  public:
    // One empty entry per shape of the figure; false (and no backup) when memory runs out.
    bool start(const Figure& figure);
    // The entries of the shapes in set take copies of them; the others are emptied.
    void save(Figure& figure, const ShapeSet& set);
    // The shapes in set become their saved copies again; set is the one saved (a shape
    // that was not saved would become an empty record).
    void restore(Figure& figure, const ShapeSet& set) const;
    void free();
    bool alive() const { return alive_; }

  private:
    std::vector<std::unique_ptr<Shape, void (*)(Shape*)>> entries_;
    bool alive_ = false;
};
