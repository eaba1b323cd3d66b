#include "cli/render_command.h"

#include "cli/cli_document.h"
#include "cli/cli_settings.h"
#include "cli/gui_session.h"
#include "render/canvas.h"
#include "render/figure_painter.h"
#include "render/shape_renderer.h"

#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr int Failed = 1;
constexpr int UsageError = 2;
// Every window's picture spans this many figure units each way.
constexpr int PictureUnits = 10000;

int usage() {
    std::fputs("usage: kreslit-cli render IN OUT.png [--magnification 1|2|5|10] "
               "[--ini FILE | --defaults]\n",
               stderr);
    return UsageError;
}

// Takes "--magnification N" out of args. False when it is there but wrong.
bool takeMagnification(std::vector<std::string>& args, int& magnification) {
    const auto it = std::find(args.begin(), args.end(), "--magnification");
    if (it == args.end()) return true;
    if (it + 1 == args.end()) return false;
    const std::string value = *(it + 1);
    args.erase(it, it + 2);
    for (int allowed : {1, 2, 5, 10})
        if (value == std::to_string(allowed)) {
            magnification = allowed;
            return true;
        }
    return false;
}

} // namespace

int runRenderCommand(const std::vector<std::string>& arguments) {
    std::vector<std::string> args = arguments;
    int magnification = 0;
    if (!takeMagnification(args, magnification)) return usage();
    CliSettings loaded;
    std::string error;
    if (!loadCliSettings(args, loaded, error)) {
        std::fprintf(stderr, "kreslit-cli render: %s\n", error.c_str());
        return UsageError;
    }
    if (args.size() != 2 || args[0].starts_with("--") || args[1].starts_with("--")) return usage();
    const std::string& in = args[0];
    const std::string& out = args[1];
    if (magnification == 0) magnification = loaded.settings.Magnification;
    if (magnification != 1 && magnification != 2 && magnification != 5 && magnification != 10) {
        std::fprintf(stderr, "kreslit-cli render: magnification %d is not 1, 2, 5 or 10\n",
                     magnification);
        return UsageError;
    }

    GuiSession gui; // text is measured and drawn with the canvas font
    const int seido = SeidoOf(magnification);
    Figure figure;
    ColorProblems problems;
    if (!readFigureForCommand("render", in, seido, loaded, figure, problems)) return Failed;

    try {
        // The grid image serves as the picture itself: the redraw's copy of the grid then
        // costs nothing, and the largest picture needs one image of memory, not two.
        const int size = PictureUnits / seido;
        Canvas picture(size, size);
        MakeGridImage(picture, size, size);
        ViewState view;
        view.seido = seido;
        FigurePainter painter(figure, picture, picture, loaded.settings, view);
        painter.SaiByouga();

        // Written beside the target and renamed over it only when complete.
        QSaveFile file(QString::fromStdString(out));
        if (!file.open(QIODevice::WriteOnly) || !picture.image().save(&file, "PNG") ||
            !file.commit()) {
            std::fprintf(stderr, "kreslit-cli render: cannot write %s\n", out.c_str());
            return Failed;
        }
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "kreslit-cli render: not enough memory to render %s\n", in.c_str());
        return Failed;
    }
    return 0;
}
