// The settings dialog from the Options menu: what its OK changes in the frame, the active
// window, the next saved document and the settings file at exit; an invalid field or Cancel
// changes nothing; the keyboard goes back to the drawing afterwards.
#include "dialogs/settings_dialog.h"
#include "dialogs/user_color_dialog.h"
#include "frame_fixture.h"
#include "settings/settings_file.h"
#include "window/color_swatch.h"

#include "../dialog_controls.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

#include <functional>

namespace frame_test {
namespace {

class SettingsCommand : public FrameTest {
  protected:
    // The settings file's text for s: every value the file holds.
    static std::string fileText(const Settings& s) {
        IniFile ini;
        ::writeSettings(ini, s, TexColorTable());
        return ini.text();
    }
    // Chooses Options > Settings; user fills in the settings dialog (and answers what it
    // opens) while it is shown.
    void runSettings(const std::function<void(QDialog&)>& user) {
        int opened = 0;
        frame->setModalRunner([&](QDialog& d) {
            if (qobject_cast<SettingsDialog*>(&d)) ++opened;
            d.show();
            QApplication::setActiveWindow(&d);
            user(d);
            if (d.isVisible()) d.reject();
        });
        frame->controls().item(Command::Settings)->trigger();
        EXPECT_EQ(opened, 1);
        processEvents();
    }
    static void click(QDialog& d, const char* name) { control<QAbstractButton>(d, name).click(); }
};

TEST_F(SettingsCommand, AnInvalidFieldOrCancelChangesNothing) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    const std::string before = fileText(frame->shared().settings);
    for (const char* closer : {"OKBtn", "CancelBtn"}) {
        SCOPED_TRACE(closer);
        runSettings([&](QDialog& d) {
            control<QSpinBox>(d, "BBMergeBox").setValue(50);
            control<QLineEdit>(d, "s_GHOSO").setText("3");
            click(d, "CRBTN");
            click(d, "SEIDO10B");
            if (std::string(closer) == "OKBtn") {
                control<QLineEdit>(d, "s_HOSO").setText("0");
                click(d, "OKBtn");
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(QApplication::focusWidget(), &control<QLineEdit>(d, "s_HOSO"));
            }
            click(d, "CancelBtn");
        });
        EXPECT_EQ(fileText(frame->shared().settings), before);
        EXPECT_EQ(frame->shared().settings.lineEnd, 1);
        EXPECT_EQ(w.editor().unitsPerPixel, 10);
        EXPECT_EQ(QApplication::focusWidget(), w.scrollArea());
    }
}

TEST_F(SettingsCommand, OkReachesTheFrameTheWindowTheNextSaveAndTheFileAtExit) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 0}, {400, 0});
    w.editor().figure.shapeAt(1)->foreColorName = "Color3";
    ASSERT_FALSE(frame->controls().foreSwatch->isVisibleTo(frame.get()));

    runSettings([&](QDialog& d) {
        if (qobject_cast<UserColorDialog*>(&d)) {
            control<QLineEdit>(d, "coledit3").setText("Sky");
            click(d, "UCOKB");
            return;
        }
        click(d, "CRBTN");
        click(d, "ColorCheckBox");
        control<QLineEdit>(d, "Package_File").setText("");
        click(d, "SEIDO2B");
        click(d, "E_J_E");
        click(d, "csakusei1");
        click(d, "OKBtn");
        EXPECT_FALSE(d.isVisible());
    });

    const Settings& s = frame->shared().settings;
    EXPECT_EQ(s.lineEnd, 2);
    EXPECT_TRUE(s.colorOutput);
    EXPECT_EQ(s.packages, "color");
    EXPECT_TRUE(frame->controls().foreSwatch->isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->controls().backSwatch->isVisibleTo(frame.get()));
    // The display command ran for the active window; new windows take x2 too.
    EXPECT_EQ(w.editor().unitsPerPixel, 5);
    EXPECT_TRUE(frame->controls().item(Command::Magnify2)->isChecked());
    EXPECT_EQ(s.magnification, 2);
    // English from the next start: this run stays Japanese.
    EXPECT_EQ(s.language, 1);
    EXPECT_EQ(frame->controls().item(Command::Settings)->text(), QString::fromUtf8("設定 &Option"));
    EXPECT_EQ(frame->shared().colors.userColor(3).name, "Sky");
    // The shape's colour name went: it keeps the name, black, and the user is told.
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Color3 was deleted.");
    EXPECT_EQ(QApplication::focusWidget(), w.scrollArea());

    // xcolor without colour output writes no colours: the swatches go.
    runSettings([&](QDialog& d) {
        click(d, "ColorCheckBox");
        click(d, "XColorCheckBox");
        click(d, "OKBtn");
    });
    EXPECT_TRUE(s.useXcolor);
    EXPECT_FALSE(frame->controls().foreSwatch->isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->controls().backSwatch->isVisibleTo(frame.get()));

    prompter.files.push_back(path("cr.tex"));
    ASSERT_TRUE(w.saveAs());
    const std::string document = readFile(path("cr.tex"));
    EXPECT_NE(document.find('\r'), std::string::npos);
    EXPECT_EQ(document.find('\n'), std::string::npos);

    w.editor().modified = false;
    ASSERT_TRUE(frame->close());
    IniFile ini;
    ASSERT_TRUE(ini.load(settingsFile));
    // CR alone has no place in the file: it is stored as CR LF.
    EXPECT_EQ(ini.readInteger("OutPut", "CRLFFLG", -1), 1);
    EXPECT_EQ(ini.readInteger("OutPut", "COLORFLG", -1), 0);
    EXPECT_EQ(ini.readInteger("OutPut", "XCOLORFLG", -1), 1);
    EXPECT_EQ(ini.readString("TeXPreview", "PACKAGEFILE", ""), "color");
    EXPECT_EQ(ini.readInteger("General", "Language", -1), 0);
    EXPECT_EQ(ini.readInteger("General", "Magnification", -1), 2);
    EXPECT_EQ(ini.readString("Color", "Color3", ""), "Sky=$FFFFFF");
}

} // namespace
} // namespace frame_test
