// The zoom and rotation of a drawing window started from its menus, popup and keys: the
// status line shows the factors or the turn, one cross-hair follows the handle, and Esc
// gives back the picture as it was.
#include "keyboard_fixture.h"

#include "window/msg_table.h"

#include <QAction>
#include <QImage>
#include <QLabel>

#include <functional>
#include <string>

namespace keyboard_test {
namespace {

std::string text(QLabel* label) {
    return label->text().toStdString();
}

// How many pixel rows the cross-hair's dotted horizontal line runs through.
int crossHairRowCount(DrawingWindow& form, ScreenColor cursorColor) {
    const QImage& image = form.image().image();
    const QRgb colour = qRgb(cursorColor & 0xFF, (cursorColor >> 8) & 0xFF, cursorColor >> 16);
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
        rows += n > image.width() / 4;
    }
    return rows;
}

TEST_F(KeyTest, ZoomAndRotationFromMenusPopupAndKeysShowTheirStatusAndOneCrossHair) {
    add(ShapeKind::Rectangle, {{1000, 1000}, {3000, 2000}});
    add(ShapeKind::Line, {{4000, 1000}, {4000, 3000}});
    fig().recomputeExtents(0);
    form->repaintFigure();
    form->startSelectMode(); // the rectangle alone
    ASSERT_EQ(fig().current, 1);
    ASSERT_EQ(fig().selection, set({1}));
    const QImage before = form->image().image().copy();
    const size_t marksBefore = form->image().markCount(); // the selection frame
    const int lang = form->language();
    const auto menu = [&](Command c) {
        return [this, c] { frame->controls().item(c)->trigger(); };
    };
    const auto popup = [&](Command c) {
        return [this, c] { form->popupItem(Menu::SelectionPopup, c)->trigger(); };
    };
    struct Case {
        const char* how;
        std::function<void()> start;
        EditorMode mode;
        std::string message, offsets; // at the start
    };
    const Case cases[] = {
        {"Edit > Zoom", menu(Command::Zoom), EditorMode::Zoom, msg(3, lang),
         msg(2, lang) + " 1.00:y 1.00"},
        {"popup Zoom", popup(Command::Zoom), EditorMode::Zoom, msg(3, lang),
         msg(2, lang) + " 1.00:y 1.00"},
        {"key Z", [this] { key('Z'); }, EditorMode::Zoom, msg(3, lang),
         msg(2, lang) + " 1.00:y 1.00"},
        {"Edit > Rotate > LowerRight", menu(Command::RotateLowerRight), EditorMode::Rotate,
         msg(1, lang) + " 0.00", ""},
        {"popup Rotate > UpperLeft", popup(Command::RotateUpperLeft), EditorMode::Rotate,
         msg(1, lang) + " 0.00", ""},
        {"key R", [this] { key('R'); }, EditorMode::Rotate, msg(1, lang) + " 0.00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.start();
        ASSERT_EQ(form->mode(), c.mode);
        EXPECT_EQ(text(frame->controls().messageLabel), c.message);
        EXPECT_EQ(text(frame->controls().offsetsLabel), c.offsets);
        const ScreenColor cursor = frame->shared().settings.cursorColor;
        EXPECT_EQ(crossHairRowCount(*form, cursor), 1);
        key(Key::Right);
        key(Key::Up);
        key(Key::Up);
        EXPECT_EQ(crossHairRowCount(*form, cursor), 1);
        if (c.mode == EditorMode::Zoom) {
            // The keys keep the aspect: 2200 across and 600 up from the corner's 2000 by
            // 1000 gives 1.10 both ways.
            EXPECT_EQ(text(frame->controls().offsetsLabel), msg(2, lang) + " 1.10:y 1.10");
        } else {
            EXPECT_NE(text(frame->controls().messageLabel), c.message);
            EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Polygon);
        }
        EXPECT_EQ(fig().shapeAt(2)->points[1], (Point{4000, 3000})); // not selected
        key(Key::Esc);
        ASSERT_EQ(form->mode(), EditorMode::Select);
        EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Rectangle);
        EXPECT_TRUE(form->image().image() == before) << "marks left on the picture";
        EXPECT_EQ(form->image().markCount(), marksBefore) << "marks a scroll would bring back";
    }
}

} // namespace
} // namespace keyboard_test
