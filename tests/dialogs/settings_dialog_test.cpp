// The settings dialog on the offscreen platform: what each control edits, OK taking every
// field or none (the first invalid field focused on its page), "To Default" and Cancel, the
// package field that colour output fills, the choosers and the user-colour form.
#include "dialogs/settings_dialog.h"

#include "settings/default_settings.h"
#include "settings/settings_file.h"

#include "../dialog_controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Passed as the second filter to setFileFilters in the fixture; "To Default" writes it into the
// s_Filter field, and restoreDefaultSettings gets it for the expectation.
constexpr const char* ToDefaultFilter = "TeX|*.tex|Figure File(*.fig;*.tpc)|*.fig;*.tpc";

// The settings as the settings file would store them, plus what the file cannot tell apart.
std::string describe(const Settings& s) {
    // Writes the settings through writeSettings into an IniFile and compares text, so EXPECT_EQ on
    // two descriptions prints the whole file on a mismatch.
    IniFile ini;
    writeSettings(ini, s, TexColorTable());
    return ini.text() + "lineEnd=" + std::to_string(s.lineEnd) +
           " nextLanguage=" + std::to_string(s.nextLanguage) +
           " language=" + std::to_string(s.language);
}

UserColorRows startRows() {
    UserColorRows rows;
    // k starts at 1, so rows[2] is named "Color3", which the user-colour test checks.
    for (int k = 1; k <= UserColorCount; ++k)
        rows[k - 1].name = "Color" + std::to_string(k);
    return rows;
}

// Every value the dialog shows, different from the start values.
Settings changedSettings() {
    // Starts from the defaults, so any field not set here keeps its default; OK untouched must
    // give this back with only nextLanguage recomputed.
    Settings s;
    s.veryThin = 5;
    s.thin = 9;
    s.thick = 14;
    s.veryThick = 21;
    s.dashLength = 0.1;
    s.dotGap = 0.05;
    s.darkGray = 0.9;
    s.lightGray = 0.25;
    s.initialDir = "/tmp/figures";
    s.defaultExt = "fig";
    s.filter = "Figures|*.fig";
    s.gridLength = 2;
    s.unitLength = 1;
    s.winDviPro = true;
    s.useGraphicx = false;
    s.lineEnd = 2;
    s.utf8 = true;
    s.texCompiler = "uplatex";
    s.dviViewer = "evince";
    s.packages = "amsmath,usermacro";
    s.paperType = "a4j"; // not in the list: the box is editable
    s.fontSize = "12pt";
    s.nextLanguage = 0;
    s.magnification = 5;
    s.colorOutput = true;
    s.useXcolor = true;
    s.useDefineColor = false;
    s.dviToPdfProgram = "/usr/local/bin/dvipdfmx";
    s.dviToPdfArguments = " -o \"#OUTPUTFILE#\" \"#INPUTFILE#\"";
    s.ghostscript = "gs-10";
    s.pdfToEpsArguments = " -q -sDEVICE=eps2write";
    s.epsToPdfArguments = " -q -sDEVICE=pdfwrite";
    // A negative margin, which the spin box must accept and give back.
    s.boundingBoxMargin = -7;
    // Not on any page: OK keeps them, "To Default" resets some.
    s.cursorColor = screenColorFromName("Maroon");
    s.copyColor = screenColorFromName("Black");
    s.history[0] = "/tmp/a.tex";
    s.compileDelay = 250;
    return s;
}

class SettingsDialogTest : public ::testing::Test {
  protected:
    // The first filter is the built-in one; the second is what "To Default" puts into the filter
    // field.
    SettingsDialogTest() { d.setFileFilters("Built-in|*.*", ToDefaultFilter); }

    // Language 1, so the Japanese folder caption is what the browse test expects for Button1.
    SettingsDialog d{1};
    // Held by the fixture and passed by reference to edit(); the user-colour test checks that the
    // editor receives this very object.
    TexColorTable colors;

    // Finds a named child of type W in the fixture's own dialog only.
    template <class W> W& c(const char* name) { return control<W>(d, name); }
    QLineEdit& field(const char* name) { return c<QLineEdit>(name); }
    void click(const char* name) { c<QAbstractButton>(name).click(); }

    // Opens through edit() on settings; user acts on the dialog while it is open.
    std::optional<SettingsChoice> open(const Settings& settings, const std::function<void()>& user,
                                       const UserColorRows& rows = startRows()) {
        // edit() calls this runner while the dialog is open; a dialog still open after user is
        // rejected, so edit() returns std::nullopt.
        d.setModalRunner([&](QDialog&) {
            d.show();
            QApplication::setActiveWindow(&d);
            user();
            // A test that left the dialog open cancels it.
            if (d.isVisible()) d.reject();
        });
        // The rows default to startRows(); the choice carries the edited settings and userColors.
        return d.edit({settings, rows}, colors);
    }
};

TEST_F(SettingsDialogTest, OkUntouchedGivesBackWhatTheControlsWereFilledWith) {
    // Round trip with both the defaults and changedSettings(): each value must survive being put
    // into the controls and read back.
    for (const Settings& s : {Settings(), changedSettings()}) {
        const auto choice = open(s, [&] { click("OKBtn"); });
        ASSERT_TRUE(choice);
        // Language: the dialog always records the choice for the next start.
        Settings expected = s;
        // The only field OK recomputes from s.
        expected.nextLanguage = languageAtNextStart(s);
        EXPECT_EQ(describe(choice->settings), describe(expected));
    }
}

TEST_F(SettingsDialogTest, EachControlEditsItsSetting) {
    struct Row {
        const char* control;
        std::function<void(SettingsDialog&)> act;
        std::function<void(Settings&)> expect;
    };
    // These helpers copy name and value into the actions they return, since those actions run
    // after the helpers have returned.
    auto text = [](const char* name, const char* value) {
        return [=](SettingsDialog& t) { control<QLineEdit>(t, name).setText(value); };
    };
    auto press = [](const char* name) {
        return [=](SettingsDialog& t) { control<QAbstractButton>(t, name).click(); };
    };
    auto box = [](const char* name, const char* value) {
        return [=](SettingsDialog& t) { control<QComboBox>(t, name).setCurrentText(value); };
    };
    // Each row acts on one control and names the one field that must change; buttons such as
    // Use_GRX and UseDefinecolorCB clear a setting that is on at the start, and " 5 " shows
    // surrounding spaces are accepted in a width.
    const Row rows[] = {
        {"s_GHOSO", text("s_GHOSO", " 5 "), [](Settings& s) { s.veryThin = 5; }},
        {"s_HOSO", text("s_HOSO", "9"), [](Settings& s) { s.thin = 9; }},
        {"s_CHUUFUTO", text("s_CHUUFUTO", "14"), [](Settings& s) { s.thick = 14; }},
        {"s_FUTO", text("s_FUTO", "21"), [](Settings& s) { s.veryThick = 21; }},
        {"s_DashLen", text("s_DashLen", "0.1"), [](Settings& s) { s.dashLength = 0.1; }},
        {"s_DotGap", text("s_DotGap", "1"), [](Settings& s) { s.dotGap = 1; }},
        {"s_KOI", text("s_KOI", "0"), [](Settings& s) { s.darkGray = 0; }},
        {"s_USUI", text("s_USUI", "0.25"), [](Settings& s) { s.lightGray = 0.25; }},
        {"s_InitialDir", text("s_InitialDir", "/tmp/f"),
         [](Settings& s) { s.initialDir = "/tmp/f"; }},
        {"s_DefaultExt", text("s_DefaultExt", "fig"), [](Settings& s) { s.defaultExt = "fig"; }},
        {"s_Filter", text("s_Filter", "F|*.fig"), [](Settings& s) { s.filter = "F|*.fig"; }},
        {"s_GridLen1", press("s_GridLen1"), [](Settings& s) { s.gridLength = 1; }},
        {"s_GridLen2", press("s_GridLen2"), [](Settings& s) { s.gridLength = 2; }},
        {"s_UnitLength1", press("s_UnitLength1"), [](Settings& s) { s.unitLength = 1; }},
        {"s_UnitLength2", press("s_UnitLength2"), [](Settings& s) { s.unitLength = 2; }},
        {"s_WinDVIPro", press("s_WinDVIPro"), [](Settings& s) { s.winDviPro = true; }},
        {"Use_GRX", press("Use_GRX"), [](Settings& s) { s.useGraphicx = false; }},
        {"lfBTN", press("lfBTN"), [](Settings& s) { s.lineEnd = 0; }},
        {"CRBTN", press("CRBTN"), [](Settings& s) { s.lineEnd = 2; }},
        {"utfBTN", press("utfBTN"), [](Settings& s) { s.utf8 = true; }},
        {"TeX_Compiler", text("TeX_Compiler", "uplatex"),
         [](Settings& s) { s.texCompiler = "uplatex"; }},
        {"DVI_Ware", text("DVI_Ware", "evince"), [](Settings& s) { s.dviViewer = "evince"; }},
        {"Package_File", text("Package_File", "amsmath"),
         [](Settings& s) { s.packages = "amsmath"; }},
        {"paperbox", box("paperbox", "b5paper"), [](Settings& s) { s.paperType = "b5paper"; }},
        {"fontbox", box("fontbox", "12pt"), [](Settings& s) { s.fontSize = "12pt"; }},
        {"E_J_E", press("E_J_E"), [](Settings& s) { s.nextLanguage = 0; }},
        {"SEIDO2B", press("SEIDO2B"), [](Settings& s) { s.magnification = 2; }},
        {"SEIDO5B", press("SEIDO5B"), [](Settings& s) { s.magnification = 5; }},
        {"SEIDO10B", press("SEIDO10B"), [](Settings& s) { s.magnification = 10; }},
        {"ColorCheckBox", press("ColorCheckBox"), [](Settings& s) { s.colorOutput = true; }},
        {"XColorCheckBox", press("XColorCheckBox"), [](Settings& s) { s.useXcolor = true; }},
        {"UseDefinecolorCB", press("UseDefinecolorCB"),
         [](Settings& s) { s.useDefineColor = false; }},
        {"dvipdfmxBox", text("dvipdfmxBox", "/opt/dvipdfmx"),
         [](Settings& s) { s.dviToPdfProgram = "/opt/dvipdfmx"; }},
        {"dvipdfmxBoxLine", text("dvipdfmxBoxLine", " -o x"),
         [](Settings& s) { s.dviToPdfArguments = " -o x"; }},
        {"gsBox", text("gsBox", "gs10"), [](Settings& s) { s.ghostscript = "gs10"; }},
        {"pdf2epsBoxLine", text("pdf2epsBoxLine", " -q a"),
         [](Settings& s) { s.pdfToEpsArguments = " -q a"; }},
        {"eps2pdfBoxLine", text("eps2pdfBoxLine", " -q b"),
         [](Settings& s) { s.epsToPdfArguments = " -q b"; }},
        {"BBMergeBox", [](SettingsDialog& t) { control<QSpinBox>(t, "BBMergeBox").setValue(-100); },
         [](Settings& s) { s.boundingBoxMargin = -100; }},
    };
    // Each row opens on default settings and confirms, so any other field that changes fails the
    // comparison.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        const Settings start; // Japanese, colour output off, CR LF, Shift_JIS
        const auto choice = open(start, [&] {
            row.act(d);
            click("OKBtn");
        });
        ASSERT_TRUE(choice);
        Settings expected = start;
        // Default settings are Japanese, so the language kept for the next start is 1 unless E_J_E
        // changes it.
        expected.nextLanguage = 1;
        row.expect(expected);
        EXPECT_EQ(describe(choice->settings), describe(expected));
    }
}

// The checks run in a fixed order; OK moves to the page of the first failure and focuses its
// field, and nothing entered is taken.
TEST_F(SettingsDialogTest, OkWithAnInvalidFieldKeepsTheDialogOpenAndFocusesTheFirst) {
    struct Row {
        std::vector<std::pair<const char*, const char*>> texts; // field, text
        const char* focused;
        int page;
    };
    const Row rows[] = {
        {{{"s_HOSO", "0"}}, "s_HOSO", 0},
        {{{"s_GHOSO", "-1"}}, "s_GHOSO", 0},
        {{{"s_FUTO", "12.5"}}, "s_FUTO", 0},
        {{{"s_CHUUFUTO", ""}}, "s_CHUUFUTO", 0},
        {{{"s_DashLen", "0"}}, "s_DashLen", 0},
        {{{"s_DashLen", "1.5"}}, "s_DashLen", 0}, // the settings file could not read it back
        {{{"s_DotGap", "0,05"}}, "s_DotGap", 0},
        {{{"s_KOI", "1.01"}}, "s_KOI", 0},
        {{{"s_USUI", "-0.1"}}, "s_USUI", 0},
        // The order of the checks: margin, widths, paint levels, dot gap, dash length.
        {{{"s_DashLen", "0"}, {"s_HOSO", "0"}}, "s_HOSO", 0},
        {{{"s_DashLen", "0"}, {"s_DotGap", "x"}}, "s_DotGap", 0},
        {{{"s_HOSO", "0"}, {"BBMergeBox", ""}}, "BBMergeBox", 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.focused);
        const auto choice = open(changedSettings(), [&] {
            // Starting on page 2 makes the switch to the invalid field's page visible.
            c<QTabWidget>("Notebook").setCurrentIndex(2);
            // Fields before the invalid one are valid and changed: OK must not take them.
            c<QSpinBox>("BBMergeBox").setValue(50);
            field("s_GHOSO").setText("3");
            click("ColorCheckBox");
            for (const auto& [name, text] : row.texts) {
                // setValue cannot empty the spin box, so the text goes into its line edit instead.
                if (std::string(name) == "BBMergeBox")
                    c<QSpinBox>(name).findChild<QLineEdit*>()->setText(text);
                else
                    field(name).setText(text);
            }
            click("OKBtn");
            EXPECT_TRUE(d.isVisible());
            // Widths, dash, dot and paint fields are on page 0; the margin box is on page 6, the
            // PDF tab.
            EXPECT_EQ(c<QTabWidget>("Notebook").currentIndex(), row.page);
            // A spin box takes the focus in its edit.
            QWidget& focused = c<QWidget>(row.focused);
            QWidget* now = QApplication::focusWidget();
            EXPECT_TRUE(now == &focused || focused.isAncestorOf(now));
            // Cancel closes the dialog, and the choice must then be empty.
            click("CancelBtn");
        });
        EXPECT_FALSE(choice);
    }
}

// "To Default" fills the controls with defaults, but nothing is returned until OK.
TEST_F(SettingsDialogTest, ToDefaultShowsTheDefaultsAndOnlyOkKeepsThem) {
    const Settings changed = changedSettings();
    for (const char* closer : {"OKBtn", "CancelBtn"}) {
        SCOPED_TRACE(closer);
        const auto choice = open(changed, [&] {
            // Typed before "To Default" to show that a field it does not reset still loses the
            // typing.
            field("TeX_Compiler").setText("typed");
            click("Modosu");
            // Sample defaults: width 4, dot gap 0.045, extension tex, the fixture's filter, the
            // first grid-length radio, colour output off and margin 0.
            EXPECT_EQ(field("s_GHOSO").text(), "4");
            EXPECT_EQ(field("s_DotGap").text(), "0.045");
            EXPECT_EQ(field("s_DefaultExt").text(), "tex");
            EXPECT_EQ(field("s_Filter").text(), ToDefaultFilter);
            EXPECT_TRUE(c<QRadioButton>("s_GridLen0").isChecked());
            EXPECT_FALSE(c<QCheckBox>("ColorCheckBox").isChecked());
            EXPECT_EQ(c<QSpinBox>("BBMergeBox").value(), 0);
            // What "To Default" leaves shows what it was, not what had been typed.
            EXPECT_EQ(field("TeX_Compiler").text(), "uplatex");
            EXPECT_TRUE(c<QRadioButton>("CRBTN").isChecked());
            click(closer);
        });
        if (std::string(closer) == "CancelBtn") {
            EXPECT_FALSE(choice);
            continue;
        }
        ASSERT_TRUE(choice);
        Settings expected = changed;
        // The expectation applies the same defaults, with the same filter, to the changed
        // settings.
        restoreDefaultSettings(expected, ToDefaultFilter);
        EXPECT_EQ(describe(choice->settings), describe(expected));
    }
}

// With colour output on, an empty or blank package field becomes "color", even with xcolor chosen;
// a typed package stays, and with colour off the field stays empty.
TEST_F(SettingsDialogTest, ColourOutputFillsAnEmptyPackageField) {
    struct Row {
        bool color, xcolor;
        const char* typed;
        const char* packages;
    };
    const Row rows[] = {
        {true, false, "", "color"}, {true, false, "  ", "color"},
        {true, true, "", "color"},  {true, false, "amsmath", "amsmath"},
        {false, false, "", ""},     {false, true, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + (row.color ? " color" : "") +
                     (row.xcolor ? " xcolor" : ""));
        // Default settings have colour output off, so one click turns it on.
        const auto choice = open(Settings(), [&] {
            if (row.color) click("ColorCheckBox");
            if (row.xcolor) click("XColorCheckBox");
            field("Package_File").setText(row.typed);
            click("OKBtn");
        });
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->settings.colorOutput, row.color);
        EXPECT_EQ(choice->settings.packages, row.packages);
    }
}

// Each browse button must ask the chooser once, with its kind and caption, and put the answer into
// its field; a cancelled chooser leaves the field as it opened.
TEST_F(SettingsDialogTest, BrowseButtonsPutTheChosenPathIntoTheirFields) {
    struct Row {
        const char* button;
        const char* field;
        PathRequest::Kind kind;
        const char* caption;
        const char* chosen; // nullptr: the chooser is cancelled
        const char* shown;
    };
    const Row rows[] = {
        {"Button1", "s_InitialDir", PathRequest::Kind::Folder, "図形ファイルのフォルダ",
         "/tmp/figs", "/tmp/figs"},
        {"Button1", "s_InitialDir", PathRequest::Kind::Folder, "図形ファイルのフォルダ", nullptr,
         "/tmp/figures"},
        {"TEXCF", "TeX_Compiler", PathRequest::Kind::Program, "TeX Compiler", "/usr/bin/uplatex",
         "/usr/bin/uplatex"},
        {"DVIW", "DVI_Ware", PathRequest::Kind::Program, "DVI Ware", "/usr/bin/xdvi",
         "/usr/bin/xdvi"},
        {"Button2", "dvipdfmxBox", PathRequest::Kind::Program, "dvi to PDF translator",
         "/opt/tex/dvipdfmx", "/opt/tex/dvipdfmx"},
        {"Button3", "gsBox", PathRequest::Kind::Program, "PDF<->EPS translator", "/usr/bin/gs",
         "/usr/bin/gs"},
        {"Button3", "gsBox", PathRequest::Kind::Program, "PDF<->EPS translator", nullptr, "gs-10"},
        // A package is named without folder and extension.
        {"PACKAGEF", "Package_File", PathRequest::Kind::Package, "Package File",
         "/home/u/tex/my.macros.sty", "my.macros"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        std::vector<PathRequest> asked;
        // Replaces the file dialog with a function that records every request and returns the
        // row's path, or std::nullopt for a cancel.
        d.setPathChooser([&](const PathRequest& r) -> std::optional<QString> {
            asked.push_back(r);
            if (!row.chosen) return std::nullopt;
            return QString(row.chosen);
        });
        // No closing click: the runner rejects the dialog, since only the field text and the
        // request matter here.
        open(changedSettings(), [&] {
            click(row.button);
            EXPECT_EQ(field(row.field).text(), QString::fromUtf8(row.shown));
        });
        // Exactly one request per click.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].kind, row.kind);
        EXPECT_EQ(asked[0].caption, QString::fromUtf8(row.caption));
        if (row.kind == PathRequest::Kind::Program) {
            // Programs are files without extension: the first filter shows every file.
            EXPECT_EQ(asked[0].nameFilters.value(0), QString::fromUtf8("実行形式 (*)"));
        }
        // Packages get a filter on the .sty extension; the chosen path loses its folder and its
        // last extension only, so "my.macros.sty" shows as "my.macros".
        if (row.kind == PathRequest::Kind::Package) {
            EXPECT_EQ(asked[0].nameFilters.value(0), QString::fromUtf8("スタイルファイル (*.sty)"));
        }
    }
}

// The user-colour form opens from csakusei1; its rows reach the choice on OK, while Cancel gives
// no choice at all.
TEST_F(SettingsDialogTest, UserColoursFromTheFormReachTheChoiceOnlyThroughOk) {
    UserColorRows edited = startRows();
    edited[2] = {"Sky", 0xFFCC00};
    int opened = 0;
    // Stands for the form: it counts openings, checks the table and rows it gets, and returns the
    // edited rows.
    d.setUserColorEditor([&](const TexColorTable& table, const UserColorRows& rows) {
        ++opened;
        EXPECT_EQ(&table, &colors);
        EXPECT_EQ(rows[2].name, "Color3");
        return std::optional<UserColorRows>(edited);
    });
    for (const char* closer : {"OKBtn", "CancelBtn"}) {
        SCOPED_TRACE(closer);
        const auto choice = open(Settings(), [&] {
            click("csakusei1");
            click(closer);
        });
        if (std::string(closer) == "CancelBtn") {
            EXPECT_FALSE(choice);
            continue;
        }
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->userColors[2].name, "Sky");
        EXPECT_EQ(choice->userColors[2].color, 0xFFCC00);
        // Rows the form did not change come back as the dialog received them.
        EXPECT_EQ(choice->userColors[3].name, "Color4");
    }
    // One opening of the form per pass, once for OK and once for Cancel.
    EXPECT_EQ(opened, 2);
}

TEST_F(SettingsDialogTest, CaptionsInBothLanguages) {
    // Per language: the title, the seven tab captions with tabs at the bottom, the To Default
    // button, and some label showing the thin-line caption.
    struct Row {
        int language;
        const char* title;
        QStringList tabs;
        const char* toDefault;
        const char* hoso;
    };
    const Row rows[] = {
        {1,
         "設定",
         {"線・塗", "ファイル", "出力", "TexPreview", "全体", "Color", "PDF"},
         "標準に戻す",
         "細線"},
        {0,
         "Setup Parameters",
         {"Line/Paint", "Files..", "Output", "TexPreview", "Language", "Color", "PDF"},
         "To Default",
         "Normal"},
    };
    for (const Row& row : rows) {
        SettingsDialog dialog(row.language);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(row.title));
        auto& tabs = control<QTabWidget>(dialog, "Notebook");
        // QTabWidget::South puts the tabs below the pages.
        EXPECT_EQ(tabs.tabPosition(), QTabWidget::South);
        QStringList captions;
        for (int i = 0; i < tabs.count(); ++i)
            captions << tabs.tabText(i);
        EXPECT_EQ(captions, row.tabs);
        EXPECT_EQ(control<QPushButton>(dialog, "Modosu").text(), QString::fromUtf8(row.toDefault));
        bool labelled = false;
        // Any label may carry the caption; the loop needs just one.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labelled = labelled || label->text() == QString::fromUtf8(row.hoso);
        EXPECT_TRUE(labelled);
    }
}

// The program chooser on Linux: its first filter lists the files the user may run (programs
// have no extension to filter by), the second every file; the chosen file comes back whole.
TEST(ChoosePathInFileDialog, TheProgramFilterListsExecutablesOnly) {
    namespace fs = std::filesystem;
    // The process id keeps parallel runs from sharing the folder.
    const fs::path folder =
        fs::temp_directory_path() / ("kreslit-chooser-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // A script made executable by owner_all, and a text file with no execute bit: the program
    // filter must show only the first.
    std::ofstream(folder / "mytex") << "#!/bin/sh\n";
    fs::permissions(folder / "mytex", fs::perms::owner_all);
    std::ofstream(folder / "notes.txt") << "text\n";

    PathRequest request;
    request.kind = PathRequest::Kind::Program;
    request.caption = "TeX Compiler";
    request.label = "Select a file.";
    request.nameFilters = {"Executable (*)", "All (*)"};
    request.start = QString::fromStdString((folder / "mytex").string());

    std::vector<QStringList> listed; // the names shown under each filter
    // choosePathInFileDialog blocks in the file dialog's modal loop, so the checks run from a zero
    // timer, which fires once that loop handles events and the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // A failed check below still closes the dialog (as Cancel) rather than hang.
        struct Closer {
            QDialog* dialog;
            ~Closer() {
                if (dialog->isVisible()) dialog->reject();
            }
        } closer{dialog};
        EXPECT_EQ(dialog->windowTitle(), "TeX Compiler");
        EXPECT_EQ(dialog->labelText(QFileDialog::FileName), "Select a file.");
        auto* view = dialog->findChild<QAbstractItemView*>("listView");
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_TRUE(view && types);
        // Selects each filter in turn and collects what the list shows under it.
        for (int filter : {0, 1}) {
            types->setCurrentIndex(filter);
            // What choosing the entry with the mouse or the keys sends.
            emit types->activated(filter);
            emit types->textActivated(types->itemText(filter));
            // The model reads the folder in the background.
            QStringList names;
            QElapsedTimer waited;
            waited.start();
            // Polls for up to five seconds until the list holds at least one name under the first
            // filter and two under the second.
            while (waited.elapsed() < 5000) {
                QApplication::processEvents(QEventLoop::AllEvents, 50);
                const QModelIndex root = view->rootIndex();
                const QAbstractItemModel* model = view->model();
                names.clear();
                for (int row = 0; row < model->rowCount(root); ++row)
                    names << model->index(row, 0, root).data().toString();
                names.sort();
                if (names.size() >= 1 + filter) break;
            }
            listed.push_back(names);
        }
        // Accepting keeps the start file as the selection, which the call then returns.
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<QString> chosen = choosePathInFileDialog(nullptr, request);
    // The folder is removed before any assertion can return early.
    fs::remove_all(folder);
    ASSERT_EQ(listed.size(), 2u);
    // Under the first filter only the script is listed; under the second both files are.
    EXPECT_EQ(listed[0], QStringList{"mytex"});
    EXPECT_EQ(listed[1], (QStringList{"mytex", "notes.txt"}));
    EXPECT_EQ(chosen, QString::fromStdString((folder / "mytex").string()));
}

} // namespace
