/*
 * Runs the bitmap command. It parses the options, loads the settings and reads the input document
 * as a window at the settings' starting magnification would. It then draws the figure into an
 * image and writes it as BMP or PNG, the format taken from the output's extension. It returns 0 on
 * success, 1 when reading, drawing, encoding or writing fails, and 2 for bad arguments.
 */
#include "cli/bitmap_command.h"

#include "cli/cli_document.h"
#include "cli/cli_settings.h"
#include "cli/gui_session.h"
#include "document/safe_file.h"
#include "render/figure_bitmap.h"

#include <cstdio>
#include <new>

namespace {

constexpr int Failed = 1;
constexpr int UsageError = 2;

} // namespace

int runBitmapCommand(const std::vector<std::string>& words) {
    CommandArguments args;
    CliSettings loaded;
    std::string error;
    if (!parseCommandArguments(words, SettingsOptions, args, error) ||
        !loadCliSettings(args, loaded, error)) {
        std::fprintf(stderr, "kreslit-cli bitmap: %s\n", error.c_str());
        return UsageError;
    }
    if (args.positional.size() != 2) {
        std::fprintf(stderr, "usage: kreslit-cli %s\n", BitmapUsage);
        return UsageError;
    }
    const std::string& in = args.positional[0];
    const std::string& out = args.positional[1];
    const std::optional<BitmapFormat> format = bitmapFormatOf(out);
    if (!format) {
        std::fprintf(stderr, "kreslit-cli bitmap: %s ends neither in .bmp nor in .png\n",
                     out.c_str());
        return UsageError;
    }

    GuiSession gui; // text is measured and drawn with the canvas font
    // Read as a window opens the document, at the magnification the settings start with.
    Figure figure;
    ColorProblems problems;
    // The GuiSession above must already exist here: with no measure given, readFigureForCommand
    // sizes text with the canvas font, at the units per pixel that the starting magnification
    // gives.
    if (!readFigureForCommand("bitmap", in, unitsPerPixelAt(loaded.settings.magnification), loaded,
                              figure, problems))
        return Failed;

    try {
        const FigureBitmap bitmap = drawFigureBitmap(figure, loaded.settings, ViewState{});
        switch (bitmap.failure) {
        case BitmapFailure::None:
            break;
        case BitmapFailure::NoShapes:
            std::fprintf(stderr, "kreslit-cli bitmap: %s holds no shapes\n", in.c_str());
            return Failed;
        case BitmapFailure::TooLarge:
            // The frame's sides are cast to long long so that they match %lld, whatever type
            // width() and height() return.
            std::fprintf(stderr,
                         "kreslit-cli bitmap: the image would be %lld x %lld pixels; at most "
                         "%d x %d can be written\n",
                         static_cast<long long>(bitmap.frame.width()),
                         static_cast<long long>(bitmap.frame.height()), BitmapMaxSide,
                         BitmapMaxSide);
            return Failed;
        case BitmapFailure::OutOfMemory:
            // Rethrown so that the one bad_alloc handler below reports this case and any
            // allocation that fails while encoding or writing.
            throw std::bad_alloc();
        }
        // Beside the target and renamed over it only when complete; a BMP is encoded as it
        // is written, so that it never sits in memory beside the image.
        if (*format == BitmapFormat::Bmp) {
            writePiecesAtomically(out, bmpPieces(bitmap.image));
        } else {
            const std::string bytes = encodeBitmap(bitmap.image, *format);
            // An empty result is taken as the encoder's failure.
            if (bytes.empty()) {
                std::fprintf(stderr, "kreslit-cli bitmap: cannot encode the image for %s\n",
                             out.c_str());
                return Failed;
            }
            writeFileAtomically(out, bytes);
        }
    } catch (const DocumentError& e) {
        std::fprintf(stderr, "kreslit-cli bitmap: %s\n", e.what());
        return Failed;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "kreslit-cli bitmap: not enough memory for the image of %s\n",
                     in.c_str());
        return Failed;
    }
    return 0;
}
