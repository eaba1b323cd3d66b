// The window's side of the selection state: an attribute box cycled by its key, and the
// frame while a move or copy runs.
#include "window/drawing_window.h"

#include "window/msg_table.h"

#include <QAbstractButton>
#include <QLabel>

void DrawingWindow::cycleBox(AttributeBox box) {
    // The named items; the empty last one is only ever shown, never cycled to.
    const int item = (attributeItem(shared_.attributes, box) + 1) % CycledItems;
    setAttributeFromItem(shared_.attributes, box, item);
    frame_.showAttributes();
    applyAttribute(box);
}

void DrawingWindow::showTransformHelp() {
    if (controls_.escButton) controls_.escButton->setChecked(true);
    for (QLabel* l : {controls_.distanceCaption, controls_.angleCaption, controls_.distanceLabel,
                      controls_.angleLabel})
        controls_.setVisible(l, false);
    controls_.setVisible(controls_.messageLabel, true);
    controls_.setText(controls_.messageLabel, msg(MsgMoveHelp, language()));
    if (drivesFrame()) applyCommandRules(false); // the File menu off while shapes move
}
