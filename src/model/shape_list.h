// The list container of a figure: a ring through a sentinel node with a
// position cursor, so that walking entries 1, 2, ... costs one step per call.
#pragma once

#include "model/shape.h"

struct ShapeListNode {
    Shape* shape = nullptr; // not owned: removing a node never frees its shape
    ShapeListNode* prev = nullptr;
    ShapeListNode* next = nullptr;
    int32_t index = 0; // 1-based position; 0 in the sentinel
};

class ShapeList {
  public:
    ShapeList();
    ~ShapeList();
    ShapeList(const ShapeList&) = delete;
    ShapeList& operator=(const ShapeList&) = delete;

    int32_t count() const { return count_; }
    const ShapeListNode* cursorNode() const { return cur_; }
    bool cursorAtSentinel() const { return cur_ == &head_; }

    // Moves the cursor to entry i by the shortest walk from the cursor, the
    // first or the last entry; to the sentinel when i is out of range.
    void locate(int32_t i);
    // Inserts shape as entry i (1 <= i <= Count + 1); false leaves the list unchanged.
    bool insert(Shape* shape, int32_t i);
    // Removes entry i (ignored when out of range); the shape is not freed.
    void remove(int32_t i);
    void removeAtCursor() { remove(cur_->index); }
    // The shape of entry i, or nil when i is out of range.
    Shape* item(int32_t i);
    void rewind() { cur_ = head_.next; }
    Shape* takeNext();
    // Takes entry a out and inserts it as entry b.
    bool moveItem(int32_t a, int32_t b);

    // The shapes of entries 1, 2, ... read-only, walked without moving the cursor.
    class ConstIterator {
      public:
        explicit ConstIterator(const ShapeListNode* node) : node_(node) {}
        const Shape* operator*() const { return node_->shape; }
        ConstIterator& operator++() {
            node_ = node_->next;
            return *this;
        }
        friend bool operator==(const ConstIterator&, const ConstIterator&) = default;

      private:
        const ShapeListNode* node_;
    };
    ConstIterator begin() const { return ConstIterator(head_.next); }
    ConstIterator end() const { return ConstIterator(&head_); }

  private:
    ShapeListNode head_;
    ShapeListNode* cur_;
    int32_t count_ = 0;
};
