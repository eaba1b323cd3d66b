// The attribute boxes and swatches applied to the shape being drawn or to the selection,
// and the reset of a shape record for a new shape.
#include "window/tform1.h"

#include "window/color_swatch.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;

// Kinds that can be painted: rectangle, circle, ellipse, polygon, splines, polyline and
// regular polygon.
bool paintable(TDrawingTool k) {
    switch (k) {
    case dtRectangle:
    case dtCircle:
    case dtEllipse:
    case dtPolygon:
    case dtSpline:
    case dtSpline2:
    case dtPolyline:
    case dtPolyn:
        return true;
    default:
        return false;
    }
}

// The index of the box's text among the first count names of the language; -1 if absent.
template <size_t N>
int findName(const QComboBox& box, const char* const (&names)[2][N], int language, int count) {
    const std::string text = box.currentText().toStdString();
    const int row = language == 0 ? 0 : 1;
    for (int i = 0; i < count; ++i)
        if (text == names[row][i]) return i;
    return -1;
}

// Every member of every selected entry's chain.
template <class Apply> void forSelectedShapes(Figure& figure, Apply apply) {
    for (int j = 1; j <= std::min(figure.SLn, TSelect::Limit); ++j)
        if (figure.ssel.contains(j))
            for (TTShape* s = figure.GSList(j); s != nullptr; s = s->Next) apply(*s);
}

} // namespace

// The preview is taken off while a box changes; an empty box takes its default item.
// Returns the index of the box's text among the names, or -1 (preview put back).
template <size_t N>
int TForm1::chosenItem(QComboBox& box, const char* const (&names)[2][N], int count,
                       int defaultIndex) {
    previewToggle();
    if (box.currentText().isEmpty()) box.setCurrentIndex(defaultIndex);
    const int index = findName(box, names, language(), count);
    if (index < 0) previewToggle();
    return index;
}

void TForm1::redrawSelection() {
    painter().DrawFocusR();
    painter().Saibyouga3(figure.ssel);
    painter().DrawFocusR();
}

void TForm1::ComboBox1Change() {
    if (controls_.ComboBox1 == nullptr) return;
    const int index = chosenItem(*controls_.ComboBox1, WidthNames, 4, pwHOSO);
    if (index < 0) return;
    TTShape& cs = figure.CShape;
    const auto width = static_cast<TPenWidth>(index);
    cs.PenWidth = width;
    if (!figure.ssel.empty()) {
        forSelectedShapes(figure, [&](TTShape& s) {
            if (s.Kind != dtStr && s.PenWidth != width) {
                s.PenWidth = width;
                TpicModified = true;
            }
        });
        redrawSelection();
    } else if (cs.PtCount > 0) {
        for (TTShape* s = &cs; s != nullptr; s = s->Next)
            if (s->Kind != dtStr) s->PenWidth = width;
        previewToggle();
    }
}

void TForm1::ComboBox2Change() {
    if (controls_.ComboBox2 == nullptr) return;
    // The names in pen-style order: the index found is the pen style.
    const int index = chosenItem(*controls_.ComboBox2, PenTypeNames, 6, psSolid);
    if (index < 0) return;
    TTShape& cs = figure.CShape;
    cs.PenType = static_cast<uint8_t>(index);
    if (!figure.ssel.empty()) {
        forSelectedShapes(figure, [&](TTShape& s) {
            if (s.Kind != dtStr && s.PenType != index) {
                s.PenType = static_cast<uint8_t>(index);
                TpicModified = true;
            }
        });
        redrawSelection();
    } else if (cs.PtCount > 0) {
        previewToggle();
    }
}

void TForm1::ComboBox3Change() {
    if (controls_.ComboBox3 == nullptr) return;
    const int index = chosenItem(*controls_.ComboBox3, PaintNames, 4, NoPaint);
    if (index < 0) return;
    TTShape& cs = figure.CShape;
    cs.Paint = static_cast<uint8_t>(index);
    if (!figure.ssel.empty()) {
        for (int j = 1; j <= std::min(figure.SLn, TSelect::Limit); ++j) {
            if (!figure.ssel.contains(j)) continue;
            for (TTShape* s = figure.GSList(j); s != nullptr; s = s->Next) {
                if (!paintable(s->Kind)) continue;
                s->Paint = static_cast<uint8_t>(index);
                // White paint needs a white background; dark and light ones print as grey
                // levels of black without colour output.
                if (index == PaintWhite) {
                    s->Bcolor = White;
                    s->Bcolorname = "White";
                } else if ((index == PaintDark || index == PaintLight) &&
                           !shared_.settings.COLORFLG) {
                    s->Bcolor = Black;
                    s->Bcolorname = "Black";
                }
            }
            TpicModified = true;
        }
        redrawSelection();
    } else if (cs.PtCount > 0) {
        previewToggle();
    }
}

void TForm1::initShape(TTShape& shape) {
    shape.PtCount = 0;
    shape.Fcolor = controls_.Shape1 ? controls_.Shape1->color() : Black;
    shape.Fcolorname = controls_.Shape1 ? controls_.Shape1->name() : "Black";
    shape.Bcolor = controls_.Shape2 ? controls_.Shape2->color() : White;
    shape.Bcolorname = controls_.Shape2 ? controls_.Shape2->name() : "White";
    shape.Paint = NoPaint;
    shape.PenWidth = WidthFromIndex(controls_.ComboBox1 ? controls_.ComboBox1->currentIndex() : -1);
    shape.PenType =
        PenTypeFromIndex(controls_.ComboBox2 ? controls_.ComboBox2->currentIndex() : -1);
    shape.Kind = dtNon;
    RotAngle = 0;
    shape.Str.clear();
    shape.Next = nullptr;
    shape.AreaMin = shape.AreaMax = {0, 0};
    if (!figure.ssel.empty()) return;
    ComboBox1Change();
    ComboBox2Change();
    if (controls_.Shape1 && controls_.Shape1->name() == "None")
        controls_.Shape1->setColor(shared_.colors.Colorname2Tcolor("Black"), "Black");
    if (controls_.Shape2 && controls_.Shape2->name() == "None")
        controls_.Shape2->setColor(shared_.colors.Colorname2Tcolor("White"), "White");
    if (controls_.ESCButton) controls_.ESCButton->setChecked(true);
    if (controls_.ComboBox3) controls_.ComboBox3->setCurrentIndex(NoPaint);
    ComboBox3Change();
}

void TForm1::TSInit(TTShape& shape, TDrawingTool kind) {
    shape.Kind = kind;
    shape.PtCount = 0;
    shape.Paint = NoPaint;
    shape.PenWidth = WidthFromIndex(controls_.ComboBox1 ? controls_.ComboBox1->currentIndex() : -1);
    shape.PenType =
        PenTypeFromIndex(controls_.ComboBox2 ? controls_.ComboBox2->currentIndex() : -1);
    shape.Fcolor = controls_.Shape1 ? controls_.Shape1->color() : Black;
    shape.Fcolorname = controls_.Shape1 ? controls_.Shape1->name() : "Black";
    shape.Bcolor = controls_.Shape2 ? controls_.Shape2->color() : White;
    shape.Bcolorname = controls_.Shape2 ? controls_.Shape2->name() : "White";
    RotAngle = 0;
    shape.Str.clear();
    shape.Next = nullptr;
    shape.AreaMin = shape.AreaMax = {0, 0};
    if (!figure.ssel.empty()) return;
    ESCDrawClick();
    if (controls_.ESCButton) controls_.ESCButton->setChecked(true);
    if (controls_.ComboBox3) controls_.ComboBox3->setCurrentIndex(NoPaint);
}
