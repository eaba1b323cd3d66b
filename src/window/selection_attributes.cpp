// The current attributes applied to the shape being drawn or to the selection, and the
// reset of a shape record for a new shape.
#include "window/tform1.h"

#include <QAbstractButton>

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

// Every member of every selected entry's chain.
template <class Apply> void forSelectedShapes(Figure& figure, Apply apply) {
    for (int j = 1; j <= std::min(figure.SLn, TSelect::Limit); ++j)
        if (figure.ssel.contains(j))
            for (TTShape* s = figure.GSList(j); s != nullptr; s = s->Next)
                apply(*s);
}

} // namespace

// The preview is taken off while an attribute changes; a mixed value (the box's empty
// item) becomes the default, which the boxes then show.
template <class T> T TForm1::chosenValue(std::optional<T>& value, T fallback) {
    previewToggle();
    if (!value) {
        value = fallback;
        frame_.showAttributes();
    }
    return *value;
}

void TForm1::redrawSelection() {
    painter().DrawFocusR();
    painter().Saibyouga3(figure.ssel);
    painter().DrawFocusR();
}

void TForm1::ComboBox1Change() {
    const TPenWidth width = chosenValue(shared_.attributes.width, pwHOSO);
    TTShape& cs = figure.CShape;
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
    const uint8_t index = chosenValue(shared_.attributes.lineType, uint8_t{psSolid});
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
    const uint8_t index = chosenValue(shared_.attributes.paint, uint8_t{NoPaint});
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

void TForm1::applyAttribute(AttributeBox box) {
    if (box == AttributeBox::Width)
        ComboBox1Change();
    else if (box == AttributeBox::LineType)
        ComboBox2Change();
    else
        ComboBox3Change();
}

void TForm1::initShape(TTShape& shape) {
    ShapeAttributes& a = shared_.attributes;
    shape.PtCount = 0;
    shape.Fcolor = a.foreground.color;
    shape.Fcolorname = a.foreground.name;
    shape.Bcolor = a.background.color;
    shape.Bcolorname = a.background.name;
    shape.Paint = NoPaint;
    shape.PenWidth = a.width.value_or(pwHOSO);
    shape.PenType = a.lineType.value_or(psSolid);
    shape.Kind = dtNon;
    RotAngle = 0;
    shape.Str.clear();
    shape.Next = nullptr;
    shape.AreaMin = shape.AreaMax = {0, 0};
    if (!figure.ssel.empty()) return;
    ComboBox1Change();
    ComboBox2Change();
    // The colours of a mixed selection do not carry over to drawing.
    if (a.foreground.name == "None")
        a.foreground = {shared_.colors.Colorname2Tcolor("Black"), "Black"};
    if (a.background.name == "None")
        a.background = {shared_.colors.Colorname2Tcolor("White"), "White"};
    if (controls_.ESCButton) controls_.ESCButton->setChecked(true);
    a.paint = NoPaint;
    frame_.showAttributes();
    ComboBox3Change();
}

void TForm1::TSInit(TTShape& shape, TDrawingTool kind) {
    ShapeAttributes& a = shared_.attributes;
    shape.Kind = kind;
    shape.PtCount = 0;
    shape.Paint = NoPaint;
    shape.PenWidth = a.width.value_or(pwHOSO);
    shape.PenType = a.lineType.value_or(psSolid);
    shape.Fcolor = a.foreground.color;
    shape.Fcolorname = a.foreground.name;
    shape.Bcolor = a.background.color;
    shape.Bcolorname = a.background.name;
    RotAngle = 0;
    shape.Str.clear();
    shape.Next = nullptr;
    shape.AreaMin = shape.AreaMax = {0, 0};
    if (!figure.ssel.empty()) return;
    ESCDrawClick();
    if (controls_.ESCButton) controls_.ESCButton->setChecked(true);
    a.paint = NoPaint;
    frame_.showAttributes();
}
