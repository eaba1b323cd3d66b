// Text size on a window's canvas: one face for measuring and drawing, so that a
// string's extents enclose what the screen shows.
#pragma once

#include "model/extents.h"

#include <QFont>

// The canvas text size in points at a display scale (figure units per pixel).
int textPointSize(int unitsPerPixel);

// The face every string is drawn and measured with, at the text size of unitsPerPixel.
QFont canvasFont(int unitsPerPixel);

// Measures texts in pixels as the canvas draws them at unitsPerPixel. Needs a
// QGuiApplication (the offscreen platform is enough).
TextMeasure canvasTextMeasure(int unitsPerPixel);
