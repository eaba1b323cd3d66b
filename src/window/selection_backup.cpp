// The window's side of the shape backup: the core's backup taken of the window's figure.
#include "window/tform1.h"

bool TForm1::BackupStart() {
    return editor_.backup.start(figure);
}

void TForm1::BackupSave(const TSelect& set) {
    editor_.backup.save(figure, set);
}

void TForm1::BackupRestore(const TSelect& set) {
    editor_.backup.restore(figure, set);
}

void TForm1::BackupFree() {
    editor_.backup.free();
}
