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

std::string text(TMF& f, const char* item) {
    return f.controls().item(item)->text().toStdString();
}

TEST_F(Captions, EnglishWhenLanguageIsZero) {
    writeSettings("[General]\nLanguage=0\n");
    start();
    const struct {
        const char* item;
        const char* caption;
    } items[] = {
        {"File1", "&File"},
        {"FileNewItem", "&New"},
        {"FileSaveAsItem", "&AnotherName"},
        {"addarrow_s", "Beginnig"},
        {"m_d", "v"},
        {"settei", "SetupParamaters"},
        {"ClipCopy", "Copy to Clipboard"},
        {"Disp10", "x10 (&0)"},
        {"N8", "&0:"},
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
        const char* item;
        const char* caption;
    } popup[] = {
        {"GODraw", "Draw!"},     {"N3", "Midpoint"},       {"RM2", "LowerRight"},
        {"pspshiro", "White"},   {"p1wghoso", "VeryThin"}, {"p1clipcopy", "Copy to Clipboard"},
        {"Scopy", "Copy&Paste"}, {"epopupp", "Paint"},
    };
    for (const auto& p : popup)
        EXPECT_EQ(w.popupItem(p.item)->text().toStdString(), p.caption) << p.item;
}

TEST_F(Captions, JapaneseByDefault) {
    start();
    EXPECT_EQ(text(*frame, "FileNewItem"), "新規作成 　  &New");
    EXPECT_EQ(text(*frame, "RotateMM"), "回転　　　　中心選択");
    EXPECT_EQ(frame->controls().Label1->text().toStdString(), "距離");
    EXPECT_EQ(frame->controls().ComboBox2->itemText(4).toStdString(), "一点鎖線");
    EXPECT_EQ(frame->controls().ComboBox2->currentIndex(), 0);
    EXPECT_EQ(frame->controls().ComboBox3->currentIndex(), 3);
    frame->FileNewItemClick();
    TForm1& w = *frame->activeForm();
    EXPECT_EQ(w.popupItem("RotateM")->text().toStdString(), "回転　　　中心選択");
    EXPECT_EQ(w.popupItem("N8")->text().toStdString(), "３等分点");
    EXPECT_EQ(w.PopupMenu3->actions().size(), 5);
    EXPECT_TRUE(frame->windowTitle().startsWith("Kreslit Version4.32a"));
    EXPECT_EQ(frame->controls().item("FileOpenItem")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(frame->controls().item("delsel")->shortcut(), QKeySequence(Qt::Key_Delete));
}

} // namespace
} // namespace frame_test
