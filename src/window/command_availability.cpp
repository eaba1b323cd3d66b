// Which of the frame's menus, tool buttons and attribute boxes the window's state allows:
// drawing, select mode, an empty or a non-empty figure.
#include "window/tform1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

bool TForm1::singleSelection() const {
    return figure.ssel.size() == 1 && figure.ssel.contains(figure.DelP);
}

EditorStatus TForm1::editorStatus(bool fresh) const {
    TSelect none;
    none.insert(0);
    EditorStatus status;
    status.fresh = fresh;
    status.selectMode = figure.DelFlg;
    status.hasSelection = !figure.ssel.empty() && !(figure.ssel == none);
    status.singleSelection = singleSelection();
    status.shapeCount = figure.SLn;
    status.deletedCount = figure.DelNum;
    status.clipboardFilled = !shared_.clipboard.empty();
    return status;
}

void TForm1::Panel1Enabled(bool tf) {
    controls_.menu_on_off(Menu::Shapes, tf);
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

void TForm1::applyCommandRules(bool fresh) {
    const EditorStatus status = editorStatus(fresh);
    for (const CommandRule& rule : commandRules())
        controls_.setItemEnabled(rule.target, requirementMet(rule.requirement, status));
    if (const CommandRule* rule = ruleOf(Command::CrossingPoints))
        if (QAction* a = popupItem(Menu::SelectionPopup, Command::CrossingPoints))
            a->setEnabled(requirementMet(rule->requirement, status));
    const bool tools = requirementMet(Requirement::NotSelectMode, status);
    for (QAbstractButton* b : controls_.toolButtons)
        controls_.setEnabled(b, tools);
    // The attribute boxes and the ESC button also restyle and end a selection.
    for (QWidget* w : std::initializer_list<QWidget*>{controls_.ESCButton, controls_.ComboBox1,
                                                      controls_.ComboBox2, controls_.ComboBox3})
        controls_.setEnabled(w, true);
}

bool TForm1::drivesFrame() const {
    const TForm1* active = frame_.activeForm();
    return !active || active == this;
}

void TForm1::EnableSet() {
    // Only the active window sets the frame's commands; another one repainting (tiled,
    // resized) must not change them.
    if (!drivesFrame()) return;
    const bool drawing = !figure.DelFlg;
    for (QLabel* l :
         {controls_.Label1, controls_.Label2, controls_.LabelKyori, controls_.LabelKakudo})
        controls_.setVisible(l, drawing);
    controls_.setVisible(controls_.Label3, true);
    if (!drawing) label3set(figure.DelP, figure.DelNum);
    applyCommandRules(false);
}

void TForm1::EnableSet0() {
    if (!drivesFrame()) return;
    for (QLabel* l : {controls_.Label1, controls_.Label2, controls_.Label3, controls_.LabelKyori,
                      controls_.LabelKakudo})
        controls_.setVisible(l, true);
    applyCommandRules(true);
}
