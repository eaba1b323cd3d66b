// The user colour dialog on the offscreen platform: the rows an opening shows, the change and
// clear buttons, OK's refusal of names used twice, Cancel, and the captions.
#include "dialogs/user_color_dialog.h"

#include "../dialog_controls.h"
#include "dialogs/color_patch.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Builds a row control's object name from its kind and a row number; row k's controls carry k,
// starting at 1.
std::string rowControl(const char* kind, int k) {
    return kind + std::to_string(k);
}

// The rows start as userColorRows of an unchanged table. The dialog is in English, language 0.
class UserColorDialogTest : public ::testing::Test {
  protected:
    TexColorTable table;
    UserColorRows rows = userColorRows(table);
    UserColorDialog d{0};
    std::vector<QString> messages;     // text and title of each message box
    std::optional<QColor> chosenColor; // what the system colour dialog returns; none: Cancel
    std::optional<QColor> chooserOpenedOn;

    QLineEdit& nameEdit(int k) { return control<QLineEdit>(d, rowControl("coledit", k).c_str()); }
    ColorPatch& panel(int k) { return control<ColorPatch>(d, rowControl("colpanel", k).c_str()); }
    QPushButton& button(const char* kind, int k) {
        return control<QPushButton>(d, rowControl(kind, k).c_str());
    }

    // Opens through edit(); user acts on the dialog while it is open. Message boxes are
    // recorded and closed, the system colour dialog answers chosenColor.
    std::optional<UserColorRows> open(const std::function<void()>& user) {
        // The runner gets every dialog run modally during edit, not just d. So it tells message
        // boxes and the colour chooser apart by type. These arrive as nested calls while user()
        // clicks buttons, and each is answered and returns early.
        d.setModalRunner([&](QDialog& shown) {
            if (auto* box = qobject_cast<QMessageBox*>(&shown)) {
                messages.push_back(box->windowTitle() + "|" + box->text());
                box->accept();
                return;
            }
            if (auto* chooser = qobject_cast<QColorDialog*>(&shown)) {
                chooserOpenedOn = chooser->currentColor();
                if (chosenColor) {
                    chooser->setCurrentColor(*chosenColor);
                    chooser->accept();
                } else {
                    chooser->reject();
                }
                return;
            }
            d.show();
            user();
            // Rejecting a dialog left open ensures edit returns.
            if (d.isVisible()) d.reject(); // a test that left it open cancels it
        });
        return d.edit(table, rows);
    }
};

TEST_F(UserColorDialogTest, OpensOnTheRowsWithTheirHexCaptionsAndTheRowLayout) {
    // rows[0] shows as row 1. The stored value 0xEBCE87 keeps blue in its high byte, so the
    // caption reads the bytes in reverse as 87CEEB.
    rows[0] = {"Sky", 0xEBCE87};
    open([&] {
        EXPECT_EQ(nameEdit(1).text(), "Sky");
        EXPECT_EQ(panel(1).color(), 0xEBCE87);
        EXPECT_EQ(panel(1).caption(), "87CEEB");
        EXPECT_EQ(nameEdit(20).text(), "Color20");
        EXPECT_EQ(panel(20).caption(), "FFFFFF");
        EXPECT_EQ(control<QLabel>(d, "collabe13").text(), "color13");
        // Row 13 is the third of the second column.
        EXPECT_EQ(nameEdit(13).geometry(), QRect(300 + 75, 2 * 35 + 40, 60, 24));
        EXPECT_EQ(button("colclbutton", 13).geometry(), QRect(300 + 245, 2 * 35 + 40, 25, 24));
    });
}

TEST_F(UserColorDialogTest, ChangeTakesTheChosenColourAndClearFreesTheRow) {
    rows[4] = {"Sea", 0x578B2E};
    chosenColor = QColor(0x12, 0x34, 0x56);
    const auto result = open([&] {
        button("colbutton", 2).click();
        // The chooser opens on the panel's current colour, white for an unchanged row.
        EXPECT_EQ(chooserOpenedOn, QColor(Qt::white)); // the chooser starts on the panel
        EXPECT_EQ(panel(2).caption(), "123456");
        EXPECT_EQ(d.focusWidget(), &nameEdit(2));
        chosenColor.reset(); // a cancelled chooser changes nothing
        button("colbutton", 3).click();
        EXPECT_EQ(panel(3).caption(), "FFFFFF");
        button("colclbutton", 5).click();
        EXPECT_EQ(nameEdit(5).text(), "Color5");
        EXPECT_EQ(panel(5).caption(), "FFFFFF");
        nameEdit(7).setText("  Leaf ");
        nameEdit(8).setText("   ");
        control<QPushButton>(d, "UCOKB").click();
    });
    ASSERT_TRUE(result);
    UserColorRows expected = userColorRows(table);
    // The chosen 12 34 56 is stored byte-reversed, as 0x563412.
    expected[1].color = 0x563412;
    expected[6].name = "Leaf";    // trimmed
    EXPECT_EQ(*result, expected); // row 5 cleared, row 8's blank name its default
    EXPECT_TRUE(messages.empty());
}

// Each case makes a name clash. A named colour ("Red") clashes, as does a name padded with spaces
// (" Sky" clashing with "Sky"). So does another row's default ("Color11"), or a blank that reverts
// to its default "Color5". Focus goes to the later row of the pair, or to the row whose default
// was taken.
TEST_F(UserColorDialogTest, OkRefusesANameUsedTwiceAndFocusesTheSecond) {
    const struct {
        const char* what;
        std::vector<std::pair<int, const char*>> names;
        int focused;
    } cases[] = {
        {"a named colour", {{6, "Red"}}, 6},
        {"two rows", {{4, "Sky"}, {9, " Sky"}}, 9},
        {"a row and another's default", {{2, "Color11"}}, 11},
        {"a blank name that is another row's", {{3, "Color5"}, {5, ""}}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        bool stayedOpen = false;
        const auto result = open([&] {
            for (const auto& [k, name] : c.names)
                nameEdit(k).setText(name);
            control<QPushButton>(d, "UCOKB").click();
            stayedOpen = d.isVisible();
            EXPECT_EQ(d.focusWidget(), &nameEdit(c.focused));
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_FALSE(result);
        // OK must raise exactly one box, with this title and text, and the dialog must stay open.
        EXPECT_EQ(messages, std::vector<QString>{"Kreslit|Color Name must be unique"});
    }
}

TEST_F(UserColorDialogTest, CancelKeepsTheRowsAndShowsThemAgain) {
    rows[0].name = "Sky";
    const auto result = open([&] {
        nameEdit(1).setText("Sea");
        button("colclbutton", 1).click();
        control<QPushButton>(d, "UCCancelB").click();
    });
    EXPECT_FALSE(result);
    // After Cancel the dialog shows the rows it was given, not the edits or the clear.
    EXPECT_EQ(nameEdit(1).text(), "Sky");
}

TEST(UserColorDialogCaptions, BothLanguages) {
    UserColorDialog japanese(1), english(0);
    EXPECT_EQ(japanese.windowTitle(), "UserColor");
    EXPECT_EQ(english.windowTitle(), "UserColor");
    // The captions differ only in spacing, "ColorName" against "Color Name".
    EXPECT_EQ(control<QLabel>(japanese, "Label2").text(), "ColorName");
    EXPECT_EQ(control<QLabel>(english, "Label2").text(), "Color Name");
    EXPECT_EQ(control<QPushButton>(japanese, "colbutton1").text(), "作成");
    EXPECT_EQ(control<QPushButton>(english, "colbutton20").text(), "create");

    // Japanese refuses in Japanese.
    TexColorTable table;
    UserColorRows rows = userColorRows(table);
    rows[0].name = "Black";
    QString message;
    // For the main dialog the runner clicks OK. The clash of "Black" raises a message box through
    // a nested call, recorded here. Then the runner rejects, so edit returns nothing.
    japanese.setModalRunner([&](QDialog& shown) {
        if (auto* box = qobject_cast<QMessageBox*>(&shown)) {
            message = box->text();
            return box->accept();
        }
        control<QPushButton>(japanese, "UCOKB").click();
        japanese.reject();
    });
    EXPECT_FALSE(japanese.edit(table, rows));
    EXPECT_EQ(message, "色名に重複があり処理できません");
}

} // namespace
