// SettingsDialog, "設定" / "Setup Parameters": the settings a user changes by hand, on seven
// pages, with the folder and file choosers of its fields. OK takes every field or none.
#pragma once

#include "dialogs/modal_runner.h"
#include "dialogs/user_color_dialog.h"
#include "settings/settings.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// What the dialog edits: the settings and the 20 user colours.
struct SettingsChoice {
    Settings settings;
    UserColorRows userColors;
};

// What a browse button asks for.
struct PathRequest {
    enum class Kind { Folder, Program, Package };
    Kind kind = Kind::Folder;
    QString caption;
    QString label;
    QStringList nameFilters; // Qt's form, "Description (patterns)"; none for a folder
    QString start;           // the field's text
};
// The chosen folder or file (full path), or nothing when the chooser was cancelled.
using PathChooser = std::function<std::optional<QString>(const PathRequest&)>;
// The user-colour form, opened from the "Color" page: the rows OK took, or nothing.
using UserColorEditor =
    std::function<std::optional<UserColorRows>(const TexColorTable&, const UserColorRows&)>;

// The real choosers: QFileDialog in folder or file mode.
std::optional<QString> choosePathInFileDialog(QWidget* parent, const PathRequest& request);

class SettingsDialog : public QDialog, public RunsModally {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit SettingsDialog(int language, QWidget* parent = nullptr);

    // How the browse buttons ask; QFileDialog when none is set.
    void setPathChooser(PathChooser chooser) { chooser_ = std::move(chooser); }
    // How the "Color" page's panel edits the user colours; UserColorDialog when none is set.
    void setUserColorEditor(UserColorEditor editor) { userColorEditor_ = std::move(editor); }
    // builtIn: the open dialog's filter while the Filter setting is empty (shown greyed in
    // the empty field); toDefault: the filter "To Default" sets.
    void setFileFilters(const std::string& builtIn, const std::string& toDefault);

    // Opens on the first page with every control showing current. The whole choice when OK
    // found every field valid; nothing on Cancel, Esc or the title bar, whatever "To
    // Default" or the user-colour form changed meanwhile. A field OK cannot take gets the
    // focus (its page is shown) and the dialog stays open.
    std::optional<SettingsChoice> edit(const SettingsChoice& current, const TexColorTable& colors);

  private:
    QWidget* linePaintPage();
    QWidget* filesPage();
    QWidget* outputPage();
    QWidget* texPreviewPage();
    QWidget* languagePage();
    QWidget* colorPage();
    QWidget* pdfPage();

    // Event handlers, named after the control and the event.
    void formActivate(); // every control from working_
    void okBtnClick();
    void modosuClick();
    void button1Click();
    void csakuseiClick();
    void programButtonClick(QLineEdit* field, const char* caption);
    void packageButtonClick();

    // The fields in the order OK checks them into choice; the first invalid one, or nullptr.
    QWidget* readFields(SettingsChoice& choice) const;
    void focusField(QWidget* field);
    QString caption(const char* japanese, const char* english) const;
    std::optional<QString> choose(const PathRequest& request);

    // Controls, by the names the handlers use.
    QTabWidget* pages;
    QLineEdit *s_GHOSO, *s_HOSO, *s_CHUUFUTO, *s_FUTO, *s_DashLen, *s_DotGap, *s_KOI, *s_USUI;
    QLineEdit *s_InitialDir, *s_DefaultExt, *s_Filter;
    QRadioButton *s_GridLen0, *s_GridLen1, *s_GridLen2;
    QRadioButton *s_UnitLength0, *s_UnitLength1, *s_UnitLength2;
    QCheckBox *s_WinDVIPro, *Use_GRX;
    QRadioButton *crlfBTN, *lfBTN, *CRBTN, *shiftjisBTN, *utfBTN;
    QLineEdit *TeX_Compiler, *DVI_Ware, *Package_File;
    QComboBox *paperbox, *fontbox;
    QRadioButton *E_J_E, *E_J_J, *SEIDO1B, *SEIDO2B, *SEIDO5B, *SEIDO10B;
    QCheckBox *ColorCheckBox, *XColorCheckBox, *UseDefinecolorCB;
    QLineEdit *dvipdfmxBox, *dvipdfmxBoxLine, *gsBox, *pdf2epsBoxLine, *eps2pdfBoxLine;
    QSpinBox* BBMergeBox;
    QPushButton *OKBtn, *CancelBtn, *Modosu;

    int language;
    PathChooser chooser_;
    UserColorEditor userColorEditor_;
    std::string toDefaultFilter_;
    const TexColorTable* colors_ = nullptr;
    SettingsChoice working_; // what the controls show; "To Default" and the colour form change it
    std::optional<SettingsChoice> result_;
};
