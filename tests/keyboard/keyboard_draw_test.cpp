// Drawing from the keyboard: tool keys, Enter, Shift+Enter, Backspace and Esc for each
// kind of finishing rule, the point limits, strings and regular polygons.
#include "keyboard_fixture.h"

#include "../dialog_controls.h"
#include "dialogs/string_input_dialog.h"
#include "window/msg_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace keyboard_test {
namespace {

TEST_F(KeyTest, LineOfThreePointsFinishedAtTheCursor) {
    const int g = grid();
    form->CurPt = {10 * g, 10 * g};
    key('L');
    ASSERT_EQ(cs().Kind, dtLine);
    key(VK_RIGHT);
    key(VK_RETURN);
    key(VK_DOWN);
    key(VK_RETURN); // a pending start
    key(VK_RIGHT);
    EXPECT_EQ(cs().PtCount, 3); // L fixed the first point
    key(VK_RETURN, ssShift);
    ASSERT_EQ(fig().SLn, 1);
    const TTShape& line = *fig().GSList(1);
    EXPECT_EQ(line.Kind, dtLine);
    ASSERT_EQ(line.PtCount, 4);
    EXPECT_EQ(line.Pts[2], (TPoint{11 * g, 11 * g}));
    EXPECT_EQ(line.Pts[3], (TPoint{12 * g, 11 * g}));
    EXPECT_EQ(cs().Kind, dtNon);
    EXPECT_TRUE(form->TpicModified);
}

TEST_F(KeyTest, EscWithDrawKeepsOnlyTheFinishedSegments) {
    const int g = grid();
    form->CurPt = {10 * g, 10 * g};
    key('L');
    key(VK_RIGHT);
    key(VK_RETURN); // segment 1
    key(VK_DOWN);
    key(VK_RETURN); // start of a second one
    key(VK_RIGHT);
    prompter.answers.push_back(Answer::Yes);
    key(VK_ESCAPE);
    ASSERT_EQ(prompter.count(ScriptedPrompter::Shown::YesNo), 1);
    EXPECT_EQ(prompter.shown[0].text, Msg(27, form->language()));
    ASSERT_EQ(fig().SLn, 1);
    EXPECT_EQ(fig().GSList(1)->PtCount, 2);
    EXPECT_EQ(fig().GSList(1)->Pts[1], (TPoint{11 * g, 10 * g}));
    EXPECT_EQ(cs().Kind, dtNon);
}

TEST_F(KeyTest, EscWithCancelDropsTheLine) {
    key('L');
    key(VK_RIGHT);
    key(VK_RETURN);
    prompter.answers.push_back(Answer::No);
    key(VK_ESCAPE);
    EXPECT_EQ(fig().SLn, 0);
    EXPECT_EQ(cs().Kind, dtNon);
}

TEST_F(KeyTest, EscOnALoneStartPointAsksNothingAndAddsNothing) {
    for (char tool : {'L', 'V'}) {
        key(tool);
        key(VK_RIGHT);
        key(VK_ESCAPE);
        EXPECT_EQ(fig().SLn, 0);
        EXPECT_EQ(cs().Kind, dtNon);
    }
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(KeyTest, DotsStopAtNinetyNine) {
    key('D');
    for (int i = 0; i < 120; ++i) {
        key(VK_RETURN);
        key(VK_RIGHT, ssShift);
    }
    ASSERT_EQ(fig().SLn, 1);
    EXPECT_EQ(fig().GSList(1)->Kind, dtDot);
    EXPECT_EQ(fig().GSList(1)->PtCount, 99);
    EXPECT_EQ(cs().Kind, dtNon);
}

TEST_F(KeyTest, EscOnDotsKeepsThemAfterDraw) {
    key('D');
    key(VK_RETURN);
    key(VK_RIGHT);
    key(VK_RETURN);
    key(VK_RIGHT);
    prompter.answers.push_back(Answer::Yes);
    key(VK_ESCAPE);
    ASSERT_EQ(fig().SLn, 1);
    EXPECT_EQ(fig().GSList(1)->PtCount, 2); // the dot under the cursor is not added
}

TEST_F(KeyTest, LineOfAHundredPoints) {
    key('L');
    for (int i = 0; i < 98; ++i) {
        key(VK_RIGHT, ssShift);
        key(VK_RETURN);
    }
    ASSERT_EQ(cs().PtCount, 99);
    const TPoint cursorAt99 = form->CurPt;
    EXPECT_EQ(cs().Pts[98], cursorAt99);
    key(VK_DOWN);
    key(VK_RETURN); // replaces point 99
    EXPECT_EQ(cs().PtCount, 99);
    EXPECT_EQ(cs().Pts[98], (TPoint{cursorAt99.X, cursorAt99.Y + grid()}));
    key(VK_DOWN);
    key(VK_RETURN, ssShift); // point 100
    ASSERT_EQ(fig().SLn, 1);
    EXPECT_EQ(fig().GSList(1)->PtCount, 100); // 50 segments
    EXPECT_EQ(fig().GSList(1)->Pts[99], (TPoint{cursorAt99.X, cursorAt99.Y + 2 * grid()}));
}

TEST_F(KeyTest, RectangleCircleAndEllipseFinishThemselves) {
    const int g = grid();
    form->CurPt = {5 * g, 5 * g};
    key('B');
    key(VK_RETURN); // zero size: dropped
    EXPECT_EQ(fig().SLn, 0);
    EXPECT_EQ(cs().Kind, dtNon);
    key('B');
    key(VK_RIGHT);
    key(VK_DOWN);
    key(VK_RETURN);
    ASSERT_EQ(fig().SLn, 1);
    EXPECT_EQ(fig().GSList(1)->Kind, dtRectangle);
    EXPECT_EQ(fig().GSList(1)->Pts[1], (TPoint{6 * g, 6 * g}));

    for (char tool : {'C', 'E'}) {
        form->CurPt = {5 * g, 5 * g};
        key(tool);
        key(VK_RIGHT);
        key(VK_RETURN);
        key(VK_RETURN);
        EXPECT_EQ(cs().PtCount, 3);
        key(VK_DOWN);
        key(VK_RETURN);
        EXPECT_EQ(cs().Kind, dtNon);
        EXPECT_EQ(form->CurPt, (TPoint{5 * g, 5 * g})); // back at the centre
    }
    ASSERT_EQ(fig().SLn, 3);
    EXPECT_EQ(fig().GSList(2)->Kind, dtCircle);
    EXPECT_EQ(fig().GSList(3)->Kind, dtEllipse);
    EXPECT_EQ(fig().GSList(3)->PtCount, 4);
}

TEST_F(KeyTest, BackspaceTakesPointsBack) {
    const int g = grid();
    form->CurPt = {5 * g, 5 * g};
    key('L');
    key(VK_RIGHT);
    key(VK_RETURN);
    key(VK_RIGHT);
    key(VK_BACK);
    EXPECT_EQ(cs().PtCount, 1);
    EXPECT_EQ(form->CurPt, (TPoint{6 * g, 5 * g}));
    key(VK_BACK);
    EXPECT_EQ(cs().Kind, dtNon); // the tool is dropped with its last point
    key(VK_BACK);
    EXPECT_EQ(fig().SLn, 0);
}

TEST_F(KeyTest, ToolKeysWorkOnlyBetweenShapes) {
    key('L');
    key(VK_RIGHT);
    key('B'); // a line is being drawn
    EXPECT_EQ(cs().Kind, dtLine);
    key(VK_ESCAPE);
    key('P');
    EXPECT_EQ(cs().Kind, dtDiag);
    EXPECT_EQ(cs().Pts[99], cs().Pts[0]);
}

TEST_F(KeyTest, ShadedPolygonEndsAsEscUntilTheShadingDialogExists) {
    key('P');
    key(VK_RIGHT);
    key(VK_RETURN);
    key(VK_DOWN);
    key(VK_RETURN, ssShift);
    EXPECT_EQ(fig().SLn, 0);
    EXPECT_EQ(cs().Kind, dtNon);
    key('S'); // stripes: the same
    EXPECT_EQ(fig().SLn, 0);
    EXPECT_EQ(cs().Kind, dtNon);
}

TEST_F(KeyTest, PaintBoxCyclesWithCtrlFWhileDrawing) {
    QComboBox* paint = frame->controls().ComboBox3;
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->currentIndex(), NoPaint);
    for (int expected : {0, 1, 2, 3, 0}) {
        key('F', ssCtrl);
        EXPECT_EQ(paint->currentIndex(), expected);
    }
    EXPECT_EQ(cs().Kind, dtNon); // Ctrl+F starts no graph
    key('T', ssCtrl);
    EXPECT_EQ(frame->controls().ComboBox2->currentIndex(), 1);
    EXPECT_EQ(cs().PenType, psDash);
    key('W', ssCtrl);
    EXPECT_EQ(frame->controls().ComboBox1->currentIndex(), 3);
    EXPECT_EQ(cs().PenWidth, pwGOKUHOSO);
}

TEST_F(KeyTest, AltAndModifierKeysAreLeftAlone) {
    uint16_t k = 'L';
    form->FormKeyDown(k, ssAlt);
    EXPECT_EQ(k, 'L');
    EXPECT_EQ(cs().Kind, dtNon);
    k = VK_SHIFT;
    form->FormKeyDown(k, ssShift);
    EXPECT_EQ(k, VK_SHIFT);
    k = 'Q';
    form->FormKeyDown(k, 0);
    EXPECT_EQ(k, 0);
}

TEST_F(KeyTest, SpaceStartsAStringThroughTheDialog) {
    int opened = 0;
    form->showModal = [&](QDialog& d) {
        auto& dialog = dynamic_cast<TStrInputForm&>(d);
        ++opened;
        dialog.show();
        control<QLineEdit>(dialog, "edit").setText(opened == 1 ? "$x^2$" : "");
        control<QPushButton>(dialog, "OKButton").click();
    };
    const int g = grid();
    form->CurPt = {5 * g, 5 * g};
    key(VK_SPACE);
    ASSERT_EQ(fig().SLn, 1);
    const TTShape& s = *fig().GSList(1);
    EXPECT_EQ(s.Kind, dtStr);
    EXPECT_EQ(s.Str, "$x^2$");
    EXPECT_EQ(s.Pts[1], (TPoint{5 * g, 5 * g}));
    EXPECT_EQ(s.Pts[0], (TPoint{5 * g, 5 * g - 10 * form->SEIDO}));
    EXPECT_EQ(s.Pts[2].X, AlignLowerLeft); // StrAlign 6
    EXPECT_EQ(cs().Kind, dtNon);           // one string per Space
    key(VK_SPACE);                         // an empty text is a cancel
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(fig().SLn, 1);
}

TEST_F(KeyTest, ReEditedStringTakesTheDialogsTextOrStaysAsItWas) {
    // A document may hold other values than 0 in the codes a finished string keeps at 0.
    add(dtStr, {{3000, 2900}, {3000, 3000}, {AlignCenter, 1}, {1, 7}}).Str = "old";
    fig().RecomputeExtents(0);
    enum How { Confirm, Cancel, Close } how = Confirm;
    std::string shown;
    form->showModal = [&](QDialog& d) {
        d.show();
        auto& text = control<QLineEdit>(d, "edit");
        shown = text.text().toStdString();
        text.setText(how == Confirm ? "new" : "other");
        control<QRadioButton>(d, how == Confirm ? "RD" : "LU").click();
        control<QCheckBox>(d, "CheckBox1").click();
        switch (how) {
        case Confirm:
            control<QPushButton>(d, "OKButton").click();
            break;
        case Cancel:
            control<QPushButton>(d, "CancelButton").click();
            break;
        case Close:
            d.close();
            break;
        }
    };
    form->selShapeSet(set({1}));
    key('E');
    EXPECT_EQ(shown, "old");
    ASSERT_EQ(fig().SLn, 1);
    const TTShape& s = *fig().GSList(1);
    EXPECT_EQ(s.Str, "new");
    EXPECT_EQ(s.Pts[1], (TPoint{3000, 3000}));
    EXPECT_EQ(s.Pts[2], (TPoint{AlignLowerRight, 0}));
    EXPECT_EQ(s.Pts[3], (TPoint{0, 0})); // the box unchecked
    EXPECT_EQ(s.PtCount, 4);
    EXPECT_TRUE(fig().DelFlg);
    EXPECT_EQ(fig().REditNum, 0);

    for (const How next : {Cancel, Close}) {
        SCOPED_TRACE(next);
        how = next;
        key('E');
        ASSERT_EQ(fig().SLn, 1);
        const TTShape& kept = *fig().GSList(1);
        EXPECT_EQ(kept.Str, "new");
        EXPECT_EQ(kept.Pts[2], (TPoint{AlignLowerRight, 0}));
        EXPECT_EQ(kept.Pts[3], (TPoint{0, 0}));
        EXPECT_TRUE(fig().DelFlg);
        EXPECT_EQ(fig().REditNum, 0);
    }
}

TEST_F(KeyTest, RegularPolygonFromTwoEndsAndASide) {
    const int g = grid();
    form->PolyHen = 6;
    cs().Kind = dtPolyn;
    cs().Pts[3] = {6, 0};
    form->CurPt = {5 * g, 5 * g};
    key(VK_RETURN);
    key(VK_RETURN); // zero-length side: dropped
    key(VK_RETURN);
    EXPECT_EQ(fig().SLn, 0);
    EXPECT_EQ(cs().Kind, dtNon);

    cs().Kind = dtPolyn;
    cs().Pts[3] = {6, 0};
    key(VK_RETURN);
    key(VK_RIGHT);
    key(VK_RETURN);
    key(VK_RIGHT); // on the side's line: the left normal stands in
    key(VK_RETURN);
    ASSERT_EQ(fig().SLn, 1);
    const TTShape& p = *fig().GSList(1);
    EXPECT_EQ(p.Kind, dtPolyn);
    EXPECT_EQ(p.PtCount, 4);
    EXPECT_EQ(p.Pts[3].X, 6);
    EXPECT_EQ(p.Pts[2], (TPoint{5 * g, 5 * g + g}));
}

} // namespace
} // namespace keyboard_test
