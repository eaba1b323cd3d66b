// A view and a frame for the editor core without a window: they count redraws, keep the
// state of each exclusive-or mark and remember the last status line; questions and dialogs
// take their answers from a script (an empty script answers No and Cancel).
#pragma once

#include "editing/editor.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// A set of shape numbers.
inline ShapeSet set(std::initializer_list<int> numbers) {
    ShapeSet s;
    for (int n : numbers)
        s.insert(n);
    return s;
}

struct FakeView : EditorView {
    Point imagePixels() const override { return {1000, 1000}; }
    void redrawFigure() override {
        ++redraws;
        // A redraw leaves no marks on the image.
        frameShown = cursorShown = previewShown = false;
    }
    void toggleSelectionFrame() override { frameShown = !frameShown; }
    void toggleCursor(int) override { cursorShown = !cursorShown; }
    void toggleMovePreview() override { previewShown = !previewShown; }
    void clearArea(Point, Point) override {}
    void redrawSelectionArea() override {}
    void redrawShapes(const ShapeSet& shapes) override { redrawn = shapes; }
    void movePointerTo(Point p) override { pointer = p; }
    void eraseMovePreview() override { previewShown = false; }
    void toggleDraftPreview() override { ++draftToggles; }
    void markGraphFrame(Point corner1, Point corner2) override {
        graphFrames.push_back({corner1, corner2});
    }
    void showPendingPaint() override { ++paintsShown; }
    void openPopup(Popup popup) override { popups.push_back(popup); }
    void toggleAreaBand(Point corner1, Point corner2) override {
        // A band of no area (the first move's, from the press point to itself) is left out.
        if (corner1 == corner2) return;
        // The band drawn again at the same corners is gone.
        const std::pair band{corner1, corner2};
        const auto drawn = std::find(bands.begin(), bands.end(), band);
        if (drawn != bands.end())
            bands.erase(drawn);
        else
            bands.push_back(band);
    }
    BitRaster solidRaster() override {
        ++rastersMade;
        return raster ? raster() : BitRaster(1000, 1000);
    }
    int redraws = 0;
    ShapeSet redrawn;
    Point pointer;
    bool frameShown = true; // select mode shows its frame, not the cross-hair
    bool cursorShown = false;
    bool previewShown = false;
    int draftToggles = 0; // the draft's rubber band, drawn where the cursor is each time
    std::vector<std::pair<Point, Point>> graphFrames;
    int paintsShown = 0;
    std::vector<Popup> popups;
    std::vector<std::pair<Point, Point>> bands; // the area bands on the image
    // The picture's raster the stripes tool reads; without it a blank one.
    std::function<BitRaster()> raster;
    int rastersMade = 0;
};

struct FakeFrame : EditorFrame {
    void showSelectionMessage(int current, int deletedCount) override {
        message = {current, deletedCount};
    }
    void transformStarted() override { ++transforms; }
    void clearMessage() override { message = {-1, -1}; }
    void commandsChanged() override { ++commandChanges; }
    void cycleAttribute(CycledAttribute attribute) override { cycled.push_back(attribute); }
    ShapeAttributes& currentAttributes() override { return attributes; }
    void showAttributes() override { shown = attributes; }
    void attributesBackToDrawing() override { ++backToDrawing; }
    NamedColor mixedColor() const override { return {0x808080, "None"}; }
    void picturePressed() override { ++picturePresses; }
    bool controlTakesKey(uint16_t key) override {
        if (!focusedControl) return false;
        keysToControl.push_back(key);
        return true;
    }
    void showMessageLine() override { messageLineShown = true; }
    void showToolDown(ShapeKind kind) override { toolDown = kind; }
    void setEscButtonDown(bool down) override { escDown = down; }
    void releaseToolButtons() override { toolDown = ShapeKind::None; }
    void showArmingPrompt(ShapeKind kind) override { prompt = {kind, false}; }
    void showPointToolPrompt(ShapeKind kind) override { prompt = {kind, true}; }
    std::optional<int> askPolygonSides() override {
        ++sidesAsked;
        return sides;
    }
    Answer ask(DrawingQuestion question) override {
        questions.push_back(question);
        if (whenAsked) whenAsked(question);
        return next(answers, Answer::No);
    }
    int newTextAlignment() override { return textAlignment; }
    std::optional<TextInput> editText(const TextInput& input) override {
        textInputs.push_back(input);
        return next(typedTexts, std::optional<TextInput>{});
    }
    std::optional<GraphDefinition> editGraph(const GraphDefinition& graph, bool reEditing,
                                             const AxisColors& colors) override {
        graphInputs.push_back({graph, reEditing, colors});
        return editGraphAs ? editGraphAs(graph, colors) : std::nullopt;
    }
    std::optional<ShadingChoice> editShading(const ShadingChoice& initial) override {
        shadingInputs.push_back(initial);
        if (whenShading) whenShading();
        return next(shadingChoices, std::optional<ShadingChoice>{});
    }
    std::optional<StripeStyle> editStripes() override {
        ++stripesDialogs;
        return next(stripeStyles, std::optional<StripeStyle>{});
    }
    void tellStripesRefused(StripesRefusal why) override { refusals.push_back(why); }
    template <class T> static T next(std::deque<T>& script, T none) {
        if (script.empty()) return none;
        T first = script.front();
        script.pop_front();
        return first;
    }
    ShapeAttributes attributes;
    ShapeAttributes shown; // what the boxes showed last
    int backToDrawing = 0;
    int commandChanges = 0;
    std::vector<CycledAttribute> cycled;
    Point message{-1, -1};
    int transforms = 0;
    bool messageLineShown = false;
    // The tool the message line prompts for, and whether as a passing-points tool.
    std::pair<ShapeKind, bool> prompt{ShapeKind::None, false};
    std::optional<int> sides; // the answer to the side count
    int sidesAsked = 0;
    int picturePresses = 0;
    // A control of the frame has the focus and takes the keys the editor sends.
    bool focusedControl = false;
    std::vector<uint16_t> keysToControl;
    ShapeKind toolDown = ShapeKind::None;
    std::optional<bool> escDown;
    // Scripts and what the questions and dialogs were given.
    std::deque<Answer> answers;
    std::vector<DrawingQuestion> questions;
    std::function<void(DrawingQuestion)> whenAsked;
    int textAlignment = AlignLowerLeft;
    std::deque<std::optional<TextInput>> typedTexts;
    std::vector<TextInput> textInputs;
    struct GraphInput {
        GraphDefinition graph;
        bool reEditing;
        AxisColors colors;
    };
    // The function dialog's part; without it every opening is cancelled.
    std::function<std::optional<GraphDefinition>(const GraphDefinition&, const AxisColors&)>
        editGraphAs;
    std::vector<GraphInput> graphInputs;
    // The shading dialog's answers (an empty script cancels) and what it opened with; a look
    // at the figure each time it opens.
    std::deque<std::optional<ShadingChoice>> shadingChoices;
    std::vector<ShadingChoice> shadingInputs;
    std::function<void()> whenShading;
    // The stripes dialog's answers (an empty script cancels) and its openings.
    std::deque<std::optional<StripeStyle>> stripeStyles;
    int stripesDialogs = 0;
    std::vector<StripesRefusal> refusals;
};

// An editor in its fake view and frame, fed inputs as a window feeds them: each input
// (a key, a command, a dialog's result) is followed by settle(), as the window settles the
// editor when its event loop has handled the input.
struct FakeWindow {
    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};

    template <class Input> void input(Input&& run) {
        run(editor);
        editor.settle();
    }
    void key(uint16_t k, Modifiers shift = 0) {
        input([&](Editor& e) {
            uint16_t copy = k;
            e.key(copy, shift);
        });
    }
    // Keys one after another, each an input of its own.
    void keys(std::initializer_list<uint16_t> codes) {
        for (uint16_t k : codes)
            key(k);
    }
};
