// The side-count dialog of the regular polygon tool, on the offscreen platform. The
// QApplication comes from the environment of this test executable.
#include "dialogs/polygon_sides_dialog.h"

#include "../dialog_controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// gtest builds a fresh fixture for each test, so each test gets its own Japanese-language dialog;
// the control references are bound in member order, after d is built.
class PolygonSidesDialogTest : public ::testing::Test {
  protected:
    PolygonSidesDialog d{1};
    QLineEdit& sidesField = control<QLineEdit>(d, "Hen");
    QPushButton& okButton = control<QPushButton>(d, "HenOk");
    QPushButton& cancelButton = control<QPushButton>(d, "HenCancel");

    // Asks through edit(); user acts on the dialog while it is open.
    std::optional<int> ask(const std::function<void()>& user) {
        // Unlike the hatching tests' ask(), nothing closes the dialog after user, so each user
        // closes it by OK, Cancel, Escape or close().
        d.setModalRunner([&](QDialog&) {
            d.show();
            QApplication::setActiveWindow(&d);
            user();
        });
        return d.edit();
    }
};

TEST_F(PolygonSidesDialogTest, OpeningEmptiesAndFocusesTheField) {
    // Text set before opening is cleared when edit() opens the dialog, and the field gets the
    // focus.
    sidesField.setText("12");
    const std::optional<int> sides = ask([&] {
        EXPECT_EQ(sidesField.text(), "");
        EXPECT_EQ(d.focusWidget(), &sidesField);
        // The count typed at the last opening is gone at the next.
        sidesField.setText("6");
        okButton.click();
        ASSERT_FALSE(d.isVisible());
    });
    EXPECT_EQ(sides, 6);
    ask([&] {
        EXPECT_EQ(sidesField.text(), "");
        d.close();
    });
}

// Only whole numbers from 3 to 97 close the dialog, a leading space allowed; other texts leave it
// open, the text as typed and the focus in the field, by OK and by Enter alike.
TEST_F(PolygonSidesDialogTest, ConfirmingTakesThreeToNinetySevenSides) {
    struct Case {
        const char* text;
        std::optional<int> closesWith; // nothing: the dialog stays open
    };
    for (const bool byEnter : {false, true}) {
        for (const Case c : {
                 Case{"3", 3},
                 Case{"97", 97},
                 Case{" 12", 12},
                 Case{"2", std::nullopt},
                 Case{"98", std::nullopt},
                 Case{"5a", std::nullopt},
                 Case{"5.0", std::nullopt},
                 Case{"-5", std::nullopt},
                 Case{"", std::nullopt},
             }) {
            SCOPED_TRACE(testing::Message() << '"' << c.text << "\" by Enter " << byEnter);
            const std::optional<int> sides = ask([&] {
                sidesField.setText(c.text);
                // The field has to win the focus back from wherever it went.
                cancelButton.setFocus();
                if (byEnter) {
                    QTest::keyClick(&sidesField, Qt::Key_Return);
                } else {
                    okButton.click();
                }
                EXPECT_EQ(d.focusWidget(), &sidesField);
                EXPECT_EQ(sidesField.text(), c.text);
                if (c.closesWith) {
                    EXPECT_FALSE(d.isVisible());
                    // Accepted: closing this way is not a cancel.
                    EXPECT_EQ(d.result(), QDialog::Accepted);
                } else {
                    EXPECT_TRUE(d.isVisible());
                    d.close();
                }
            });
            // For a refused text the dialog is then closed by close(), whose return the title-bar
            // test covers, so it is not checked here.
            if (c.closesWith) {
                EXPECT_EQ(sides, c.closesWith);
            }
        }
    }
}

TEST_F(PolygonSidesDialogTest, CancellingEmptiesTheField) {
    // Both Cancel and Escape close the dialog, empty the field and give std::nullopt.
    for (const bool byEsc : {false, true}) {
        SCOPED_TRACE(byEsc);
        const std::optional<int> sides = ask([&] {
            sidesField.setText("7");
            if (byEsc) {
                QTest::keyClick(&sidesField, Qt::Key_Escape);
            } else {
                cancelButton.click();
            }
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(sidesField.text(), "");
        });
        EXPECT_EQ(sides, std::nullopt);
    }
}

TEST_F(PolygonSidesDialogTest, ClosingByTheTitleBarKeepsWhatWasTyped) {
    // The tool's own range then decides: it takes 98, which the OK button refuses.
    struct Case {
        const char* text;
        std::optional<int> sides;
    };
    // 98 is returned, while 99 and 2 give nothing.
    for (const Case c : {Case{"98", 98}, Case{"99", std::nullopt}, Case{"2", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        const std::optional<int> sides = ask([&] {
            sidesField.setText(c.text);
            d.close();
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(sidesField.text(), c.text);
        });
        EXPECT_EQ(sides, c.sides);
    }
}

TEST(PolygonSidesDialogCaptions, JapaneseAndEnglish) {
    struct Case {
        int language;
        const char *title, *label;
    };
    for (const Case c :
         {Case{1, "正多角形", "辺の数＝"}, Case{0, "Regular Polygon", "How many\nvertexes?"}}) {
        SCOPED_TRACE(c.language);
        PolygonSidesDialog d(c.language);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(control<QLabel>(d, "promptLabel").text(), QString::fromUtf8(c.label));
        EXPECT_EQ(control<QPushButton>(d, "HenOk").text(), "OK");
        EXPECT_EQ(control<QPushButton>(d, "HenCancel").text(), "Cancel");
        EXPECT_TRUE(control<QPushButton>(d, "HenOk").isDefault());
        // The field is built with input methods turned off, in both languages.
        EXPECT_FALSE(control<QLineEdit>(d, "Hen").testAttribute(Qt::WA_InputMethodEnabled));
        EXPECT_EQ(d.font().family() == "Times New Roman", c.language == 0);
    }
}

} // namespace
