/*
 * Edits a copy of the program's settings on seven tab pages. edit() copies the current choice into
 * working_, formActivate fills every control from it, and runModal shows the dialog. On OK,
 * readFields fills a fresh copy and returns the first number field that fails; the dialog then
 * shows that field, and only a full read becomes result_ before accepting. "To Default" resets
 * working_'s settings and fills the form again. Browse buttons go through choose(), which uses an
 * injected chooser_ when one is set and otherwise a Qt file dialog; the user-colour button
 * likewise uses an injected editor or a UserColorDialog.
 */
#include "dialogs/settings_dialog.h"

#include "settings/default_settings.h"
#include "settings/settings_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// fromStdString reads the bytes as UTF-8.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QLineEdit* numberField(const char* name) {
    auto* field = named(new QLineEdit, name);
    // Numbers are typed here: an open input method would only turn the digits full-width.
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    // 70 px is enough for the short numbers these fields hold.
    field->setMaximumWidth(70);
    return field;
}

QLineEdit* textField(const char* name) {
    auto* field = named(new QLineEdit, name);
    field->setMinimumWidth(260);
    return field;
}

// The point size used only when the captions are English.
constexpr int EnglishFontSize = 9;
// Bounds BBMergeBox to -100..100, so a typed margin outside that range is not acceptable input.
constexpr int MarginLimit = 100; // BBMERGE, in pt, either way

// The paper options of the wrapper document's class.
constexpr const char* PaperNames[] = {"a4paper", "a5paper", "b4paper", "b5paper", "letterpaper",
                                      "a4",      "a5",      "b4",      "b5",      "letter"};
// The font box is editable, so a size not in this list can still be typed and is kept as typed.
constexpr const char* FontSizes[] = {"10pt", "11pt", "12pt"};

// Display magnifications and the radio of each, in the order of the page.
constexpr int Magnifications[] = {1, 2, 5, 10};

// Surrounding spaces are trimmed first. For example, " 12 " gives 12, while "", "12.5" and any
// text outside int range give nothing.
std::optional<int> readInteger(const QLineEdit& field) {
    bool ok = false;
    const int value = field.text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A real with "." as decimal point in [low, high], or (lowOpen) in (low, high].
std::optional<double> readReal(const QLineEdit& field, double low, double high, bool lowOpen) {
    const auto value = parseSettingReal(field.text().toStdString());
    // With low 0, high 1 and lowOpen set, "0" is refused, "0.5" and "1" pass, and "1.5" is
    // refused; without lowOpen, "0" passes too.
    if (!value || *value > high || (lowOpen ? *value <= low : *value < low)) return std::nullopt;
    return value;
}

// As Delphi's general float format shows a setting: shortest form, up to 15 digits.
QString realText(double value) {
    // 15 significant digits are fewer than a double can hold, which rounds off binary noise: 0.1
    // shows as "0.1".
    return QString::number(value, 'g', 15);
}

void selectText(QComboBox& box, const std::string& value) {
    // findText matches exactly and case-sensitively. A value that is not listed, such as
    // "legalpaper", becomes the edit text without being added as an item; that works only because
    // both boxes are editable.
    const int index = box.findText(qs(value));
    if (index >= 0)
        box.setCurrentIndex(index);
    else
        box.setEditText(qs(value));
}

QHBoxLayout* fieldWithButton(QLineEdit* field, QPushButton* button) {
    auto* row = new QHBoxLayout;
    // The stretch factor 1 gives the field all spare width and leaves the button at its natural
    // size.
    row->addWidget(field, 1);
    row->addWidget(button);
    return row;
}

// Where the program chooser opens: the folder of the program the field names, found on
// PATH when it is a bare name.
QString programStart(const QString& field) {
    const QString text = field.trimmed();
    // An empty field opens the chooser in /usr/bin.
    if (text.isEmpty()) return "/usr/bin";
    // An absolute path is returned even when nothing exists there; choosePathInFileDialog then
    // opens the home folder.
    if (QFileInfo(text).isAbsolute()) return text;
    // A bare name such as "platex" is looked up on PATH; when it is not found, /usr/bin is used.
    const QString found = QStandardPaths::findExecutable(text);
    return found.isEmpty() ? QString("/usr/bin") : found;
}

// Programs have no extension to filter by: the files the user may run, and every folder.
// (QFileDialog's QDir::Executable filter hides every readable file instead.)
class ProgramFilter : public QSortFilterProxyModel {
  public:
    void setProgramsOnly(bool on) {
        programsOnly_ = on;
        // invalidateFilter runs filterAcceptsRow again for every row, so switching filters takes
        // effect at once.
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Without a QFileSystemModel source, or with the "all files" filter chosen, every row
        // passes.
        if (!programsOnly_ || !files) return true;
        const QModelIndex index = files->index(row, 0, parent);
        // Folders always pass, so the user can still move through the tree while files are limited
        // to executables.
        return files->isDir(index) || files->fileInfo(index).isExecutable();
    }

  private:
    // Starts on because the dialog opens on its first filter, which is the programs filter.
    bool programsOnly_ = true;
};

} // namespace

// Returns nothing when the user cancels or selects nothing; otherwise it returns the first
// selected path.
std::optional<QString> choosePathInFileDialog(QWidget* parent, const PathRequest& request) {
    QFileDialog dialog(parent, request.caption);
    // Qt's own dialog: it shows the label, and its views take the program filter.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::FileName, request.label);
    const QFileInfo start(request.start);
    if (request.kind == PathRequest::Kind::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // A start that is not an existing folder opens the home folder.
        dialog.setDirectory(start.isDir() ? start.absoluteFilePath() : QDir::homePath());
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(request.nameFilters);
        if (request.kind == PathRequest::Kind::Program) {
            // The first filter lists the programs, the second every file.
            auto* programs = new ProgramFilter;
            dialog.setProxyModel(programs);
            // The first filter is captured as a copy of its string; choosing any other filter,
            // such as "All (*)", turns the program filter off.
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                             [programs, first = request.nameFilters.value(0)](const QString& f) {
                                 programs->setProgramsOnly(f == first);
                             });
        }
        // An existing file opens its folder with that file already selected; any other start opens
        // the folder itself, or home when that is not a folder either.
        if (start.isFile()) {
            dialog.setDirectory(start.absolutePath());
            dialog.selectFile(start.fileName());
        } else {
            dialog.setDirectory(start.isDir() ? start.absoluteFilePath() : QDir::homePath());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

QString SettingsDialog::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(language == 0 ? english : japanese);
}

SettingsDialog::SettingsDialog(int language, QWidget* parent)
    : QDialog(parent), language(language) {
    setObjectName("SetteiDlg");
    setModal(true);
    setWindowTitle(caption("設定", "Setup Parameters"));
    if (language == 0) setFont(QFont("Times New Roman", EnglishFontSize));

    pages = named(new QTabWidget, "Notebook");
    // The tabs sit below the pages.
    pages->setTabPosition(QTabWidget::South);
    pages->addTab(linePaintPage(), caption("線・塗", "Line/Paint"));
    pages->addTab(filesPage(), caption("ファイル", "Files.."));
    pages->addTab(outputPage(), caption("出力", "Output"));
    pages->addTab(texPreviewPage(), "TexPreview");
    pages->addTab(languagePage(), caption("全体", "Language"));
    pages->addTab(colorPage(), "Color");
    pages->addTab(pdfPage(), "PDF");

    OKBtn = named(new QPushButton("OK"), "OKBtn");
    CancelBtn = named(new QPushButton("Cancel"), "CancelBtn");
    Modosu = named(new QPushButton(caption("標準に戻す", "To Default")), "Modosu");
    OKBtn->setDefault(true);
    // Only OK is a default button, so Enter in a field runs the checks of okBtnClick, never Cancel
    // or "To Default".
    CancelBtn->setAutoDefault(false);
    Modosu->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addSpacing(12);
    buttons->addWidget(Modosu);
    buttons->addStretch();

    auto* main = new QHBoxLayout(this);
    main->addWidget(pages, 1);
    main->addLayout(buttons);
    // SetFixedSize fixes the dialog at its layout's size hint, so the user cannot resize it.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKBtn, &QPushButton::clicked, this, [this] { okBtnClick(); });
    // Cancel rejects directly, so edit() returns nothing and working_ is never read back.
    connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
    connect(Modosu, &QPushButton::clicked, this, [this] { modosuClick(); });
}

// Creates the eight number fields; the page builders must run before formActivate or readFields
// touch any field, which the constructor ensures. Pen widths are given in thousandths of an inch,
// dash and dot lengths in inches, and the paint levels from 0 to 1.
QWidget* SettingsDialog::linePaintPage() {
    auto* page = named(new QWidget, "LinePaintPage");
    s_GHOSO = numberField("s_GHOSO");
    s_HOSO = numberField("s_HOSO");
    s_CHUUFUTO = numberField("s_CHUUFUTO");
    s_FUTO = numberField("s_FUTO");
    s_DashLen = numberField("s_DashLen");
    s_DotGap = numberField("s_DotGap");
    s_KOI = numberField("s_KOI");
    s_USUI = numberField("s_USUI");

    auto* widths = new QGridLayout;
    const struct {
        QLineEdit* field;
        const char *japanese, *english;
    } rows[] = {{s_GHOSO, "極細線", "Thin"},
                {s_HOSO, "細線", "Normal"},
                {s_CHUUFUTO, "中太線", "SemiBold"},
                {s_FUTO, "太線", "Bold"}};
    int row = 0;
    for (const auto& r : rows) {
        widths->addWidget(new QLabel(caption(r.japanese, r.english)), row, 0);
        widths->addWidget(r.field, row, 1);
        // The unit labels sit in column 2, so the fields line up in column 1.
        widths->addWidget(new QLabel("1/1000inch"), row, 2);
        ++row;
    }
    widths->addWidget(new QLabel(caption("破線の長さ", "Length of Dashes")), row, 0);
    widths->addWidget(s_DashLen, row, 1);
    widths->addWidget(new QLabel("inch"), row, 2);
    ++row;
    widths->addWidget(new QLabel(caption("点線の間隔", "Gap Of Dots")), row, 0);
    widths->addWidget(s_DotGap, row, 1);
    widths->addWidget(new QLabel("inch"), row, 2);

    auto* paint = named(new QGroupBox(caption("塗りつぶし濃度", "Paint Level")), "PaintLevel");
    auto* levels = new QGridLayout(paint);
    levels->addWidget(new QLabel(caption("濃い＝", "   Dark=")), 0, 0);
    levels->addWidget(s_KOI, 0, 1);
    levels->addWidget(new QLabel(caption("薄い＝", "  Light=")), 1, 0);
    levels->addWidget(s_USUI, 1, 1);
    // The range hint spans both columns under the two level fields.
    levels->addWidget(new QLabel(caption("0(なし)～1(べた)", "0(Clear)..1(Black)")), 2, 0, 1, 2);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(widths);
    layout->addSpacing(16);
    layout->addWidget(paint, 0, Qt::AlignTop);
    layout->addStretch();
    return page;
}

QWidget* SettingsDialog::filesPage() {
    auto* page = named(new QWidget, "FilesPage");
    s_InitialDir = textField("s_InitialDir");
    s_DefaultExt = named(new QLineEdit, "s_DefaultExt");
    s_DefaultExt->setMaximumWidth(80);
    s_DefaultExt->setPlaceholderText(DefaultDocumentExtension); // what an empty field gives
    s_Filter = textField("s_Filter");
    auto* browse = named(new QPushButton(caption("参照", "Files..")), "Button1");
    // Without this, Enter in a field on this page could click the browse button instead of OK.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, [this] { button1Click(); });

    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(caption("初期フォルダ", "Initial folder")), 0, 0);
    layout->addLayout(fieldWithButton(s_InitialDir, browse), 0, 1);
    layout->addWidget(new QLabel(caption("標準の拡張子", "Default extension")), 1, 0);
    layout->addWidget(s_DefaultExt, 1, 1);
    layout->addWidget(new QLabel(caption("フィルタ", "Filter")), 2, 0);
    layout->addWidget(s_Filter, 2, 1);
    layout->setRowStretch(3, 1);
    return page;
}

QWidget* SettingsDialog::outputPage() {
    auto* page = named(new QWidget, "OutputPage");
    // These radios are in no QButtonGroup: Qt makes radios with the same parent exclusive, so each
    // group box holds its own single choice.
    auto* grid = named(new QGroupBox(caption("1ｸﾞﾘｯﾄﾞの長さ", "Length of 1 Grid")), "GridLength");
    s_GridLen0 = named(new QRadioButton("0.2inch(5.08mm)"), "s_GridLen0");
    s_GridLen1 = named(new QRadioButton("5mm"), "s_GridLen1");
    s_GridLen2 = named(new QRadioButton("1cm"), "s_GridLen2");
    auto* gridLayout = new QVBoxLayout(grid);
    for (QRadioButton* b : {s_GridLen0, s_GridLen1, s_GridLen2})
        gridLayout->addWidget(b);

    auto* unit = named(new QGroupBox(caption("Unitlength(\\put文の単位)", "\\UnitLength{***}")),
                       "UnitLength");
    s_UnitLength0 = named(new QRadioButton("0.1inch"), "s_UnitLength0");
    s_UnitLength1 = named(new QRadioButton("1pt"), "s_UnitLength1");
    s_UnitLength2 = named(new QRadioButton("1cm"), "s_UnitLength2");
    auto* unitLayout = new QVBoxLayout(unit);
    for (QRadioButton* b : {s_UnitLength0, s_UnitLength1, s_UnitLength2})
        unitLayout->addWidget(b);

    s_WinDVIPro =
        named(new QCheckBox(caption("WinDVIPro用の出力", "For WinDviPro ...")), "s_WinDVIPro");
    Use_GRX = named(new QCheckBox(caption("Graphicxを使う", "UseGraphicx.sty")), "Use_GRX");

    auto* lineEnd = named(new QGroupBox(caption("改行コード", "End of Line")), "LineEnd");
    crlfBTN = named(new QRadioButton("CR+LF"), "crlfBTN");
    lfBTN = named(new QRadioButton("LF"), "lfBTN");
    CRBTN = named(new QRadioButton("CR"), "CRBTN");
    auto* lineEndLayout = new QVBoxLayout(lineEnd);
    for (QRadioButton* b : {crlfBTN, lfBTN, CRBTN})
        lineEndLayout->addWidget(b);

    auto* encoding = named(new QGroupBox(caption("文字コード", "Shift_JIS or UTF-8")), "Encoding");
    shiftjisBTN = named(new QRadioButton("ShiftJIS"), "shiftjisBTN");
    utfBTN = named(new QRadioButton("UTF-8"), "utfBTN");
    auto* encodingLayout = new QVBoxLayout(encoding);
    encodingLayout->addWidget(shiftjisBTN);
    encodingLayout->addWidget(utfBTN);

    auto* layout = new QGridLayout(page);
    layout->addWidget(grid, 0, 0);
    layout->addWidget(unit, 0, 1);
    auto* checks = new QVBoxLayout;
    checks->addWidget(s_WinDVIPro);
    checks->addWidget(Use_GRX);
    checks->addStretch();
    layout->addLayout(checks, 0, 2);
    layout->addWidget(lineEnd, 1, 0);
    layout->addWidget(encoding, 1, 1);
    return page;
}

QWidget* SettingsDialog::texPreviewPage() {
    auto* page = named(new QWidget, "TexPreviewPage");
    TeX_Compiler = textField("TeX_Compiler");
    DVI_Ware = textField("DVI_Ware");
    Package_File = textField("Package_File");
    auto* texButton = named(new QPushButton(caption("参照", "Browse")), "TEXCF");
    auto* dviButton = named(new QPushButton(caption("参照", "Browse")), "DVIW");
    auto* packageButton = named(new QPushButton(caption("参照", "Browse")), "PACKAGEF");
    for (QPushButton* b : {texButton, dviButton, packageButton})
        b->setAutoDefault(false);
    connect(texButton, &QPushButton::clicked, this,
            [this] { programButtonClick(TeX_Compiler, "TeX Compiler"); });
    connect(dviButton, &QPushButton::clicked, this,
            [this] { programButtonClick(DVI_Ware, "DVI Ware"); });
    connect(packageButton, &QPushButton::clicked, this, [this] { packageButtonClick(); });

    // An editable box: any paper option can be typed in, and currentText() returns it as typed.
    paperbox = named(new QComboBox, "paperbox");
    paperbox->setEditable(true);
    for (const char* name : PaperNames)
        paperbox->addItem(name);
    fontbox = named(new QComboBox, "fontbox");
    fontbox->setEditable(true);
    for (const char* size : FontSizes)
        fontbox->addItem(size);

    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel("TeX Compiler"), 0, 0);
    layout->addLayout(fieldWithButton(TeX_Compiler, texButton), 0, 1);
    layout->addWidget(new QLabel("DVI Ware"), 1, 0);
    layout->addLayout(fieldWithButton(DVI_Ware, dviButton), 1, 1);
    layout->addWidget(new QLabel("Package File"), 2, 0);
    layout->addLayout(fieldWithButton(Package_File, packageButton), 2, 1);
    layout->addWidget(new QLabel("ex. amsmath,usermacro"), 3, 1);
    auto* paper = new QHBoxLayout;
    paper->addWidget(new QLabel(caption("用紙", "Paper")));
    paper->addWidget(paperbox);
    paper->addSpacing(12);
    paper->addWidget(new QLabel(caption("文字の大きさ", "Font size")));
    paper->addWidget(fontbox);
    paper->addStretch();
    layout->addLayout(paper, 4, 1);
    layout->addWidget(new QLabel(caption("※jarticleを使用", "We use the article class.")), 5, 1);
    layout->setRowStretch(6, 1);
    return page;
}

QWidget* SettingsDialog::languagePage() {
    auto* page = named(new QWidget, "LanguagePage");
    auto* languages = named(new QGroupBox(caption("言語", "Language")), "LanguageGroup");
    E_J_E = named(new QRadioButton("English"), "E_J_E");
    E_J_J = named(new QRadioButton("Japanese"), "E_J_J");
    auto* languageLayout = new QVBoxLayout(languages);
    languageLayout->addWidget(E_J_E);
    languageLayout->addWidget(E_J_J);
    // The choice made here is stored as nextLanguage; the running captions do not change.
    languageLayout->addWidget(new QLabel("Available from the next time."));

    auto* magnification =
        named(new QGroupBox(caption("表示倍率", "Magnification")), "MagnificationGroup");
    SEIDO1B = named(new QRadioButton("x 1"), "SEIDO1B");
    SEIDO2B = named(new QRadioButton("x 2"), "SEIDO2B");
    SEIDO5B = named(new QRadioButton("x 5"), "SEIDO5B");
    SEIDO10B = named(new QRadioButton("x 10"), "SEIDO10B");
    auto* magnificationLayout = new QVBoxLayout(magnification);
    for (QRadioButton* b : {SEIDO1B, SEIDO2B, SEIDO5B, SEIDO10B})
        magnificationLayout->addWidget(b);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(languages, 0, Qt::AlignTop);
    layout->addWidget(magnification, 0, Qt::AlignTop);
    layout->addStretch();
    return page;
}

QWidget* SettingsDialog::colorPage() {
    auto* page = named(new QWidget, "ColorPage");
    ColorCheckBox = named(new QCheckBox(caption("Color出力", "Use Color")), "ColorCheckBox");
    XColorCheckBox =
        named(new QCheckBox(caption("XColor(pdf 使用)", "Use XColor(PDF only)")), "XColorCheckBox");
    UseDefinecolorCB = named(new QCheckBox("Use \\definecolor for usercolors"), "UseDefinecolorCB");
    auto* userColors =
        named(new QPushButton(caption("UserColor 作成", "Create UserColor")), "csakusei1");
    userColors->setAutoDefault(false);
    connect(userColors, &QPushButton::clicked, this, [this] { csakuseiClick(); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ColorCheckBox);
    layout->addWidget(XColorCheckBox);
    layout->addWidget(UseDefinecolorCB);
    layout->addSpacing(8);
    layout->addWidget(userColors, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

QWidget* SettingsDialog::pdfPage() {
    auto* page = named(new QWidget, "PdfPage");
    dvipdfmxBox = textField("dvipdfmxBox");
    dvipdfmxBoxLine = textField("dvipdfmxBoxLine");
    gsBox = textField("gsBox");
    pdf2epsBoxLine = textField("pdf2epsBoxLine");
    eps2pdfBoxLine = textField("eps2pdfBoxLine");
    auto* dvipdfmxButton = named(new QPushButton(caption("参照", "Browse")), "Button2");
    auto* gsButton = named(new QPushButton(caption("参照", "Browse")), "Button3");
    for (QPushButton* b : {dvipdfmxButton, gsButton})
        b->setAutoDefault(false);
    connect(dvipdfmxButton, &QPushButton::clicked, this,
            [this] { programButtonClick(dvipdfmxBox, "dvi to PDF translator"); });
    connect(gsButton, &QPushButton::clicked, this,
            [this] { programButtonClick(gsBox, "PDF<->EPS translator"); });
    BBMergeBox = named(new QSpinBox, "BBMergeBox");
    // Together with readFields' acceptable-input check, this range refuses margins beyond ±100 pt.
    BBMergeBox->setRange(-MarginLimit, MarginLimit);

    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel("dvipdfmx"), 0, 0);
    layout->addLayout(fieldWithButton(dvipdfmxBox, dvipdfmxButton), 0, 1);
    layout->addWidget(dvipdfmxBoxLine, 1, 1);
    layout->addWidget(new QLabel("Ghostscript"), 2, 0);
    layout->addLayout(fieldWithButton(gsBox, gsButton), 2, 1);
    layout->addWidget(new QLabel("PDF->(E)PS"), 3, 0);
    layout->addWidget(pdf2epsBoxLine, 3, 1);
    layout->addWidget(new QLabel("(E)PS->PDF"), 4, 0);
    layout->addWidget(eps2pdfBoxLine, 4, 1);
    auto* margin = new QHBoxLayout;
    margin->addWidget(new QLabel(caption("BoundingBoxの余白", "Margin of the BoundingBox")));
    margin->addWidget(BBMergeBox);
    margin->addWidget(new QLabel("pt (1pt=0.353mm)"));
    margin->addStretch();
    layout->addLayout(margin, 5, 0, 1, 2);
    layout->setRowStretch(6, 1);
    return page;
}

// builtIn is shown greyed in an empty filter field; toDefault is what "To Default" passes to
// restoreDefaultSettings.
void SettingsDialog::setFileFilters(const std::string& builtIn, const std::string& toDefault) {
    s_Filter->setPlaceholderText(qs(builtIn));
    toDefaultFilter_ = toDefault;
}

std::optional<SettingsChoice> SettingsDialog::edit(const SettingsChoice& current,
                                                   const TexColorTable& colors) {
    // Every opening starts from the caller's choice, so edits from a cancelled opening do not
    // carry over.
    working_ = current;
    // colors_ points at the caller's table only while the dialog runs; csakuseiClick does nothing
    // when it is null.
    colors_ = &colors;
    // Cleared so an earlier accepted result cannot come back from this opening.
    result_.reset();
    pages->setCurrentIndex(0);
    formActivate();
    s_GHOSO->setFocus();
    runModal(*this, runner_);
    colors_ = nullptr;
    // Rejecting, Cancel and closing through the title bar all give a result other than Accepted,
    // and so nothing.
    if (result() != QDialog::Accepted) return std::nullopt;
    return result_;
}

// Fills every control from working_.settings. Values out of range fall back to a default control:
// a gridLength or unitLength other than 1 or 2 checks the first radio, and a lineEnd other than 0
// or 2 checks CR+LF.
void SettingsDialog::formActivate() {
    const Settings& s = working_.settings;
    s_GHOSO->setText(QString::number(s.veryThin));
    s_HOSO->setText(QString::number(s.thin));
    s_CHUUFUTO->setText(QString::number(s.thick));
    s_FUTO->setText(QString::number(s.veryThick));
    s_DashLen->setText(realText(s.dashLength));
    s_DotGap->setText(realText(s.dotGap));
    s_KOI->setText(realText(s.darkGray));
    s_USUI->setText(realText(s.lightGray));

    s_InitialDir->setText(qs(s.initialDir));
    s_DefaultExt->setText(qs(s.defaultExt));
    s_Filter->setText(qs(s.filter));

    (s.gridLength == 1   ? s_GridLen1
     : s.gridLength == 2 ? s_GridLen2
                         : s_GridLen0)
        ->setChecked(true);
    (s.unitLength == 1   ? s_UnitLength1
     : s.unitLength == 2 ? s_UnitLength2
                         : s_UnitLength0)
        ->setChecked(true);
    s_WinDVIPro->setChecked(s.winDviPro);
    Use_GRX->setChecked(s.useGraphicx);
    (s.lineEnd == 0 ? lfBTN : s.lineEnd == 2 ? CRBTN : crlfBTN)->setChecked(true);
    (s.utf8 ? utfBTN : shiftjisBTN)->setChecked(true);

    TeX_Compiler->setText(qs(s.texCompiler));
    DVI_Ware->setText(qs(s.dviViewer));
    Package_File->setText(qs(s.packages));
    // Paper and font size go through selectText, so a value that is not in the list still shows.
    selectText(*paperbox, s.paperType);
    selectText(*fontbox, s.fontSize);

    (languageAtNextStart(s) == 1 ? E_J_J : E_J_E)->setChecked(true);
    // A magnification other than 1, 2, 5 or 10 leaves all four radios unchecked. For example, 3
    // checks none of them, and readFields then reads it back as 1.
    QRadioButton* const magnifications[] = {SEIDO1B, SEIDO2B, SEIDO5B, SEIDO10B};
    for (int i = 0; i < 4; ++i)
        magnifications[i]->setChecked(Magnifications[i] == s.magnification);

    ColorCheckBox->setChecked(s.colorOutput);
    XColorCheckBox->setChecked(s.useXcolor);
    UseDefinecolorCB->setChecked(s.useDefineColor);

    dvipdfmxBox->setText(qs(s.dviToPdfProgram));
    dvipdfmxBoxLine->setText(qs(s.dviToPdfArguments));
    gsBox->setText(qs(s.ghostscript));
    pdf2epsBoxLine->setText(qs(s.pdfToEpsArguments));
    eps2pdfBoxLine->setText(qs(s.epsToPdfArguments));
    BBMergeBox->setValue(s.boundingBoxMargin);

    // Long values show from their start: the program's name, the first parameters.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->setCursorPosition(0);
}

// Returns the first field whose value fails, or nullptr when everything is read. Values are
// written into choice as they are read, so a failed read leaves choice partly updated; okBtnClick
// discards it then.
QWidget* SettingsDialog::readFields(SettingsChoice& choice) const {
    Settings& s = choice.settings;

    // The numbers, in the order they are checked: the first that fails is reported.
    // Emptied or left at a lone "-", the box would fall back to its last value unasked.
    if (!BBMergeBox->hasAcceptableInput()) return BBMergeBox;
    // Commits the text as typed to value(), which the next line reads.
    BBMergeBox->interpretText();
    s.boundingBoxMargin = BBMergeBox->value();
    const std::pair<QLineEdit*, int Settings::*> widths[] = {{s_GHOSO, &Settings::veryThin},
                                                             {s_HOSO, &Settings::thin},
                                                             {s_CHUUFUTO, &Settings::thick},
                                                             {s_FUTO, &Settings::veryThick}};
    for (const auto& [field, value] : widths) {
        const std::optional<int> width = readInteger(*field);
        // Widths must be whole and positive: "0", "-3" and "2.5" are all refused.
        if (!width || *width <= 0) return field;
        s.*value = *width;
    }
    // The settings file takes reals up to 1 only: a larger one would not come back.
    const struct {
        QLineEdit* field;
        double Settings::*value;
        bool zeroRefused;
    } reals[] = {{s_KOI, &Settings::darkGray, false},
                 {s_USUI, &Settings::lightGray, false},
                 {s_DotGap, &Settings::dotGap, true},
                 {s_DashLen, &Settings::dashLength, true}};
    for (const auto& r : reals) {
        // The gray levels may be 0 (no paint), but the dot gap and dash length must be greater
        // than 0. All four may be at most 1.
        const std::optional<double> value = readReal(*r.field, 0, 1, r.zeroRefused);
        if (!value) return r.field;
        s.*r.value = *value;
    }

    s.utf8 = utfBTN->isChecked();
    // The reverse of formActivate's mapping: LF is 0, CR is 2 and CR+LF is 1.
    s.lineEnd = lfBTN->isChecked() ? 0 : CRBTN->isChecked() ? 2 : 1;
    // Should no radio in a group be checked, the value copied from working_ stays.
    if (s_GridLen0->isChecked()) s.gridLength = 0;
    if (s_GridLen1->isChecked()) s.gridLength = 1;
    if (s_GridLen2->isChecked()) s.gridLength = 2;
    if (s_UnitLength0->isChecked()) s.unitLength = 0;
    if (s_UnitLength1->isChecked()) s.unitLength = 1;
    if (s_UnitLength2->isChecked()) s.unitLength = 2;
    s.useGraphicx = Use_GRX->isChecked();
    s.winDviPro = s_WinDVIPro->isChecked();
    s.colorOutput = ColorCheckBox->isChecked();
    s.useXcolor = XColorCheckBox->isChecked();
    // Only the language for the next start changes; the language member this dialog uses stays the
    // same.
    s.nextLanguage = E_J_E->isChecked() ? 0 : 1;
    // With none of x2, x5 or x10 checked, including when no radio is checked at all, the result is
    // 1.
    s.magnification = SEIDO2B->isChecked()    ? 2
                      : SEIDO5B->isChecked()  ? 5
                      : SEIDO10B->isChecked() ? 10
                                              : 1;
    s.useDefineColor = UseDefinecolorCB->isChecked();

    s.initialDir = s_InitialDir->text().toStdString();
    s.defaultExt = s_DefaultExt->text().toStdString();
    s.filter = s_Filter->text().toStdString();

    s.texCompiler = TeX_Compiler->text().toStdString();
    s.dviViewer = DVI_Ware->text().toStdString();
    s.packages = Package_File->text().toStdString();
    // Colour output needs a colour package in the preview's document.
    if (s.colorOutput && Package_File->text().trimmed().isEmpty()) s.packages = "color";
    // currentText() gives typed text too, so a paper or size outside the list is kept.
    s.paperType = paperbox->currentText().toStdString();
    s.fontSize = fontbox->currentText().toStdString();
    s.dviToPdfProgram = dvipdfmxBox->text().toStdString();
    s.dviToPdfArguments = dvipdfmxBoxLine->text().toStdString();
    s.ghostscript = gsBox->text().toStdString();
    s.pdfToEpsArguments = pdf2epsBoxLine->text().toStdString();
    s.epsToPdfArguments = eps2pdfBoxLine->text().toStdString();
    return nullptr;
}

// Turns to the page that holds the field, then selects its text so the next keystrokes replace the
// refused value.
void SettingsDialog::focusField(QWidget* field) {
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(field)) pages->setCurrentIndex(i);
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    if (auto* spin = qobject_cast<QSpinBox*>(field)) spin->selectAll();
}

void SettingsDialog::okBtnClick() {
    // The read works on a copy, so a refused value leaves working_ untouched; working_ itself is
    // not updated on OK, only result_.
    SettingsChoice choice = working_;
    if (QWidget* invalid = readFields(choice)) {
        focusField(invalid);
        return;
    }
    result_ = std::move(choice);
    accept();
}

void SettingsDialog::modosuClick() {
    // Only the settings are reset; working_.userColors stays. Refilling the form drops anything
    // typed since the last fill.
    restoreDefaultSettings(working_.settings, toDefaultFilter_);
    formActivate();
}

std::optional<QString> SettingsDialog::choose(const PathRequest& request) {
    // An injected chooser_ replaces the file dialog entirely, for example to answer without user
    // input.
    if (chooser_) return chooser_(request);
    return choosePathInFileDialog(this, request);
}

void SettingsDialog::button1Click() {
    PathRequest request;
    request.kind = PathRequest::Kind::Folder;
    request.caption = caption("図形ファイルのフォルダ", "Directory of Tpic files");
    request.label = caption("設定するフォルダ", "Select the default directory.");
    request.start = s_InitialDir->text();
    // Cancelling leaves the field as it was.
    if (const auto folder = choose(request)) s_InitialDir->setText(*folder);
}

void SettingsDialog::programButtonClick(QLineEdit* field, const char* title) {
    PathRequest request;
    request.kind = PathRequest::Kind::Program;
    request.caption = title;
    request.label = caption("設定するファイル", "Select a file.");
    // Both filters match every name; only ProgramFilter, switched by the first filter, makes them
    // differ.
    request.nameFilters = language == 0 ? QStringList{"Executable (*)", "All (*)"}
                                        : QStringList{QString::fromUtf8("実行形式 (*)"),
                                                      QString::fromUtf8("すべてのファイル (*)")};
    request.start = programStart(field->text());
    // An empty path is not written back, so the field keeps its old program.
    if (const auto file = choose(request); file && !file->isEmpty()) field->setText(*file);
}

void SettingsDialog::packageButtonClick() {
    PathRequest request;
    // The Package kind uses the plain file branch of choosePathInFileDialog, with no program
    // filter.
    request.kind = PathRequest::Kind::Package;
    request.caption = "Package File";
    request.label = caption("設定するファイル", "Select a file.");
    request.nameFilters = language == 0 ? QStringList{"StyleFile (*.sty)", "All (*)"}
                                        : QStringList{QString::fromUtf8("スタイルファイル (*.sty)"),
                                                      QString::fromUtf8("すべてのファイル (*)")};
    // A package is named without folder and extension: "mymacros.sty" is \usepackage{mymacros}.
    if (const auto file = choose(request); file && !file->isEmpty())
        Package_File->setText(QFileInfo(*file).completeBaseName());
}

// Works only while edit() runs, since colors_ is null at any other time. An injected editor takes
// the place of the dialog; otherwise a UserColorDialog opens through the same runner_. When no
// rows come back, the user colours stay as they were.
void SettingsDialog::csakuseiClick() {
    if (!colors_) return;
    std::optional<UserColorRows> rows;
    if (userColorEditor_) {
        rows = userColorEditor_(*colors_, working_.userColors);
    } else {
        // The dialog lives on the stack and is destroyed once edit() returns its rows.
        UserColorDialog dialog(language, this);
        dialog.setModalRunner(runner_);
        rows = dialog.edit(*colors_, working_.userColors);
    }
    if (rows) working_.userColors = *rows;
}
