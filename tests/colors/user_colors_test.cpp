/*
 * Tests registerUserColor, which records a colour read from a document under its name. A new name
 * goes into the first free user slot of the TexColorTable and can be looked up by name at once. A
 * name already known, whether named or user, is only compared with its hex value. A mismatch or a
 * full table leaves the table as it is and adds an entry to ColorProblems, which keeps at most
 * Limit entries and formats them per kind as padded lines. The fixture holds one table and one
 * problem list per test, so each call sees the registrations made before it.
 */
#include "colors/user_colors.h"

#include <gtest/gtest.h>

namespace {

class RegisterUserColorTest : public ::testing::Test {
  protected:
    void registerColor(const std::string& name, const std::string& hex) {
        registerUserColor(table, problems, name, hex);
    }
    // Fills every user slot with a colour read from a document.
    void fillAllSlots() {
        for (int k = 1; k <= UserColorCount; ++k)
            registerColor("u" + std::to_string(k), "102030");
    }

    TexColorTable table;
    ColorProblems problems;
};

TEST_F(RegisterUserColorTest, NewNameTakesFirstFreeSlot) {
    // Slot 1 keeps its default name but is no longer white, so it is not free: Sky goes to slot 2
    // and Sea to slot 3.
    table.userColor(1).k = 0.5; // "Color1" but grey: in use, although never renamed
    registerColor("Sky", "87CEEB");
    registerColor("Sea", "2E8B57");
    EXPECT_EQ(table.colorIndex("Sky"), NoneColorIndex + 2);
    EXPECT_EQ(table.colorIndex("Sea"), NoneColorIndex + 3);
    EXPECT_EQ(table.hexOf(NoneColorIndex + 2), "87CEEB");
    // The reader colours shapes by name afterwards, so the value must be visible at once.
    EXPECT_EQ(table.screenColorOf("Sky"), screenColorFromHex("$87CEEB"));
    EXPECT_TRUE(table.isUserColorName("Sea"));
    EXPECT_TRUE(problems.empty());
}

TEST_F(RegisterUserColorTest, KnownNameIsCheckedAgainstItsValue) {
    registerColor("Sky", "87CEEB");
    struct Case {
        const char* name;
        const char* hex;
        bool collides;
    } cases[] = {
        {"Sky", "87CEEB", false},
        {"Sky", "87ceeb", false}, // the same value in lower-case digits
        {"Sky", "87CEEC", true},
        {"Red", "FF0000", false}, // named colours are compared the same way
        {"Red", "FE0000", true},
        {"Color5", "FFFFFF", false}, // an unused slot's default name is a known name too
        {"Color5", "123456", true},
    };
    for (const Case& c : cases) {
        // Clearing first makes each case's count its own, while the table keeps Sky from above for
        // every case.
        problems.clear();
        registerColor(c.name, c.hex);
        ASSERT_EQ(problems.list().size(), c.collides ? 1u : 0u) << c.name << " " << c.hex;
        if (c.collides) {
            EXPECT_EQ(problems.list()[0].kind, ColorProblem::NameCollision);
            EXPECT_EQ(problems.list()[0].hex, c.hex);
        }
    }
    // A collision never overwrites what is registered, and takes no slot.
    EXPECT_EQ(table.hexOf(NoneColorIndex + 1), "87CEEB");
    EXPECT_EQ(table.hexOf(table.colorIndex("Red")), "FF0000");
    EXPECT_TRUE(table.isUserColorFree(2));
    EXPECT_TRUE(table.isUserColorFree(5));
}

TEST_F(RegisterUserColorTest, TwentyFirstNewNameHasNoSpace) {
    fillAllSlots();
    EXPECT_TRUE(problems.empty());
    registerColor("u21", "ABCDEF");
    EXPECT_EQ(table.colorIndex("u21"), -1);
    ASSERT_EQ(problems.list().size(), 1u);
    EXPECT_EQ(problems.list()[0].kind, ColorProblem::NoSpace);
    EXPECT_EQ(problems.lines(ColorProblem::NoSpace), std::vector<std::string>{"u21        ABCDEF"});
    EXPECT_TRUE(problems.lines(ColorProblem::NameCollision).empty());
}

TEST_F(RegisterUserColorTest, ClearedSlotIsFreeAgain) {
    fillAllSlots();
    // Slot 3 gets back its own default name with nothing else set, which makes it free again, so
    // Sky fills that slot rather than finding no space.
    table.userColor(3) = {"Color3"}; // what the Clear button leaves
    registerColor("Sky", "87CEEB");
    EXPECT_EQ(table.colorIndex("Sky"), NoneColorIndex + 3);
    EXPECT_TRUE(problems.empty());
}

TEST_F(RegisterUserColorTest, KeepsTheFirstTwoHundredProblems) {
    fillAllSlots();
    for (int i = 0; i < 250; ++i)
        registerColor("x" + std::to_string(i), "000000");
    // With all 20 slots full, each of the 250 new names is a NoSpace problem; only the first 200,
    // x0 to x199, are kept.
    ASSERT_EQ(problems.list().size(), static_cast<size_t>(ColorProblems::Limit));
    EXPECT_EQ(problems.list().front().name, "x0");
    EXPECT_EQ(problems.list().back().name, "x199");
    problems.clear();
    EXPECT_TRUE(problems.empty());
}

TEST(ColorProblems, LinesPadNamesByCharacters) {
    ColorProblems p;
    p.add({"Sky", "87CEEB", ColorProblem::NameCollision});
    p.add({"Lagoon", "00FFFF", ColorProblem::NoSpace});
    p.add({"TenLetters", "111111", ColorProblem::NameCollision});
    p.add({"ElevenChars", "222222", ColorProblem::NameCollision});
    p.add({"空色", "87CEEB", ColorProblem::NameCollision}); // 2 characters, 6 bytes
    // Names are padded with spaces to ten characters and then followed by one space, so an
    // eleven-letter name still gets a single space. The padding counts characters, not bytes: 空色
    // gets eight spaces plus the separator.
    EXPECT_EQ(p.lines(ColorProblem::NameCollision), (std::vector<std::string>{
                                                        "Sky        87CEEB",
                                                        "TenLetters 111111",
                                                        "ElevenChars 222222",
                                                        "空色         87CEEB",
                                                    }));
    EXPECT_EQ(p.lines(ColorProblem::NoSpace), std::vector<std::string>{"Lagoon     00FFFF"});
}

} // namespace
