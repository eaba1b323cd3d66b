/*
 * Reads a document into figure, installing the given text measure in its extents before reading so
 * that the reader and the figure measure strings with the same function. Each failure prints one
 * line on stderr and returns false. The failures are: a file that holds no figure, an incomplete
 * read (reported with its line), a DocumentError, and running out of memory.
 */
#include "cli/cli_document.h"

#include "document/document_error.h"
#include "document/reader.h"

#include <cstdio>
#include <new>

bool readMeasuredFigure(const std::string& command, const std::string& in, int unitsPerPixel,
                        CliSettings& loaded, Figure& figure, ColorProblems& problems,
                        TextMeasure measure) {
    // Must come before readDocument, which is handed figure.extents.measureText rather than the
    // measure that was moved in.
    figure.extents = {unitsPerPixel, std::move(measure)};
    try {
        const ReadOutcome outcome =
            readDocument(in, figure, loaded.colors, problems,
                         {loaded.settings.utf8, unitsPerPixel, figure.extents.measureText});
        if (!outcome.holdsFigure) {
            std::fprintf(stderr, "kreslit-cli %s: %s holds no figure of this program\n",
                         command.c_str(), in.c_str());
            return false;
        }
        if (!outcome.complete) {
            // Printed as FILE:LINE: reason, with the line where the reader stopped.
            std::fprintf(stderr, "%s:%d: %s\n", in.c_str(), outcome.line, outcome.reason.c_str());
            return false;
        }
    } catch (const DocumentError& e) {
        std::fprintf(stderr, "kreslit-cli %s: %s\n", command.c_str(), e.what());
        return false;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "kreslit-cli %s: %s\n", command.c_str(),
                     notEnoughMemoryToRead(in).c_str());
        return false;
    }
    return true;
}
