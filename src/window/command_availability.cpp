// Which of the frame's menus, tool buttons and attribute boxes the window's state allows:
// drawing, select mode, an empty or a non-empty figure.
#include "window/tform1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {
// Commands that act on a selection.
constexpr const char* SelectionCommands[] = {
    "ClipCopy", "ClipPaste", "reditmain", "RotateMM", "senbun", "Zoommain",
    "movemain", "addarrow",  "mirror",    "copymain", "pack1",  "UnPack1",
};
// Commands of the drawing state that select mode replaces.
constexpr const char* DrawingCommands[] = {"seledit", "DelLast1", "Clear1"};
// Output commands that need at least one shape.
constexpr const char* OutputCommands[] = {"TeXPDF", "TeXEPS", "TeXBitmap"};
} // namespace

bool TForm1::singleSelection() const {
    return figure.ssel.size() == 1 && figure.ssel.contains(figure.DelP);
}

void TForm1::Panel1Enabled(bool tf) {
    controls_.menu_on_off("shapemainmenu", tf);
    for (QAbstractButton* b : controls_.toolButtons)
        controls_.setEnabled(b, tf);
    // The attribute boxes restyle a selection, so select mode keeps them usable, also
    // when the window it follows (one closed, say) had turned them off.
    const bool boxes = tf || figure.DelFlg;
    controls_.setEnabled(controls_.ESCButton, boxes);
    controls_.setEnabled(controls_.ComboBox1, boxes);
    controls_.setEnabled(controls_.ComboBox2, boxes);
    controls_.setEnabled(controls_.ComboBox3, boxes);
}

void TForm1::editmenuset2(bool tf) {
    const bool single = tf && singleSelection();
    controls_.setItemEnabled("ToPolyLine", single);
    controls_.setItemEnabled("SetCrossP", single);
    if (QAction* a = popupItem("CrossPointM")) a->setEnabled(single);
    for (const char* name : SelectionCommands)
        controls_.setItemEnabled(name, tf);
    for (const char* name : DrawingCommands)
        controls_.setItemEnabled(name, !tf);
}

void TForm1::editmenuset() {
    const bool clipboardFilled = !shared_.clipboard.empty();
    if (figure.DelFlg) {
        TSelect none;
        none.insert(0);
        if (!figure.ssel.empty() && !(figure.ssel == none))
            editmenuset2(true);
        else
            controls_.menu_on_off("Edit1", false);
        controls_.setItemEnabled("revive", figure.DelNum > 0);
        controls_.setItemEnabled("delsel", figure.SLn > 0);
        controls_.setItemEnabled("ClipPaste", clipboardFilled);
    } else {
        editmenuset2(false);
        controls_.setItemEnabled("ClipPaste", clipboardFilled);
        if (figure.SLn == 0) {
            controls_.setItemEnabled("DelLast1", false);
            controls_.setItemEnabled("Clear1", false);
        }
        if (figure.SLn == 0 && figure.DelNum == 0) controls_.setItemEnabled("seledit", false);
        controls_.setItemEnabled("revive", false);
        controls_.setItemEnabled("delsel", false);
    }
    const bool shapes = figure.SLn > 0;
    controls_.setItemEnabled("zoom2", shapes);
    controls_.setItemEnabled("TeXPreview", shapes);
    for (const char* name : OutputCommands)
        controls_.setItemEnabled(name, shapes);
}

bool TForm1::drivesFrame() const {
    const TForm1* active = frame_.activeForm();
    return !active || active == this;
}

void TForm1::EnableSet() {
    // Only the active window sets the frame's commands; another one repainting (tiled,
    // resized) must not change them.
    if (!drivesFrame()) return;
    bool v;
    if (figure.DelFlg) {
        controls_.menu_on_off("File1", false);
        controls_.setVisible(controls_.Label1, false);
        controls_.setVisible(controls_.Label2, false);
        controls_.setVisible(controls_.Label3, true);
        label3set(figure.DelP, figure.DelNum);
        v = false;
    } else {
        controls_.menu_on_off("File1", true);
        controls_.setVisible(controls_.Label1, true);
        controls_.setVisible(controls_.Label2, true);
        controls_.setVisible(controls_.Label3, true);
        v = true;
    }
    controls_.setVisible(controls_.LabelKyori, v);
    controls_.setVisible(controls_.LabelKakudo, v);
    Panel1Enabled(v);
    editmenuset();
}

void TForm1::EnableSet0() {
    if (!drivesFrame()) return;
    controls_.menu_on_off("File1", true);
    for (QLabel* l : {controls_.Label1, controls_.Label2, controls_.Label3, controls_.LabelKyori,
                      controls_.LabelKakudo})
        controls_.setVisible(l, true);
    Panel1Enabled(true);
    editmenuset2(false);
    controls_.setItemEnabled("ClipPaste", !shared_.clipboard.empty());
    for (const char* name :
         {"DelLast1", "Clear1", "seledit", "revive", "delsel", "zoom2", "TeXPreview"})
        controls_.setItemEnabled(name, false);
    for (const char* name : OutputCommands)
        controls_.setItemEnabled(name, figure.SLn > 0);
}
