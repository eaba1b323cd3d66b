// The list container of a figure: a ring through a sentinel node with a
// position cursor, so that walking entries 1, 2, ... costs one step per call.
#pragma once

#include "model/shape.h"

struct TListNode {
    TTShape* Item = nullptr; // not owned: removing a node never frees its shape
    TListNode* PrevNode = nullptr;
    TListNode* NextNode = nullptr;
    int32_t Index = 0; // 1-based position; 0 in the sentinel
};

class TList {
  public:
    TList();
    ~TList();
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;

    int32_t Count() const { return count_; }
    const TListNode* Cur() const { return cur_; }
    bool curIsSentinel() const { return cur_ == &head_; }

    // Moves the cursor to entry i by the shortest walk from the cursor, the
    // first or the last entry; to the sentinel when i is out of range.
    void Locate(int32_t i);
    // Inserts shape as entry i (1 <= i <= Count + 1); false leaves the list unchanged.
    bool Insert(TTShape* shape, int32_t i);
    // Removes entry i (ignored when out of range); the shape is not freed.
    void Delete(int32_t i);
    void DeleteCur() { Delete(cur_->Index); }
    // The shape of entry i, or nil when i is out of range.
    TTShape* GetItem(int32_t i);
    void Rewind() { cur_ = head_.NextNode; }
    TTShape* TakeNext();
    // Takes entry a out and inserts it as entry b.
    bool MoveItem(int32_t a, int32_t b);

    // The shapes of entries 1, 2, ... read-only, walked without moving the cursor.
    class ConstIterator {
      public:
        explicit ConstIterator(const TListNode* node) : node_(node) {}
        const TTShape* operator*() const { return node_->Item; }
        ConstIterator& operator++() {
            node_ = node_->NextNode;
            return *this;
        }
        friend bool operator==(const ConstIterator&, const ConstIterator&) = default;

      private:
        const TListNode* node_;
    };
    ConstIterator begin() const { return ConstIterator(head_.NextNode); }
    ConstIterator end() const { return ConstIterator(&head_); }

  private:
    TListNode head_;
    TListNode* cur_;
    int32_t count_ = 0;
};
