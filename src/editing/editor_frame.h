// What the editor core asks of the frame around its window: the status line texts and the
// commands that follow the editor's state, the current attributes, the tool buttons, and the
// questions and dialogs of drawing.
#pragma once

#include "editing/prompter.h"
#include "graphs/function_shape.h"
#include "graphs/graph_definition.h"
#include "model/hatching.h"
#include "model/shape_attributes.h"
#include "model/text_input.h"

#include <cstdint>
#include <optional>

// The attributes that Ctrl+W, Ctrl+T and Ctrl+P step through.
enum class CycledAttribute { Width, LineType, Paint };

// The yes/no questions of drawing; the frame words them in the user's language.
enum class DrawingQuestion {
    KeepOpenShape, // Esc on a line or dots with points: keep what is drawn?
    GraphOk,       // a new graph is shown: "OK?"
    AnotherGraph,  // a graph was kept: draw another in the same frame?
    ShadingOk,     // a shaded polygon is shown: "OK?"
};

// Why the stripes tool drew nothing where the user pointed.
enum class StripesRefusal {
    OpenArea,        // the area around the point reaches the picture's edge
    NoStripeAtPoint, // the point is on a line or too near one for a stripe
};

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
    // Nothing is selected any more: the attributes of a mixed selection (no colour, no
    // width) give way to drawing ones, and the boxes show them.
    virtual void attributesBackToDrawing() = 0;
    // How a colour shows that the selected shapes do not share.
    virtual NamedColor mixedColor() const = 0;
    // A key the editor sends itself meets the frame's widgets first, as a typed one does:
    // true when a control that has the focus takes it (the key then ends there).
    virtual bool controlTakesKey(uint16_t key) = 0;
    // A left press on the picture takes the focus from the line type box.
    virtual void picturePressed() = 0;
    // The message line shown in place of the distance and angle measures.
    virtual void showMessageLine() = 0;
    // The tool button of a kind shown down (the string, rectangle, ... buttons).
    virtual void showToolDown(ShapeKind kind) = 0;
    // The ESC button, which stands for no tool, down or up.
    virtual void setEscButtonDown(bool down) = 0;
    // Every tool button up, the ESC button too.
    virtual void releaseToolButtons() = 0;
    // The message line, on white, prompts for the first point of a tool a button or the
    // shape menu armed.
    virtual void showArmingPrompt(ShapeKind kind) = 0;
    // The same for the tools that go on through passing points (spline, polyline, regular
    // polygon) from the points already fixed.
    virtual void showPointToolPrompt(ShapeKind kind) = 0;
    // The regular polygon's side count, or nothing when the question is cancelled.
    virtual std::optional<int> askPolygonSides() = 0;
    virtual Answer ask(DrawingQuestion question) = 0;
    // The placement code a new string starts with, as the settings choose it.
    virtual int newTextAlignment() = 0;
    // The string dialog: the edited text, placement and box, or nothing on Cancel.
    virtual std::optional<TextInput> editText(const TextInput& input) = 0;
    // The function dialog: the edited graph in the given colours, or nothing on Cancel.
    virtual std::optional<GraphDefinition> editGraph(const GraphDefinition& graph, bool reEditing,
                                                     const AxisColors& colors) = 0;
    // The shading dialog of a polygon, opened with the polygon's border line and paint: the
    // stripes, border and paint chosen, or nothing on Cancel.
    virtual std::optional<ShadingChoice> editShading(const ShadingChoice& initial) = 0;
    // The stripes tool's dialog: the stripes chosen, or nothing on Cancel.
    virtual std::optional<StripeStyle> editStripes() = 0;
    // The user is told why the stripes tool added nothing.
    virtual void tellStripesRefused(StripesRefusal why) = 0;
};
