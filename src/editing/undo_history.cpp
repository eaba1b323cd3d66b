/*
 * Keeps snapshots in a vector with an index to the shown step and an optional index to the saved
 * one; record cuts off the redo tail before appending, while undo and redo only move the index.
 */
#include "editing/undo_history.h"

void UndoHistory::reset(const Figure& figure, bool saved) {
    steps_.clear();
    steps_.push_back(takeSnapshot(figure));
    position_ = 0;
    saved_ = saved ? std::optional<std::size_t>(0) : std::nullopt;
}

bool UndoHistory::record(const Figure& figure) {
    if (sameAsSnapshot(figure, current())) return false;
    FigureSnapshot step = takeSnapshot(figure, &current());
    steps_.resize(position_ + 1);
    // A saved step beyond the position was just dropped, so no step matches the file any more.
    if (saved_ && *saved_ > position_) saved_.reset();
    steps_.push_back(std::move(step));
    ++position_;
    return true;
}

const FigureSnapshot& UndoHistory::undo() {
    if (position_ > 0) --position_;
    return current();
}

const FigureSnapshot& UndoHistory::redo() {
    if (canRedo()) ++position_;
    return current();
}

void UndoHistory::markSaved() {
    saved_ = position_;
}

bool UndoHistory::modified() const {
    return !saved_ || (*saved_ != position_ && !sameSnapshots(steps_[*saved_], current()));
}
