// Strings from the keyboard: Space starts one at the cursor and the string dialog asks for
// its text; the window's modal dialogs are shown here.
#include "window/tform1.h"

#include "dialogs/function_input_dialog.h"
#include "dialogs/string_input_dialog.h"
#include "window/color_swatch.h"

#include <QAbstractButton>

namespace {

// The placement code a new string takes from the StrAlign setting; 9 is "as last chosen".
int alignmentCode(int strAlign, const TStrInputForm& dialog) {
    switch (strAlign) {
    case 0:
        return AlignUpperLeft;
    case 2:
        return AlignUpperRight;
    case 4:
        return AlignCenter;
    case 6:
        return AlignLowerLeft;
    case 8:
        return AlignLowerRight;
    case 9:
        return dialog.checkedAlignment();
    default:
        return 0;
    }
}

} // namespace

int TForm1::runDialog(QDialog& dialog) {
    KeyCtrlGuard<TForm1> keys(*this);
    if (showModal) {
        showModal(dialog);
        return dialog.result();
    }
    return dialog.exec();
}

TStrInputForm& TForm1::strInputForm() {
    if (!strInputForm_) {
        strInputForm_ = new TStrInputForm(language(), this);
        strInputForm_->setModalRunner([this](QDialog& dialog) { runDialog(dialog); });
    }
    return *strInputForm_;
}

TFuncinput& TForm1::funcInputForm() {
    if (!funcInputForm_) {
        funcInputForm_ = new TFuncinput(language(), this);
        funcInputForm_->setModalRunner([this](QDialog& dialog) { runDialog(dialog); });
    }
    return *funcInputForm_;
}

void TForm1::stringStart() {
    TTShape& cs = figure.CShape;
    keymodeflg = true;
    MouseModeflg = false;
    DrawCur(0);
    cs.Kind = dtStr;
    cs.PtCount = 4;
    cs.Str.clear();
    cs.Pts[0] = {CurPt.X, CurPt.Y - 10 * SEIDO};
    cs.Pts[1] = CurPt;
    cs.Pts[2] = {alignmentCode(shared_.settings.StrAlign, strInputForm()), 0};
    cs.Pts[3] = {0, 0};
    cs.Next = nullptr;
    cs.Fcolor = shared_.attributes.foreground.color;
    cs.Fcolorname = shared_.attributes.foreground.name;
    cs.Bcolor = shared_.attributes.background.color;
    cs.Bcolorname = shared_.attributes.background.name;
    StrInput();
}

void TForm1::StrInput() {
    TTShape& cs = figure.CShape;
    for (QAbstractButton* b : controls_.toolButtons)
        if (b->objectName() == "StrButton") b->setChecked(true);
    const std::optional<TextInput> typed =
        strInputForm().edit(TextInput{cs.Str, cs.Pts[2].X, cs.Pts[3].X >= 1});
    if (typed) {
        cs.Str = typed->text;
        cs.Pts[2] = {typed->alignment, 0};
        cs.Pts[3] = {typed->backgroundBox ? 1 : 0, 0};
        TpicModified = true;
        cs.PenWidth = pwHOSO;
        cs.PenType = psSolid;
        cs.Paint = NoPaint;
        cs.PtCount = 4;
        cs.Fcolor = shared_.attributes.foreground.color;
        cs.Fcolorname = shared_.attributes.foreground.name;
        cs.Bcolor = shared_.attributes.background.color;
        cs.Bcolorname = shared_.attributes.background.name;
        enterShape();
    } else if (figure.REditNum > 0) {
        sendKey(VK_ESCAPE);
        return;
    }
    if (controls_.ESCButton) controls_.ESCButton->setChecked(true);
    if (showsSelection(mode())) {
        painter().SaiByouga();
        painter().DrawFocusR();
    } else {
        initShape(cs);
        painter().SaiByouga();
        ESCDrawClick(); // the string tool ends after one string
    }
}
