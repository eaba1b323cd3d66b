// The availability rules of the commands, state by state, without a window.
#include "commands/command_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Returns false when the target has no rule, after recording a test failure, so a missing rule
// shows up as a failure rather than as a command that is simply off.
bool on(CommandTarget target, const EditorStatus& status) {
    const CommandRule* rule = ruleOf(target);
    EXPECT_NE(rule, nullptr) << "no rule for " << target.index();
    return rule && requirementMet(rule->requirement, status);
}

TEST(CommandRules, FollowTheStateOfTheWindow) {
    EditorStatus drawingEmpty;
    EditorStatus drawing;
    drawing.shapeCount = 3;
    EditorStatus deletedOnly; // nothing left to draw on but shapes to revive
    deletedOnly.deletedCount = 2;
    EditorStatus selecting;
    selecting.selectMode = true;
    selecting.shapeCount = 3;
    selecting.deletedCount = 1;
    selecting.hasSelection = true;
    selecting.singleSelection = true;
    EditorStatus selectingTwo = selecting;
    selectingTwo.singleSelection = false;
    EditorStatus selectingNone = selecting;
    selectingNone.hasSelection = selectingNone.singleSelection = false;
    EditorStatus fresh = drawing; // a window just opened keeps its editing commands off
    fresh.fresh = true;
    fresh.selectMode = true;
    EditorStatus moving = selecting; // the File menu is off until the shapes are placed
    moving.movingShapes = true;

    const struct {
        CommandTarget target;
        // Each column is the expected availability in the status of the same name. For example,
        // Save is on while drawing, even on an empty figure, but off in every selecting status and
        // while moving, whereas TexPreview is off in fresh and on while moving.
        bool drawingEmpty, drawing, deletedOnly, selecting, selectingTwo, selectingNone, fresh,
            moving;
    } cases[] = {
        {Command::Save, 1, 1, 1, 0, 0, 0, 1, 0},
        {Command::History3, 1, 1, 1, 0, 0, 0, 1, 0},
        {Command::ExportPdf, 0, 1, 0, 1, 1, 1, 1, 0},
        {Command::TexPreview, 0, 1, 0, 1, 1, 1, 0, 1},
        {Command::ZoomByRatio, 0, 1, 0, 1, 1, 1, 0, 1},
        {Command::DeleteLast, 0, 1, 0, 0, 0, 0, 0, 0},
        {Command::ClearAll, 0, 1, 0, 0, 0, 0, 0, 0},
        {Command::SelectEdit, 0, 1, 1, 0, 0, 0, 0, 0},
        {Command::Move, 0, 0, 0, 1, 1, 0, 0, 1},
        {Menu::Rotate, 0, 0, 0, 1, 1, 0, 0, 1},
        {Command::ToPolyline, 0, 0, 0, 1, 0, 0, 0, 1},
        {Command::CrossingPoints, 0, 0, 0, 1, 0, 0, 0, 1},
        {Command::Revive, 0, 0, 0, 1, 1, 1, 0, 1},
        {Command::DeleteSelection, 0, 0, 0, 1, 1, 1, 0, 1},
        {Command::LineTool, 1, 1, 1, 0, 0, 0, 1, 0},
        {Menu::AngleMark, 1, 1, 1, 0, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        // CommandTarget is a std::variant, so the trace shows which alternative it holds, by
        // index, and the numeric id inside it.
        SCOPED_TRACE(testing::Message() << "target " << c.target.index() << ":"
                                        << std::visit([](auto id) { return int(id); }, c.target));
        EXPECT_EQ(on(c.target, drawingEmpty), c.drawingEmpty);
        EXPECT_EQ(on(c.target, drawing), c.drawing);
        EXPECT_EQ(on(c.target, deletedOnly), c.deletedOnly);
        EXPECT_EQ(on(c.target, selecting), c.selecting);
        EXPECT_EQ(on(c.target, selectingTwo), c.selectingTwo);
        EXPECT_EQ(on(c.target, selectingNone), c.selectingNone);
        EXPECT_EQ(on(c.target, fresh), c.fresh);
        EXPECT_EQ(on(c.target, moving), c.moving);
    }
}

TEST(CommandRules, PastingFollowsTheClipboardOnly) {
    // Paste depends only on clipboardFilled: in either mode it is off until that is set and on
    // afterwards.
    for (bool selectMode : {false, true}) {
        EditorStatus s;
        s.selectMode = selectMode;
        EXPECT_FALSE(on(Command::ClipboardPaste, s));
        s.clipboardFilled = true;
        EXPECT_TRUE(on(Command::ClipboardPaste, s));
    }
}

TEST(CommandRules, EachTargetHasOneRule) {
    // The set is keyed on the ordering std::variant provides for CommandTarget.
    std::set<CommandTarget> seen;
    // insert reports false in second when an equal target was already seen, which marks a target
    // with two rules.
    for (const CommandRule& rule : commandRules())
        EXPECT_TRUE(seen.insert(rule.target).second) << rule.target.index();
    // Windows, help and display follow no state of the figure.
    for (CommandTarget free : {CommandTarget(Command::Cascade), CommandTarget(Command::About),
                               CommandTarget(Command::Magnify2), CommandTarget(Menu::Window)})
        EXPECT_EQ(ruleOf(free), nullptr);
}

} // namespace
