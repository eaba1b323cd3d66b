// What "To Default" of the settings dialog puts back: the drawing and output settings it
// shows, the screen colours, the recent files and the file dialogs' properties.
#pragma once

#include "settings/settings.h"

#include <string>

// The file dialogs' extension after "To Default" (without its dot).
inline constexpr const char* DefaultDocumentExtension = "tex";

// Sets the start values of the line widths, dash length, dot gap, paint levels, grid and
// unit, WINDVIPRO, USEGRAPHICX, COLORFLG, XCOLORFLG and BBMERGE; the cursor, selection and
// move colours (the copy colour stays); clears the recent files; the file dialogs get no
// initial folder, the extension "tex" and fileFilter. Everything else stays.
void restoreDefaultSettings(Settings& settings, const std::string& fileFilter);
