/*
 * Keeps entries in a ring through the sentinel head_, each node holding its 1-based index, with a
 * cursor cur_ at the last position visited. insert, remove and item all use locate and leave the
 * cursor near the node they touched, so walking entries in order costs one step each.
 */
#include "model/shape_list.h"

#include <new>

ShapeList::ShapeList() : cur_(&head_) {
    head_.prev = head_.next = &head_;
}

ShapeList::~ShapeList() {
    ShapeListNode* node = head_.next;
    while (node != &head_) {
        ShapeListNode* next = node->next;
        delete node;
        node = next;
    }
}

// With count 10, the cursor at 3 and i = 8, 16 < 13 fails, so the walk starts at entry 10 and
// steps back twice.
void ShapeList::locate(int32_t i) {
    if (i <= 0 || i > count_) {
        cur_ = &head_;
        return;
    }
    const int32_t b = cur_->index;
    bool forward;
    if (i >= b) {
        forward = 2 * i < b + count_;
        if (!forward) cur_ = head_.prev;
    } else {
        forward = 2 * i < b;
        if (forward) cur_ = head_.next;
    }
    if (forward)
        while (cur_->index < i)
            cur_ = cur_->next;
    else
        while (cur_->index > i)
            cur_ = cur_->prev;
}

bool ShapeList::insert(Shape* shape, int32_t i) {
    if (i < 1 || i > count_ + 1) return false;
    auto* node = new (std::nothrow) ShapeListNode;
    if (node == nullptr) return false;
    node->shape = shape;
    locate(i - 1); // the sentinel when i = 1
    node->prev = cur_;
    node->next = cur_->next;
    cur_->next->prev = node;
    cur_->next = node;
    node->index = i;
    ++count_;
    cur_ = node;
    // Only the nodes behind the new one shift up, keeping indices equal to positions.
    for (ShapeListNode* n = node->next; n != &head_ && n->index >= i; n = n->next)
        ++n->index;
    return true;
}

void ShapeList::remove(int32_t i) {
    if (i < 1 || i > count_) return;
    locate(i);
    ShapeListNode* node = cur_;
    node->prev->next = node->next;
    node->next->prev = node->prev;
    // Once the last entry is removed, the cursor falls back to the previous node, or to the
    // sentinel when the list becomes empty.
    if (i == count_) {
        cur_ = node->prev;
    } else {
        cur_ = node->next;
        for (ShapeListNode* n = cur_; n != &head_ && n->index > i; n = n->next)
            --n->index;
    }
    delete node;
    --count_;
}

Shape* ShapeList::item(int32_t i) {
    locate(i);
    return cur_->shape;
}

Shape* ShapeList::takeNext() {
    // At the sentinel this returns null and the cursor wraps to entry 1.
    Shape* shape = cur_->shape;
    cur_ = cur_->next;
    return shape;
}

bool ShapeList::moveItem(int32_t a, int32_t b) {
    if (a < 1 || a > count_ || b < 1 || b > count_) return false;
    Shape* shape = item(a);
    remove(a);
    return insert(shape, b);
}
