#include "model/shape_list.h"

#include <new>

TList::TList() : cur_(&head_) {
    head_.PrevNode = head_.NextNode = &head_;
}

TList::~TList() {
    TListNode* node = head_.NextNode;
    while (node != &head_) {
        TListNode* next = node->NextNode;
        delete node;
        node = next;
    }
}

void TList::Locate(int32_t i) {
    if (i <= 0 || i > count_) {
        cur_ = &head_;
        return;
    }
    const int32_t b = cur_->Index;
    bool forward;
    if (i >= b) {
        forward = 2 * i < b + count_;
        if (!forward) cur_ = head_.PrevNode;
    } else {
        forward = 2 * i < b;
        if (forward) cur_ = head_.NextNode;
    }
    if (forward)
        while (cur_->Index < i) cur_ = cur_->NextNode;
    else
        while (cur_->Index > i) cur_ = cur_->PrevNode;
}

bool TList::Insert(TTShape* shape, int32_t i) {
    if (i < 1 || i > count_ + 1) return false;
    auto* node = new (std::nothrow) TListNode;
    if (node == nullptr) return false;
    node->Item = shape;
    Locate(i - 1); // the sentinel when i = 1
    node->PrevNode = cur_;
    node->NextNode = cur_->NextNode;
    cur_->NextNode->PrevNode = node;
    cur_->NextNode = node;
    node->Index = i;
    ++count_;
    cur_ = node;
    for (TListNode* n = node->NextNode; n != &head_ && n->Index >= i; n = n->NextNode) ++n->Index;
    return true;
}

void TList::Delete(int32_t i) {
    if (i < 1 || i > count_) return;
    Locate(i);
    TListNode* node = cur_;
    node->PrevNode->NextNode = node->NextNode;
    node->NextNode->PrevNode = node->PrevNode;
    if (i == count_) {
        cur_ = node->PrevNode;
    } else {
        cur_ = node->NextNode;
        for (TListNode* n = cur_; n != &head_ && n->Index > i; n = n->NextNode) --n->Index;
    }
    delete node;
    --count_;
}

TTShape* TList::GetItem(int32_t i) {
    Locate(i);
    return cur_->Item;
}

TTShape* TList::TakeNext() {
    TTShape* item = cur_->Item;
    cur_ = cur_->NextNode;
    return item;
}

bool TList::MoveItem(int32_t a, int32_t b) {
    if (a < 1 || a > count_ || b < 1 || b > count_) return false;
    TTShape* item = GetItem(a);
    Delete(a);
    return Insert(item, b);
}
