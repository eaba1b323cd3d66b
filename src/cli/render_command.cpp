/*
 * Renders a document to a PNG file. The steps are: parse the options and settings, choose and
 * check the magnification, start a GUI session, and read the figure with canvas-font measurement.
 * The whole figure is then painted on a square canvas over a grid background. The image is encoded
 * in memory and written atomically. Failures after the usage checks return 1 and leave no output
 * file.
 */
#include "cli/render_command.h"

#include "cli/cli_document.h"
#include "cli/cli_settings.h"
#include "cli/gui_session.h"
#include "document/safe_file.h"
#include "render/canvas.h"
#include "render/figure_painter.h"
#include "render/shape_renderer.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr int Failed = 1;
constexpr int UsageError = 2;
// Every window's picture spans this many figure units each way.
constexpr int PictureUnits = 10000;

int usage() {
    std::fprintf(stderr, "usage: kreslit-cli %s\n", RenderUsage);
    return UsageError;
}

// "--magnification N" and the settings options.
constexpr CommandOption RenderOptions[] = {
    {"magnification", true}, SettingsOptions[0], SettingsOptions[1]};

} // namespace

int runRenderCommand(const std::vector<std::string>& words) {
    CommandArguments args;
    CliSettings loaded;
    std::string error;
    if (!parseCommandArguments(words, RenderOptions, args, error) ||
        !loadCliSettings(args, loaded, error)) {
        std::fprintf(stderr, "kreslit-cli render: %s\n", error.c_str());
        return UsageError;
    }
    if (args.positional.size() != 2) return usage();
    const std::string& in = args.positional[0];
    const std::string& out = args.positional[1];
    // Starts from the settings' magnification. "--magnification" replaces it only when its value
    // is exactly "1", "2", "5" or "10"; "05" or "3" gives the usage line and status 2.
    int magnification = loaded.settings.magnification;
    if (const std::string* given = args.value("magnification")) {
        magnification = 0;
        for (int allowed : {1, 2, 5, 10})
            if (*given == std::to_string(allowed)) magnification = allowed;
        if (magnification == 0) return usage();
    }
    // Catches a magnification taken from the settings, which the loop above never checked. A
    // settings value of 3 gives this message and status 2.
    if (magnification != 1 && magnification != 2 && magnification != 5 && magnification != 10) {
        std::fprintf(stderr, "kreslit-cli render: magnification %d is not 1, 2, 5 or 10\n",
                     magnification);
        return UsageError;
    }

    GuiSession gui; // text is measured and drawn with the canvas font
    const int unitsPerPixel = unitsPerPixelAt(magnification);
    Figure figure;
    ColorProblems problems;
    if (!readFigureForCommand("render", in, unitsPerPixel, loaded, figure, problems)) return Failed;

    try {
        // The picture is square: PictureUnits figure units each way divided by the units per
        // pixel, with integer division.
        const int size = PictureUnits / unitsPerPixel;
        Canvas picture(size, size);
        ViewState view;
        view.unitsPerPixel = unitsPerPixel;
        FigurePainter painter(figure, picture, loaded.settings, view, PictureBackground::Grid);
        painter.redrawAll();

        // Encoded in memory, then saved as documents are: beside the target and renamed
        // over it only when complete, through links, never over a special or read-only file.
        QByteArray png;
        QBuffer buffer(&png);
        // An encoding failure is reported before anything on disk is touched.
        if (!buffer.open(QIODevice::WriteOnly) || !picture.image().save(&buffer, "PNG")) {
            std::fprintf(stderr, "kreslit-cli render: cannot encode the image for %s\n",
                         out.c_str());
            return Failed;
        }
        writeFileAtomically(out, std::string(png.constData(), static_cast<size_t>(png.size())));
    } catch (const DocumentError& e) {
        std::fprintf(stderr, "kreslit-cli render: %s\n", e.what());
        return Failed;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "kreslit-cli render: not enough memory to render %s\n", in.c_str());
        return Failed;
    }
    return 0;
}
