// What the keyboard draws is what the document holds; inserted documents become the
// selection.
#include "keyboard_fixture.h"

namespace keyboard_test {
namespace {

TEST_F(KeyTest, BoxAndLineFromTheKeyboardAreSaved) {
    const int g = grid();
    form->CurPt = {2 * g, 2 * g};
    key('B');
    repeat(VK_RIGHT, 3);
    repeat(VK_DOWN, 2);
    key(VK_RETURN);
    key('L');
    key(VK_RIGHT);
    key(VK_RETURN);
    key(VK_RETURN, ssShift);
    ASSERT_EQ(fig().SLn, 2);

    prompter.files.push_back(path("keys.tex"));
    ASSERT_TRUE(form->Save1Click());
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
    EXPECT_FALSE(form->TpicModified);
}

TEST_F(KeyTest, InsertSelectsTheInsertedShapesWithinTheSelectionsReach) {
    const std::string doc = writeDocument("four.tex", 4);
    numberedLines(253);
    prompter.files.push_back(doc);
    form->KInsert1Click();
    EXPECT_EQ(fig().SLn, 257);
    EXPECT_TRUE(fig().DelFlg);
    EXPECT_EQ(fig().ssel, set({254, 255}));
    EXPECT_EQ(fig().DelP, 254);
    EXPECT_TRUE(form->TpicModified);
}

} // namespace
} // namespace keyboard_test
