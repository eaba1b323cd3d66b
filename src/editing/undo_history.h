// The undo history of one window: the figure after each change, as snapshots that share
// their unchanged chains, with the step the window shows and the step last saved.
#pragma once

#include "model/figure_snapshot.h"

#include <cstddef>
#include <optional>
#include <vector>

class UndoHistory {
  public:
    // The history starts anew from the figure: one step, the saved one unless the figure is
    // not what its document file holds (a figure restored after a crash).
    void reset(const Figure& figure, bool saved = true);
    // A new step when the figure differs from the current one; the steps that redo would
    // have brought back are dropped. True when a step was added.
    bool record(const Figure& figure);
    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ + 1 < steps_.size(); }
    // The step before or after the current one becomes current; the caller restores it.
    // Only when canUndo() or canRedo().
    const FigureSnapshot& undo();
    const FigureSnapshot& redo();
    const FigureSnapshot& current() const { return steps_[position_]; }
    // The current step is what the document file now holds.
    void markSaved();
    // The current step differs from the saved one (by content: moving a shape there and
    // back again leaves the document unmodified). Always so once the saved step was dropped.
    bool modified() const;
    std::size_t stepCount() const { return steps_.size(); }

  private:
    std::vector<FigureSnapshot> steps_{FigureSnapshot{}};
    std::size_t position_ = 0;
    std::optional<std::size_t> saved_ = 0;
};
