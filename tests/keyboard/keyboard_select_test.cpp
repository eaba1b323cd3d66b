// The selection state and the edit commands: walking, deleting and reviving, copying and
// moving with confirm and cancel, re-editing, attributes, z-order and clearing.
#include "keyboard_fixture.h"

#include "window/color_swatch.h"
#include "window/msg_table.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QScrollArea>

#include <vector>

namespace keyboard_test {
namespace {

TEST_F(KeyTest, UpAndDownWalkTheListAndWrap) {
    numberedLines(3);
    form->seleditClick();
    ASSERT_TRUE(fig().DelFlg);
    EXPECT_EQ(fig().DelP, 1);
    EXPECT_EQ(fig().ssel, set({1}));
    key(VK_UP);
    EXPECT_EQ(fig().DelP, 3);
    EXPECT_EQ(fig().ssel, set({3}));
    EXPECT_EQ(form->CurPt, fig().GSList(3)->Pts[0]);
    key(VK_DOWN);
    EXPECT_EQ(fig().DelP, 1);
    key(VK_DOWN);
    EXPECT_EQ(fig().DelP, 2);
    EXPECT_NE(frame->controls().Label3->text().toStdString().find("2)(CutB0)"), std::string::npos);
    key(VK_ESCAPE);
    EXPECT_FALSE(fig().DelFlg);
    EXPECT_TRUE(fig().ssel.empty());
    EXPECT_EQ(fig().DelP, 0);
}

TEST_F(KeyTest, DeleteAndInsertReviveAtTheCurrentShape) {
    numberedLines(3);
    form->selShapeSet(set({3}));
    key(VK_DELETE);
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));
    EXPECT_EQ(fig().DelNum, 1);
    EXPECT_EQ(fig().DelP, 2);
    EXPECT_EQ(fig().ssel, set({2}));

    form->selectset(set({1, 2}));
    EXPECT_EQ(fig().DelP, 1);
    key(VK_INSERT);
    EXPECT_EQ(order(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(fig().ssel, set({1}));
    EXPECT_EQ(form->sselc, set({2, 3})); // the old selection at its new numbers
    EXPECT_EQ(fig().DelNum, 0);
    key(VK_INSERT); // nothing left to revive
    EXPECT_EQ(fig().SLn, 3);
}

TEST_F(KeyTest, InsertWithNoCurrentShapeRevivesIntoPositionOne) {
    numberedLines(1);
    form->seleditClick();
    key(VK_DELETE);
    EXPECT_EQ(fig().SLn, 0);
    EXPECT_EQ(fig().DelP, 0);
    key(VK_INSERT);
    EXPECT_EQ(order(), (std::vector<int>{1}));
    EXPECT_EQ(fig().DelP, 1);
    EXPECT_EQ(fig().ssel, set({1}));
}

TEST_F(KeyTest, CopyOfTwoShapesThenEscRemovesExactlyTheCopies) {
    numberedLines(6);
    form->selShapeSet(set({3, 5}));
    ASSERT_TRUE(fig().DelFlg);
    key('C');
    ASSERT_TRUE(movesShapes(form->mode()));
    ASSERT_TRUE((form->mode() == EditorMode::Copy));
    EXPECT_EQ(form->cmcount, 2);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5, 6, 3, 5}));
    EXPECT_EQ(fig().ssel, set({7, 8}));
    EXPECT_EQ(fig().DelP, 8);
    key(VK_RIGHT);
    EXPECT_EQ(fig().GSList(7)->Pts[0].X, 300 + grid());
    EXPECT_EQ(fig().GSList(3)->Pts[0].X, 300);
    key(VK_ESCAPE);
    EXPECT_FALSE(movesShapes(form->mode()));
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(fig().ssel, set({3, 5}));
    EXPECT_EQ(fig().DelP, 3);
    EXPECT_TRUE(fig().DelFlg);
}

TEST_F(KeyTest, CopyConfirmedKeepsTheMovedCopiesSelected) {
    numberedLines(2);
    form->selShapeSet(set({1}));
    key('C');
    key(VK_DOWN);
    key(VK_RETURN);
    EXPECT_FALSE(movesShapes(form->mode()));
    EXPECT_FALSE((form->mode() == EditorMode::Copy));
    ASSERT_EQ(fig().SLn, 3);
    EXPECT_EQ(fig().GSList(3)->Pts[0], (TPoint{100, 100 + grid()}));
    EXPECT_EQ(fig().ssel, set({3}));
    EXPECT_TRUE(form->TpicModified);
}

// Pixel rows of the image that the cross-hair's horizontal line runs through.
std::vector<int> crossHairRows(TForm1& form, TColor cursorColor) {
    const QImage& image = form.IM.image();
    const QRgb colour = qRgb(cursorColor & 0xFF, (cursorColor >> 8) & 0xFF, cursorColor >> 16);
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
        if (n > image.width() / 4) rows.push_back(y); // a dotted line: every other pixel
    }
    return rows;
}

TEST_F(KeyTest, CopyNearTheEdgeOfTheViewShowsOneCrossHairAndTheMoveHelp) {
    // The line's start is 28 pixels above the bottom of the view: starting the copy there
    // scrolls the view.
    const int bottom = form->ScrollBox1->viewport()->height();
    add(dtLine, {{4000, (bottom - 28) * 10}, {4500, (bottom - 28) * 10}});
    fig().RecomputeExtents(0);
    form->FormPaint();
    form->seleditClick();
    const TColor cursor = frame->shared().settings.CursorColor;
    const std::string help = Msg(25, form->language());
    key('C');
    ASSERT_TRUE((form->mode() == EditorMode::Copy));
    EXPECT_EQ(crossHairRows(*form, cursor), std::vector<int>{form->CurPt.Y / 10});
    EXPECT_EQ(frame->controls().Label3->text().toStdString(), help);
    key(VK_DOWN);
    EXPECT_EQ(crossHairRows(*form, cursor), std::vector<int>{form->CurPt.Y / 10});
    EXPECT_EQ(frame->controls().Label3->text().toStdString(), help);
    key(VK_UP);
    key(VK_UP);
    EXPECT_EQ(crossHairRows(*form, cursor), std::vector<int>{form->CurPt.Y / 10});
    key(VK_RETURN);
    EXPECT_TRUE(crossHairRows(*form, cursor).empty()) << "select mode shows no cross-hair";
}

class MoveTest : public KeyTest {
  protected:
    void SetUp() override {
        KeyTest::SetUp();
        TTShape& p = add(dtPolyn, {{1000, 3000}, {2000, 3000}, {1500, 2500}, {5, 0}});
        (void)p;
        add(dtStr, {{3000, 2900}, {3000, 3000}, {3, 0}, {1, 0}}).Str = "A";
        fig().RecomputeExtents(0);
        form->selShapeSet(set({1, 2}));
        key('M');
        key(VK_RIGHT);
        key(VK_DOWN);
    }
    int g() const { return grid(); }
};

TEST_F(MoveTest, ConfirmShiftsPointsButNotCodes) {
    key(VK_RETURN);
    const TTShape& polygon = *fig().GSList(1);
    EXPECT_EQ(polygon.Pts[0], (TPoint{1000 + g(), 3000 + g()}));
    EXPECT_EQ(polygon.Pts[2], (TPoint{1500 + g(), 2500 + g()}));
    EXPECT_EQ(polygon.Pts[3], (TPoint{5, 0})); // the side count
    const TTShape& text = *fig().GSList(2);
    EXPECT_EQ(text.Pts[1], (TPoint{3000 + g(), 3000 + g()}));
    EXPECT_EQ(text.Pts[0], (TPoint{3000 + g(), 2900 + g()}));
    EXPECT_EQ(text.Pts[2], (TPoint{3, 0})); // alignment and box codes
    EXPECT_EQ(text.Pts[3], (TPoint{1, 0}));
    EXPECT_FALSE(form->backupAlive());
    EXPECT_EQ(fig().ssel, set({1, 2}));
}

TEST_F(MoveTest, CancelRestoresFromTheBackup) {
    EXPECT_TRUE(form->backupAlive());
    key(VK_ESCAPE);
    EXPECT_EQ(fig().GSList(1)->Pts[0], (TPoint{1000, 3000}));
    EXPECT_EQ(fig().GSList(2)->Pts[1], (TPoint{3000, 3000}));
    EXPECT_FALSE(form->backupAlive());
    EXPECT_FALSE(movesShapes(form->mode()));
    EXPECT_TRUE(fig().DelFlg);
}

TEST_F(KeyTest, ReEditOfALineReplacesItAndReturnsToTheSelection) {
    numberedLines(2);
    form->selShapeSet(set({2}));
    key('E');
    EXPECT_EQ(fig().REditNum, 2);
    EXPECT_FALSE(fig().DelFlg);
    EXPECT_EQ(cs().Kind, dtLine);
    EXPECT_EQ(cs().PtCount, 1);
    EXPECT_EQ(form->CurPt, (TPoint{200, 900})); // the end follows the cursor
    EXPECT_EQ(fig().GSList(2)->Kind, dtNon);    // hidden while its copy is edited
    key(VK_RIGHT);
    key(VK_RETURN, ssShift);
    EXPECT_EQ(fig().SLn, 2);
    EXPECT_EQ(fig().GSList(2)->Kind, dtLine);
    EXPECT_EQ(fig().GSList(2)->Pts[1], (TPoint{200 + grid(), 900}));
    EXPECT_TRUE(fig().DelFlg);
    EXPECT_EQ(fig().REditNum, 0);
    EXPECT_EQ(fig().ssel, set({2}));
    EXPECT_FALSE(form->backupAlive());
}

TEST_F(KeyTest, ReEditOfAPolygonResumesShadedAndShiftEnterRestoresIt) {
    add(dtPolygon, {{1000, 1000}, {3000, 1000}, {2000, 2000}, {1000, 1000}});
    form->seleditClick();
    key('E');
    EXPECT_EQ(cs().Kind, dtDiag);
    EXPECT_EQ(cs().PtCount, 2);
    EXPECT_EQ(form->CurPt, (TPoint{2000, 2000})); // the last vertex follows the cursor
    key(VK_DOWN);
    // The shading dialog is not in this editor yet: Shift+Enter ends the re-edit as Esc does.
    key(VK_RETURN, ssShift);
    EXPECT_EQ(fig().SLn, 1);
    const TTShape& p = *fig().GSList(1);
    EXPECT_EQ(p.Kind, dtPolygon);
    EXPECT_EQ(p.PtCount, 4);
    EXPECT_EQ(p.Pts[2], (TPoint{2000, 2000}));
    EXPECT_TRUE(fig().DelFlg);
    EXPECT_EQ(fig().REditNum, 0);
    EXPECT_EQ(fig().ssel, set({1}));
    EXPECT_FALSE(form->backupAlive());
}

TEST_F(KeyTest, ReEditRefusedForPacksAndSeveralShapes) {
    numberedLines(2);
    form->selShapeSet(set({1, 2}));
    key('E');
    EXPECT_EQ(fig().REditNum, 0);
    EXPECT_TRUE(fig().DelFlg);
    fig().PackShapes(set({1, 2}));
    form->selShapeSet(set({1}));
    key('E');
    EXPECT_EQ(fig().REditNum, 0);
    EXPECT_TRUE(fig().DelFlg);
}

TEST_F(KeyTest, BackspaceEmptyingAReEditRestoresTheShape) {
    numberedLines(1);
    form->seleditClick();
    key('E');
    key(VK_BACK);
    EXPECT_TRUE(fig().DelFlg);
    EXPECT_EQ(fig().GSList(1)->Kind, dtLine);
    EXPECT_EQ(fig().GSList(1)->PtCount, 2);
}

TEST_F(KeyTest, CtrlPCyclesPaintOfTheSelectionAndPlainPDrawsNothing) {
    add(dtRectangle, {{1000, 1000}, {2000, 2000}});
    form->seleditClick();
    QComboBox* paint = frame->controls().ComboBox3;
    EXPECT_EQ(paint->currentIndex(), NoPaint);
    key('P', ssCtrl);
    EXPECT_EQ(paint->currentIndex(), 0);
    EXPECT_EQ(fig().GSList(1)->Paint, PaintDark);
    key('P', ssCtrl);
    EXPECT_EQ(fig().GSList(1)->Paint, PaintLight);
    key('P');
    EXPECT_EQ(cs().Kind, dtNon);
    key('W', ssCtrl);
    EXPECT_EQ(fig().GSList(1)->PenWidth,
              static_cast<TPenWidth>(frame->controls().ComboBox1->currentIndex()));
}

TEST_F(KeyTest, MixedAttributesShowTheEmptyItems) {
    add(dtLine, {{0, 0}, {100, 0}});
    TTShape& thick = add(dtLine, {{0, 100}, {100, 100}});
    thick.PenWidth = pwFUTO;
    thick.Fcolorname = "Red";
    form->selShapeSet(set({1, 2}));
    EXPECT_EQ(fig().DelP, 1);
    EXPECT_EQ(frame->controls().ComboBox1->currentIndex(), 4);
    EXPECT_EQ(frame->controls().ComboBox2->currentIndex(), 0);
    EXPECT_EQ(frame->controls().Shape1->name(), "None");
    key(VK_ESCAPE); // back to drawing: the swatch is a colour again
    EXPECT_EQ(frame->controls().Shape1->name(), "Black");
}

TEST_F(KeyTest, ZOrderUpAndDown) {
    numberedLines(8);
    form->selShapeSet(set({2, 5}));
    form->upClick();
    EXPECT_EQ(order(), (std::vector<int>{1, 3, 4, 6, 7, 8, 2, 5}));
    EXPECT_EQ(fig().ssel, set({7, 8}));
    EXPECT_EQ(fig().DelP, 8);

    form->selShapeSet(set({7, 8}));
    form->downClick();
    EXPECT_EQ(order(), (std::vector<int>{2, 5, 1, 3, 4, 6, 7, 8}));
    EXPECT_EQ(fig().ssel, set({1, 2}));
    EXPECT_EQ(fig().DelP, 1);
}

TEST_F(KeyTest, ClearThenReviveTopShapeFirst) {
    numberedLines(5);
    form->Clear1Click();
    EXPECT_EQ(fig().SLn, 0);
    EXPECT_EQ(fig().DelNum, 5);
    form->seleditClick();
    form->reviveClick();
    EXPECT_EQ(order(), (std::vector<int>{5}));
    form->reviveClick();
    EXPECT_EQ(order(), (std::vector<int>{4, 5}));
}

TEST_F(KeyTest, DeleteLastShape) {
    numberedLines(2);
    form->DelLast1Click();
    EXPECT_EQ(order(), (std::vector<int>{1}));
    EXPECT_EQ(fig().DelNum, 1);
}

} // namespace
} // namespace keyboard_test
