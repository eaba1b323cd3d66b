// kreslit-cli: eval and convert in this process, the commands that draw in kreslit-cli-gui.
#include "cli/bitmap_command.h"
#include "cli/command_table.h"
#include "cli/convert_command.h"
#include "cli/eval_command.h"
#include "cli/export_command.h"
#include "cli/hand_over.h"
#include "cli/render_command.h"

namespace {

// Thrown by the text measure of a convert: a string needs the canvas font.
struct StringNeedsFont {};

int convertOrHandOver(const std::vector<std::string>& args) {
    try {
        return runConvert(args, [](int) {
            return TextMeasure([](const std::string&) -> TextSize { throw StringNeedsFont{}; });
        });
    } catch (const StringNeedsFont&) {
        return handOver("convert", args);
    }
}

int renderElsewhere(const std::vector<std::string>& args) {
    return handOver("render", args);
}
int exportElsewhere(const std::vector<std::string>& args) {
    return handOver("export", args);
}
int bitmapElsewhere(const std::vector<std::string>& args) {
    return handOver("bitmap", args);
}

constexpr Command Commands[] = {
    {"eval", runEvalCommand, EvalUsage, EvalSummary, nullptr},
    {"convert", convertOrHandOver, ConvertUsage, ConvertSummary, nullptr},
    {"render", renderElsewhere, RenderUsage, RenderSummary, nullptr},
    {"export", exportElsewhere, ExportUsage, ExportSummary, printExportDetails},
    {"bitmap", bitmapElsewhere, BitmapUsage, BitmapSummary, nullptr},
};

} // namespace

std::span<const Command> commands() {
    return Commands;
}
