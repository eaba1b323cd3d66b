// kreslit-cli-gui: every command in this process.
#include "cli/bitmap_command.h"
#include "cli/command_table.h"
#include "cli/convert_command.h"
#include "cli/eval_command.h"
#include "cli/export_command.h"
#include "cli/gui_session.h"
#include "cli/render_command.h"

#include <optional>

namespace {

// String extents are measured with the canvas font, the GUI started only for them.
int convertMeasuringOnDemand(const std::vector<std::string>& args) {
    std::optional<GuiSession> gui;
    return runConvert(
        args, [&gui](int unitsPerPixel) { return canvasTextMeasureOnDemand(unitsPerPixel, gui); });
}

constexpr Command Commands[] = {
    {"eval", runEvalCommand, EvalUsage, EvalSummary, nullptr},
    {"convert", convertMeasuringOnDemand, ConvertUsage, ConvertSummary, nullptr},
    {"render", runRenderCommand, RenderUsage, RenderSummary, nullptr},
    {"export", runExportCommand, ExportUsage, ExportSummary, printExportDetails},
    {"bitmap", runBitmapCommand, BitmapUsage, BitmapSummary, nullptr},
};

} // namespace

std::span<const Command> commands() {
    return Commands;
}
