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
    const int s = form->editor().unitsPerPixel;
    form->editor().cursorPoint = {1, 0};
    key(Key::Left, Modifier::Shift | Modifier::Ctrl);
    EXPECT_EQ(form->editor().cursorPoint.x, 0);
    key(Key::Left, Modifier::Shift | Modifier::Ctrl); // at Offset.x·unitsPerPixel it stays
    key(Key::Up, Modifier::Shift | Modifier::Ctrl);
    EXPECT_EQ(form->editor().cursorPoint, (Point{0, 0}));

    const int right = (form->editor().imageWidth - 1) * s;
    form->editor().cursorPoint = {right - 1, (form->editor().imageHeight - 1) * s};
    key(Key::Right); // a whole grid would leave the picture
    EXPECT_EQ(form->editor().cursorPoint.x, right - 1);
    key(Key::Right, Modifier::Shift | Modifier::Ctrl);
    EXPECT_EQ(form->editor().cursorPoint.x, right);
    key(Key::Down, Modifier::Shift | Modifier::Ctrl);
    EXPECT_EQ(form->editor().cursorPoint.y, (form->editor().imageHeight - 1) * s);
}

// The steps and the snap themselves are the core's (tests/editing); here the window's keys
// reach them and the drawing state's picture bounds apply.
TEST_F(KeyTest, ShiftSpaceSnapsToTheGridAndStartsNoString) {
    const int g = grid();
    form->editor().cursorPoint = {g / 2, 3 * g / 2};
    key(Key::Space, Modifier::Shift);
    EXPECT_EQ(form->editor().cursorPoint, (Point{g, 2 * g}));
    form->editor().cursorPoint = {4000, 4000};
    key(Key::Right, Modifier::Shift);
    EXPECT_EQ(form->editor().cursorPoint, (Point{4000 + form->editor().unitsPerPixel, 4000}));
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(cs().kind, ShapeKind::None); // Shift+Space starts no string
}

TEST_F(KeyTest, NearestPointPrefersTheLowerShapeAndTheLastPackMember) {
    add(ShapeKind::Line, {{5000, 4000}, {9000, 9000}});
    add(ShapeKind::Line, {{3000, 4000}, {9000, 9500}});
    form->editor().cursorPoint = {4000, 4000};
    key(Key::Space, Modifier::Ctrl);
    EXPECT_EQ(form->editor().cursorPoint, (Point{5000, 4000})); // equal distances: shape 1 wins

    // A pack: the member behind the head is searched before the head.
    Shape& head = *fig().shapeAt(1);
    auto* member = new Shape(head);
    member->points[0] = {4000, 5000};
    member->next = nullptr;
    head.points[0] = {4000, 3000};
    head.next = member;
    form->editor().cursorPoint = {4000, 4000};
    key(Key::Space, Modifier::Ctrl);
    EXPECT_EQ(form->editor().cursorPoint, (Point{4000, 5000}));
}

TEST_F(KeyTest, NearestPointCandidatesOfRectanglesAndRegularPolygons) {
    add(ShapeKind::Rectangle, {{1000, 1000}, {3000, 2000}});
    form->editor().cursorPoint = {3100, 1100};
    key(Key::Space, Modifier::Ctrl);
    EXPECT_EQ(form->editor().cursorPoint, (Point{3000, 1000})); // a corner not stored as a point

    Shape& square =
        add(ShapeKind::RegularPolygon, {{6000, 6000}, {7000, 6000}, {6500, 5000}, {4, 0}});
    (void)square;
    form->editor().cursorPoint = {7050, 5050};
    key(Key::Space, Modifier::Ctrl);
    EXPECT_EQ(form->editor().cursorPoint, (Point{7000, 5000})); // a computed vertex
}

TEST_F(KeyTest, NothingNearLeavesTheCursor) {
    add(ShapeKind::Text, {{1000, 900}, {1000, 1000}, {2, 0}, {0, 0}}); // strings offer no points
    form->editor().cursorPoint = {1010, 1010};
    key(Key::Space, Modifier::Ctrl);
    EXPECT_EQ(form->editor().cursorPoint, (Point{1010, 1010}));
}

TEST(KeyTranslation, QtKeysBecomeKeyCodes) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers mods;
        uint16_t key;
        Modifiers shift;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 'A', 0},
        {Qt::Key_L, Qt::ShiftModifier, 'L', Modifier::Shift},
        {Qt::Key_5, Qt::NoModifier, '5', 0},
        {Qt::Key_Return, Qt::ShiftModifier, Key::Enter, Modifier::Shift},
        {Qt::Key_Enter, Qt::KeypadModifier, Key::Enter, 0},
        {Qt::Key_Escape, Qt::NoModifier, Key::Esc, 0},
        {Qt::Key_Space, Qt::ControlModifier, Key::Space, Modifier::Ctrl},
        {Qt::Key_Backspace, Qt::NoModifier, Key::Backspace, 0},
        {Qt::Key_Home, Qt::NoModifier, Key::Home, 0},
        {Qt::Key_Insert, Qt::NoModifier, Key::Insert, 0},
        {Qt::Key_Delete, Qt::NoModifier, Key::Delete, 0},
        {Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier, Key::Left,
         Modifier::Shift | Modifier::Ctrl},
        {Qt::Key_Up, Qt::NoModifier, Key::Up, 0},
        {Qt::Key_Right, Qt::AltModifier, Key::Right, Modifier::Alt},
        {Qt::Key_Down, Qt::NoModifier, Key::Down, 0},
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
              Key::Shift);
    EXPECT_EQ(translateKey(QKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier))->key,
              Key::Ctrl);
    EXPECT_FALSE(translateKey(QKeyEvent(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier)));
}

TEST_F(KeyTest, KeyEventsOfTheWindowReachTheMachine) {
    form->editor().cursorPoint = {4000, 4000};
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(form->scrollArea(), &right);
    EXPECT_EQ(form->editor().cursorPoint.x, 4000 + grid());
    // While a dialog is up the window takes no keys.
    form->suspendKeys();
    QCoreApplication::sendEvent(form->scrollArea(), &right);
    EXPECT_EQ(form->editor().cursorPoint.x, 4000 + grid());
    form->resumeKeys();
}

} // namespace
} // namespace keyboard_test
