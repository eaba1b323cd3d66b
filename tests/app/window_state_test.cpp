// A drawing window inside the frame: magnification and scrolling, which commands each
// state allows, the cursor and the status line.
#include "frame_fixture.h"

#include "window/color_swatch.h"
#include "window/image_view.h"
#include "window/status_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace frame_test {
namespace {

using WindowState = FrameTest;

bool enabled(TMF& f, CommandTarget item) {
    return f.controls().item(item)->isEnabled();
}

TEST_F(WindowState, NewWindowFollowsTheMagnificationSetting) {
    writeSettings("[General]\nMagnification=5\n");
    start();
    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    EXPECT_EQ(w.SEIDO, 2);
    EXPECT_EQ(w.IMWC, 5000);
    EXPECT_EQ(w.IMHC, 5000);
    EXPECT_EQ(w.IM.width(), 5000);
    EXPECT_EQ(w.ScrollBox1->horizontalScrollBar()->singleStep(), 50);
    EXPECT_TRUE(frame->controls().item(Command::Magnify5)->isChecked());
    EXPECT_FALSE(frame->controls().item(Command::Magnify1)->isChecked());
    EXPECT_EQ(w.CurPt, (TPoint{400, 400}));
}

TEST_F(WindowState, MagnificationCycleKeepsThePictureSize) {
    start();
    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    ASSERT_EQ(w.IMWC, 1000);
    frame->controls().item(Command::Magnify10)->trigger(); // through the routing table
    EXPECT_EQ(w.SEIDO, 1);
    EXPECT_EQ(w.IMWC, 10000);
    EXPECT_EQ(frame->shared().IM0.width(), 10000);
    EXPECT_EQ(w.ScrollBox1->verticalScrollBar()->singleStep(), 100);
    frame->controls().item(Command::Magnify1)->trigger();
    EXPECT_EQ(w.SEIDO, 10);
    EXPECT_EQ(w.IMWC, 1000);
    EXPECT_EQ(w.IMHC, 1000);
    EXPECT_EQ(w.IMView->width(), 1000);
    EXPECT_EQ(w.ScrollBox1->horizontalScrollBar()->singleStep(), 10);
}

TEST_F(WindowState, ScrollBringsTheCursorIntoView) {
    start();
    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    w.chooseMagnification(10);
    QScrollBar* h = w.ScrollBox1->horizontalScrollBar();
    ASSERT_LT(w.ScrollBox1->viewport()->width(), 1000);
    EXPECT_EQ(h->value(), 0); // (400, 400) is in view
    w.CurPt = {9000, 400};
    w.SCrBarSet(w.CurPt);
    EXPECT_EQ(h->value(), 8880); // 120 pixels from the left edge
    EXPECT_EQ(w.ScrollBox1->verticalScrollBar()->value(), 0);
}

TEST_F(WindowState, EmptyFigureDisablesOutputAndEditCommands) {
    start();
    for (CommandTarget item : std::initializer_list<CommandTarget>{
             Command::Save, Command::InsertDocument, Command::Close, Menu::Edit})
        EXPECT_FALSE(enabled(*frame, item)) << item;
    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    for (CommandTarget item : std::initializer_list<CommandTarget>{
             Command::Save, Command::InsertDocument, Command::Close, Menu::Edit})
        EXPECT_TRUE(enabled(*frame, item)) << item;
    for (CommandTarget item : {Command::ExportPdf, Command::ExportEps, Command::ExportBitmap,
                               Command::ZoomByRatio, Command::DeleteLast, Command::SelectEdit})
        EXPECT_FALSE(enabled(*frame, item)) << item;

    addLine(w, {0, 0}, {400, 0});
    w.EnableSet();
    for (CommandTarget item : {Command::ExportPdf, Command::ExportEps, Command::ExportBitmap,
                               Command::ZoomByRatio, Command::DeleteLast, Command::SelectEdit})
        EXPECT_TRUE(enabled(*frame, item)) << item;
    EXPECT_FALSE(enabled(*frame, Command::Move));
    EXPECT_FALSE(enabled(*frame, Command::ClipboardPaste));
}

TEST_F(WindowState, SelectModeKeepsTheAttributeBoxes) {
    start();
    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    addLine(w, {0, 0}, {400, 0});
    addLine(w, {0, 200}, {400, 200});
    w.changeMode(ModeEvent::Select);
    w.figure.DelP = 1;
    w.figure.ssel.insert(1);
    w.FormPaint();
    const FrameControls& c = frame->controls();
    EXPECT_TRUE(c.ComboBox1->isEnabled());
    EXPECT_TRUE(c.ComboBox3->isEnabled());
    EXPECT_TRUE(c.ESCButton->isEnabled());
    for (QAbstractButton* b : c.toolButtons)
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(enabled(*frame, Command::LineTool));
    EXPECT_FALSE(enabled(*frame, Command::Save)); // the File menu waits for select mode to end
    EXPECT_TRUE(enabled(*frame, Command::Move));
    EXPECT_TRUE(enabled(*frame, Command::ToPolyline)); // exactly the current shape
    EXPECT_FALSE(enabled(*frame, Command::SelectEdit));
    EXPECT_FALSE(c.Label1->isVisibleTo(frame.get()));
    EXPECT_EQ(c.Label3->text().toStdString(), Label3SelectText(1, 0, 1));

    w.figure.ssel.insert(2); // two shapes: no longer a single one
    w.EnableSet();
    EXPECT_FALSE(enabled(*frame, Command::ToPolyline));
    EXPECT_FALSE(w.popupItem(Menu::SelectionPopup, Command::CrossingPoints)->isEnabled());

    w.figure.ssel.clear(); // nothing selected: the whole Edit menu but revive and delete
    w.EnableSet();
    EXPECT_FALSE(enabled(*frame, Command::Move));
    EXPECT_FALSE(enabled(*frame, Command::DeleteLast));
    EXPECT_TRUE(enabled(*frame, Command::DeleteSelection));
    EXPECT_FALSE(enabled(*frame, Command::Revive));
}

TEST_F(WindowState, OnlyTheActiveWindowSetsTheCommands) {
    start();
    frame->FileNewItemClick();
    TForm1& drawn = *frame->activeForm();
    addLine(drawn, {0, 0}, {400, 0});
    drawn.EnableSet();
    ASSERT_TRUE(enabled(*frame, Command::ExportPdf));
    frame->FileNewItemClick();
    TForm1& empty = *frame->activeForm();
    ASSERT_NE(&empty, &drawn);
    EXPECT_FALSE(enabled(*frame, Command::ExportPdf));
    drawn.FormPaint(); // repainting in the background
    EXPECT_FALSE(enabled(*frame, Command::ExportPdf));

    ASSERT_TRUE(frame->closeForm(empty));
    EXPECT_EQ(frame->activeForm(), &drawn);
    EXPECT_TRUE(enabled(*frame, Command::ExportPdf));
    EXPECT_TRUE(frame->controls().toolButtons[0]->isEnabled());
    EXPECT_TRUE(enabled(*frame, Command::Save));

    prompter.answers.push_back(Answer::No); // not saved
    ASSERT_TRUE(frame->closeForm(drawn));   // the last one: the tools go with it
    EXPECT_FALSE(frame->controls().toolButtons[0]->isEnabled());
    EXPECT_FALSE(enabled(*frame, Command::Save));
}

TEST_F(WindowState, CursorTogglesAndTheStatusLineFollows) {
    start();
    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    const FrameControls& c = frame->controls();
    EXPECT_EQ(c.LabelCurX->text(), "(40.0,40.0)");
    const QImage withCursor = w.IM.image().copy();
    w.DrawCur(2);
    const QImage without = w.IM.image().copy();
    EXPECT_NE(withCursor, without);
    w.DrawCur(2);
    EXPECT_EQ(w.IM.image(), withCursor); // drawing it twice leaves the image unchanged

    w.figure.CShape.Kind = dtLine;
    w.figure.CShape.PtCount = 1;
    w.figure.CShape.Pts[0] = {0, 0};
    w.DrawCur(2);
    w.CurPt = {200, 0};
    w.DrawCur(2);
    EXPECT_EQ(c.Label4->text(), "dx=20.0dy=0.0");
    EXPECT_EQ(c.LabelKakudo->text(), "0");
    EXPECT_EQ(c.LabelKyori->text(), "0.200inch");
    EXPECT_EQ(c.Label3->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w.Kyori({0, 0}, {200, 0}), "0.200inch");
}

TEST_F(WindowState, CursorNearTheRightEdgeScrolls) {
    start();
    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    w.chooseMagnification(10);
    const int width = w.ScrollBox1->viewport()->width();
    w.CurPt = {(width - 20) * w.SEIDO, 400};
    w.DrawCur(0);
    EXPECT_EQ(w.ScrollBox1->horizontalScrollBar()->value(), 40);
}

TEST_F(WindowState, NewShapesTakeTheSwatchColours) {
    start();
    frame->shared().attributes.foreground = {0x0000FF, "Red"};
    frame->showAttributes();
    EXPECT_EQ(frame->controls().Shape1->name(), "Red"); // the swatch shows the value
    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    EXPECT_FALSE(frame->controls().Shape1->isVisibleTo(frame.get())); // no colour output
    frame->shared().settings.COLORFLG = true;
    w.FormActivate();
    EXPECT_TRUE(frame->controls().Shape1->isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->controls().Shape2->isVisibleTo(frame.get()));
    EXPECT_EQ(w.figure.CShape.Fcolorname, "Red");
    EXPECT_EQ(w.figure.CShape.Fcolor, 0x0000FF);
    EXPECT_EQ(w.figure.CShape.Bcolorname, "White");
    EXPECT_EQ(w.figure.CShape.PenWidth, pwHOSO);
    EXPECT_EQ(w.figure.CShape.Paint, NoPaint);
}

TEST_F(WindowState, TheBoxesShowAndEditTheCurrentAttributes) {
    start();
    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    const FrameControls& c = frame->controls();
    ShapeAttributes& a = frame->shared().attributes;

    // A box's item becomes the value, in the box's own order of line types.
    c.ComboBox2->setCurrentIndex(3); // "無し" / Nothing
    frame->ComboBoxChange(c.ComboBox2);
    EXPECT_EQ(a.lineType, std::optional<uint8_t>(psClear));
    EXPECT_EQ(w.figure.CShape.PenType, psClear);
    c.ComboBox1->setCurrentIndex(0);
    frame->ComboBoxChange(c.ComboBox1);
    EXPECT_EQ(a.width, std::optional(pwFUTO));

    // The window's changes reach the boxes: the popup's paint, then a selection that
    // mixes widths and paints (the empty item) but shares the dashed line type.
    w.popupAttribute(AttributeBox::Paint, PaintWhite);
    EXPECT_EQ(a.paint, std::optional<uint8_t>(PaintWhite));
    EXPECT_EQ(c.ComboBox3->currentIndex(), PaintWhite);
    addLine(w, {0, 0}, {400, 0});
    addLine(w, {0, 200}, {400, 200});
    w.figure.GSList(1)->PenWidth = pwCHUU;
    w.figure.GSList(2)->PenWidth = pwHOSO;
    w.figure.GSList(2)->Paint = PaintDark;
    for (int i : {1, 2})
        w.figure.GSList(i)->PenType = psDash;
    TSelect both;
    both.insert(1);
    both.insert(2);
    w.selectset(both);
    EXPECT_FALSE(a.width.has_value());
    EXPECT_FALSE(a.paint.has_value());
    EXPECT_EQ(a.lineType, std::optional<uint8_t>(psDash));
    EXPECT_EQ(c.ComboBox1->currentText(), "");
    EXPECT_EQ(c.ComboBox3->currentText(), "");
    EXPECT_EQ(c.ComboBox2->currentIndex(), 1);

    // Ctrl+W from a mixed width takes the item after the empty one's place, as cycling
    // the box did, and restyles both shapes.
    w.sendKey('W', ssCtrl);
    EXPECT_EQ(a.width, std::optional(pwCHUU));
    EXPECT_EQ(c.ComboBox1->currentIndex(), pwCHUU);
    EXPECT_EQ(w.figure.GSList(2)->PenWidth, pwCHUU);
}

TEST_F(WindowState, AttributeBoxKeysStayWithinTheItems) {
    start();
    QComboBox* box = frame->controls().ComboBox1;
    box->setCurrentIndex(0);
    EXPECT_TRUE(frame->ComboBoxKeyDown(box, 38)); // Up at the first item
    EXPECT_EQ(box->currentIndex(), 0);
    box->setCurrentIndex(box->count() - 1);
    EXPECT_TRUE(frame->ComboBoxKeyDown(box, 40)); // Down at the empty last item
    EXPECT_EQ(box->currentIndex(), box->count() - 1);
    EXPECT_TRUE(box->itemText(box->count() - 1).isEmpty());
    EXPECT_FALSE(frame->ComboBoxKeyDown(box, 13));
}

TEST_F(WindowState, CommandsWithoutAWindowDoNothing) {
    start();
    ASSERT_EQ(frame->activeForm(), nullptr);
    frame->controls().item(Command::Magnify2)->setEnabled(true);
    frame->controls().item(Command::Magnify2)->trigger();
    frame->controls().toolButtons[0]->click();
    EXPECT_EQ(frame->controls().Label3->text(), "");
    frame->FileNewItemClick();
    frame->controls().toolButtons[0]->click(); // the line tool prompts for its start point
    EXPECT_EQ(frame->controls().Label3->text().toStdString(),
              "始点をEnterで指定(終了 Shift+Enter)");
}

} // namespace
} // namespace frame_test
