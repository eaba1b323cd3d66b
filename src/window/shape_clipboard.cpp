// Emptying the shape clipboard.
#include "window/shape_clipboard.h"

void ShapeClipboard::clear() {
    while (list_.count() > 0) {
        disposeChain(list_.item(list_.count()));
        list_.remove(list_.count());
    }
}
