// The string dialog driven as a user would, on the offscreen platform. The QApplication comes
// from the environment of this test executable (tests/qt_test_environment.cpp).
#include "dialogs/string_input_dialog.h"

#include "../dialog_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Maps an alignment code to the object name of its radio. Any code outside the four corners falls
// to "CC", so AlignCenter and out-of-range codes both name the centre radio; the test relies on
// this for codes 0, 6 and -3.
const char* radioName(int code) {
    switch (code) {
    case AlignUpperLeft:
        return "LU";
    case AlignLowerLeft:
        return "LD";
    case AlignLowerRight:
        return "RD";
    case AlignUpperRight:
        return "RU";
    default:
        return "CC";
    }
}

// The fields are initialised in declaration order, so d must stay declared before textField and
// boxCheck, which look up their controls in d once and stay bound to it for the whole test.
class TextDialogTest : public ::testing::Test {
  protected:
    TextDialog d{1};
    QLineEdit& textField = control<QLineEdit>(d, "edit");
    QCheckBox& boxCheck = control<QCheckBox>(d, "backgroundBoxCheck");

    // Looks the radio up again on each call, by the name radioName gives for the code.
    QRadioButton& radio(int code) { return control<QRadioButton>(d, radioName(code)); }
    // Edits input through edit(); user acts on the dialog while it is open.
    std::optional<TextInput> edit(const TextInput& input, const std::function<void()>& user) {
        // The runner is what d.edit calls while the dialog is open. It shows the dialog and makes
        // it the active window so focusWidget checks and key clicks reach its widgets, then runs
        // user. Capturing user by reference holds only because d.edit runs inside this call.
        d.setModalRunner([&](QDialog&) {
            d.show();
            QApplication::setActiveWindow(&d);
            user();
        });
        return d.edit(input);
    }
};

TEST_F(TextDialogTest, OpeningShowsTextPlacementAndBox) {
    // Before any opening no radio is checked, which reads as lower left.
    EXPECT_EQ(d.checkedAlignment(), AlignLowerLeft);
    struct Case {
        int code;
        bool box;
        int radio; // the code of the radio that opens checked
    };
    // One dialog for all: each opening must switch away from what the last one checked.
    for (const Case c : {
             // The six valid codes each open with their own radio checked. The out-of-range codes
             // 0, 6 and -3 open on lower left. The box flag varies independently, so a box state
             // left over from the last opening would show.
             Case{AlignUpperLeft, true, AlignUpperLeft},
             Case{AlignLowerRight, false, AlignLowerRight},
             Case{AlignUpperRight, true, AlignUpperRight},
             Case{AlignCenter, false, AlignCenter},
             Case{AlignLowerLeft, false, AlignLowerLeft},
             Case{AlignCenter, true, AlignCenter},
             Case{0, false, AlignLowerLeft},
             Case{6, true, AlignLowerLeft},
             Case{-3, false, AlignLowerLeft},
         }) {
        // Tags each failure with the case's code and box flag, since every case shares one test
        // body.
        SCOPED_TRACE(testing::Message() << "code " << c.code << " box " << c.box);
        edit(TextInput{"a^2+b^2", c.code, c.box}, [&] {
            EXPECT_TRUE(radio(c.radio).isChecked());
            EXPECT_EQ(d.checkedAlignment(), c.radio);
            EXPECT_EQ(boxCheck.isChecked(), c.box);
            EXPECT_EQ(textField.text(), "a^2+b^2");
            // The text field must hold focus as soon as the dialog opens.
            EXPECT_EQ(d.focusWidget(), &textField);
            // Closing ends the open dialog so edit returns; the returned value is not checked
            // here.
            d.close();
        });
    }
}

TEST_F(TextDialogTest, ConfirmingGivesTextPlacementAndBox) {
    struct Case {
        int radio;
        bool box;
        const char* text;
        bool byEnter; // Enter in the text field instead of the OK button
    };
    // Every opening starts on centre, with the box off and empty text. A single click on the box
    // therefore leaves it equal to c.box. The " " case shows that text made only of a space still
    // confirms and is returned as typed.
    for (const Case c : {
             Case{AlignUpperLeft, false, "A", false},
             Case{AlignLowerLeft, true, "$x_1$", true},
             Case{AlignLowerRight, true, "点 P", false},
             Case{AlignUpperRight, false, " ", true},
             Case{AlignCenter, true, "O", false},
         }) {
        SCOPED_TRACE(c.text);
        const std::optional<TextInput> typed = edit(TextInput{"", AlignCenter, false}, [&] {
            radio(c.radio).click();
            if (c.box) boxCheck.click();
            // fromUtf8 keeps the non-ASCII text of "点 P" intact.
            textField.setText(QString::fromUtf8(c.text));
            if (c.byEnter) {
                QTest::keyClick(&textField, Qt::Key_Return);
            } else {
                control<QPushButton>(d, "OKButton").click();
            }
            // On failure this ASSERT returns only from the lambda, so edit still returns.
            ASSERT_FALSE(d.isVisible());
        });
        EXPECT_EQ(typed, (TextInput{c.text, c.radio, c.box}));
        // The choice stays for the "as last chosen" alignment of the next string.
        EXPECT_EQ(d.checkedAlignment(), c.radio);
    }
}

// Each way starts from "old", upper right and box on, then changes all three, so any value
// returned instead of nullopt would show the edits. OK with empty text counts as cancelling.
TEST_F(TextDialogTest, CancellingGivesNothing) {
    enum How { cancelButton, EscKey, OkWithEmptyText };
    for (const How how : {cancelButton, EscKey, OkWithEmptyText}) {
        SCOPED_TRACE(testing::Message() << "how " << how);
        const std::optional<TextInput> typed = edit(TextInput{"old", AlignUpperRight, true}, [&] {
            radio(AlignLowerRight).click();
            boxCheck.click();
            textField.setText(how == OkWithEmptyText ? "" : "new");
            switch (how) {
            case cancelButton:
                control<QPushButton>(d, "CancelButton").click();
                break;
            case EscKey:
                QTest::keyClick(&textField, Qt::Key_Escape);
                break;
            case OkWithEmptyText:
                control<QPushButton>(d, "OKButton").click();
                break;
            }
            ASSERT_FALSE(d.isVisible());
        });
        EXPECT_EQ(typed, std::nullopt);
    }
}

// Unlike Cancel, closing the window returns the input it opened with unchanged, not nullopt; the
// radio and text edits are dropped.
TEST_F(TextDialogTest, ClosingByTheTitleBarChangesNothing) {
    const TextInput before{"keep", AlignCenter, true};
    const std::optional<TextInput> typed = edit(before, [&] {
        radio(AlignUpperLeft).click();
        textField.setText("changed");
        d.close();
        ASSERT_FALSE(d.isVisible());
    });
    EXPECT_EQ(typed, before);
}

TEST(TextDialogCaptions, JapaneseAndEnglish) {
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
        TextDialog d(c.language);
        // Reads any button's caption as UTF-8 std::string, so it compares directly with the UTF-8
        // literals in Case.
        const auto text = [&d](const char* name) {
            return control<QAbstractButton>(d, name).text().toStdString();
        };
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(control<QGroupBox>(d, "GroupBox").title(), QString::fromUtf8(c.group));
        EXPECT_EQ(text("LU"), c.lu);
        EXPECT_EQ(text("LD"), c.ld);
        EXPECT_EQ(text("RD"), c.rd);
        EXPECT_EQ(text("RU"), c.ru);
        EXPECT_EQ(text("CC"), c.cc);
        EXPECT_EQ(text("backgroundBoxCheck"), c.box);
        EXPECT_EQ(text("OKButton"), "OK");
        EXPECT_EQ(text("CancelButton"), "Cancel");
        // OK being the default button is what lets Enter in the text field confirm, as the byEnter
        // cases rely on.
        EXPECT_TRUE(control<QPushButton>(d, "OKButton").isDefault());
        EXPECT_NE(d.findChild<QLineEdit*>("edit"), nullptr);
        // Only English must use Times New Roman at 9 points; for Japanese the test only requires a
        // different family.
        if (c.language == 0) {
            EXPECT_EQ(d.font().family(), "Times New Roman");
            EXPECT_EQ(d.font().pointSize(), 9);
        } else {
            EXPECT_NE(d.font().family(), "Times New Roman");
        }
    }
}

} // namespace
