/*
 * Runs the export command: it parses the options and settings, then picks a route by the output's
 * name. A name that portableFormatOf recognises goes to writePortable, which reads the figure and
 * writes its portable text atomically, starting a GUI session only if a string must be measured.
 * An output ending in ".eps" or ".pdf" (any letter case) first starts a GUI session for the canvas
 * font, then reads the figure and hands its text and the settings to runExportAndWait. The tool's
 * outcome decides the status: 0 done, 1 failed, 2 wrong usage.
 */
#include "cli/export_command.h"

#include "cli/cli_document.h"
#include "cli/cli_settings.h"
#include "cli/gui_session.h"
#include "document/document_error.h"
#include "document/safe_file.h"
#include "document/write_graph.h"
#include "portable/portable_output.h"
#include "toolchain/tex_export.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

namespace {

constexpr int Failed = 1;
constexpr int UsageError = 2;

// The two settings options plus "--verbose", a flag that takes no value.
constexpr CommandOption ExportOptions[] = {
    SettingsOptions[0], SettingsOptions[1], {"verbose", false}};

// Compares the last bytes of text with end through tolower, so "FIG.PDF" matches ".pdf". An end
// longer than text gives false before anything is compared.
bool endsWithIgnoringCase(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<long>(end.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// If equivalent fails, for example because the output does not exist yet, it sets e and returns
// false, so a new output file never counts as the input.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code e;
    return std::filesystem::equivalent(a, b, e);
}

// TikZ or pict2e: the figure's code written as it is, no TeX run. The input is never
// replaced, even when the output's name leads to it.
int writePortable(const std::string& in, const std::string& out, PortableFormat format,
                  CliSettings& loaded) {
    if (sameFile(in, out)) {
        std::fprintf(stderr, "kreslit-cli export: %s is the document itself\n", out.c_str());
        return Failed;
    }
    // Left empty here: the measure emplaces it at the first string it measures. It must stay alive
    // until writing is done, because the figure keeps a measure that refers to it.
    std::optional<GuiSession> gui; // text sizes for the picture box, only when there is text
    const int unitsPerPixel = unitsPerPixelAt(loaded.settings.magnification);
    Figure figure;
    ColorProblems problems;
    if (!readFigureForCommand("export", in, unitsPerPixel, loaded, figure, problems,
                              canvasTextMeasureOnDemand(unitsPerPixel, gui)))
        return Failed;
    // A write failure and running out of memory while building the text both end with one line on
    // stderr and status 1, with no output file.
    try {
        writeFileAtomically(
            out,
            portableText(figure, documentWriterContext(loaded.settings, loaded.colors), format));
    } catch (const DocumentError& e) {
        std::fprintf(stderr, "kreslit-cli export: %s\n", e.what());
        return Failed;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "kreslit-cli export: %s\n", notEnoughMemoryToWrite(out).c_str());
        return Failed;
    }
    return 0;
}

} // namespace

int runExportCommand(const std::vector<std::string>& words) {
    CommandArguments args;
    CliSettings loaded;
    std::string error;
    if (!parseCommandArguments(words, ExportOptions, args, error) ||
        !loadCliSettings(args, loaded, error)) {
        std::fprintf(stderr, "kreslit-cli export: %s\n", error.c_str());
        return UsageError;
    }
    if (args.positional.size() != 2) {
        std::fprintf(stderr, "usage: kreslit-cli %s\n", ExportUsage);
        return UsageError;
    }
    const std::string& in = args.positional[0];
    const std::string& out = args.positional[1];
    // Portable formats are checked first, so an output name they recognise never reaches the EPS
    // and PDF tests below.
    if (const std::optional<PortableFormat> portable = portableFormatOf(out))
        return writePortable(in, out, *portable, loaded);
    ExportFormat format;
    if (endsWithIgnoringCase(out, ".eps")) {
        format = ExportFormat::Eps;
    } else if (endsWithIgnoringCase(out, ".pdf")) {
        format = ExportFormat::Pdf;
    } else {
        std::fprintf(stderr,
                     "kreslit-cli export: %s ends in none of .eps, .pdf, .tikz, .pict2e.tex\n",
                     out.c_str());
        return UsageError;
    }

    GuiSession gui; // string extents are measured with the canvas font; the event loop
    Figure figure;
    ColorProblems problems;
    if (!readFigureForCommand("export", in, unitsPerPixelAt(loaded.settings.magnification), loaded,
                              figure, problems))
        return Failed;

    // The figure text starts empty in the initializer and is filled in on the next line from the
    // figure just read.
    TexExportRequest request{loaded.settings, {}, format, out};
    request.figureText =
        figureTextForExport(figure, documentWriterContext(loaded.settings, loaded.colors));
    const ToolResult result = runExportAndWait(request);
    // With --verbose, the tools' whole transcript goes to stderr, in the local 8-bit encoding,
    // whether the run succeeded or failed.
    if (args.has("verbose")) std::fputs(result.transcript.toLocal8Bit().constData(), stderr);
    if (result.outcome == ToolOutcome::Succeeded) return 0;
    // One line: the step, then the message with its TeX error.
    QString message = result.message;
    // Newlines inside the message become "; ", so this failure, like the command's others, stays
    // one line on stderr.
    message.replace('\n', "; ");
    std::fprintf(stderr, "kreslit-cli export: %s: %s\n",
                 toolStepName(result.step, loaded.settings.language).toUtf8().constData(),
                 message.toUtf8().constData());
    return Failed;
}
