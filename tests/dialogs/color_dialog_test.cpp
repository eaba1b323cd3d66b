// The TeX colour dialog on the offscreen platform: which pending colour a swatch click sets,
// the palette's layout, the user colour dialog opened from it, and the captions.
#include "dialogs/color_dialog.h"

#include "../dialog_controls.h"
#include "dialogs/color_patch.h"
#include "dialogs/user_color_dialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// Default colours that open() passes to edit(), so a case that leaves a side untouched expects
// Black in front or White behind.
const NamedColor Black{0x000000, "Black"};
const NamedColor White{0xFFFFFF, "White"};

// Each test gets a fresh colour table and a dialog built with language 0, whose captions are the
// English ones checked at the end of this file.
class ColorDialogTest : public ::testing::Test {
  protected:
    TexColorTable table;
    ColorDialog d{0};
    // Acts on the user colour dialog when the colour dialog opens it.
    std::function<void(UserColorDialog&)> userColorDialog;

    // swatch(15) looks for the object named colorSwatch15; an index the dialog lacks makes
    // control() throw, which fails the test.
    ColorPatch& swatch(int i) {
        return control<ColorPatch>(d, ("colorSwatch" + std::to_string(i)).c_str());
    }
    // The colour comes from the table rather than from a literal, so the expectations follow
    // whatever screen colour the table gives that name.
    NamedColor named(const char* name) const { return {table.screenColorOf(name), name}; }

    // edit() hands the dialog it shows to the runner installed here: d gets the test's actions,
    // and a user colour dialog opened from d gets userColorDialog. Either one is rejected
    // afterwards if it is still visible, so an action that neither confirms nor cancels still ends
    // the edit.
    std::optional<ColorChoice> open(ColorSide side, const std::function<void()>& user,
                                    NamedColor fore = Black, NamedColor back = White) {
        d.setModalRunner([&](QDialog& shown) {
            // userColorDialog must be set before a test clicks Button1, because calling an empty
            // std::function throws bad_function_call.
            if (auto* u = qobject_cast<UserColorDialog*>(&shown)) {
                u->show();
                userColorDialog(*u);
                if (u->isVisible()) u->reject();
                return;
            }
            d.show();
            user();
            if (d.isVisible()) d.reject();
        });
        return d.edit(fore, back, side, table);
    }
    void ok() { control<QPushButton>(d, "OKButton").click(); }
};

TEST_F(ColorDialogTest, ClicksSetTheForegroundOrTheBackgroundByRadioAndButton) {
    // Swatch indices, from which the cases expect the table's Red and Blue.
    const int Red = 15, Blue = 42;
    const struct {
        const char* what;
        ColorSide side;
        std::function<void()> act;
        NamedColor fore, back;
    } cases[] = {
        {"left click, foreground radio", ColorSide::Foreground,
         [&] { QTest::mouseClick(&swatch(Red), Qt::LeftButton); }, named("Red"), White},
        {"left click, background radio", ColorSide::Background,
         [&] { QTest::mouseClick(&swatch(Red), Qt::LeftButton); }, Black, named("Red")},
        {"right click is always the background", ColorSide::Foreground,
         [&] { QTest::mouseClick(&swatch(Blue), Qt::RightButton); }, Black, named("Blue")},
        {"a click on a preview checks its radio", ColorSide::Foreground,
         [&] {
             // A click on the background preview checks the background radio, so the None swatch
             // lands behind. A click on the foreground preview switches back, so Blue lands in
             // front.
             QTest::mouseClick(&control<ColorPatch>(d, "ShapeB"), Qt::LeftButton);
             QTest::mouseClick(&swatch(NoneColorIndex), Qt::LeftButton);
             QTest::mouseClick(&control<ColorPatch>(d, "ShapeF"), Qt::LeftButton);
             QTest::mouseClick(&swatch(Blue), Qt::LeftButton);
         },
         named("Blue"), named("None")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens the dialog anew on Black and White with its own radio side, and the
        // checks inside run while the dialog is up.
        const auto choice = open(c.side, [&] {
            c.act();
            // The pending foreground is read by its tooltip name and the background by its colour
            // value.
            EXPECT_EQ(control<ColorPatch>(d, "ShapeF").toolTip().toStdString(), c.fore.name);
            EXPECT_EQ(control<ColorPatch>(d, "ShapeB").color(), c.back.color);
            ok();
        });
        // No user colours were edited, so the third member of the choice stays empty.
        EXPECT_EQ(choice, (ColorChoice{c.fore, c.back, std::nullopt}));
    }
}

// Swatch 3's colour must match both the table lookup and the CMYK conversion, so the table and the
// conversion have to agree.
TEST_F(ColorDialogTest, DandelionIsChosenByNameWithTheColourTheNameLooksUp) {
    const auto choice = open(ColorSide::Foreground, [&] {
        EXPECT_EQ(swatch(3).toolTip(), "Dandelion");
        QTest::mouseClick(&swatch(3), Qt::LeftButton);
        ok();
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->foreground.name, "Dandelion");
    EXPECT_EQ(choice->foreground.color, table.screenColorOf("Dandelion"));
    EXPECT_EQ(choice->foreground.color, screenColorFromCmyk(0, 0.29, 0.84, 0));
}

TEST_F(ColorDialogTest, CancelKeepsNothingAndTheOpeningShowsTheCurrentColours) {
    const NamedColor sky{0xEBCE87, "Sky"};
    const auto choice = open(
        ColorSide::Background,
        [&] {
            // Opening on the background side checks RBB, while the foreground preview still shows
            // the sky colour that was passed in.
            EXPECT_TRUE(control<QRadioButton>(d, "RBB").isChecked());
            EXPECT_EQ(control<ColorPatch>(d, "ShapeF").color(), sky.color);
            EXPECT_EQ(control<ColorPatch>(d, "ShapeF").toolTip(), "Sky");
            QTest::mouseClick(&swatch(0), Qt::LeftButton);
            control<QPushButton>(d, "CancelButton").click();
        },
        sky);
    EXPECT_FALSE(choice);
}

TEST_F(ColorDialogTest, PaletteGrid) {
    open(ColorSide::Foreground, [&] {
        // There are eight swatches to a row on a 40 × 25 pitch from (10, 10). Swatch 9 is at row
        // 1, column 1, and swatch 68 = 8 × 8 + 4 is at row 8, column 4.
        EXPECT_EQ(swatch(0).geometry(), QRect(10, 10, 30, 15));
        EXPECT_EQ(swatch(9).geometry(), QRect(50, 35, 30, 15));
        EXPECT_EQ(swatch(68).geometry(), QRect(10 + 40 * 4, 10 + 25 * 8, 30, 15));
        EXPECT_EQ(swatch(68).toolTip(), "None");
        // User colours inside their group, two columns of ten.
        EXPECT_EQ(swatch(70).parentWidget(), &control<QGroupBox>(d, "UserColBox"));
        // User colour n is swatch 68 + n, running down the columns. Swatch 70 is index 1, at y =
        // 30 + 25. Swatch 88, the twentieth, is index 19 in column 1, row 9, at x = 15 + 40.
        EXPECT_EQ(swatch(70).geometry(), QRect(15, 55, 30, 15));
        EXPECT_EQ(swatch(88).geometry(), QRect(55, 30 + 25 * 9, 30, 15));
        EXPECT_EQ(swatch(88).toolTip(), "Color20");
    });
}

// The user colours edited from the dialog reach the result only through its OK; the
// pending colours follow a renamed or deleted user colour.
TEST_F(ColorDialogTest, UserColoursComeBackWithOkAndThePendingColoursFollowThem) {
    // User rows 1 and 2 get names and four colour components, and their screen colours are then
    // taken from the table.
    table.userColor(1) = {"Leaf", 1, 0, 1, 0.5};
    table.userColor(2) = {"Sea", 1, 0, 0, 0};
    const NamedColor leaf = {table.screenColorOf("Leaf"), "Leaf"};
    const NamedColor sea = {table.screenColorOf("Sea"), "Sea"};
    // Row 2 is renamed Sky, and row 1 is cleared and named Leaf again; the cleared row ends up
    // white, as the checks below show.
    userColorDialog = [&](UserColorDialog& u) {
        control<QLineEdit>(u, "coledit2").setText("Sky"); // "Sea" is gone
        control<QPushButton>(u, "colclbutton1").click();  // and so is "Leaf"
        control<QLineEdit>(u, "coledit1").setText("Leaf");
        control<QPushButton>(u, "UCOKB").click();
    };
    // The same edits run with and without OK, so the second run shows that a rejected dialog
    // returns nothing even though the user colours changed inside it.
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        const auto choice = open(
            ColorSide::Foreground,
            [&] {
                // Button1 opens the user colour dialog, which reaches userColorDialog through the
                // runner.
                control<QPushButton>(d, "Button1").click();
                // Leaf kept its name with white; Sea's name is gone: the background is White.
                EXPECT_EQ(control<ColorPatch>(d, "ShapeF").color(), 0xFFFFFF);
                EXPECT_EQ(control<ColorPatch>(d, "ShapeB").toolTip(), "White");
                EXPECT_EQ(swatch(70).toolTip(), "Sky");
                EXPECT_EQ(swatch(70).color(), sea.color);
                if (confirm) ok();
            },
            leaf, sea);
        if (!confirm) {
            EXPECT_FALSE(choice);
            continue;
        }
        ASSERT_TRUE(choice);
        // The foreground keeps the name Leaf but takes the white of the cleared row.
        EXPECT_EQ(choice->foreground, (NamedColor{0xFFFFFF, "Leaf"}));
        EXPECT_EQ(choice->background, White);
        ASSERT_TRUE(choice->userColors);
        EXPECT_EQ((*choice->userColors)[0], (UserColorRow{"Leaf", 0xFFFFFF}));
        EXPECT_EQ((*choice->userColors)[1], (UserColorRow{"Sky", sea.color}));
        // The dialog changes no table itself.
        EXPECT_EQ(table.userColor(2).name, "Sea");
    }
}

// Language 0 gives English captions and language 1 Japanese; the window title and the group box
// title are the same in both.
TEST(ColorDialogCaptions, BothLanguages) {
    const struct {
        int language;
        const char *fore, *back, *button;
    } cases[] = {{0, "ForeColor", "BackColor", "SetUserColor"},
                 {1, "前面色", "背面色", "UserColor設定"}};
    for (const auto& c : cases) {
        ColorDialog d(c.language);
        EXPECT_EQ(d.windowTitle(), "TeX Color");
        EXPECT_EQ(control<QRadioButton>(d, "RBF").text(), c.fore);
        EXPECT_EQ(control<QRadioButton>(d, "RBB").text(), c.back);
        EXPECT_EQ(control<QPushButton>(d, "Button1").text(), c.button);
        EXPECT_EQ(control<QGroupBox>(d, "UserColBox").title(), "UserColor");
    }
}

} // namespace
