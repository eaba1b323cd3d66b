// File > BitMap: the figure as a BMP file at one pixel per figure unit, cut to the frame
// around its shapes. The image is drawn on its own, so the window keeps its magnification
// and its picture; a failure is told and leaves nothing written.
#include "window/drawing_window.h"

#include "document/safe_file.h"
#include "render/figure_bitmap.h"
#include "window/file_dialogs.h"

#include <new>

namespace {

FileDialogRequest bitmapSaveRequest(const std::string& bitmapName, int language) {
    FileDialogRequest r;
    r.filter = language == 0 ? "Bitmap files (*.bmp)|*.bmp|All files (*)|*"
                             : "Bmpファイル(*.bmp)|*.bmp|すべてのファイル(*.*)|*.*";
    r.defaultExt = "bmp";
    r.fileName = bitmapName;
    r.initialDir = folderOf(bitmapName);
    return r;
}

std::string pixelsText(const BitmapFrame& frame) {
    return std::to_string(frame.width()) + " × " + std::to_string(frame.height());
}

std::string tooLargeText(const BitmapFrame& frame, int language) {
    const std::string limit = std::to_string(BitmapMaxSide);
    if (language == 0)
        return "The bitmap would be " + pixelsText(frame) + " pixels; at most " + limit + " × " +
               limit + " pixels can be written.\nNothing was written.";
    return "ビットマップが " + pixelsText(frame) + " ピクセルになります。書き出せるのは " + limit +
           " × " + limit + " ピクセルまでです。\n何も書き出していません。";
}

// frame: the size asked for, when it is known.
std::string noMemoryText(const BitmapFrame* frame, int language) {
    if (language == 0)
        return "Not enough memory for the bitmap" +
               (frame ? " of " + pixelsText(*frame) + " pixels" : std::string()) +
               ".\nNothing was written.";
    return (frame ? pixelsText(*frame) + " ピクセルの" : std::string()) +
           "ビットマップを作るメモリーが足りません。\n何も書き出していません。";
}

std::string notWrittenText(const std::string& path, const std::string& reason, int language) {
    const std::string detail =
        reason.find(path) != std::string::npos ? reason : path + "\n" + reason;
    return (language == 0 ? "The bitmap could not be written.\n"
                          : "ビットマップを書き出せませんでした。\n") +
           detail;
}

} // namespace

void DrawingWindow::exportBitmap() {
    if (editor_.figure.shapeCount <= 0) return;
    const auto chosen =
        prompter_.chooseFileToSave(bitmapSaveRequest(file_.bitmapFileName, language()));
    if (!chosen) return;
    // The name stays the window's bitmap name even when the file cannot be made.
    file_.bitmapFileName = *chosen;
    const int lang = language();
    FigureBitmap bitmap;
    try {
        bitmap = drawFigureBitmap(editor_.figure, shared_.settings, view());
        switch (bitmap.failure) {
        case BitmapFailure::None:
            break;
        case BitmapFailure::TooLarge:
            return prompter_.inform(tooLargeText(bitmap.frame, lang), MessageKind::Error);
        case BitmapFailure::OutOfMemory:
            return prompter_.inform(noMemoryText(&bitmap.frame, lang), MessageKind::Error);
        case BitmapFailure::NoShapes:
            return;
        }
        // Encoded as it is written: the file never sits in memory beside the image.
        writePiecesAtomically(*chosen, bmpPieces(bitmap.image));
    } catch (const DocumentError& e) {
        prompter_.inform(notWrittenText(*chosen, e.what(), lang), MessageKind::Error);
    } catch (const std::bad_alloc&) {
        const bool sized = bitmap.failure == BitmapFailure::None && !bitmap.image.isNull();
        prompter_.inform(noMemoryText(sized ? &bitmap.frame : nullptr, lang), MessageKind::Error);
    }
}
