// The function shape (ShapeKind::Function): its stored layout, the checks the function dialog runs
// on a definition, the texts it shows, and the coordinate axes it can add to the figure.
#pragma once

#include "model/figure.h"
#include "model/shape.h"

#include <functional>
#include <string>

// Function types, points[8].y.
namespace function_type_values {
enum FunctionType : int { YOfX = 0, XOfY = 1, Parametric = 2, Polar = 3, Implicit = 4 };
} // namespace function_type_values
using function_type_values::FunctionType;

// Out-of-domain styles, points[7].y div 2.
namespace out_of_domain_style_values {
enum OutOfDomainStyle : int { Dotted = 0, Dashed = 1, None = 2, DashDot = 3, DashDotDot = 4 };
} // namespace out_of_domain_style_values
using out_of_domain_style_values::OutOfDomainStyle;

// points[8].x: one x unit, one y unit, or both stand for π.
enum : int { PiX = 1, PiY = 2 };

inline constexpr int FunctionPointCount = 9;

// --- Layout ------------------------------------------------------------------------------
inline Point frameTopLeft(const Shape& s) {
    return s.points[0];
}
inline Point frameBottomRight(const Shape& s) {
    return s.points[1];
}
inline Point graphOrigin(const Shape& s) {
    return s.points[2];
}
// Figure length of one x unit; negative when the x axis points left.
inline int xUnitLength(const Shape& s) {
    return s.points[3].x - s.points[2].x;
}
// Figure length of one y unit; positive when the y axis points up.
inline int yUnitLength(const Shape& s) {
    return s.points[2].y - s.points[4].y;
}
inline int functionType(const Shape& s) {
    return s.points[8].y;
}
inline int piFlags(const Shape& s) {
    return s.points[8].x;
}
inline int graphSteps(const Shape& s) {
    return s.points[7].x;
}
inline int lineCode(const Shape& s) {
    return s.points[7].y;
}
inline int outOfDomainStyle(const Shape& s) {
    return s.points[7].y / 2;
}
inline bool splineInterpolation(const Shape& s) {
    return s.points[7].y % 2 == 1;
}
inline bool axesWanted(const Shape& s) {
    return s.points[9].x != 0;
}
inline int makeLineCode(int style, bool spline) {
    return 2 * style + (spline ? 1 : 0);
}

// A new function shape: type y = f(x), step 50, dashed straight out-of-domain lines,
// the domain equal to the frame. xUnitIsPi and yUnitIsPi are the drawing window's π flags.
void initFunctionShape(Shape& s, Point topLeft, Point bottomRight, Point origin, int xUnit,
                       int yUnit, bool xUnitIsPi, bool yUnitIsPi);

// The six lengths the domain page edits, in figure units: the frame's size, the origin
// measured from the frame's top-left corner, and the unit lengths (y positive when up).
struct GraphFrameFields {
    int width = 0, height = 0;
    int originX = 0, originY = 0;
    int xUnit = 0, yUnit = 0;
    friend bool operator==(const GraphFrameFields&, const GraphFrameFields&) = default;
};
GraphFrameFields frameFields(const Shape& s);
// Lays out points[1..4] from points[0] and the six lengths; the domain is left as it is.
void setFrameFields(Shape& s, const GraphFrameFields& f);

// --- Definition texts -----------------------------------------------------------------------
std::string removeSpaces(const std::string& text);

// The texts the dialog's edits and range texts get from a stored definition. Types 0 and 1
// fill one edit with the whole text. The others split at "///", taking a field only when a
// further "///" follows it, so the range texts change only for a complete definition.
struct DefinitionEdits {
    std::string xText, yText;
    bool hasRange = false;
    std::string rangeStart, rangeEnd;
};
DefinitionEdits splitDefinitionEdits(int type, const std::string& definition);

// 1-based position of the single "=" outside parentheses; 0 when there is none;
// minus the position of the second one when there are two or more.
int findEqualsSign(const std::string& text);

// The definition stored in text: the expression for y = f(x) (yText) and x = f(y) (xText);
// "x///y///range1///range2" otherwise, the first field a blank (then removed) for polar and
// implicit functions. Spaces are removed.
std::string functionDefinition(int type, const std::string& xText, const std::string& yText,
                               const std::string& rangeStart, const std::string& rangeEnd);

// --- Checks -----------------------------------------------------------------------------------
enum : int { VarX = 1, VarY = 2, VarT = 3 };

// Evaluates text at ten points from lo to hi in the given variable. 0 when one point
// evaluates (an evaluation error counts), otherwise the 1-based position of the syntax error.
int checkFuncText(const std::string& text, int variable, double lo, double hi);
// The same on an 11 × 11 grid over both ranges, ends included.
int checkImplicitText(const std::string& text, double xlo, double xhi, double ylo, double yhi);

// The implicit equation F = G tested as F-(G) over the frame in graph units. 0 when accepted,
// also when the text has no single top-level "=" (nothing is tested then); otherwise the
// 1-based position in text of the syntax error found.
int checkImplicitDefinition(const std::string& text, const Shape& s);

// The step field of parametric, polar and implicit functions.
struct StepCheck {
    bool ok = false;
    double value = 0;
    int selectFrom = 0;    // 0-based start of the character to select when not ok
    std::string corrected; // set when the step was too small for the frame: the smallest accepted
};
StepCheck checkStepText(const std::string& text, const Shape& s);

// The domain of y = f(x) (x = f(y)) from the variable range lo..hi in graph units (π already
// divided out), clamped to the frame; points[5] and points[6] in figure units.
void applyFunctionDomain(Shape& s, int type, double lo, double hi);

// --- Range texts ------------------------------------------------------------------------------
// Shortest general decimal form, up to 15 significant digits.
std::string shortestNumber(double v);

struct RangeFields {
    std::string rangeStart, rangeEnd;
    std::string step; // only for parametric, polar and implicit functions
};
// The range fields the dialog shows for a type. y = f(x), x = f(y): the stored domain (the
// frame when it is empty) in graph units, shortened to three decimals of the leading
// magnitude, with "pi" when that axis counts in π. Other types: the last range texts when
// they evaluate, otherwise 0 to 2pi (polar) or 0 to 10.
RangeFields rangeFieldsFor(const Shape& s, int type, bool piX, bool piY,
                           const std::string& rangeStartText, const std::string& rangeEndText);

// --- Axes ----------------------------------------------------------------------------------------
struct AxisColors {
    ScreenColor foreColor = 0;
    ScreenColor backColor = 0;
    std::string foreColorName = "Black";
    std::string backColorName = "White";
    friend bool operator==(const AxisColors&, const AxisColors&) = default;
};

// Adds coordinate axes for the function shape at position n: "O", "$y$", "$x$", the y axis
// and the x axis are inserted directly before it. When the five shapes before it already are
// such axes (re-editing), they are moved to the frame and recoloured instead. Text heights come
// from the figure's text measure. Returns the function's new position; 0 when n is no function
// or a shape could not be stored.
int addGraphAxes(Figure& figure, int n, const AxisColors& colors);
