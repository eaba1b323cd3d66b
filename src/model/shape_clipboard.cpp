// Copying selected shapes into the clipboard and pasting them into a figure.
#include "model/shape_clipboard.h"

#include "model/polyline_conversion.h"

#include <new>

namespace {

// A record and every record chained behind it, copied; nothing when memory runs out.
OwnedChain copyChain(const Shape& head) {
    try {
        OwnedChain copy(new Shape(head));
        copy->next = nullptr;
        Shape* tail = copy.get();
        for (const Shape* s = head.next; s != nullptr; s = s->next) {
            tail->next = new Shape(*s);
            tail = tail->next;
            tail->next = nullptr;
        }
        return copy;
    } catch (const std::bad_alloc&) {
        return nullptr; // the part copied so far is freed with copy
    }
}

void tellOverflow(const Figure& figure) {
    if (figure.overflowMessage) figure.overflowMessage();
}

} // namespace

void ShapeClipboard::clear() {
    while (list_.count() > 0) {
        disposeChain(list_.item(list_.count()));
        list_.remove(list_.count());
    }
}

bool ShapeClipboard::copySelection(const Figure& figure) {
    clear();
    int number = 0;
    for (const Shape* shape : figure.entries()) {
        if (++number > ShapeSet::Limit) break;
        if (!figure.selection.contains(number)) continue;
        OwnedChain copy = copyChain(*shape);
        if (!copy || !list_.insert(copy.get(), list_.count() + 1)) {
            tellOverflow(figure);
            return false;
        }
        copy.release(); // the list owns it now
    }
    return true;
}

ShapeSet ShapeClipboard::pasteInto(Figure& figure) const {
    ShapeSet pasted;
    for (const Shape* entry : list_) {
        OwnedChain copy = copyChain(*entry);
        if (!copy) {
            tellOverflow(figure);
            break;
        }
        const int number = figure.shapeCount + 1;
        // insertCopy takes the head's fields and its chain; the chain then belongs to the list.
        if (!figure.insertCopy(number, *copy)) break;
        copy->next = nullptr;
        pasted.insert(number);
    }
    return pasted;
}
