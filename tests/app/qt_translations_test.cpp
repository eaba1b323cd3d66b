// Qt's own dialogs and buttons in the interface's language: Japanese ones with the Japanese
// interface (Debian's qt6-translations-l10n), English ones and English file-type filters
// with the English interface, also after a Japanese frame has gone.
#include "frame_fixture.h"

#include "app/qt_translations.h"
#include "window/file_dialogs.h"
#include "window/qt_prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace frame_test {
namespace {

// Texts read off a dialog; `fileTypes` stays empty unless the dialog has a combo box named
// "fileTypeCombo".
struct DialogTexts {
    QString title;
    QStringList buttons;
    QStringList fileTypes;
};

// What the modal dialog that opens next shows; it is then closed with Esc's reject.
DialogTexts textsOfNextDialog(const std::function<void()>& open) {
    // The zero-delay timer is queued before `open()`, so it fires inside the dialog's modal event
    // loop once the dialog is the active modal widget. `open()` must block until the dialog
    // closes, because `texts` is captured by reference. With no modal widget, the result stays
    // empty.
    DialogTexts texts;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        texts.title = dialog->windowTitle();
        for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
            for (const QAbstractButton* b : box->buttons())
                texts.buttons << b->text();
        if (const auto* types = dialog->findChild<QComboBox*>("fileTypeCombo"))
            for (int i = 0; i < types->count(); ++i)
                texts.fileTypes << types->itemText(i);
        // Rejecting ends the dialog's exec, which lets `open()` and this function return.
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    });
    open();
    return texts;
}

// The box is built but never shown. Its Yes, No and Cancel texts are joined with '|' so a whole
// translation is compared in one string.
QString messageBoxButtons(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, "Kreslit", "?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    return box.button(QMessageBox::Yes)->text() + "|" + box.button(QMessageBox::No)->text() + "|" +
           box.button(QMessageBox::Cancel)->text();
}

using QtTranslations = FrameTest;

// The Japanese `.qm` file must exist, or no Japanese text can appear. The frame starts with the
// fixture's default settings, which give the Japanese interface.
TEST_F(QtTranslations, JapaneseInterfaceHasJapaneseStandardDialogs) {
    ASSERT_TRUE(QFileInfo::exists(qtTranslationsFolder() + "/qtbase_ja.qm"))
        << "qt6-translations-l10n is not installed (scripts/deps installs it)";
    start();
    EXPECT_EQ(messageBoxButtons(frame.get()), "はい(&Y)|いいえ(&N)|キャンセル");

    // A QtPrompter shows real Qt dialogs, so their translated titles, buttons and file types can
    // be read.
    QtPrompter real(frame.get());
    const DialogTexts open = textsOfNextDialog(
        [&] { real.chooseFileToOpen(openDialogRequest(frame->shared().settings)); });
    EXPECT_EQ(open.title, "開く");
    EXPECT_TRUE(open.buttons.contains("開く(&O)")) << open.buttons.join('|').toStdString();
    EXPECT_TRUE(open.buttons.contains("キャンセル")) << open.buttons.join('|').toStdString();
    EXPECT_EQ(open.fileTypes, QStringList({"すべてのﾌｧｲﾙ (*.*)", "TeX (*.tex)"}));

    // The non-native option forces Qt's own widget, whose buttons carry Qt's translations.
    // `exec()` supplies the modal loop that the timer closes.
    const DialogTexts color = textsOfNextDialog([&] {
        QColorDialog chooser(Qt::red, frame.get());
        chooser.setOption(QColorDialog::DontUseNativeDialog);
        chooser.exec();
    });
    EXPECT_TRUE(color.buttons.contains("キャンセル")) << color.buttons.join('|').toStdString();
}

// A Japanese frame loads the translations first; the English frame after it must show English Qt
// texts, not the Japanese ones left loaded.
TEST_F(QtTranslations, EnglishInterfaceStaysEnglishAfterAJapaneseOne) {
    start(); // Japanese, which loads the translations
    frame.reset();
    writeSettings("[General]\nLanguage=0\n");
    start();
    EXPECT_EQ(messageBoxButtons(frame.get()), "&Yes|&No|Cancel");

    QtPrompter real(frame.get());
    const DialogTexts save = textsOfNextDialog(
        [&] { real.chooseFileToSave(saveDialogRequest(frame->shared().settings)); });
    EXPECT_EQ(save.title, "Save As");
    EXPECT_EQ(save.fileTypes, QStringList({"TeX files (*.tex)", "All files (*)"}));
}

} // namespace
} // namespace frame_test
