// The frame and its windows in English (Language 0) and in Japanese.
#include "frame_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

namespace frame_test {
namespace {

using Captions = FrameTest;

std::string text(TMF& f, CommandTarget item) {
    return f.controls().item(item)->text().toStdString();
}

TEST_F(Captions, EnglishWhenLanguageIsZero) {
    writeSettings("[General]\nLanguage=0\n");
    start();
    const struct {
        CommandTarget item;
        const char* caption;
    } items[] = {
        {Menu::File, "&File"},
        {Command::New, "&New"},
        {Command::SaveAs, "&AnotherName"},
        {Command::ArrowAtStart, "Beginnig"},
        {Command::MirrorDown, "v"},
        {Command::Settings, "SetupParamaters"},
        {Command::ClipboardCopy, "Copy to Clipboard"},
        {Command::Magnify10, "x10 (&0)"},
        {Command::History0, "&0:"},
    };
    for (const auto& i : items)
        EXPECT_EQ(text(*frame, i.item), i.caption) << i.item;
    const FrameControls& c = frame->controls();
    EXPECT_EQ(c.Label1->text(), "Dist.");
    EXPECT_EQ(c.Label2->text(), "Angle");
    EXPECT_EQ(c.ESCButton->text(), "ESC");
    EXPECT_EQ(c.ESCButton->toolTip(), "Cancel");
    EXPECT_EQ(c.toolButtons[0]->toolTip(), "Lines");
    EXPECT_EQ(c.ComboBox2->toolTip(), "LineStyle");
    EXPECT_EQ(c.ComboBox1->currentText(), "Thin");
    EXPECT_EQ(c.ComboBox2->itemText(3), "Nothing");
    EXPECT_EQ(c.ComboBox3->currentText(), "Nothing");
    EXPECT_EQ(c.ComboBox1->count(), 5);

    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    EXPECT_EQ(w.Caption(), "KreslitNONAME1");
    const struct {
        std::pair<Menu, CommandTarget> item;
        const char* caption;
    } popup[] = {
        {{Menu::DrawingPopup, Command::Confirm}, "Draw!"},
        {{Menu::SelectionPopup, Command::Midpoint}, "Midpoint"},
        {{Menu::SelectionPopup, Command::RotateLowerRight}, "LowerRight"},
        {{Menu::DrawingPopup, Command::PaintWhite}, "White"},
        {{Menu::SelectionPopup, Command::WidthVeryThin}, "VeryThin"},
        {{Menu::SelectionPopup, Command::ClipboardCopy}, "Copy to Clipboard"},
        {{Menu::SelectionPopup, Command::Duplicate}, "Copy&Paste"},
        {{Menu::SelectionPopup, Menu::Paint}, "Paint"},
    };
    for (const auto& p : popup)
        EXPECT_EQ(w.popupItem(p.item.first, p.item.second)->text().toStdString(), p.caption)
            << p.caption;
}

TEST_F(Captions, JapaneseByDefault) {
    start();
    EXPECT_EQ(text(*frame, Command::New), "新規作成 　  &New");
    EXPECT_EQ(text(*frame, Menu::Rotate), "回転　　　　中心選択");
    EXPECT_EQ(frame->controls().Label1->text().toStdString(), "距離");
    EXPECT_EQ(frame->controls().ComboBox2->itemText(4).toStdString(), "一点鎖線");
    EXPECT_EQ(frame->controls().ComboBox2->currentIndex(), 0);
    EXPECT_EQ(frame->controls().ComboBox3->currentIndex(), 3);
    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    EXPECT_EQ(w.popupItem(Menu::SelectionPopup, Menu::Rotate)->text().toStdString(),
              "回転　　　中心選択");
    EXPECT_EQ(w.popupItem(Menu::SelectionPopup, Command::Trisection)->text().toStdString(),
              "３等分点");
    EXPECT_EQ(w.PopupMenu3->actions().size(), 5);
    EXPECT_TRUE(frame->windowTitle().startsWith("Kreslit Version4.32a"));
    EXPECT_EQ(frame->controls().item(Command::Open)->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(frame->controls().item(Command::DeleteSelection)->shortcut(),
              QKeySequence(Qt::Key_Delete));
}

} // namespace
} // namespace frame_test
