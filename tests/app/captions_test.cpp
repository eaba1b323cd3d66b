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

// Reads the caption of a frame menu or command through the frame's controls.
std::string text(MainWindow& f, CommandTarget item) {
    return f.controls().item(item)->text().toStdString();
}

// A single "&" marks a mnemonic and "&&" stands for a literal ampersand, so the expected strings
// are the raw action texts.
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
        {Command::ArrowAtStart, "Beginning"},
        {Command::MirrorDown, "v"},
        {Command::Settings, "Setup Parameters"},
        {Command::SelectEdit, "Select && Edit"}, // shows "Select & Edit"
        {Command::ClipboardCopy, "Copy to Clipboard"},
        {Command::Magnify10, "x10 (&0)"},
        {Command::History0, "&0:"},
    };
    // The item is streamed on failure, which shows the caption that failed.
    for (const auto& i : items)
        EXPECT_EQ(text(*frame, i.item), i.caption) << i.item;
    // Qt shows the shortcut beside the item: a caption does not repeat it.
    for (const QAction* a : frame->findChildren<QAction*>())
        EXPECT_FALSE(a->text().contains("Ctrl")) << a->text().toStdString();
    // The frame's readouts, tool tips and combo boxes also switch language. The width box holds
    // five entries.
    const FrameControls& c = frame->controls();
    EXPECT_EQ(c.distanceCaption->text(), "Dist.");
    EXPECT_EQ(c.angleCaption->text(), "Angle");
    EXPECT_EQ(c.escButton->text(), "ESC");
    EXPECT_EQ(c.escButton->toolTip(), "Cancel");
    EXPECT_EQ(c.toolButtons[0]->toolTip(), "Lines");
    EXPECT_EQ(c.lineTypeBox->toolTip(), "LineStyle");
    EXPECT_EQ(c.widthBox->currentText(), "Thin");
    EXPECT_EQ(c.lineTypeBox->itemText(3), "Nothing");
    EXPECT_EQ(c.paintBox->currentText(), "Nothing");
    EXPECT_EQ(c.widthBox->count(), 5);

    // A new window gets the default caption. Its popup items are looked up on the window, not on
    // the frame.
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    EXPECT_EQ(w.caption(), "KreslitNONAME1");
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
        {{Menu::SelectionPopup, Command::Duplicate}, "Copy&&Paste"},
        {{Menu::SelectionPopup, Menu::Paint}, "Paint"},
    };
    for (const auto& p : popup)
        EXPECT_EQ(w.popupItem(p.item.first, p.item.second)->text().toStdString(), p.caption)
            << p.caption;
}

// No settings file is written, so the frame starts in Japanese.
TEST_F(Captions, JapaneseByDefault) {
    start();
    // The Japanese captions keep their full-width spaces and carry the English mnemonic after
    // them.
    EXPECT_EQ(text(*frame, Command::New), "新規作成 　  &New");
    EXPECT_EQ(text(*frame, Menu::Rotate), "回転　　　　中心選択");
    EXPECT_EQ(frame->controls().distanceCaption->text().toStdString(), "距離");
    EXPECT_EQ(frame->controls().lineTypeBox->itemText(4).toStdString(), "一点鎖線");
    // The default selections are the first line type and the fourth paint entry.
    EXPECT_EQ(frame->controls().lineTypeBox->currentIndex(), 0);
    EXPECT_EQ(frame->controls().paintBox->currentIndex(), 3);
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    EXPECT_EQ(w.popupItem(Menu::SelectionPopup, Menu::Rotate)->text().toStdString(),
              "回転　　　中心選択");
    EXPECT_EQ(w.popupItem(Menu::SelectionPopup, Command::Trisection)->text().toStdString(),
              "３等分点");
    // The drawing popup holds five actions.
    EXPECT_EQ(w.popupMenu(Menu::DrawingPopup)->actions().size(), 5);
    EXPECT_TRUE(frame->windowTitle().startsWith("Kreslit Version4.32a"));
    // Shortcuts are the same in both languages.
    EXPECT_EQ(frame->controls().item(Command::Open)->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(frame->controls().item(Command::DeleteSelection)->shortcut(),
              QKeySequence(Qt::Key_Delete));
}

} // namespace
} // namespace frame_test
