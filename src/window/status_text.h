// The texts of the status line: number formats, distances, the prompt of each drawing
// tool and what the labels show for a cursor position in each state of the window.
#pragma once

#include "model/shape.h"

#include <optional>
#include <string>

// One decimal, up to 7 significant digits; "." whatever the locale.
std::string Fix1(double v);
// Three decimals, up to 6 significant digits.
std::string Fix3(double v);
// The shortest general notation: no trailing zeros, no needless decimal point.
std::string Deg(double v);
// Two decimals, right-aligned in at least 5 characters.
std::string F52(double v);

// The distance of two figure points as LabelKyori shows it: in pairs of screen grid steps,
// scaled to inch or cm by the grid length setting.
std::string KyoriText(TPoint p1, TPoint p2, int seido, int gridLength);
// Squared distance, for the nearest-point searches.
double Kyori2(TPoint p1, TPoint p2);

// The message number of the prompt for the tool kind with count points fixed;
// 0 (the empty entry) where the tool has nothing to ask (a dialog is up). An armed tool
// (no point yet) always asks for its first point.
int PromptFor(TDrawingTool kind, int count);
// The prompt a tool shows as soon as a tool button or the Shapes menu arms it, before any
// point is fixed: what the next Enter fixes.
int ArmingPrompt(TDrawingTool kind);

// What the cursor display reads of the window.
struct CursorStatusInput {
    TPoint CurPt;
    TPoint Offset;
    TPoint oldoldCurPt; // where a move started
    int SEIDO = 10;
    int GRIDLENGTH = 0;
    int language = 1;
    bool DelFlg = false;
    bool MoveFlg = false;
    bool Rotflg = false;
    bool ZoomMflg = false;
    double RotAngle = 0;
    bool singleStringSelected = false; // the selection is exactly {DelP}, a string
    double ZoomRatioX = 1;
    double ZoomRatioY = 1;
    const TTShape* CShape = nullptr;
};

enum class Label3Look { Unchanged, White, ButtonFace };

// New label texts; an empty optional leaves the label as it is.
struct CursorStatus {
    std::string LabelCurX;
    std::optional<std::string> Label3;
    std::optional<std::string> Label4;
    std::optional<std::string> LabelKakudo;
    std::optional<std::string> LabelKyori;
    Label3Look look = Label3Look::Unchanged;
};

CursorStatus cursorStatus(const CursorStatusInput& in);

// The select-mode line: help text, current shape number and deleted-shape count.
std::string Label3SelectText(int DelP, int DelNum, int language);
