// Colour picking through the frame's swatches on the offscreen platform: the colour dialog's
// choice on the selection, on the shape being drawn and with no window; user colours changed
// from it; and the report of a read document's user colours that found no slot.
#include "dialogs/color_dialog.h"
#include "dialogs/color_patch.h"
#include "dialogs/user_color_check_dialog.h"
#include "dialogs/user_color_dialog.h"
#include "frame_fixture.h"
#include "window/color_swatch.h"

#include "../dialog_controls.h"

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <fstream>

namespace frame_test {
namespace {

constexpr int RedSwatch = 15;
constexpr int WhiteSwatch = 67;

class ColorPicking : public FrameTest {
  protected:
    // Starts the frame with the swatches shown (colour output on).
    void startWithSwatches() {
        writeSettings("[OutPut]\nCOLORFLG=1\n");
        start();
    }
    // Clicks a swatch of the frame; the colour dialog's runner does what pick says, then OK.
    // The user colour dialog, when pick opens it, does what userColors says.
    void clickSwatch(ColorSwatch* swatch, const std::function<void(ColorDialog&)>& pick,
                     const std::function<void(UserColorDialog&)>& userColors = {}) {
        ColorDialog& dialog = frame->colorDialog();
        dialog.setModalRunner([&](QDialog& shown) {
            if (auto* u = qobject_cast<UserColorDialog*>(&shown)) {
                u->show();
                userColors(*u);
            } else if (auto* chooser = qobject_cast<QColorDialog*>(&shown)) {
                chooser->setCurrentColor(QColor(0x87, 0xCE, 0xEB));
                chooser->accept();
            } else {
                dialogOpened = true;
                if (DrawingWindow* w = frame->activeDrawingWindow())
                    keysWhileOpen = w->keysEnabled();
                foreRadioChecked = control<QRadioButton>(dialog, "RBF").isChecked();
                dialog.show();
                pick(dialog);
                control<QPushButton>(dialog, "OKButton").click();
            }
        });
        ASSERT_TRUE(swatch->isVisible());
        QTest::mouseClick(swatch, Qt::LeftButton);
    }
    static void click(ColorDialog& d, int index, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&control<ColorPatch>(d, ("colorSwatch" + std::to_string(index)).c_str()),
                          button);
    }
    static Shape& shape(DrawingWindow& w, int i) { return *w.editor().figure.shapeAt(i); }

    bool dialogOpened = false;
    bool keysWhileOpen = true;
    bool foreRadioChecked = false;
};

TEST_F(ColorPicking, TheChoiceGoesToTheSelectedShapesAndTheirPacksOnly) {
    startWithSwatches();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 0}, {400, 0});
    addLine(w, {0, 200}, {400, 200});
    addLine(w, {0, 400}, {400, 400});
    // Shape 1 is a pack of two; shape 2 already shows red on white, red under another name
    // (which leaves the foreground swatch mixed, "None").
    Shape member = shape(w, 1);
    shape(w, 1).next = new Shape(member);
    shape(w, 2).foreColor = 0x0000FF;
    shape(w, 2).foreColorName = "MyRed";
    ShapeSet set;
    set.insert(1);
    set.insert(2);
    w.select(set);
    w.editor().modified = false;

    clickSwatch(frame->controls().foreSwatch, [](ColorDialog& d) { click(d, RedSwatch); });

    EXPECT_TRUE(dialogOpened);
    EXPECT_TRUE(foreRadioChecked);
    EXPECT_FALSE(keysWhileOpen);
    EXPECT_TRUE(w.keysEnabled());
    for (const Shape* s : {&shape(w, 1), shape(w, 1).next}) {
        EXPECT_EQ(s->foreColorName, "Red");
        EXPECT_EQ(s->foreColor, 0x0000FF);
        EXPECT_EQ(s->backColorName, "White");
    }
    EXPECT_EQ(shape(w, 2).foreColorName, "MyRed"); // its colours already were the chosen ones
    EXPECT_EQ(shape(w, 3).foreColorName, "Black"); // not selected
    EXPECT_TRUE(w.editor().modified);
    EXPECT_EQ(frame->controls().foreSwatch->name(), "Red");
    EXPECT_EQ(frame->shared().attributes.foreground, (NamedColor{0x0000FF, "Red"}));

    // Choosing the colours the selection already has changes nothing.
    w.editor().modified = false;
    clickSwatch(frame->controls().backSwatch, [](ColorDialog& d) { click(d, WhiteSwatch); });
    EXPECT_FALSE(foreRadioChecked);
    EXPECT_FALSE(w.editor().modified);
    EXPECT_EQ(shape(w, 2).foreColorName, "MyRed");
}

TEST_F(ColorPicking, WithoutSelectionTheShapeBeingDrawnTakesTheColours) {
    startWithSwatches();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 0}, {400, 0});
    Shape& draft = w.editor().figure.draft;
    draft.kind = ShapeKind::Polygon;
    draft.pointCount = 2;
    draft.points[0] = {0, 0};
    draft.points[1] = {200, 200};
    w.editor().modified = false;

    clickSwatch(frame->controls().backSwatch, [](ColorDialog& d) { click(d, RedSwatch); });

    EXPECT_EQ(draft.backColorName, "Red");
    EXPECT_EQ(draft.backColor, 0x0000FF);
    EXPECT_EQ(draft.foreColorName, "Black");
    EXPECT_EQ(shape(w, 1).backColorName, "White");
    EXPECT_FALSE(w.editor().modified);
}

TEST_F(ColorPicking, WithNoWindowTheSwatchesStillTakeTheChoice) {
    startWithSwatches();
    ASSERT_EQ(frame->activeDrawingWindow(), nullptr);
    clickSwatch(frame->controls().backSwatch,
                [](ColorDialog& d) { click(d, RedSwatch, Qt::RightButton); });
    EXPECT_EQ(frame->controls().backSwatch->name(), "Red");
    EXPECT_EQ(frame->controls().backSwatch->color(), 0x0000FF);
    EXPECT_EQ(frame->controls().foreSwatch->name(), "Black");
    // A new window draws in them.
    frame->newDocument();
    EXPECT_EQ(frame->activeDrawingWindow()->editor().figure.draft.backColorName, "Red");
}

// Renaming slot 3 to "Sky" colours the shapes read under that name; clearing the slot of
// "Leaf" frees it and tells once that "Leaf" was deleted.
TEST_F(ColorPicking, UserColoursChangedInTheDialogReachTheTableAndTheShapes) {
    startWithSwatches();
    TexColorTable& table = frame->shared().colors;
    table.userColor(5) = {"Leaf", 1, 0, 1, 0.5};
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    const char* names[][2] = {{"Sky", "White"}, {"Leaf", "Sky"}, {"Black", "Leaf"}};
    for (auto [fore, back] : names) {
        addLine(w, {0, 0}, {400, 0});
        Shape& s = shape(w, w.editor().figure.shapeCount);
        s.foreColorName = fore;
        s.foreColor = table.screenColorOf(fore);
        s.backColorName = back;
        s.backColor = table.screenColorOf(back);
    }

    clickSwatch(
        frame->controls().foreSwatch,
        [](ColorDialog& d) { control<QPushButton>(d, "Button1").click(); },
        [](UserColorDialog& u) {
            control<QLineEdit>(u, "coledit3").setText("Sky");
            control<QPushButton>(u, "colbutton3").click(); // the chooser answers 87CEEB
            control<QPushButton>(u, "colclbutton5").click();
            control<QPushButton>(u, "UCOKB").click();
        });

    const ScreenColor sky = screenColorFromHex("$87CEEB");
    EXPECT_EQ(table.colorIndex("Sky"), NoneColorIndex + 3);
    EXPECT_EQ(table.screenColorOf("Sky"), sky);
    EXPECT_TRUE(table.isUserColorFree(5));
    EXPECT_EQ(shape(w, 1).foreColor, sky);
    EXPECT_EQ(shape(w, 2).backColor, sky);
    EXPECT_EQ(shape(w, 2).foreColorName, "Leaf"); // the name stays, black
    EXPECT_EQ(shape(w, 2).foreColor, 0x000000);
    EXPECT_EQ(shape(w, 3).backColor, 0xFFFFFF);
    ASSERT_EQ(prompter.count(ScriptedPrompter::Shown::Message), 1);
    EXPECT_EQ(prompter.shown.back().text, "Leaf was deleted.");
    EXPECT_EQ(prompter.shown.back().title, "UserColor");

    // The program's end writes them into the settings file.
    prompter.answers.push_back(Answer::No); // the figure is not saved
    frame->close();
    const std::string settings = readFile(settingsFile);
    EXPECT_NE(settings.find("Color3=Sky=$87CEEB"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Color5=Color5=$FFFFFF"), std::string::npos);
}

TEST_F(ColorPicking, CancelChangesNothing) {
    startWithSwatches();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 0}, {400, 0});
    w.startSelectMode();
    w.editor().modified = false;
    frame->colorDialog().setModalRunner([&](QDialog& d) {
        if (auto* u = qobject_cast<UserColorDialog*>(&d)) {
            control<QLineEdit>(*u, "coledit1").setText("Sky");
            return control<QPushButton>(*u, "UCOKB").click();
        }
        control<QPushButton>(d, "Button1").click();
        click(frame->colorDialog(), RedSwatch);
        control<QPushButton>(d, "CancelButton").click();
    });
    QTest::mouseClick(frame->controls().foreSwatch, Qt::LeftButton);
    EXPECT_EQ(shape(w, 1).foreColorName, "Black");
    EXPECT_EQ(frame->controls().foreSwatch->name(), "Black");
    EXPECT_EQ(frame->shared().colors.userColor(1).name, "Color1");
    EXPECT_FALSE(w.editor().modified);
}

// Through the frame's own open path, where the report runs its own event loop: a timer
// reads and closes it.
TEST_F(ColorPicking, ADocumentWithMoreUserColoursThanSlotsIsReportedOnceRead) {
    start();
    std::string doc = "%KreslitVersion4.32a\n";
    for (int i = 1; i <= 21; ++i) {
        char hex[7];
        std::snprintf(hex, sizeof hex, "0000%02X", i);
        doc += "% LINE 2 0 3 0 U" + std::to_string(i) + " White " + hex + " \n% 2 0 0 " +
               std::to_string(100 * i) + " 0\n% \n";
    }
    const std::string file = path("colors.tex");
    std::ofstream(file) << doc;

    int reports = 0;
    QStringList noSpace, collisions;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* report = qobject_cast<UserColorCheckDialog*>(QApplication::activeModalWidget());
        if (!report) return;
        ++reports;
        for (auto [name, lines] :
             {std::pair{"NoSpace", &noSpace}, std::pair{"NameColli", &collisions}}) {
            const QListWidget& list = control<QListWidget>(*report, name);
            for (int i = 0; i < list.count(); ++i)
                lines->append(list.item(i)->text());
        }
        control<QPushButton>(*report, "Button1").click();
    });
    poll.start(10);
    ASSERT_TRUE(frame->openDrawingWindow(file));
    poll.stop();

    EXPECT_EQ(reports, 1);
    EXPECT_EQ(noSpace, QStringList{"U21        000015"});
    EXPECT_TRUE(collisions.isEmpty());
    EXPECT_EQ(frame->shared().colors.userColor(20).name, "U20");
    DrawingWindow& w = *frame->activeDrawingWindow();
    EXPECT_EQ(w.editor().figure.shapeCount, 21);
    EXPECT_EQ(shape(w, 21).foreColorName, "U21");
    EXPECT_EQ(prompter.count(ScriptedPrompter::Shown::Message), 0);
}

} // namespace
} // namespace frame_test
