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

// Looks the item up in the frame's controls. CommandTarget accepts both Command and Menu values,
// so the Edit menu is checked the same way as commands.
bool enabled(MainWindow& f, CommandTarget item) {
    return f.controls().item(item)->isEnabled();
}

// The picture is 10000 units wide. Magnification 5 gives 2 units a pixel and an image of 10000 / 2
// = 5000 pixels. The scroll step is a hundredth of the image: 5000 / 100 = 50. The cursor starts
// at (400, 400) units.
TEST_F(WindowState, NewWindowFollowsTheMagnificationSetting) {
    writeSettings("[General]\nMagnification=5\n");
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    EXPECT_EQ(w.editor().unitsPerPixel, 2);
    EXPECT_EQ(w.editor().imageWidth, 5000);
    EXPECT_EQ(w.editor().imageHeight, 5000);
    EXPECT_EQ(w.imageView()->width(), 5000);
    EXPECT_EQ(w.scrollArea()->horizontalScrollBar()->singleStep(), 50);
    EXPECT_TRUE(frame->controls().item(Command::Magnify5)->isChecked());
    EXPECT_FALSE(frame->controls().item(Command::Magnify1)->isChecked());
    EXPECT_EQ(w.editor().cursorPoint, (Point{400, 400}));
}

// The default magnification gives 10 units a pixel and 1000 pixels. Magnify10 gives 1 unit a pixel
// and 10000 pixels, with a step of 100. Magnify1 goes back to 1000 pixels with a step of 10.
TEST_F(WindowState, MagnificationCycleKeepsThePictureSize) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    ASSERT_EQ(w.editor().imageWidth, 1000);
    frame->controls().item(Command::Magnify10)->trigger(); // through the routing table
    EXPECT_EQ(w.editor().unitsPerPixel, 1);
    EXPECT_EQ(w.editor().imageWidth, 10000);
    EXPECT_EQ(w.imageView()->width(), 10000);
    // The image holds the part in view, not the picture of 400 MB.
    const QSize shown = w.scrollArea()->viewport()->size();
    // Only the viewport's size is held, at four bytes a pixel.
    EXPECT_EQ(w.image().pictureRect().size(), shown);
    EXPECT_EQ(w.image().memoryBytes(), size_t(shown.width()) * size_t(shown.height()) * 4);
    EXPECT_EQ(w.scrollArea()->verticalScrollBar()->singleStep(), 100);
    frame->controls().item(Command::Magnify1)->trigger();
    EXPECT_EQ(w.editor().unitsPerPixel, 10);
    EXPECT_EQ(w.editor().imageWidth, 1000);
    EXPECT_EQ(w.editor().imageHeight, 1000);
    EXPECT_EQ(w.imageView()->width(), 1000);
    EXPECT_EQ(w.scrollArea()->horizontalScrollBar()->singleStep(), 10);
}

// At 1 unit a pixel, the cursor at x = 400 is inside the viewport, which is narrower than 1000
// pixels, so nothing scrolls.
TEST_F(WindowState, ScrollBringsTheCursorIntoView) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    w.chooseMagnification(10);
    QScrollBar* h = w.scrollArea()->horizontalScrollBar();
    ASSERT_LT(w.scrollArea()->viewport()->width(), 1000);
    EXPECT_EQ(h->value(), 0); // (400, 400) is in view
    w.editor().cursorPoint = {9000, 400};
    w.scrollToShow(w.editor().cursorPoint);
    EXPECT_EQ(h->value(), 8880); // 120 pixels from the left edge
    // Only the horizontal bar moves, because y = 400 is already in view.
    EXPECT_EQ(w.scrollArea()->verticalScrollBar()->value(), 0);
}

// With no window, Save, Insert Document, Close and the Edit menu are disabled. A new, empty window
// enables them. The output, zoom and delete commands wait for a shape.
TEST_F(WindowState, EmptyFigureDisablesOutputAndEditCommands) {
    start();
    for (CommandTarget item : std::initializer_list<CommandTarget>{
             Command::Save, Command::InsertDocument, Command::Close, Menu::Edit})
        EXPECT_FALSE(enabled(*frame, item)) << item;
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    for (CommandTarget item : std::initializer_list<CommandTarget>{
             Command::Save, Command::InsertDocument, Command::Close, Menu::Edit})
        EXPECT_TRUE(enabled(*frame, item)) << item;
    for (CommandTarget item :
         {Command::ExportPdf, Command::ExportEps, Command::ExportBitmap, Command::ExportTikz,
          Command::ExportPict2e, Command::CopyTikz, Command::CopyPict2e, Command::ZoomByRatio,
          Command::DeleteLast, Command::SelectEdit})
        EXPECT_FALSE(enabled(*frame, item)) << item;

    addLine(w, {0, 0}, {400, 0});
    // The commands are reread after the figure changes and before the checks.
    w.updateCommands();
    for (CommandTarget item :
         {Command::ExportPdf, Command::ExportEps, Command::ExportBitmap, Command::ExportTikz,
          Command::ExportPict2e, Command::CopyTikz, Command::CopyPict2e, Command::ZoomByRatio,
          Command::DeleteLast, Command::SelectEdit})
        EXPECT_TRUE(enabled(*frame, item)) << item;
    // One shape alone is not enough for Move or Paste.
    EXPECT_FALSE(enabled(*frame, Command::Move));
    EXPECT_FALSE(enabled(*frame, Command::ClipboardPaste));
}

// In select mode with shape 1 current and selected, the attribute boxes and the Esc button stay
// usable. The drawing tools and the File menu turn off.
TEST_F(WindowState, SelectModeKeepsTheAttributeBoxes) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 0}, {400, 0});
    addLine(w, {0, 200}, {400, 200});
    w.changeMode(ModeEvent::Select);
    w.editor().figure.current = 1;
    w.editor().figure.selection.insert(1);
    w.repaintFigure();
    const FrameControls& c = frame->controls();
    EXPECT_TRUE(c.widthBox->isEnabled());
    EXPECT_TRUE(c.paintBox->isEnabled());
    EXPECT_TRUE(c.escButton->isEnabled());
    for (QAbstractButton* b : c.toolButtons)
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(enabled(*frame, Command::LineTool));
    EXPECT_FALSE(enabled(*frame, Command::Save)); // the File menu waits for select mode to end
    EXPECT_TRUE(enabled(*frame, Command::Move));
    EXPECT_TRUE(enabled(*frame, Command::ToPolyline)); // exactly the current shape
    EXPECT_FALSE(enabled(*frame, Command::SelectEdit));
    EXPECT_FALSE(c.distanceCaption->isVisibleTo(frame.get()));
    EXPECT_EQ(c.messageLabel->text().toStdString(), selectModeMessage(1, 0, 1));

    // With two shapes selected, ToPolyline and the popup's crossing points are disabled.
    w.editor().figure.selection.insert(2); // two shapes: no longer a single one
    w.updateCommands();
    EXPECT_FALSE(enabled(*frame, Command::ToPolyline));
    EXPECT_FALSE(w.popupItem(Menu::SelectionPopup, Command::CrossingPoints)->isEnabled());

    w.editor()
        .figure.selection.clear(); // nothing selected: the whole Edit menu but revive and delete
    w.updateCommands();
    // With an empty selection, Move, Del Last Shape and Revive are disabled. Delete Selection
    // stays enabled.
    EXPECT_FALSE(enabled(*frame, Command::Move));
    EXPECT_FALSE(enabled(*frame, Command::DeleteLast));
    EXPECT_TRUE(enabled(*frame, Command::DeleteSelection));
    EXPECT_FALSE(enabled(*frame, Command::Revive));
}

// The command states follow the active window. Opening an empty second window turns Export PDF
// off. A repaint in the background window does not turn it back on. Closing the empty window
// brings the drawn one back.
TEST_F(WindowState, OnlyTheActiveWindowSetsTheCommands) {
    start();
    frame->newDocument();
    DrawingWindow& drawn = *frame->activeDrawingWindow();
    addLine(drawn, {0, 0}, {400, 0});
    drawn.updateCommands();
    ASSERT_TRUE(enabled(*frame, Command::ExportPdf));
    frame->newDocument();
    DrawingWindow& empty = *frame->activeDrawingWindow();
    ASSERT_NE(&empty, &drawn);
    EXPECT_FALSE(enabled(*frame, Command::ExportPdf));
    drawn.repaintFigure(); // repainting in the background
    EXPECT_FALSE(enabled(*frame, Command::ExportPdf));

    ASSERT_TRUE(frame->closeDrawingWindow(empty));
    EXPECT_EQ(frame->activeDrawingWindow(), &drawn);
    EXPECT_TRUE(enabled(*frame, Command::ExportPdf));
    EXPECT_TRUE(frame->controls().toolButtons[0]->isEnabled());
    EXPECT_TRUE(enabled(*frame, Command::Save));

    prompter.answers.push_back(Answer::No);        // not saved
    ASSERT_TRUE(frame->closeDrawingWindow(drawn)); // the last one: the tools go with it
    // With no window left, the tool buttons and Save are disabled.
    EXPECT_FALSE(frame->controls().toolButtons[0]->isEnabled());
    EXPECT_FALSE(enabled(*frame, Command::Save));
}

TEST_F(WindowState, CursorTogglesAndTheStatusLineFollows) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    const FrameControls& c = frame->controls();
    // The cursor point (400, 400) in units shows as 40.0, a tenth of the unit value.
    EXPECT_EQ(c.cursorLabel->text(), "(40.0,40.0)");
    const QImage withCursor = w.image().image().copy();
    // Toggling the cursor changes the image, and toggling it again restores it pixel for pixel.
    w.toggleCursor(2);
    const QImage without = w.image().image().copy();
    EXPECT_NE(withCursor, without);
    w.toggleCursor(2);
    EXPECT_EQ(w.image().image(), withCursor); // drawing it twice leaves the image unchanged

    w.editor().figure.draft.kind = ShapeKind::Line;
    w.editor().figure.draft.pointCount = 1;
    w.editor().figure.draft.points[0] = {0, 0};
    // The first toggle takes the cursor off before the point moves. The second draws it at (200,
    // 0) against a draft line starting at (0, 0). That gives dx = 200 / 10 = 20.0, an angle of 0,
    // and 200 units read as 0.200inch.
    w.toggleCursor(2);
    w.editor().cursorPoint = {200, 0};
    w.toggleCursor(2);
    EXPECT_EQ(c.offsetsLabel->text(), "dx=20.0 dy=0.0");
    EXPECT_EQ(c.angleLabel->text(), "0");
    EXPECT_EQ(c.distanceLabel->text(), "0.200inch");
    // The message label's background is white.
    EXPECT_EQ(c.messageLabel->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w.distanceText({0, 0}, {200, 0}), "0.200inch");
}

TEST_F(WindowState, CursorNearTheRightEdgeScrolls) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    w.chooseMagnification(10);
    const int width = w.scrollArea()->viewport()->width();
    // At 1 unit a pixel, the cursor sits 20 pixels inside the viewport's right edge. Drawing it
    // there scrolls the view 40 pixels to the right.
    w.editor().cursorPoint = {(width - 20) * w.editor().unitsPerPixel, 400};
    w.toggleCursor(0);
    EXPECT_EQ(w.scrollArea()->horizontalScrollBar()->value(), 40);
}

TEST_F(WindowState, NewShapesTakeTheSwatchColours) {
    start();
    // The attribute's name is shown on the swatch once showAttributes runs.
    frame->shared().attributes.foreground = {0x0000FF, "Red"};
    frame->showAttributes();
    EXPECT_EQ(frame->controls().foreSwatch->name(), "Red"); // the swatch shows the value
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    // The swatches stay hidden until colour output is on. formActivate then shows both, and the
    // draft takes the foreground value and name, the "White" background, a thin pen and no paint.
    EXPECT_FALSE(frame->controls().foreSwatch->isVisibleTo(frame.get())); // no colour output
    frame->shared().settings.colorOutput = true;
    w.formActivate();
    EXPECT_TRUE(frame->controls().foreSwatch->isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->controls().backSwatch->isVisibleTo(frame.get()));
    EXPECT_EQ(w.editor().figure.draft.foreColorName, "Red");
    EXPECT_EQ(w.editor().figure.draft.foreColor, 0x0000FF);
    EXPECT_EQ(w.editor().figure.draft.backColorName, "White");
    EXPECT_EQ(w.editor().figure.draft.penWidth, PenWidth::Thin);
    EXPECT_EQ(w.editor().figure.draft.paint, Paint::None);
}

TEST_F(WindowState, TheBoxesShowAndEditTheCurrentAttributes) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    const FrameControls& c = frame->controls();
    ShapeAttributes& a = frame->shared().attributes;

    // A box's item becomes the value, in the box's own order of line types.
    c.lineTypeBox->setCurrentIndex(3); // "無し" / Nothing
    frame->attributeBoxChanged(c.lineTypeBox);
    EXPECT_EQ(a.lineType, std::optional<uint8_t>(PenType::Invisible));
    EXPECT_EQ(w.editor().figure.draft.penType, PenType::Invisible);
    c.widthBox->setCurrentIndex(0);
    frame->attributeBoxChanged(c.widthBox);
    EXPECT_EQ(a.width, std::optional(PenWidth::VeryThick));

    // The window's changes reach the boxes: the popup's paint, then a selection that
    // mixes widths and paints (the empty item) but shares the dashed line type.
    w.popupAttribute(AttributeBox::paint, Paint::White);
    // The popup's paint becomes the attribute. The paint box's index equals the Paint::White
    // value.
    EXPECT_EQ(a.paint, std::optional<uint8_t>(Paint::White));
    EXPECT_EQ(c.paintBox->currentIndex(), Paint::White);
    addLine(w, {0, 0}, {400, 0});
    addLine(w, {0, 200}, {400, 200});
    w.editor().figure.shapeAt(1)->penWidth = PenWidth::Thick;
    w.editor().figure.shapeAt(2)->penWidth = PenWidth::Thin;
    w.editor().figure.shapeAt(2)->paint = Paint::Dark;
    for (int i : {1, 2})
        w.editor().figure.shapeAt(i)->penType = PenType::Dashed;
    ShapeSet both;
    both.insert(1);
    both.insert(2);
    // Selecting shapes that differ in width and paint leaves both attributes without a value, and
    // the boxes show the empty item. The shared dashed type shows as line type item 1.
    w.select(both);
    EXPECT_FALSE(a.width.has_value());
    EXPECT_FALSE(a.paint.has_value());
    EXPECT_EQ(a.lineType, std::optional<uint8_t>(PenType::Dashed));
    EXPECT_EQ(c.widthBox->currentText(), "");
    EXPECT_EQ(c.paintBox->currentText(), "");
    EXPECT_EQ(c.lineTypeBox->currentIndex(), 1);

    // Ctrl+W from a mixed width takes the item after the empty one's place, as cycling
    // the box did, and restyles both shapes.
    w.sendKey('W', Modifier::Ctrl);
    // Ctrl+W gives Thick and sets it on both shapes, including shape 2, which was Thin.
    EXPECT_EQ(a.width, std::optional(PenWidth::Thick));
    EXPECT_EQ(c.widthBox->currentIndex(), PenWidth::Thick);
    EXPECT_EQ(w.editor().figure.shapeAt(2)->penWidth, PenWidth::Thick);
}

TEST_F(WindowState, AttributeBoxKeysStayWithinTheItems) {
    start();
    QComboBox* box = frame->controls().widthBox;
    box->setCurrentIndex(0);
    // The call returns true and keeps the index at the first item for Up, and at the empty last
    // item for Down. It returns false for 13, a key it does not handle.
    EXPECT_TRUE(frame->attributeBoxKeyDown(box, 38)); // Up at the first item
    EXPECT_EQ(box->currentIndex(), 0);
    box->setCurrentIndex(box->count() - 1);
    EXPECT_TRUE(frame->attributeBoxKeyDown(box, 40)); // Down at the empty last item
    EXPECT_EQ(box->currentIndex(), box->count() - 1);
    EXPECT_TRUE(box->itemText(box->count() - 1).isEmpty());
    EXPECT_FALSE(frame->attributeBoxKeyDown(box, 13));
}

TEST_F(WindowState, CommandsWithoutAWindowDoNothing) {
    start();
    ASSERT_EQ(frame->activeDrawingWindow(), nullptr);
    // The action is forced on so that the trigger reaches its handler. With no window, neither the
    // trigger nor the tool button leaves a message.
    frame->controls().item(Command::Magnify2)->setEnabled(true);
    frame->controls().item(Command::Magnify2)->trigger();
    frame->controls().toolButtons[0]->click();
    EXPECT_EQ(frame->controls().messageLabel->text(), "");
    frame->newDocument();
    frame->controls().toolButtons[0]->click(); // the line tool prompts for its start point
    EXPECT_EQ(frame->controls().messageLabel->text().toStdString(),
              "始点をEnterで指定(終了 Shift+Enter)");
}

} // namespace
} // namespace frame_test
