// The shape record and the drawing vocabulary every part of Kreslit shares:
// kinds, widths, line types, paint levels, hatch patterns, draw modes, selections.
#pragma once

#include "model/point.h"

#include <bitset>
#include <cstdint>
#include <string>

enum TDrawingTool : uint8_t {
    dtNon = 0,
    dtLine,
    dtRectangle,
    dtCircle,
    dtEllipse,
    dtDot,
    dtPolygon,
    dtArrow,
    dtSArrow,
    dtStr,
    dtFunc,
    dtMLine,
    dtSpline,
    dtSpline2,
    dtPolyline,
    dtPolyn,
    dtPoly5,
    dtSPaint,
    dtDiag,
    dtVAngle,
    dtAngle,
    dtPolyline2,
};
inline constexpr int KindCount = dtPolyline2 + 1;

// Document keywords of the kinds, indexed by TDrawingTool.
extern const char* const KindNames[KindCount];

enum TPenWidth : uint8_t { pwFUTO = 0, pwCHUU, pwHOSO, pwGOKUHOSO };

// Line types are pen-style values; only 0..5 occur.
enum TPenStyle : uint8_t {
    psSolid = 0,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
};

// Paint levels; NoPaint is what new shapes and strings hold.
enum : uint8_t { PaintDark = 0, PaintLight = 1, PaintWhite = 2, NoPaint = 3 };

enum TDiagPat : uint8_t {
    dpNONE = 0,
    dpNASHI,
    dpMIGIAGARI2,
    dpMIGISAGARI2,
    dpMIGIAGARI,
    dpMIGISAGARI,
    dpYOKO,
    dpTATE,
};

enum TDrawMode : uint8_t { dmNormal = 0, dmDraw, dmSelect, dmMove, dmSolid, dmDumy };

// Colours are 0x00BBGGRR.
using TColor = int32_t;

struct TTShape {
    TDrawingTool Kind = dtNon;
    TColor Fcolor = 0;
    TColor Bcolor = 0;
    std::string Fcolorname;
    std::string Bcolorname;
    TTShape* Next = nullptr; // next member of a pack or attached arrow head; not owned here
    int32_t PtCount = 0;
    TPenWidth PenWidth = pwFUTO;
    uint8_t PenType = psSolid;
    uint8_t Paint = PaintDark;
    TPtList Pts{};
    std::string Str;
    TPoint AreaMin;
    TPoint AreaMax;
};
using PTSHape = TTShape*;

// A set of shape numbers of a window's list. Only 0..255 can be members,
// so a shape numbered 256 or above is never selected.
class TSelect {
public:
    static constexpr int Limit = 255;

    void insert(int n) {
        if (n >= 0 && n <= Limit) bits_.set(n);
    }
    void erase(int n) {
        if (n >= 0 && n <= Limit) bits_.reset(n);
    }
    bool contains(int n) const { return n >= 0 && n <= Limit && bits_.test(n); }
    bool empty() const { return bits_.none(); }
    int size() const { return static_cast<int>(bits_.count()); }
    void clear() { bits_.reset(); }
    friend bool operator==(const TSelect&, const TSelect&) = default;

private:
    std::bitset<Limit + 1> bits_;
};

// Name tables: row 0 English (Language 0), row 1 Japanese.
extern const char* const WidthNames[2][4];
extern const char* const PenTypeNames[2][9];
extern const char* const PaintNames[2][4];

// Attribute box item index to field value.
TPenWidth WidthFromIndex(int index);
uint8_t PenTypeFromIndex(int index);

// Copies every field, Next as a pointer (not the chain) and strings by value.
void CopyShape(TTShape& destination, const TTShape& source);

// Frees the shape and every shape chained behind it, last first.
void DisposeChain(TTShape* shape);

// The vertices of a regular polygon of n sides on the side p0-p1, lying on the
// side of p2. All 100 output points are set; those from n on repeat p0.
void setpoly(int n, TPtList& out, TPoint p2, TPoint p1, TPoint p0);

// Nearest integer, halves to the even neighbour: the rounding of the whole program.
int32_t RoundEven(double value);
