// The function shape (dtFunc): its stored layout, the checks the function dialog runs on
// a definition, the texts it shows, and the coordinate axes it can add to the figure.
#pragma once

#include "model/figure.h"
#include "model/shape.h"

#include <functional>
#include <string>

// Function types, Pts[8].Y.
enum TFuncType : int { ftYofX = 0, ftXofY = 1, ftParametric = 2, ftPolar = 3, ftImplicit = 4 };
// Out-of-domain styles, Pts[7].Y div 2.
enum TOutStyle : int { osDotted = 0, osDashed = 1, osNone = 2, osDashDot = 3, osDashDotDot = 4 };
// Pts[8].X: one x unit, one y unit, or both stand for π.
enum : int { PiX = 1, PiY = 2 };

inline constexpr int FunctionPtCount = 9;

// --- Layout ------------------------------------------------------------------------------
inline TPoint FrameTopLeft(const TTShape& s) { return s.Pts[0]; }
inline TPoint FrameBottomRight(const TTShape& s) { return s.Pts[1]; }
inline TPoint GraphOrigin(const TTShape& s) { return s.Pts[2]; }
// Figure length of one x unit; negative when the x axis points left.
inline int XUnitLength(const TTShape& s) { return s.Pts[3].X - s.Pts[2].X; }
// Figure length of one y unit; positive when the y axis points up.
inline int YUnitLength(const TTShape& s) { return s.Pts[2].Y - s.Pts[4].Y; }
inline int FuncType(const TTShape& s) { return s.Pts[8].Y; }
inline int PiFlags(const TTShape& s) { return s.Pts[8].X; }
inline int FuncStep(const TTShape& s) { return s.Pts[7].X; }
inline int LineCode(const TTShape& s) { return s.Pts[7].Y; }
inline int OutStyle(const TTShape& s) { return s.Pts[7].Y / 2; }
inline bool SplineInterpolation(const TTShape& s) { return s.Pts[7].Y % 2 == 1; }
inline bool AxesWanted(const TTShape& s) { return s.Pts[9].X != 0; }
inline int MakeLineCode(int style, bool spline) { return 2 * style + (spline ? 1 : 0); }

// A new function shape: type y = f(x), step 50, dashed straight out-of-domain lines,
// the domain equal to the frame. PixFlg and PiyFlg are the drawing window's π flags.
void InitFunctionShape(TTShape& s, TPoint topLeft, TPoint bottomRight, TPoint origin, int xUnit,
                       int yUnit, bool PixFlg, bool PiyFlg);

// The six lengths the domain page edits, in figure units: the frame's size, the origin
// measured from the frame's top-left corner, and the unit lengths (y positive when up).
struct GraphFrameFields {
    int width = 0, height = 0;
    int originX = 0, originY = 0;
    int xUnit = 0, yUnit = 0;
    friend bool operator==(const GraphFrameFields&, const GraphFrameFields&) = default;
};
GraphFrameFields FrameFields(const TTShape& s);
// Lays out Pts[1..4] from Pts[0] and the six lengths; the domain is left as it is.
void SetFrameFields(TTShape& s, const GraphFrameFields& f);

// --- Definition texts -----------------------------------------------------------------------
std::string RemoveSpaces(const std::string& text);

// The texts the dialog's edits and range texts get from a stored definition. Types 0 and 1
// fill one edit with the whole text. The others split at "///", taking a field only when a
// further "///" follows it, so the range texts change only for a complete definition.
struct DefinitionEdits {
    std::string xText, yText;
    bool hasRange = false;
    std::string range1, range2;
};
DefinitionEdits SplitDefinitionEdits(int type, const std::string& Str);

// 1-based position of the single "=" outside parentheses; 0 when there is none;
// minus the position of the second one when there are two or more.
int serch_eq(const std::string& text);

// The definition stored in Str: the expression for y = f(x) (yText) and x = f(y) (xText);
// "x///y///range1///range2" otherwise, the first field a blank (then removed) for polar and
// implicit functions. Spaces are removed.
std::string FunctionDefinition(int type, const std::string& xText, const std::string& yText,
                               const std::string& range1, const std::string& range2);

// --- Checks -----------------------------------------------------------------------------------
enum : int { VarX = 1, VarY = 2, VarT = 3 };

// Evaluates text at ten points from lo to hi in the given variable. 0 when one point
// evaluates (an evaluation error counts), otherwise the 1-based position of the syntax error.
int CheckFuncText(const std::string& text, int variable, double lo, double hi);
// The same on an 11 × 11 grid over both ranges, ends included.
int CheckImplicitText(const std::string& text, double xlo, double xhi, double ylo, double yhi);

// The implicit equation F = G tested as F-(G) over the frame in graph units. 0 when accepted,
// also when the text has no single top-level "=" (nothing is tested then); otherwise the
// 1-based position in text of the syntax error found.
int CheckImplicitDefinition(const std::string& text, const TTShape& s);

// The step field of parametric, polar and implicit functions.
struct StepCheck {
    bool ok = false;
    double value = 0;
    int selectFrom = 0;     // 0-based start of the character to select when not ok
    std::string corrected;  // set when the step was too small for the frame: the smallest accepted
};
StepCheck CheckStepText(const std::string& text, const TTShape& s);

// The domain of y = f(x) (x = f(y)) from the variable range lo..hi in graph units (π already
// divided out), clamped to the frame; Pts[5] and Pts[6] in figure units.
void ApplyFunctionDomain(TTShape& s, int type, double lo, double hi);

// --- Range texts ------------------------------------------------------------------------------
// Shortest general decimal form, up to 15 significant digits.
std::string ShortestNumber(double v);

struct RangeFields {
    std::string range1, range2;
    std::string parstep; // only for parametric, polar and implicit functions
};
// The range fields the dialog shows for a type. y = f(x), x = f(y): the stored domain (the
// frame when it is empty) in graph units, shortened to three decimals of the leading
// magnitude, with "pi" when that axis counts in π. Other types: the last range texts when
// they evaluate, otherwise 0 to 2pi (polar) or 0 to 10.
RangeFields set_range(const TTShape& s, int type, bool piX, bool piY, const std::string& RangeText1,
                      const std::string& RangeText2);

// --- Axes -----------------------------------------------------------------------------------------
struct AxisColors {
    TColor Fcolor = 0;
    TColor Bcolor = 0;
    std::string Fcolorname = "Black";
    std::string Bcolorname = "White";
    friend bool operator==(const AxisColors&, const AxisColors&) = default;
};

// Adds coordinate axes for the function shape at position n: "O", "$y$", "$x$", the y axis
// and the x axis are inserted directly before it. When the five shapes before it already are
// such axes (re-editing), they are moved to the frame and recoloured instead. Text heights come
// from the figure's text measure. Returns the function's new position; 0 when n is no function
// or a shape could not be stored.
int JIKUwrite(Figure& figure, int n, const AxisColors& colors);
