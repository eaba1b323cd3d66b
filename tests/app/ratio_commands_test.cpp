// The ratio dialog and the mirrors through the frame's Edit menu and the selection popup: the
// dialog opens with the window's keys off, previews and keeps through the editor, and the
// keyboard goes back to the drawing once it has closed.
#include "dialogs/zoom_ratio_dialog.h"
#include "frame_fixture.h"

#include "../dialog_controls.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace frame_test {
namespace {

using RatioCommands = FrameTest;

// The modal runner stands in for the dialog's exec, so the checks inside it run while the dialog
// is open.
TEST_F(RatioCommands, TheMenuDialogPreviewsAndKeepsWithTheKeysOff) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {1000, 1000}, {1400, 1000});
    addLine(w, {1000, 1200}, {1400, 1200});
    w.editor().modified = false;
    w.updateCommands();
    QAction& zoom2 = *frame->controls().item(Command::ZoomByRatio);
    ASSERT_TRUE(zoom2.isEnabled());
    // Saved to derive the expected centre text, (1000 − offset·unitsPerPixel)/10 with one decimal;
    // with a zero offset it reads "100.0".
    const Point offset = w.editor().offset;
    const int unitsPerPixel = w.editor().unitsPerPixel;

    bool opened = false;
    w.setModalRunner([&](QDialog& d) {
        opened = true;
        ASSERT_NE(qobject_cast<RatioDialog*>(&d), nullptr);
        EXPECT_FALSE(w.keysEnabled());
        d.show();
        // Making the dialog active lets `focusWidget()` report the dialog's own focus.
        QApplication::setActiveWindow(&d);
        EXPECT_EQ(QApplication::focusWidget(), &control<QLineEdit>(d, "xritsu"));
        // Nothing is selected: the centre starts at the corner of the whole figure.
        EXPECT_EQ(control<QLineEdit>(d, "X0").text(),
                  QString::asprintf("%3.1f", (1000 - offset.x * unitsPerPixel) / 10.0));
        EXPECT_EQ(control<QLineEdit>(d, "Y0").text(),
                  QString::asprintf("%3.1f", (1000 - offset.y * unitsPerPixel) / 10.0));
        // Previewing at 300 scales about the corner x = 1000: 1400 becomes 1000 + 400·3 = 2200 in
        // the figure itself.
        control<QLineEdit>(d, "xritsu").setText("300");
        control<QPushButton>(d, "ZoomPrev").click();
        EXPECT_EQ(w.editor().figure.shapeAt(1)->points[1], (Point{2200, 1000}));
        control<QLineEdit>(d, "xritsu").setText("200");
        control<QLineEdit>(d, "yritsu").setText("50");
        control<QPushButton>(d, "ZoomOk").click();
        EXPECT_FALSE(d.isVisible());
    });
    zoom2.trigger();
    ASSERT_TRUE(opened);
    // Lets queued events run after the dialog closes, before keys, focus and backup are checked.
    processEvents();
    Figure& f = w.editor().figure;
    EXPECT_EQ(f.shapeAt(1)->points[1], (Point{1800, 1000}));
    EXPECT_EQ(f.shapeAt(2)->points[0], (Point{1000, 1100}));
    EXPECT_TRUE(f.selection.empty());
    EXPECT_TRUE(w.editor().modified);
    // After OK, no backup is left alive and the keyboard is back on the drawing.
    EXPECT_FALSE(w.backupAlive());
    EXPECT_TRUE(w.keysEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.scrollArea());
}

// The Mirror menu is disabled with nothing selected and enabled once shape 1 is selected.
TEST_F(RatioCommands, MirrorsFromTheMenuAndThePopupNeedASelection) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {1000, 1000}, {1400, 1200});
    addLine(w, {3000, 3000}, {3400, 3000});
    w.updateCommands();
    EXPECT_FALSE(frame->controls().item(Menu::Mirror)->isEnabled());
    ShapeSet first;
    first.insert(1);
    w.editor().selectShapes(first);
    w.updateCommands();
    ASSERT_TRUE(frame->controls().item(Menu::Mirror)->isEnabled());
    const Shape& mirrored = *w.editor().figure.shapeAt(1);

    // Mirroring about the selection's right edge x = 1400 sends (1000,1000) to (1800,1000) and
    // leaves (1400,1200) in place.
    frame->controls().item(Command::MirrorRight)->trigger(); // about x = 1400
    EXPECT_EQ(mirrored.points[0], (Point{1800, 1000}));
    EXPECT_EQ(mirrored.points[1], (Point{1400, 1200}));
    // Mirroring about the bottom edge y = 1200 sends y 1000 to 1400; the unselected shape 2 stays
    // where it was.
    w.popupItem(Menu::SelectionPopup, Command::MirrorDown)->trigger(); // about y = 1200
    EXPECT_EQ(mirrored.points[0], (Point{1800, 1400}));
    EXPECT_EQ(mirrored.points[1], (Point{1400, 1200}));
    EXPECT_EQ(w.editor().figure.shapeAt(2)->points[0], (Point{3000, 3000}));
    EXPECT_EQ(w.mode(), EditorMode::Select);
    EXPECT_TRUE(w.editor().modified);
}

} // namespace
} // namespace frame_test
