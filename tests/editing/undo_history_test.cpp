// Undo and redo through the editor core: every kind of change taken back to the very
// document it changed and brought back again, the redo steps a new change drops, the
// modified mark against the saved step, and Undo while a shape is drawn or moved.
#include "document/writer.h"
#include "editing/editor.h"
#include "fake_editor_surroundings.h"
#include "model/shape_clipboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every shape gets the same pen, paint and colour names, so two documents differ only in the kinds
// and points of their shapes.
Shape shape(ShapeKind kind, std::initializer_list<Point> points) {
    Shape s;
    s.kind = kind;
    s.penWidth = PenWidth::Thin;
    s.paint = Paint::None;
    s.foreColorName = "Black";
    s.backColorName = "White";
    for (Point p : points)
        s.points[s.pointCount++] = p;
    return s;
}

// Shapes 1 a box, 2 and 3 lines; a circle deleted.
void startFigure(Editor& editor) {
    // Four shapes go in and the circle is deleted, leaving three shapes and one deleted entry.
    // History starts only afterwards, so this set-up is no undo step and canUndo is false at
    // first.
    Figure& f = editor.figure;
    for (const Shape& s : {shape(ShapeKind::Rectangle, {{1000, 1000}, {3000, 2000}}),
                           shape(ShapeKind::Line, {{1000, 3000}, {3000, 3000}}),
                           shape(ShapeKind::Line, {{1000, 4000}, {3000, 4600}}),
                           shape(ShapeKind::Circle, {{5000, 5000}, {5400, 5000}})})
        ASSERT_TRUE(f.insertCopy(f.shapeCount + 1, s));
    ASSERT_TRUE(f.deleteLastShape());
    editor.startHistory(); // as a document just opened
}

// The figure as the document writer writes it, and the deleted shapes after it.
std::string documentOf(const Figure& figure) {
    Settings settings;
    TexColorTable colors;
    // The writer uses default settings and colours. Each deleted shape is added as its kind and
    // first x, so an undo that gets the deleted list wrong also changes the compared string.
    std::string text = documentText(figure, {settings, colors});
    for (const Shape* s : *figure.deleted)
        text += "deleted " + std::to_string(s->kind) + " " + std::to_string(s->points[0].x) + "\n";
    return text;
}

// The selection starts inside an input, so settle follows it as it would for a click.
void selectThen(Editor& e, std::initializer_list<int> shapes) {
    e.startSelection(set(shapes));
}

struct Change {
    const char* what;
    std::function<void(FakeWindow&)> run;
};

// The table is built once. Each entry drives the window with the inputs a user would give, some
// with several inputs for a single change.
const std::vector<Change>& changes() {
    static const std::vector<Change> table = {
        {"draw a line",
         [](FakeWindow& w) {
             // Several key inputs make up one drawn line; the test below expects all of them to
             // undo as one step.
             w.keys({'L', Key::Right, Key::Right, Key::Enter});
             w.key(Key::Enter, Modifier::Shift);
         }},
        {"delete the last shape",
         [](FakeWindow& w) { w.input([](Editor& e) { e.deleteLastShape(); }); }},
        {"delete a selection",
         [](FakeWindow& w) {
             // Shapes 1 and 3 are selected and deleted together, which also grows the deleted
             // list.
             w.input([](Editor& e) { selectThen(e, {1, 3}); });
             w.key(Key::Delete);
         }},
        {"revive",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {2}); });
             w.key(Key::Insert);
         }},
        {"move",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {1}); });
             w.keys({'M', Key::Right, Key::Down, Key::Enter});
         }},
        {"copy",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {2}); });
             w.keys({'C', Key::Right, Key::Enter});
         }},
        {"re-edit",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {2}); });
             w.keys({'E', Key::Down, Key::Down});
             w.key(Key::Enter, Modifier::Shift);
         }},
        {"width and paint from the attribute boxes",
         [](FakeWindow& w) {
             w.input([](Editor& e) {
                 // The attributes are set straight on the shape with no editor command. The test
                 // still expects a step, so the settle after this input has to find the change and
                 // record it.
                 e.figure.shapeAt(1)->penWidth = PenWidth::VeryThick;
                 e.figure.shapeAt(1)->paint = Paint::Light;
             });
         }},
        {"raise",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {1}); });
             w.input([](Editor& e) { e.raiseSelection(); });
         }},
        {"zoom",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {1}); });
             w.keys({'Z', Key::Right, Key::Right, Key::Enter});
         }},
        {"rotate",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {1}); });
             w.keys({'R', Key::Up, Key::Up, Key::Enter});
         }},
        {"mirror",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {3}); });
             w.input([](Editor& e) { e.mirrorDown(); });
         }},
        {"ratio dialog",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {1}); });
             w.input([](Editor& e) {
                 // The ratio dialog needs the centre from its preparation. The ASSERT in this
                 // lambda leaves only the lambda.
                 const auto center = e.prepareRatioDialog(RatioCorner::UpperLeft);
                 ASSERT_TRUE(center);
                 e.applyRatios(2, 0.5, *center, true);
             });
         }},
        {"pack",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {2, 3}); });
             w.input([](Editor& e) { e.packSelection(); });
         }},
        {"unpack a box into its sides",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {1}); });
             w.input([](Editor& e) { e.unpackSelection(); });
         }},
        {"midpoint of a line",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {2}); });
             w.input([](Editor& e) { e.processSegment(SegmentOp::Midpoint); });
         }},
        {"box to polyline",
         [](FakeWindow& w) {
             w.input([](Editor& e) { selectThen(e, {1}); });
             w.input([](Editor& e) { e.convertToPolyline(); });
         }},
        {"shaded polygon",
         [](FakeWindow& w) {
             // The dialog's choice and the Yes answer are queued before the keys because the fake
             // frame takes them from the front of its scripts. With empty scripts it would cancel
             // and answer No. The cursor at 6000, 6000 starts the polygon away from the other
             // shapes.
             ShadingChoice c;
             c.stripes = {Hatch::Horizontal, 4, PenWidth::VeryThin, PenType::Solid};
             c.border = true;
             c.borderWidth = PenWidth::Thick;
             c.paint = Paint::None;
             w.frame.shadingChoices = {c};
             w.frame.answers = {Answer::Yes};
             w.editor.cursorPoint = {6000, 6000};
             w.keys({'P', Key::Right, Key::Right, Key::Right, Key::Enter, Key::Down, Key::Down,
                     Key::Down, Key::Enter, Key::Left});
             w.key(Key::Enter, Modifier::Shift);
         }},
        {"paste",
         [](FakeWindow& w) {
             // The clipboard takes shapes 1 and 2 through a selection set for the copy only. The
             // selection is then cleared so the paste starts with nothing selected.
             ShapeClipboard clipboard;
             clipboard.copySelection([&] {
                 w.editor.figure.selection = set({1, 2});
                 return std::cref(w.editor.figure);
             }());
             w.editor.figure.selection.clear();
             w.input([&](Editor& e) { e.pasteShapes(clipboard); });
         }},
        {"clear", [](FakeWindow& w) { w.input([](Editor& e) { e.clearAllShapes(); }); }},
    };
    return table;
}

} // namespace

TEST(UndoHistoryTest, EveryChangeIsUndoneToTheSameDocumentAndRedone) {
    for (const Change& c : changes()) {
        SCOPED_TRACE(c.what);
        FakeWindow w;
        startFigure(w.editor);
        const std::string before = documentOf(w.editor.figure);
        EXPECT_FALSE(w.editor.canUndo());

        c.run(w);
        // A pack's head covers the whole pack only until extents are next recomputed (a
        // magnification, a reading, a restored step): the document as it is written then.
        w.editor.figure.recomputeExtents(0);
        const std::string after = documentOf(w.editor.figure);
        // Without this check, an entry that changed nothing would pass every undo and redo test
        // below.
        ASSERT_NE(after, before) << "the change changed nothing";
        EXPECT_TRUE(w.editor.modified);
        ASSERT_TRUE(w.editor.canUndo());

        // However many inputs the change took, it is one step.
        w.input([](Editor& e) { e.undo(); });
        // Undo must bring back the very string from before, deleted list included. Modified clears
        // because the start is the step the document was opened at.
        EXPECT_EQ(documentOf(w.editor.figure), before);
        EXPECT_FALSE(w.editor.modified);
        EXPECT_FALSE(w.editor.canUndo());
        ASSERT_TRUE(w.editor.canRedo());

        // Redo must give back the exact text written after the change and mark the document
        // modified again.
        w.input([](Editor& e) { e.redo(); });
        EXPECT_EQ(documentOf(w.editor.figure), after);
        EXPECT_TRUE(w.editor.modified);
        EXPECT_FALSE(w.editor.canRedo());

        // What was restored is the figure's own: undone again, it is the start once more.
        w.input([](Editor& e) { e.undo(); });
        EXPECT_EQ(documentOf(w.editor.figure), before);
    }
}

// Start with 3 shapes; deleting one leaves 2; clearing and undoing the clear leaves 2 again with a
// redo step.
TEST(UndoHistoryTest, ANewChangeAfterUndoDropsTheRedoSteps) {
    FakeWindow w;
    startFigure(w.editor);
    const std::string start = documentOf(w.editor.figure);
    w.input([](Editor& e) { e.deleteLastShape(); });
    const std::string oneDeleted = documentOf(w.editor.figure);
    w.input([](Editor& e) { e.clearAllShapes(); });
    w.input([](Editor& e) { e.undo(); });
    ASSERT_TRUE(w.editor.canRedo());

    // The second delete drops the clear's redo step and leaves 1 shape. Two undos then step back
    // through 2 shapes to the start.
    w.input([](Editor& e) { e.deleteLastShape(); });
    EXPECT_FALSE(w.editor.canRedo());
    EXPECT_EQ(w.editor.figure.shapeCount, 1);
    w.input([](Editor& e) { e.undo(); });
    EXPECT_EQ(documentOf(w.editor.figure), oneDeleted);
    w.input([](Editor& e) { e.undo(); });
    EXPECT_EQ(documentOf(w.editor.figure), start);
    EXPECT_FALSE(w.editor.canUndo());
}

// Modified follows the step marked saved: it is false whenever the figure is at that step.
TEST(UndoHistoryTest, ModifiedFollowsTheSavedStep) {
    FakeWindow w;
    startFigure(w.editor);
    const auto modifiedAfter = [&w](auto run) {
        w.input(run);
        return w.editor.modified;
    };
    EXPECT_TRUE(modifiedAfter([](Editor& e) { e.deleteLastShape(); }));
    EXPECT_FALSE(modifiedAfter([](Editor& e) { e.undo(); }));
    EXPECT_TRUE(modifiedAfter([](Editor& e) { e.redo(); }));
    // The save mark is now the step with one shape deleted, so undoing past it counts as modified
    // and redoing to it does not.
    EXPECT_FALSE(modifiedAfter([](Editor& e) { e.markSaved(); })); // saved with one deleted
    EXPECT_TRUE(modifiedAfter([](Editor& e) { e.undo(); }));
    EXPECT_FALSE(modifiedAfter([](Editor& e) { e.redo(); }));
    // Moved there and back again by two steps: the document is what was saved.
    EXPECT_TRUE(modifiedAfter([](Editor& e) { e.figure.shapeAt(1)->points[0].x += 200; }));
    EXPECT_FALSE(modifiedAfter([](Editor& e) { e.figure.shapeAt(1)->points[0].x -= 200; }));
    // Both direct edits were recorded, even though they cancel out, which leaves undo available.
    EXPECT_TRUE(w.editor.canUndo());
    // A change after undoing past the saved step drops it: modified whatever follows.
    w.input([](Editor& e) { e.undo(); });
    w.input([](Editor& e) { e.undo(); });
    w.input([](Editor& e) { e.undo(); });
    EXPECT_TRUE(modifiedAfter([](Editor& e) { e.clearAllShapes(); }));
    EXPECT_TRUE(modifiedAfter([](Editor& e) { e.undo(); }));
}

TEST(UndoHistoryTest, UndoWhileDrawingTakesBackThePointAndTransformsWait) {
    FakeWindow w;
    startFigure(w.editor);
    // Deleting a shape makes one real step, so there is history for undo to reach before the line
    // is started.
    w.input([](Editor& e) { e.deleteLastShape(); });
    w.keys({'L', Key::Right, Key::Enter, Key::Down, Key::Enter});
    const int points = w.editor.figure.draft.pointCount;
    ASSERT_GE(points, 2);
    ASSERT_TRUE(w.editor.canUndo());
    // While a shape is being drawn, Undo removes only the last draft point. The earlier delete
    // stays, so 2 shapes remain and no redo step appears.
    w.input([](Editor& e) { e.undo(); });
    EXPECT_EQ(w.editor.figure.draft.pointCount, points - 1);
    EXPECT_EQ(w.editor.figure.shapeCount, 2); // the step before was not undone
    EXPECT_FALSE(w.editor.canRedo());
    w.key(Key::Esc);
    w.key(Key::Esc);

    // A move's steps are no history steps; Undo waits for its end.
    w.input([](Editor& e) { selectThen(e, {1}); });
    // During a move, the step count stays the same and both undo and redo are off. Undo is
    // ignored: the mode stays Move and the point keeps its moved place. Enter ends the move and
    // adds exactly one step.
    const std::size_t steps = w.editor.history().stepCount();
    w.key('M');
    w.key(Key::Right);
    EXPECT_EQ(w.editor.history().stepCount(), steps);
    EXPECT_FALSE(w.editor.canUndo());
    EXPECT_FALSE(w.editor.canRedo());
    const Point moved = w.editor.figure.shapeAt(1)->points[0];
    w.input([](Editor& e) { e.undo(); });
    EXPECT_EQ(w.editor.mode(), EditorMode::Move);
    EXPECT_EQ(w.editor.figure.shapeAt(1)->points[0], moved);
    w.key(Key::Enter);
    EXPECT_EQ(w.editor.history().stepCount(), steps + 1);
}

// When a mirror is undone, shape 1 is still there, so the selection and its frame stay. When a
// delete is undone, the selection ends and the editor goes back to drawing with the cursor shown
// and 3 shapes.
TEST(UndoHistoryTest, SelectionStaysWhenTheShapesStayAndEndsOtherwise) {
    FakeWindow w;
    startFigure(w.editor);
    w.input([](Editor& e) { selectThen(e, {1}); });
    w.input([](Editor& e) { e.mirrorRight(); });
    w.input([](Editor& e) { e.undo(); });
    EXPECT_EQ(w.editor.mode(), EditorMode::Select);
    EXPECT_EQ(w.editor.figure.selection, set({1}));
    EXPECT_TRUE(w.view.frameShown);

    w.key(Key::Delete);
    w.input([](Editor& e) { e.undo(); });
    EXPECT_EQ(w.editor.mode(), EditorMode::Drawing);
    EXPECT_TRUE(w.editor.figure.selection.empty());
    EXPECT_TRUE(w.view.cursorShown);
    EXPECT_EQ(w.editor.figure.shapeCount, 3);
}

TEST(UndoHistoryTest, TheListenerHearsEveryStepUndoAndRedo) {
    FakeWindow w;
    startFigure(w.editor);
    std::vector<std::size_t> heard; // entry counts of the snapshots told
    // Each snapshot sent must match the figure at that moment. An input that changes nothing sends
    // none, so the counts heard follow the shape count: 2 after the delete, 3 after undo, 2 after
    // redo.
    w.editor.onFigureChanged = [&](const FigureSnapshot& s) {
        heard.push_back(s.entries.size());
        EXPECT_TRUE(sameAsSnapshot(w.editor.figure, s));
    };
    w.input([](Editor&) {}); // nothing changed
    w.input([](Editor& e) { e.deleteLastShape(); });
    w.input([](Editor& e) { e.undo(); });
    w.input([](Editor& e) { e.redo(); });
    EXPECT_EQ(heard, (std::vector<std::size_t>{2, 3, 2}));
}
