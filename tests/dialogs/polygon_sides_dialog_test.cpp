// The side-count dialog of the regular polygon tool, on the offscreen platform. The
// QApplication comes from the environment of this test executable.
#include "dialogs/polygon_sides_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

class PolyDialog : public ::testing::Test {
  protected:
    TSeiPoly d{1};

    void open() {
        d.show();
        QApplication::setActiveWindow(&d);
    }
};

TEST_F(PolyDialog, OpeningEmptiesAndFocusesTheField) {
    d.Hen->setText("12");
    open();
    EXPECT_EQ(d.Hen->text(), "");
    EXPECT_EQ(d.focusWidget(), d.Hen);
    // The count typed at the last opening is gone at the next.
    d.Hen->setText("6");
    d.HenOk->click();
    ASSERT_FALSE(d.isVisible());
    open();
    EXPECT_EQ(d.Hen->text(), "");
}

TEST_F(PolyDialog, ConfirmingTakesThreeToNinetySevenSides) {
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
            open();
            d.Hen->setText(c.text);
            // The field has to win the focus back from wherever it went.
            d.HenCancel->setFocus();
            if (byEnter) {
                QTest::keyClick(d.Hen, Qt::Key_Return);
            } else {
                d.HenOk->click();
            }
            EXPECT_EQ(d.focusWidget(), d.Hen);
            EXPECT_EQ(d.Hen->text(), c.text);
            if (c.closesWith) {
                EXPECT_FALSE(d.isVisible());
                EXPECT_EQ(d.result(), QDialog::Accepted);
                EXPECT_EQ(d.sides(), c.closesWith);
            } else {
                EXPECT_TRUE(d.isVisible());
                d.close();
            }
        }
    }
}

TEST_F(PolyDialog, CancellingEmptiesTheField) {
    for (const bool byEsc : {false, true}) {
        SCOPED_TRACE(byEsc);
        open();
        d.Hen->setText("7");
        if (byEsc) {
            QTest::keyClick(d.Hen, Qt::Key_Escape);
        } else {
            d.HenCancel->click();
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.Hen->text(), "");
        EXPECT_EQ(d.sides(), std::nullopt);
    }
}

TEST_F(PolyDialog, ClosingByTheTitleBarKeepsWhatWasTyped) {
    // The tool's own range then decides: it takes 98, which the OK button refuses.
    struct Case {
        const char* text;
        std::optional<int> sides;
    };
    for (const Case c : {Case{"98", 98}, Case{"99", std::nullopt}, Case{"2", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        open();
        d.Hen->setText(c.text);
        d.close();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.Hen->text(), c.text);
        EXPECT_EQ(d.sides(), c.sides);
    }
}

TEST(PolyDialogCaptions, JapaneseAndEnglish) {
    struct Case {
        int language;
        const char *title, *label;
    };
    for (const Case c :
         {Case{1, "正多角形", "辺の数＝"}, Case{0, "Regular Polygon", "How many\nvertexes?"}}) {
        SCOPED_TRACE(c.language);
        TSeiPoly d(c.language);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(d.Label6->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(d.HenOk->text(), "OK");
        EXPECT_EQ(d.HenCancel->text(), "Cancel");
        EXPECT_TRUE(d.HenOk->isDefault());
        EXPECT_FALSE(d.Hen->testAttribute(Qt::WA_InputMethodEnabled));
        EXPECT_EQ(d.font().family() == "Times New Roman", c.language == 0);
        for (const char* name : {"Label6", "Hen", "HenOk", "HenCancel"}) {
            EXPECT_NE(d.findChild<QWidget*>(name), nullptr) << name;
        }
    }
}

} // namespace
