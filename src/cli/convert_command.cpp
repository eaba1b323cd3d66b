/*
 * Runs the convert command. It parses the options and loads the settings, then reads the input
 * with text sizes from the caller's measure source at the units per pixel of the settings'
 * magnification. It lists on stderr any user colours that could not be registered, then writes the
 * document again with the loaded settings and colour table. It returns 0 on success, 1 when
 * reading or writing fails, and 2 for bad arguments.
 */
#include "cli/convert_command.h"

#include "cli/cli_document.h"
#include "cli/cli_settings.h"
#include "document/document_error.h"
#include "document/write_graph.h"
#include "document/writer.h"

#include <cstdio>

namespace {

constexpr int Failed = 1;
constexpr int UsageError = 2;

// The colour problems as the check dialog lists them.
void reportColorProblems(const ColorProblems& problems) {
    // The groups print in this order; a group with no lines gets no heading, while the top line is
    // always printed.
    const struct {
        ColorProblem::Kind kind;
        const char* heading;
    } groups[] = {
        {ColorProblem::NameCollision, "同じ色名の登録があるもの"},
        {ColorProblem::NoSpace, "空きが無いため登録できなかったもの"},
    };
    std::fputs("登録できなかったUserColor\n", stderr);
    for (const auto& group : groups) {
        const auto lines = problems.lines(group.kind);
        if (lines.empty()) continue;
        std::fprintf(stderr, "%s\n", group.heading);
        for (const auto& line : lines)
            std::fprintf(stderr, "  %s\n", line.c_str());
    }
}

} // namespace

int runConvert(const std::vector<std::string>& words, const TextMeasureSource& measureFor) {
    CommandArguments args;
    CliSettings loaded;
    std::string error;
    if (!parseCommandArguments(words, SettingsOptions, args, error) ||
        !loadCliSettings(args, loaded, error)) {
        std::fprintf(stderr, "kreslit-cli convert: %s\n", error.c_str());
        return UsageError;
    }
    if (args.positional.size() != 2) {
        std::fprintf(stderr, "usage: kreslit-cli %s\n", ConvertUsage);
        return UsageError;
    }
    const std::string& in = args.positional[0];
    const std::string& out = args.positional[1];

    const int unitsPerPixel = unitsPerPixelAt(loaded.settings.magnification);
    Figure figure;
    ColorProblems problems;
    // The measure source decides how strings are sized, and its result goes straight to the
    // reader.
    if (!readMeasuredFigure("convert", in, unitsPerPixel, loaded, figure, problems,
                            measureFor(unitsPerPixel)))
        return Failed;
    // Colour problems are only reported and do not stop the conversion or change the exit code.
    if (!problems.empty()) reportColorProblems(problems);
    try {
        // Write failures surface as DocumentError and give exit code 1.
        writeDocument(out, figure, documentWriterContext(loaded.settings, loaded.colors));
    } catch (const DocumentError& e) {
        std::fprintf(stderr, "kreslit-cli convert: %s\n", e.what());
        return Failed;
    }
    return 0;
}
