// Reading a document for a command as a drawing window at a display scale would:
// the settings' encoding, the canvas font's text sizes, old documents scaled by unitsPerPixel.
#pragma once

#include "cli/cli_settings.h"
#include "colors/user_colors.h"
#include "model/figure.h"

#include <string>

// Fills figure from the document in. On failure prints "IN:LINE: reason", the file error
// or that IN holds no figure of this program, prefixed by the command's name where it
// has no line, and returns false.
// Text sizes come from measure.
bool readMeasuredFigure(const std::string& command, const std::string& in, int unitsPerPixel,
                        CliSettings& loaded, Figure& figure, ColorProblems& problems,
                        TextMeasure measure);

// readMeasuredFigure with text sizes from measure, or without one from the canvas font,
// which needs a GuiSession.
bool readFigureForCommand(const std::string& command, const std::string& in, int unitsPerPixel,
                          CliSettings& loaded, Figure& figure, ColorProblems& problems,
                          TextMeasure measure = {});
