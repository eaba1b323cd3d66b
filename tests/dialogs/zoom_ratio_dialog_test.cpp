// The ratio dialog on the offscreen platform: what an opening shows, the fields OK and PreView
// read, the field that takes the focus when one cannot be read, and the captions.
#include "dialogs/zoom_ratio_dialog.h"

#include "../dialog_controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

class RatioDialogTest : public ::testing::Test {
  protected:
    // Language 1 gives the Japanese captions, as the captions test shows. The dialog must be
    // declared before the control references below, because members are initialised in declaration
    // order and each lookup needs the built dialog.
    RatioDialog d{1};
    QLineEdit& xPercent = control<QLineEdit>(d, "xritsu");
    QLineEdit& yPercent = control<QLineEdit>(d, "yritsu");
    QLineEdit& centerX = control<QLineEdit>(d, "X0");
    QLineEdit& centerY = control<QLineEdit>(d, "Y0");
    QPushButton& okButton = control<QPushButton>(d, "ZoomOk");
    QPushButton& previewButton = control<QPushButton>(d, "ZoomPrev");
    QPushButton& cancelButton = control<QPushButton>(d, "ZoomCancel");
    // Collects every RatioValues that edit() passes to its preview callback. It is not emptied
    // between openings inside one test, so a test that loops clears it itself or expects it to
    // stay empty throughout.
    std::vector<RatioValues> previews;

    // Opens through edit() at the centre (x, y); user acts on the dialog while it is open.
    std::optional<RatioValues> open(double x, double y, const std::function<void()>& user) {
        // The runner stands in for the modal loop. It shows and activates the dialog, then runs
        // the user's steps synchronously before edit() returns.
        d.setModalRunner([&](QDialog&) {
            d.show();
            // Makes the dialog the active window, so that focus checks and key clicks act on it
            // while the steps run.
            QApplication::setActiveWindow(&d);
            user();
            // A test that left the dialog open cancels it.
            if (d.isVisible()) d.reject();
        });
        // Returns values only when the user's steps confirmed the dialog. After a preview, a
        // Cancel, or the runner's own reject, it returns std::nullopt.
        return d.edit(x, y, [this](const RatioValues& v) { previews.push_back(v); });
    }
    void fill(const char* x, const char* y, const char* cx, const char* cy) {
        xPercent.setText(x);
        yPercent.setText(y);
        centerX.setText(cx);
        centerY.setText(cy);
    }
};

// Setting "50" before opening shows that each opening rewrites the fields. The centre is shown as
// the doubles were given, and the focus starts on the x factor.
TEST_F(RatioDialogTest, OpensAtOneHundredPercentWithTheCentreAndPlacedUpperRight) {
    xPercent.setText("50"); // what the last opening left is gone
    open(123.4, 0.5, [&] {
        EXPECT_EQ(xPercent.text(), "100");
        EXPECT_EQ(yPercent.text(), "100");
        EXPECT_EQ(centerX.text(), "123.4");
        EXPECT_EQ(centerY.text(), "0.5");
        EXPECT_EQ(d.focusWidget(), &xPercent);
        const QRect screen = d.screen()->geometry();
        // The dialog sits 400 px left of the screen's right edge and 10 px below its top. For
        // example, a 1920-wide screen at the origin puts it at (1520, 10).
        EXPECT_EQ(d.pos(), QPoint(screen.x() + screen.width() - 400, screen.y() + 10));
    });
}

// Runs once with an OK click and once with Return in the last field. Percentages come back divided
// by 100: "150" gives 1.5, and " -100 " (spaces trimmed) gives -1. A centre of 30000 is accepted,
// while 30000.1 is refused below.
TEST_F(RatioDialogTest, OkAndEnterReturnTheFactorsAndTheCentre) {
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter);
        const std::optional<RatioValues> values = open(10, 20, [&] {
            fill("150", " -100 ", "12.5", "30000");
            if (byEnter)
                QTest::keyClick(&centerY, Qt::Key_Return);
            else
                okButton.click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(values, (RatioValues{1.5, -1, 12.5, 30000}));
        // previews is never cleared in this loop, so an empty list after both passes shows that
        // neither ending previewed.
        EXPECT_TRUE(previews.empty());
    }
}

// Each case is tried with OK and with PreView. The dialog stays open, focus moves to the first
// unreadable field in the order x, y, X0, Y0, nothing is previewed, and edit() returns no values.
TEST_F(RatioDialogTest, AFieldThatCannotBeReadTakesTheFocusAndNothingHappens) {
    struct Case {
        const char *x, *y, *cx, *cy;
        const char* focused; // the first field that cannot be read
    };
    // The cases cover text, empty input, an oversized factor, inf/nan, a percent sign and a
    // decimal comma. They also show a centre outside 0..30000 being refused. The last case makes
    // all four fields bad, and only the first one, xritsu, takes the focus.
    for (const Case c : {
             Case{"abc", "100", "0", "0", "xritsu"},
             Case{"", "100", "0", "0", "xritsu"},
             Case{"1e9", "100", "0", "0", "xritsu"}, // no coordinate could hold the result
             Case{"inf", "100", "0", "0", "xritsu"},
             Case{"100", "50%", "0", "0", "yritsu"},
             Case{"100", "nan", "0", "0", "yritsu"},
             Case{"100", "100", "-0.1", "0", "X0"},
             Case{"100", "100", "30000.1", "0", "X0"},
             Case{"100", "100", "1,5", "0", "X0"},
             Case{"100", "100", "0", "x", "Y0"},
             Case{"100", "100", "0", "40000", "Y0"},
             Case{"x", "y", "-1", "-1", "xritsu"},
         }) {
        for (QPushButton* button : {&okButton, &previewButton}) {
            SCOPED_TRACE(testing::Message() << c.x << ' ' << c.y << ' ' << c.cx << ' ' << c.cy
                                            << " by " << button->objectName().toStdString());
            const std::optional<RatioValues> values = open(0, 0, [&] {
                fill(c.x, c.y, c.cx, c.cy);
                // Moving the focus to Cancel first means the expected focus must come from the
                // dialog's check. It cannot simply be the x field keeping the focus it had on
                // opening.
                cancelButton.setFocus();
                button->click();
                EXPECT_TRUE(d.isVisible());
                ASSERT_NE(d.focusWidget(), nullptr);
                EXPECT_EQ(d.focusWidget()->objectName(), c.focused);
            });
            // Reached through the runner's reject, since the failed click leaves the dialog open.
            EXPECT_EQ(values, std::nullopt);
            EXPECT_TRUE(previews.empty());
        }
    }
}

// Two previews with different fields arrive in order and leave the dialog open. Then each of three
// endings closes it without values: "200"/"50" previews as 2 and 0.5, and "-100" as -1.
TEST_F(RatioDialogTest, PreviewsAsOftenAsAskedAndCancelEndsWithoutValues) {
    enum class Ending { Button, Esc, TitleBar };
    for (const Ending ending : {Ending::Button, Ending::Esc, Ending::TitleBar}) {
        SCOPED_TRACE(static_cast<int>(ending));
        // Cleared per ending because previews accumulate across openings.
        previews.clear();
        const std::optional<RatioValues> values = open(1, 2, [&] {
            fill("200", "50", "1", "2");
            previewButton.click();
            fill("-100", "100", "3.5", "4");
            previewButton.click();
            EXPECT_TRUE(d.isVisible());
            switch (ending) {
            case Ending::Button:
                cancelButton.click();
                break;
            case Ending::Esc:
                QTest::keyClick(&xPercent, Qt::Key_Escape);
                break;
            case Ending::TitleBar:
                // close() stands in for the title bar's close button.
                d.close();
                break;
            }
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(values, std::nullopt);
        EXPECT_EQ(previews, (std::vector<RatioValues>{{2, 0.5, 1, 2}, {-1, 1, 3.5, 4}}));
    }
}

// Language 1 gives the Japanese captions and 0 the English ones. The button texts are the same in
// both, and OK is the default button, which is what lets Return confirm.
TEST(RatioDialogCaptions, JapaneseAndEnglish) {
    struct Case {
        int language;
        const char *title, *x, *y, *center;
    };
    for (const Case c :
         {Case{1, "拡大縮小２", "x 方向の倍率＝", "y 方向の倍率＝", "拡大縮小の中心"},
          Case{0, "Zoom(ratio)", "X-Axis Ratio", "Y-Axis Ratio", "Scaling Center"}}) {
        SCOPED_TRACE(c.language);
        RatioDialog d(c.language);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(control<QLabel>(d, "xritsuLabel").text(), QString::fromUtf8(c.x));
        EXPECT_EQ(control<QLabel>(d, "yritsuLabel").text(), QString::fromUtf8(c.y));
        EXPECT_EQ(control<QLabel>(d, "centerLabel").text(), QString::fromUtf8(c.center));
        EXPECT_EQ(control<QPushButton>(d, "ZoomOk").text(), "OK");
        EXPECT_EQ(control<QPushButton>(d, "ZoomPrev").text(), "PreView");
        EXPECT_EQ(control<QPushButton>(d, "ZoomCancel").text(), "Cancel");
        EXPECT_TRUE(control<QPushButton>(d, "ZoomOk").isDefault());
    }
}

} // namespace
