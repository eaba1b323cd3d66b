// The editor's modes: the table of moves between them, the keyboard state each one selects
// and the Ctrl letters each state leaves to the menu shortcuts.
#include "editing/editor_mode.h"

#include <gtest/gtest.h>

namespace {

using M = EditorMode;
using E = ModeEvent;

TEST(EditorMode, Transitions) {
    struct Case {
        M from;
        E event;
        M to;
    } cases[] = {
        {M::Drawing, E::Select, M::Select},
        {M::Select, E::Select, M::Select},
        {M::Select, E::LeaveSelection, M::Drawing},
        {M::Select, E::StartMove, M::Move},
        {M::Select, E::StartCopy, M::Copy},
        {M::Select, E::StartZoom, M::Zoom},
        {M::Select, E::StartRotate, M::Rotate},
        {M::Move, E::EndTransform, M::Select},
        {M::Copy, E::EndTransform, M::Select},
        {M::Zoom, E::EndTransform, M::Select},
        {M::Rotate, E::EndTransform, M::Select},
        {M::Copy, E::Reset, M::Drawing},
        {M::Select, E::Reset, M::Drawing},
        // Events without a meaning in the mode leave it.
        {M::Drawing, E::StartMove, M::Drawing},
        {M::Drawing, E::StartRotate, M::Drawing},
        {M::Drawing, E::EndTransform, M::Drawing},
        {M::Drawing, E::LeaveSelection, M::Drawing},
        {M::Select, E::EndTransform, M::Select},
        {M::Move, E::StartCopy, M::Move},
        {M::Move, E::LeaveSelection, M::Move},
        {M::Rotate, E::Select, M::Rotate}, // a selection command does not end a transform
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.from) << " " << int(c.event));
        EXPECT_EQ(nextMode(c.from, c.event), c.to);
    }
}

TEST(EditorMode, KeyStatesAndSelection) {
    EXPECT_EQ(keyStateFor(M::Drawing), KeyState::Draw);
    EXPECT_EQ(keyStateFor(M::Select), KeyState::Select);
    for (M m : {M::Move, M::Copy, M::Zoom, M::Rotate}) {
        EXPECT_EQ(keyStateFor(m), KeyState::Transform);
        EXPECT_TRUE(showsSelection(m));
    }
    EXPECT_FALSE(showsSelection(M::Drawing));
    EXPECT_TRUE(showsSelection(M::Select));
    EXPECT_TRUE(movesShapes(M::Copy));
    EXPECT_FALSE(movesShapes(M::Zoom));
}

TEST(EditorMode, CtrlLettersTheMachineKeeps) {
    // Drawing cycles fill, type and width; the selection paint, type and width.
    for (uint16_t k = 'A'; k <= 'Z'; ++k) {
        SCOPED_TRACE(char(k));
        EXPECT_EQ(machineTakesKey(M::Drawing, k, Modifier::Ctrl), k == 'F' || k == 'T' || k == 'W');
        EXPECT_EQ(machineTakesKey(M::Select, k, Modifier::Ctrl), k == 'P' || k == 'T' || k == 'W');
        EXPECT_FALSE(machineTakesKey(M::Move, k, Modifier::Ctrl));
        EXPECT_FALSE(machineTakesKey(M::Drawing, k, Modifier::Ctrl | Modifier::Shift));
        EXPECT_TRUE(machineTakesKey(M::Rotate, k, 0));
        EXPECT_TRUE(machineTakesKey(M::Select, k, Modifier::Shift));
    }
    for (uint16_t k : {uint16_t{Key::Enter}, uint16_t{Key::Esc}, uint16_t{Key::Left},
                       uint16_t{Key::Space}, uint16_t{'5'}})
        EXPECT_TRUE(machineTakesKey(M::Copy, k, Modifier::Ctrl | Modifier::Shift));
}

} // namespace
