// Which of the frame's menus, tool buttons and attribute boxes the window's state allows:
// drawing, select mode, an empty or a non-empty figure.
#include "window/drawing_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

bool DrawingWindow::singleSelection() const {
    return editor_.figure.selection.size() == 1 &&
           editor_.figure.selection.contains(editor_.figure.current);
}

EditorStatus DrawingWindow::editorStatus(bool fresh) const {
    ShapeSet none;
    none.insert(0);
    EditorStatus status;
    status.fresh = fresh;
    status.selectMode = showsSelection(mode());
    status.hasSelection = !editor_.figure.selection.empty() && !(editor_.figure.selection == none);
    status.singleSelection = singleSelection();
    status.shapeCount = editor_.figure.shapeCount;
    status.deletedCount = editor_.figure.deletedCount;
    status.clipboardFilled = !shared_.clipboard.empty();
    status.movingShapes = movesShapes(mode());
    status.canUndo = editor_.canUndo();
    status.canRedo = editor_.canRedo();
    return status;
}

void DrawingWindow::enableTools(bool on) {
    controls_.enableMenu(Menu::Shapes, on);
    for (QAbstractButton* b : controls_.toolButtons)
        controls_.setEnabled(b, on);
    // The attribute boxes restyle a selection, so select mode keeps them usable, also
    // when the window it follows (one closed, say) had turned them off.
    const bool boxes = on || showsSelection(mode());
    controls_.setEnabled(controls_.escButton, boxes);
    controls_.setEnabled(controls_.widthBox, boxes);
    controls_.setEnabled(controls_.lineTypeBox, boxes);
    controls_.setEnabled(controls_.paintBox, boxes);
}

void DrawingWindow::applyCommandRules(bool fresh) {
    const EditorStatus status = editorStatus(fresh);
    for (const CommandRule& rule : commandRules())
        controls_.setItemEnabled(rule.target, requirementMet(rule.requirement, status));
    applyPopupRules(status);
    const bool tools = requirementMet(Requirement::NotSelectMode, status);
    for (QAbstractButton* b : controls_.toolButtons)
        controls_.setEnabled(b, tools);
    // The attribute boxes and the ESC button also restyle and end a selection.
    for (QWidget* w : std::initializer_list<QWidget*>{controls_.escButton, controls_.widthBox,
                                                      controls_.lineTypeBox, controls_.paintBox})
        controls_.setEnabled(w, true);
}

void DrawingWindow::applyPopupRules(const EditorStatus& status) {
    for (const PopupRule& rule : popupRules())
        if (QAction* a = popupItem(rule.popup, rule.command))
            a->setEnabled(requirementMet(rule.requirement, status));
}

bool DrawingWindow::drivesFrame() const {
    const DrawingWindow* active = frame_.activeDrawingWindow();
    return !active || active == this;
}

void DrawingWindow::updateCommands() {
    // Only the active window sets the frame's commands; another one repainting (tiled,
    // resized) must not change them.
    if (!drivesFrame()) return;
    const bool drawing = !showsSelection(mode());
    for (QLabel* l : {controls_.distanceCaption, controls_.angleCaption, controls_.distanceLabel,
                      controls_.angleLabel})
        controls_.setVisible(l, drawing);
    controls_.setVisible(controls_.messageLabel, true);
    if (!drawing) showSelectionMessage(editor_.figure.current, editor_.figure.deletedCount);
    applyCommandRules(false);
}

void DrawingWindow::resetCommands() {
    if (!drivesFrame()) return;
    for (QLabel* l : {controls_.distanceCaption, controls_.angleCaption, controls_.messageLabel,
                      controls_.distanceLabel, controls_.angleLabel})
        controls_.setVisible(l, true);
    applyCommandRules(true);
}
