// The cursor from the keyboard: the window's keys reach the steps and the snaps, the picture
// bounds, the nearest-point snap with its order among equal distances; and the Qt key
// translation.
#include "keyboard_fixture.h"

#include "window/key_translation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollArea>

namespace keyboard_test {
namespace {

TEST_F(KeyTest, CursorStaysInsideThePicture) {
    const int s = form->SEIDO;
    form->CurPt = {1, 0};
    key(VK_LEFT, ssShift | ssCtrl);
    EXPECT_EQ(form->CurPt.X, 0);
    key(VK_LEFT, ssShift | ssCtrl); // at Offset.X·SEIDO it stays
    key(VK_UP, ssShift | ssCtrl);
    EXPECT_EQ(form->CurPt, (TPoint{0, 0}));

    const int right = (form->IMWC - 1) * s;
    form->CurPt = {right - 1, (form->IMHC - 1) * s};
    key(VK_RIGHT); // a whole grid would leave the picture
    EXPECT_EQ(form->CurPt.X, right - 1);
    key(VK_RIGHT, ssShift | ssCtrl);
    EXPECT_EQ(form->CurPt.X, right);
    key(VK_DOWN, ssShift | ssCtrl);
    EXPECT_EQ(form->CurPt.Y, (form->IMHC - 1) * s);
}

// The steps and the snap themselves are the core's (tests/editing); here the window's keys
// reach them and the drawing state's picture bounds apply.
TEST_F(KeyTest, ShiftSpaceSnapsToTheGridAndStartsNoString) {
    const int g = grid();
    form->CurPt = {g / 2, 3 * g / 2};
    key(VK_SPACE, ssShift);
    EXPECT_EQ(form->CurPt, (TPoint{g, 2 * g}));
    form->CurPt = {4000, 4000};
    key(VK_RIGHT, ssShift);
    EXPECT_EQ(form->CurPt, (TPoint{4000 + form->SEIDO, 4000}));
    EXPECT_EQ(fig().SLn, 0);
    EXPECT_EQ(cs().Kind, dtNon); // Shift+Space starts no string
}

TEST_F(KeyTest, NearestPointPrefersTheLowerShapeAndTheLastPackMember) {
    add(dtLine, {{5000, 4000}, {9000, 9000}});
    add(dtLine, {{3000, 4000}, {9000, 9500}});
    form->CurPt = {4000, 4000};
    key(VK_SPACE, ssCtrl);
    EXPECT_EQ(form->CurPt, (TPoint{5000, 4000})); // equal distances: shape 1 wins

    // A pack: the member behind the head is searched before the head.
    TTShape& head = *fig().GSList(1);
    auto* member = new TTShape(head);
    member->Pts[0] = {4000, 5000};
    member->Next = nullptr;
    head.Pts[0] = {4000, 3000};
    head.Next = member;
    form->CurPt = {4000, 4000};
    key(VK_SPACE, ssCtrl);
    EXPECT_EQ(form->CurPt, (TPoint{4000, 5000}));
}

TEST_F(KeyTest, NearestPointCandidatesOfRectanglesAndRegularPolygons) {
    add(dtRectangle, {{1000, 1000}, {3000, 2000}});
    form->CurPt = {3100, 1100};
    key(VK_SPACE, ssCtrl);
    EXPECT_EQ(form->CurPt, (TPoint{3000, 1000})); // a corner not stored as a point

    TTShape& square = add(dtPolyn, {{6000, 6000}, {7000, 6000}, {6500, 5000}, {4, 0}});
    (void)square;
    form->CurPt = {7050, 5050};
    key(VK_SPACE, ssCtrl);
    EXPECT_EQ(form->CurPt, (TPoint{7000, 5000})); // a computed vertex
}

TEST_F(KeyTest, NothingNearLeavesTheCursor) {
    add(dtStr, {{1000, 900}, {1000, 1000}, {2, 0}, {0, 0}}); // strings offer no points
    form->CurPt = {1010, 1010};
    key(VK_SPACE, ssCtrl);
    EXPECT_EQ(form->CurPt, (TPoint{1010, 1010}));
}

TEST(KeyTranslation, QtKeysBecomeKeyCodes) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers mods;
        uint16_t key;
        TShiftState shift;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 'A', 0},
        {Qt::Key_L, Qt::ShiftModifier, 'L', ssShift},
        {Qt::Key_5, Qt::NoModifier, '5', 0},
        {Qt::Key_Return, Qt::ShiftModifier, VK_RETURN, ssShift},
        {Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN, 0},
        {Qt::Key_Escape, Qt::NoModifier, VK_ESCAPE, 0},
        {Qt::Key_Space, Qt::ControlModifier, VK_SPACE, ssCtrl},
        {Qt::Key_Backspace, Qt::NoModifier, VK_BACK, 0},
        {Qt::Key_Home, Qt::NoModifier, VK_HOME, 0},
        {Qt::Key_Insert, Qt::NoModifier, VK_INSERT, 0},
        {Qt::Key_Delete, Qt::NoModifier, VK_DELETE, 0},
        {Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier, VK_LEFT, ssShift | ssCtrl},
        {Qt::Key_Up, Qt::NoModifier, VK_UP, 0},
        {Qt::Key_Right, Qt::AltModifier, VK_RIGHT, ssAlt},
        {Qt::Key_Down, Qt::NoModifier, VK_DOWN, 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.qtKey, c.mods);
        const auto t = translateKey(e);
        ASSERT_TRUE(t.has_value()) << c.qtKey;
        EXPECT_EQ(t->key, c.key);
        EXPECT_EQ(t->shift, c.shift);
    }
    // The modifier keys themselves: the machine leaves them alone whatever the set says.
    EXPECT_EQ(translateKey(QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier))->key,
              VK_SHIFT);
    EXPECT_EQ(translateKey(QKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier))->key,
              VK_CONTROL);
    EXPECT_FALSE(translateKey(QKeyEvent(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier)));
}

TEST_F(KeyTest, KeyEventsOfTheWindowReachTheMachine) {
    form->CurPt = {4000, 4000};
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(form->ScrollBox1, &right);
    EXPECT_EQ(form->CurPt.X, 4000 + grid());
    // While a dialog is up the window takes no keys.
    form->keyctrl_off();
    QCoreApplication::sendEvent(form->ScrollBox1, &right);
    EXPECT_EQ(form->CurPt.X, 4000 + grid());
    form->keyctrl_on();
}

} // namespace
} // namespace keyboard_test
