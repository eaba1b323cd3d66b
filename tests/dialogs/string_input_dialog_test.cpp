// The string dialog driven as a user would, on the offscreen platform. The QApplication comes
// from the environment of this test executable (tests/qt_test_environment.cpp).
#include "dialogs/string_input_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A string as the window starts it: anchor, up point, placement and no box.
TTShape newString(int code = AlignLowerLeft, int box = 0, const char* text = "") {
    TTShape s;
    s.Kind = dtStr;
    s.PtCount = 4;
    s.Pts[0] = {400, 300};
    s.Pts[1] = {400, 400};
    s.Pts[2] = {code, 0};
    s.Pts[3] = {box, 0};
    s.Str = text;
    return s;
}

QRadioButton* radioOf(TStrInputForm& d, int code) {
    switch (code) {
    case AlignUpperLeft:
        return d.LU;
    case AlignLowerLeft:
        return d.LD;
    case AlignLowerRight:
        return d.RD;
    case AlignUpperRight:
        return d.RU;
    default:
        return d.CC;
    }
}

class StrDialog : public ::testing::Test {
  protected:
    TTShape shape = newString();
    TStrInputForm d{1};

    void open(bool reEditing = false) {
        d.setInput(shape, reEditing);
        d.show();
        QApplication::setActiveWindow(&d);
    }
};

TEST_F(StrDialog, OpeningShowsTextPlacementAndBox) {
    // Before any opening no radio is checked, which reads as lower left.
    EXPECT_EQ(d.checkedAlignment(), AlignLowerLeft);
    struct Case {
        int code, box;
        int radio; // the code of the radio that opens checked
        bool boxChecked;
    };
    // One dialog for all: each opening must switch away from what the last one checked.
    for (const Case c : {
             Case{AlignUpperLeft, 1, AlignUpperLeft, true},
             Case{AlignLowerRight, 0, AlignLowerRight, false},
             Case{AlignUpperRight, 2, AlignUpperRight, true},
             Case{AlignCenter, -1, AlignCenter, false},
             Case{AlignLowerLeft, 0, AlignLowerLeft, false},
             Case{AlignCenter, 1, AlignCenter, true},
             Case{0, 0, AlignLowerLeft, false},
             Case{6, 1, AlignLowerLeft, true},
             Case{-3, 0, AlignLowerLeft, false},
         }) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " box " << c.box);
        shape = newString(c.code, c.box, "a^2+b^2");
        open(true);
        EXPECT_TRUE(radioOf(d, c.radio)->isChecked());
        EXPECT_EQ(d.checkedAlignment(), c.radio);
        EXPECT_EQ(d.CheckBox1->isChecked(), c.boxChecked);
        EXPECT_EQ(d.edit->text(), "a^2+b^2");
        EXPECT_EQ(d.focusWidget(), d.edit);
        d.close();
    }
}

TEST_F(StrDialog, ConfirmingWritesTextPlacementAndBox) {
    struct Case {
        int radio;
        bool box;
        const char* text;
        bool byEnter; // Enter in the text field instead of the OK button
    };
    for (const Case c : {
             Case{AlignUpperLeft, false, "A", false},
             Case{AlignLowerLeft, true, "$x_1$", true},
             Case{AlignLowerRight, true, "点 P", false},
             Case{AlignUpperRight, false, " ", true},
             Case{AlignCenter, true, "O", false},
         }) {
        SCOPED_TRACE(c.text);
        shape = newString(AlignCenter, 0);
        // Leftovers a finished string must not keep.
        shape.Pts[2].Y = 1;
        shape.Pts[3].Y = 7;
        shape.PtCount = 2;
        open();
        radioOf(d, c.radio)->click();
        if (c.box) d.CheckBox1->click();
        d.edit->setText(QString::fromUtf8(c.text));
        if (c.byEnter) {
            QTest::keyClick(d.edit, Qt::Key_Return);
        } else {
            d.OKButton->click();
        }
        ASSERT_FALSE(d.isVisible());
        EXPECT_EQ(shape.Str, c.text);
        EXPECT_EQ(shape.Pts[2], (TPoint{c.radio, 0}));
        EXPECT_EQ(shape.Pts[3], (TPoint{c.box ? 1 : 0, 0}));
        EXPECT_EQ(shape.PtCount, 4);
        EXPECT_EQ(shape.Pts[1], (TPoint{400, 400}));
        // The choice stays for the "as last chosen" alignment of the next string.
        EXPECT_EQ(d.checkedAlignment(), c.radio);
    }
}

TEST_F(StrDialog, CancellingFlagsThePlacementPoint) {
    enum How { CancelButton, EscKey, OkWithEmptyText };
    struct Case {
        How how;
        bool reEditing;
    };
    for (const Case c : {
             Case{CancelButton, false},
             Case{EscKey, false},
             Case{OkWithEmptyText, false},
             Case{CancelButton, true},
             Case{EscKey, true},
             Case{OkWithEmptyText, true},
         }) {
        SCOPED_TRACE(testing::Message() << "how " << c.how << " re-editing " << c.reEditing);
        shape = newString(AlignUpperRight, 1, "old");
        open(c.reEditing);
        d.RD->click();
        d.CheckBox1->click();
        d.edit->setText(c.how == OkWithEmptyText ? "" : "new");
        switch (c.how) {
        case CancelButton:
            d.CancelButton->click();
            break;
        case EscKey:
            QTest::keyClick(d.edit, Qt::Key_Escape);
            break;
        case OkWithEmptyText:
            d.OKButton->click();
            break;
        }
        ASSERT_FALSE(d.isVisible());
        EXPECT_EQ(shape.Pts[2].Y, 1);
        // A re-edited string keeps its text and placement; a new one is emptied.
        EXPECT_EQ(shape.Str, c.reEditing ? "old" : "");
        EXPECT_EQ(shape.Pts[2].X, c.reEditing ? AlignUpperRight : 0);
        // Nothing of the dialog reaches the box flag.
        EXPECT_EQ(shape.Pts[3], (TPoint{1, 0}));
    }
}

TEST_F(StrDialog, ClosingByTheTitleBarLeavesTheShapeAlone) {
    shape = newString(AlignCenter, 1, "keep");
    const TTShape before = shape;
    open(true);
    d.LU->click();
    d.edit->setText("changed");
    d.close();
    ASSERT_FALSE(d.isVisible());
    EXPECT_EQ(shape.Str, before.Str);
    EXPECT_EQ(shape.Pts, before.Pts);
    EXPECT_EQ(shape.PtCount, before.PtCount);
}

TEST(StrDialogCaptions, JapaneseAndEnglish) {
    struct Case {
        int language;
        const char *title, *group, *lu, *ld, *rd, *ru, *cc, *box;
    };
    for (const Case& c : {
             Case{1, "文字列の入力", "基準点に対し", "左上寄", "左下寄", "右下寄", "右上寄",
                  "中央揃え", "背景塗りつぶし"},
             Case{0, "Input Strings..", "Put this String ..", "UpperLeft", "LowerLeft",
                  "LowerRight", "UpperRight", "Center", "Use BackColor"},
         }) {
        SCOPED_TRACE(c.language);
        TStrInputForm d(c.language);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(d.GroupBox->title(), QString::fromUtf8(c.group));
        EXPECT_EQ(d.LU->text(), QString::fromUtf8(c.lu));
        EXPECT_EQ(d.LD->text(), QString::fromUtf8(c.ld));
        EXPECT_EQ(d.RD->text(), QString::fromUtf8(c.rd));
        EXPECT_EQ(d.RU->text(), QString::fromUtf8(c.ru));
        EXPECT_EQ(d.CC->text(), QString::fromUtf8(c.cc));
        EXPECT_EQ(d.CheckBox1->text(), QString::fromUtf8(c.box));
        EXPECT_EQ(d.OKButton->text(), "OK");
        EXPECT_EQ(d.CancelButton->text(), "Cancel");
        EXPECT_TRUE(d.OKButton->isDefault());
        for (const char* name : {"edit", "GroupBox", "LU", "LD", "RD", "RU", "CC", "CheckBox1",
                                 "OKButton", "CancelButton"}) {
            EXPECT_NE(d.findChild<QWidget*>(name), nullptr) << name;
        }
        if (c.language == 0) {
            EXPECT_EQ(d.font().family(), "Times New Roman");
            EXPECT_EQ(d.font().pointSize(), 9);
        } else {
            EXPECT_NE(d.font().family(), "Times New Roman");
        }
    }
}

} // namespace
