// What the keyboard draws is what the document holds; inserted documents become the
// selection.
#include "keyboard_fixture.h"

#include <QAbstractButton>
#include <QAction>

namespace keyboard_test {
namespace {

TEST_F(KeyTest, BoxAndLineFromTheKeyboardAreSaved) {
    const int g = grid();
    form->editor().cursorPoint = {2 * g, 2 * g};
    key('B');
    repeat(Key::Right, 3);
    repeat(Key::Down, 2);
    key(Key::Enter);
    key('L');
    key(Key::Right);
    key(Key::Enter);
    key(Key::Enter, Modifier::Shift);
    ASSERT_EQ(fig().shapeCount, 2);

    prompter.files.push_back(path("keys.tex"));
    ASSERT_TRUE(form->save());
    const std::string text = frame_test::readFile(path("keys.tex"));
    const size_t box = text.find("% BOX ");
    const size_t line = text.find("% LINE ");
    ASSERT_NE(box, std::string::npos) << text;
    ASSERT_NE(line, std::string::npos) << text;
    EXPECT_LT(box, line); // list order
    // The box's corners; the line starts where the box ended, and Shift+Enter on the end
    // point leaves an unpaired start, which is dropped.
    EXPECT_NE(text.find("% 2 400 400 1000 800", box), std::string::npos) << text;
    EXPECT_NE(text.find("% 2 1000 800 1200 800", line), std::string::npos) << text;
    EXPECT_FALSE(form->editor().modified);
}

TEST_F(KeyTest, InsertSelectsTheInsertedShapesWithinTheSelectionsReach) {
    const std::string doc = writeDocument("four.tex", 4);
    numberedLines(253);
    prompter.files.push_back(doc);
    form->insertDocument();
    EXPECT_EQ(fig().shapeCount, 257);
    EXPECT_TRUE(showsSelection(form->mode()));
    EXPECT_EQ(fig().selection, set({254, 255}));
    EXPECT_EQ(fig().current, 254);
    EXPECT_TRUE(form->editor().modified);
}

} // namespace
} // namespace keyboard_test

namespace keyboard_test {
namespace {

TEST_F(KeyTest, FrameButtonAndMenuItemsAreKeysOfTheWindow) {
    key('L');
    key(Key::Right);
    frame->controls().escButton->click(); // Esc
    EXPECT_EQ(cs().kind, ShapeKind::None);
    EXPECT_EQ(fig().shapeCount, 0);

    numberedLines(2);
    form->updateCommands(); // as drawing them would
    frame->controls().item(Command::SelectEdit)->trigger();
    ASSERT_TRUE(showsSelection(form->mode()));
    frame->controls().item(Command::DeleteSelection)->trigger(); // Delete
    EXPECT_EQ(order(), (std::vector<int>{2}));
    frame->controls().item(Command::Revive)->trigger(); // Insert
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));
}

} // namespace
} // namespace keyboard_test
