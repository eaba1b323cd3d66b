// The main frame's creation: layout, settings read at start, English captions, the
// attribute boxes; what it offers the drawing windows; the Window and Help menus.
#include "app/main_frame.h"

#include "app/focus_return.h"
#include "app/frame_menus.h"
#include "app/history.h"
#include "app/window_size.h"
#include "render/figure_painter.h"
#include "settings/settings_file.h"
#include "window/qt_prompter.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr const char* FrameCaption = "Kreslit ";
constexpr const char* Version = "Version4.32a";
constexpr int StartGridImageSize = 1000;
constexpr const char* HelpFile = "KRESL.CHM";
} // namespace

TMF::TMF(const FrameOptions& options, Prompter* prompter, QWidget* parent)
    : QMainWindow(parent), prompter_(prompter) {
    if (!prompter_) {
        ownPrompter_ = std::make_unique<QtPrompter>(this);
        prompter_ = ownPrompter_.get();
    }
    setObjectName("MF");
    buildMenuBar(*menuBar(), controls_);
    buildToolPanel();
    mdiArea_ = new QMdiArea;
    mdiArea_->setObjectName("MDIArea");
    buildStatusLine();
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mdiArea_, 1);
    layout->addWidget(Panel1);
    setCentralWidget(central);
    routeCommands();
    new FocusReturn(*this);
    FormCreate(options);
}

TMF::~TMF() {
    // The windows tell the frame when they go; they must go while the frame is whole.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        delete sub;
    // Nothing of the frame may run while its widgets are taken down.
    disconnect(mdiArea_, nullptr, this, nullptr);
}

void TMF::FormCreate(const FrameOptions& options) {
    setAcceptDrops(true);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) {
        UpdateMenuItems();
        if (TForm1* form = activeForm()) {
            form->FormActivate();
            form->EnableSet();
        }
    });
    setWindowTitle(QString::fromUtf8(FrameCaption) + Version);
    MakeGridImage(shared_.IM0, StartGridImageSize, StartGridImageSize);
    placeFrame(options.screen);

    shared_.ExeDir = options.exeDir;
    shared_.settingsPath = options.settingsPath;
    // A settings file that can be neither read nor created leaves the start values.
    loadSettingsAtStart(shared_.settingsPath, shared_.settings, shared_.colors);
    refreshHistoryMenu();

    if (shared_.settings.Language == 0) englishCaptions();
    fillAttributeBoxes();
    controls_.setEnabled(controls_.LabelKyori, true);
    controls_.setText(controls_.LabelKyori, "");
    UpdateMenuItems();
}

void TMF::placeFrame(QSize screen) {
    if (screen.isEmpty()) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        screen = primary ? primary->size() : QSize(1024, 768);
    }
    const FramePlacement p = frameSizeRules(screen.width(), screen.height());
    resize(p.clientWidth, p.clientHeight);
    move(p.left, p.top);
}

void TMF::englishCaptions() {
    untitledBase_ = "KreslitNONAME";
    englishMenuCaptions(controls_);
    const struct {
        QWidget* control;
        const char* hint;
    } hints[] = {
        {controls_.ComboBox2, "LineStyle"},
        {controls_.ComboBox1, "LineWidth"},
        {controls_.ComboBox3, "Paint"},
    };
    for (const auto& h : hints)
        h.control->setToolTip(h.hint);
    englishToolHints();
    controls_.ESCButton->setText("ESC");
    controls_.ESCButton->setToolTip("Cancel");
    QFont small = controls_.Label1->font();
    small.setPointSize(7);
    controls_.Label1->setText("Dist.");
    controls_.Label2->setText("Angle");
    controls_.Label1->setFont(small);
    controls_.Label2->setFont(small);
}

void TMF::FormShow(const std::string& file) {
    if (!file.empty())
        CreateMDIChildRead(file);
    else
        FileNewItemClick();
}

TForm1* TMF::activeForm() const {
    if (forms_.empty()) return nullptr;
    if (QMdiSubWindow* sub = mdiArea_->currentSubWindow()) {
        // Compared by address only: the current window may be one being destroyed.
        const QWidget* current = sub->widget();
        for (TForm1* form : forms_)
            if (static_cast<const QWidget*>(form) == current) return form;
    }
    return forms_.back();
}

QMdiSubWindow* TMF::subWindowOf(TForm1& form) const {
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->widget() == &form) return sub;
    return nullptr;
}

QSize TMF::childArea() const {
    return mdiArea_->size();
}

void TMF::HistoryPush(const std::string& path) {
    ::HistoryPush(shared_.settings.History, path);
    refreshHistoryMenu();
}

void TMF::refreshHistoryMenu() {
    // Only the entries that name a file are listed, and their separator only with them.
    bool anyEntry = false;
    for (int k = 0; k < HistorySize; ++k) {
        const std::string& path = shared_.settings.History[k];
        const bool filled = path.find_first_not_of(' ') != std::string::npos;
        anyEntry |= filled;
        if (QAction* a = controls_.item(historyCommand(k))) {
            a->setText(QString::fromStdString(HistoryCaption(k, path)));
            a->setVisible(filled);
        }
    }
    if (QMenu* file = controls_.menu(Menu::File)) {
        const QList<QAction*> actions = file->actions();
        const qsizetype first = actions.indexOf(controls_.item(historyCommand(0)));
        if (first > 0 && actions[first - 1]->isSeparator())
            actions[first - 1]->setVisible(anyEntry);
    }
}

void TMF::UpdateMenuItems() {
    const bool any = !forms_.empty();
    for (const CommandTarget& target : commandsNeedingWindow())
        controls_.setItemEnabled(target, any);
    // With no window the tool panel does nothing and shows it; while windows are open the
    // active one sets it by its state (select mode keeps only the attribute boxes).
    if (any) return;
    for (QAbstractButton* b : controls_.toolButtons)
        controls_.setEnabled(b, false);
    for (QWidget* w : std::initializer_list<QWidget*>{controls_.ESCButton, controls_.ComboBox1,
                                                      controls_.ComboBox2, controls_.ComboBox3})
        controls_.setEnabled(w, false);
}

void TMF::formDestroyed(TForm1& form) {
    std::erase(forms_, &form);
    if (TForm1* next = activeForm()) next->EnableSet();
}

void TMF::WindowCascadeItemClick() {
    mdiArea_->cascadeSubWindows();
}

void TMF::WindowTileItemClick() {
    mdiArea_->tileSubWindows();
}

void TMF::WindowArrangeItemClick() {
    // Minimizing again lays the minimized windows out along the bottom edge.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->isMinimized()) sub->showMinimized();
}

void TMF::WindowMinimizeItemClick() {
    const auto subs = mdiArea_->subWindowList();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it)
        (*it)->showMinimized();
}

void TMF::KreslHelpClick() {
    const QString help = QString::fromStdString(shared_.ExeDir) + "/" + HelpFile;
    if (QFileInfo::exists(help)) QDesktopServices::openUrl(QUrl::fromLocalFile(help));
}

void TMF::HelpAboutItemClick() {
    const bool english = shared_.settings.Language == 0;
    const QString text = QString("Kreslit") + (english ? " is a FreeSoft." : "はフリーソフトです") +
                         "\nfor Linux\n" + Version;
    QMessageBox::about(this, "Kreslit", text);
}
