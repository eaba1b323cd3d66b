// ColorDialog, the "TeX Color" dialog: the palette of the named TeX colours, "None" and the
// user colours; a click chooses the pending foreground or background colour.
#pragma once

#include "colors/user_color_rows.h"
#include "dialogs/modal_runner.h"
#include "model/shape_attributes.h"

#include <QDialog>

#include <array>
#include <optional>

class ColorPatch;
class QGroupBox;
class QPushButton;
class QRadioButton;
class UserColorDialog;

// What OK confirms: both colours, and the user colours when the user colour dialog changed
// them (they belong in the table only now).
struct ColorChoice {
    NamedColor foreground;
    NamedColor background;
    std::optional<UserColorRows> userColors;
    bool operator==(const ColorChoice&) const = default;
};

enum class ColorSide { Foreground, Background };

class ColorDialog : public QDialog, public RunsModally {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit ColorDialog(int language, QWidget* parent = nullptr);

    // How edit() shows this dialog and the ones it opens; their own event loops when none
    // is set.
    void setModalRunner(ModalRunner runner);

    // Opens with the pending colours foreground and background, side's radio checked and
    // the user colours of table. The choice on OK, nothing on Cancel.
    std::optional<ColorChoice> edit(const NamedColor& foreground, const NamedColor& background,
                                    ColorSide side, const TexColorTable& table);

  private:
    // Event handlers, named after the control and the event.
    void swatchClick(int index, Qt::MouseButton button);
    void userColorButtonClick();
    void okButtonClick();
    void showPending();
    void showUserColors();
    // The pending colour after the user colours changed: a user colour takes its new value,
    // a name that is gone the fallback colour.
    NamedColor afterUserColors(const NamedColor& pending, const char* fallback) const;
    NamedColor colorOf(const std::string& name) const;

    // Entries 0..68 of the table, then the user colours 69..88.
    std::array<ColorPatch*, ColorTableSize> swatches_;
    QGroupBox* userColorGroup;
    QRadioButton *foreRadio, *backRadio;
    ColorPatch *forePreview, *backPreview;
    QPushButton *userColorButton, *okButton, *cancelButton;
    UserColorDialog* userColorDialog_;

    int language;
    const TexColorTable* table_ = nullptr;
    NamedColor pendingFore_, pendingBack_;
    UserColorRows openedRows_, pendingRows_;
    std::optional<ColorChoice> result_;
    QString caption(const char* japanese, const char* english) const;
};
