// The selection and the edit commands: selecting and showing a selection's attributes,
// z-order, deleting the last shape, clearing, the menu and popup wrappers, and the move step.
#include "window/tform1.h"

#include "window/color_swatch.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

// Line types past these are not in the attribute box, which then keeps what it showed.
constexpr uint8_t ListedLineTypes = 6;

TSelect unite(const TSelect& a, const TSelect& b) {
    TSelect u = a;
    for (int i = 0; i <= TSelect::Limit; ++i)
        if (b.contains(i)) u.insert(i);
    return u;
}

bool overlaps(TPoint a1, TPoint a2, TPoint b1, TPoint b2) {
    return a1.X <= b2.X && b1.X <= a2.X && a1.Y <= b2.Y && b1.Y <= a2.Y;
}

} // namespace

void TForm1::selectset(const TSelect& set, bool plusflg) {
    Figure& f = figure;
    if (set.empty()) {
        OnSelectflg = false;
        ESCDrawClick();
        return;
    }
    int first = 1;
    while (!set.contains(first) && first < f.SLn)
        ++first;
    if (!showsSelection(mode())) seleditClick();
    const TTShape* shown = f.GSList(first);
    if (shown) {
        ShapeAttributes& a = shared_.attributes;
        a.width = shown->PenWidth;
        a.paint = shown->Paint;
        a.foreground = {shown->Fcolor, shown->Fcolorname};
        a.background = {shown->Bcolor, shown->Bcolorname};
        if (shown->PenType < ListedLineTypes) a.lineType = shown->PenType;
        frame_.showAttributes();
    }
    painter().DrawFocusR();
    if (plusflg) {
        f.ssel = unite(f.ssel, set);
        sselc.clear();
    } else {
        sselc = f.ssel;
        f.ssel = set;
    }
    f.DelP = first;
    label3set(f.DelP, f.DelNum);
    if (shown) {
        // Values the selected shapes do not share show as mixed.
        const NamedColor none{shared_.colors.Colorname2Tcolor("None"), "None"};
        ShapeAttributes& a = shared_.attributes;
        for (int i = 1; i <= std::min(f.SLn, TSelect::Limit); ++i) {
            if (!f.ssel.contains(i)) continue;
            for (const TTShape* s = f.GSList(i); s != nullptr; s = s->Next) {
                if (s->Fcolorname != shown->Fcolorname) a.foreground = none;
                if (s->Bcolorname != shown->Bcolorname) a.background = none;
                if (s->PenWidth != shown->PenWidth) a.width.reset();
                if (s->PenType != shown->PenType) a.lineType.reset();
                if (s->Paint != shown->Paint) a.paint.reset();
            }
        }
        frame_.showAttributes();
    }
    f.UpdateSelArea();
    painter().Saibyouga3(unite(sselc, f.ssel));
    painter().DrawFocusR();
    OnSelectflg = false;
}

void TForm1::selShapeSet(const TSelect& set) {
    Figure& f = figure;
    endReEdit();
    DrawCur(0);
    initShape(f.CShape);
    f.RecomputeExtents(0);
    changeMode(ModeEvent::Select);
    if (f.SLn <= 0) {
        f.DelP = 0;
        f.ssel.clear();
    } else {
        for (int i = std::min(f.SLn, TSelect::Limit); i >= 1; --i)
            if (set.contains(i)) {
                f.DelP = i;
                break;
            }
        f.ssel = set;
    }
    f.UpdateSelArea();
    if (f.DelP > 0) {
        painter().selAreaSaibyouga();
        painter().DrawFocusR();
        selectset(f.ssel, false);
    }
    EnableSet();
    if (controls_.ESCButton) controls_.ESCButton->setChecked(false);
}

void TForm1::seleditClick() {
    TSelect first;
    first.insert(1);
    selShapeSet(first);
}

// A command that changes the list or the selection first puts a re-edited shape back,
// as Esc does: the backup and REditNum only hold for the list they were taken from.
void TForm1::endReEdit() {
    if (figure.REditNum > 0 && !showsSelection(mode())) ESCDrawClick();
}

void TForm1::reordered() {
    Figure& f = figure;
    TpicModified = true;
    f.UpdateSelArea();
    painter().selAreaSaibyouga();
    painter().DrawFocusR();
    label3set(f.DelP, f.DelNum);
    Popupflg = false;
}

void TForm1::upClick() {
    Figure& f = figure;
    painter().DrawFocusR();
    const int last = f.SLn;
    int moved = 0;
    for (int j = 1; j <= std::min(last, TSelect::Limit); ++j)
        if (f.ssel.contains(j) && f.SList->MoveItem(j - moved, last)) ++moved;
    f.DelP = f.SLn;
    f.ssel.clear();
    for (int i = f.SLn - moved + 1; i <= f.SLn; ++i)
        f.ssel.insert(i);
    reordered();
}

void TForm1::downClick() {
    Figure& f = figure;
    painter().DrawFocusR();
    int moved = 0;
    for (int n = std::min(f.SLn, TSelect::Limit); n >= 1; --n)
        // The shapes already moved to the front push this one up by their number.
        if (f.ssel.contains(n) && f.SList->MoveItem(n + moved, 1)) ++moved;
    f.DelP = std::min(f.SLn, 1); // no current shape in an empty list
    f.ssel.clear();
    for (int i = 1; i <= moved; ++i)
        f.ssel.insert(i);
    reordered();
}

void TForm1::DelLast1Click() {
    endReEdit();
    initShape(figure.CShape);
    if (figure.HitotsuModoru()) {
        // The shape taken away can no longer be selected or current.
        figure.ssel.erase(figure.SLn + 1);
        figure.DelP = std::min(figure.DelP, figure.SLn);
        EnableSet();
        TpicModified = true;
    }
    painter().SaiByouga();
    DrawCur(0);
}

void TForm1::Clear1Click() {
    Figure& f = figure;
    endReEdit();
    const bool hadShapes = f.SLn > 0;
    f.clearAll();
    f.DelP = 0;
    f.ssel.clear(); // nothing is left to be selected
    sselc.clear();
    TTShape& cs = f.CShape;
    cs.PtCount = 0;
    cs.Kind = dtNon;
    cs.PenType = psSolid;
    cs.PenWidth = pwHOSO;
    cs.Paint = NoPaint;
    if (controls_.ESCButton) controls_.ESCButton->setChecked(true);
    shared_.attributes.lineType = psSolid;
    shared_.attributes.width = pwHOSO;
    shared_.attributes.paint = NoPaint;
    frame_.showAttributes();
    if (hadShapes) TpicModified = true;
    painter().SaiByouga();
    DrawCur(0);
}

void TForm1::delselClick() {
    sendKey(VK_DELETE);
}

void TForm1::reviveClick() {
    sendKey(VK_INSERT);
}

void TForm1::reditmainClick() {
    sendKey('E');
}

void TForm1::moveClick() {
    sendKey('M');
    setMCur(CurPt.X, CurPt.Y);
    Popupflg = false;
}

void TForm1::ScopyClick() {
    sendKey('C');
    Popupflg = false;
}

void TForm1::ESCDrawClick() {
    sendKey(VK_ESCAPE);
}

void TForm1::Movesub(bool iflg) {
    editor_.moveStep(iflg);
}

void TForm1::DelMoveBlue() {
    Figure& f = figure;
    const int last = std::min(f.SLn, TSelect::Limit);
    ShapeRenderer r = renderer();
    for (int i = 1; i <= last; ++i) {
        if (!f.ssel.contains(i)) continue;
        for (TTShape* s = f.GSList(i); s != nullptr; s = s->Next)
            if (s->Kind != dtStr) r.DrawShapeMM(*s, dmMove, false, 1.0);
    }
    // Text does not undo under exclusive-or: its area is cleared and what lay under it drawn.
    TSelect under;
    for (int i = 1; i <= last; ++i) {
        if (!f.ssel.contains(i)) continue;
        bool hasText = false;
        for (const TTShape* s = f.GSList(i); s != nullptr; s = s->Next)
            hasText |= s->Kind == dtStr;
        if (!hasText) continue;
        f.RecomputeExtents(i);
        for (const TTShape* s = f.GSList(i); s != nullptr; s = s->Next) {
            if (s->Kind != dtStr) continue;
            painter().AreaClear(s->AreaMin, s->AreaMax);
            for (int j = 1; j <= last; ++j) {
                if (f.ssel.contains(j)) continue;
                TPoint lo, hi;
                f.EntryArea(j, lo, hi);
                if (overlaps(lo, hi, s->AreaMin, s->AreaMax)) under.insert(j);
            }
        }
    }
    for (int j = 1; j <= std::min(f.SLn, TSelect::Limit); ++j)
        if (under.contains(j)) r.DrawShapeM(*f.GSList(j), dmNormal, 1.0);
}
