// The window's side of the shape backup: the core's backup taken of the window's figure.
#include "window/tform1.h"

bool TForm1::BackupStart() {
    return backup_.start(figure);
}

void TForm1::BackupSave(const TSelect& set) {
    backup_.save(figure, set);
}

void TForm1::BackupRestore(const TSelect& set) {
    backup_.restore(figure, set);
}

void TForm1::BackupFree() {
    backup_.free();
}
