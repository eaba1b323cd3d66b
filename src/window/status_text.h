// The texts of the status line: number formats, distances, the prompt of each drawing
// tool and what the labels show for a cursor position in each state of the window.
#pragma once

#include "model/shape.h"

#include <optional>
#include <string>

// One decimal, up to 7 significant digits; "." whatever the locale.
std::string formatOneDecimal(double v);
// Three decimals, up to 6 significant digits.
std::string formatThreeDecimals(double v);
// The shortest general notation: no trailing zeros, no needless decimal point.
std::string formatDegrees(double v);
// Two decimals, right-aligned in at least 5 characters.
std::string formatTwoDecimals(double v);

// The distance of two figure points as distance shows it: in pairs of screen grid steps,
// scaled to inch or cm by the grid length setting.
std::string formatDistance(Point p1, Point p2, int unitsPerPixel, int gridLength);
// Squared distance, for the nearest-point searches.
double squaredDistance(Point p1, Point p2);

// The message number of the prompt for the tool kind with count points fixed;
// 0 (the empty entry) where the tool has nothing to ask (a dialog is up). An armed tool
// (no point yet) always asks for its first point.
int promptFor(ShapeKind kind, int count);
// The prompt a tool shows as soon as a tool button or the Shapes menu arms it, before any
// point is fixed: what the next Enter fixes.
int ArmingPrompt(ShapeKind kind);

// What the cursor display reads of the window.
struct CursorStatusInput {
    Point cursorPoint;
    Point offset;
    Point moveStart; // where a move started
    int unitsPerPixel = 10;
    int gridLength = 0;
    int language = 1;
    bool selectMode = false;
    bool moving = false;
    bool rotating = false;
    bool zooming = false;
    double rotationAngle = 0;
    bool singleStringSelected = false; // the selection is exactly {current}, a string
    double zoomRatioX = 1;
    double zoomRatioY = 1;
    const Shape* draft = nullptr;
};

enum class MessageLook { Unchanged, White, ButtonFace };

// New label texts; an empty optional leaves the label as it is.
struct CursorStatus {
    std::string cursorText;
    std::optional<std::string> message;
    std::optional<std::string> offsets;
    std::optional<std::string> angle;
    std::optional<std::string> distance;
    MessageLook look = MessageLook::Unchanged;
};

CursorStatus cursorStatus(const CursorStatusInput& in);

// The select-mode line: help text, current shape number and deleted-shape count.
std::string selectModeMessage(int current, int deletedCount, int language);
