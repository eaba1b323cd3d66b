// What the editor core asks of the frame around its window: the status line texts and the
// commands that follow the editor's state, and the current attributes.
#pragma once

#include "model/shape_attributes.h"

// The attributes that Ctrl+W, Ctrl+T and Ctrl+P step through.
enum class CycledAttribute { Width, LineType, Paint };

class EditorFrame {
  public:
    virtual ~EditorFrame() = default;
    // The select-mode line with the current shape and the count of deleted shapes.
    virtual void showSelectionMessage(int current, int deletedCount) = 0;
    // A move or copy began: its help in the message line, the File menu off until it ends.
    virtual void transformStarted() = 0;
    // The message line emptied.
    virtual void clearMessage() = 0;
    // The editor's state changed what the commands may do: their enabling follows.
    virtual void commandsChanged() = 0;
    // The attribute's next named item becomes current and applies to the selection.
    virtual void cycleAttribute(CycledAttribute attribute) = 0;
    // The current attributes, held by the frame for all its windows.
    virtual ShapeAttributes& currentAttributes() = 0;
    // The attribute boxes and swatches show the current attributes again.
    virtual void showAttributes() = 0;
    // A new shape starts from the current attributes; with nothing selected the attribute
    // boxes go back to drawing.
    virtual void initShape(Shape& shape) = 0;
    // How a colour shows that the selected shapes do not share.
    virtual NamedColor mixedColor() const = 0;
};
