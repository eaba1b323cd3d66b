/*
 * Forwards to readMeasuredFigure, supplying the canvas font's text measure at the given scale
 * whenever the caller passes an empty measure.
 */
#include "cli/cli_document.h"

#include "render/text_metrics.h"

bool readFigureForCommand(const std::string& command, const std::string& in, int unitsPerPixel,
                          CliSettings& loaded, Figure& figure, ColorProblems& problems,
                          TextMeasure measure) {
    return readMeasuredFigure(command, in, unitsPerPixel, loaded, figure, problems,
                              measure ? std::move(measure) : canvasTextMeasure(unitsPerPixel));
}
