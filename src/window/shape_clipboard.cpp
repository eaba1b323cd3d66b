// Emptying the shape clipboard.
#include "window/shape_clipboard.h"

void ShapeClipboard::ClearClipB() {
    while (list_.Count() > 0) {
        DisposeChain(list_.GetItem(list_.Count()));
        list_.Delete(list_.Count());
    }
}
