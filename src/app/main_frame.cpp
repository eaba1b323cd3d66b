// The main frame's creation: layout, settings read at start, English captions, the
// attribute boxes; what it offers the drawing windows; the Window menu.
#include "app/main_frame.h"

#include "app/focus_return.h"
#include "app/frame_menus.h"
#include "app/history.h"
#include "app/input_ends.h"
#include "app/qt_translations.h"
#include "app/window_size.h"
#include "recovery/recovery_writer.h"
#include "render/figure_painter.h"
#include "settings/settings_file.h"
#include "window/qt_prompter.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr const char* FrameCaption = "Kreslit ";
constexpr const char* Version = "Version4.32a";
} // namespace

MainWindow::MainWindow(const FrameOptions& options, Prompter* prompter, QWidget* parent)
    : QMainWindow(parent), prompter_(prompter) {
    if (!prompter_) {
        ownPrompter_ = std::make_unique<QtPrompter>(this);
        prompter_ = ownPrompter_.get();
    }
    setObjectName("MainWindow");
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
    layout->addWidget(statusPanel_);
    setCentralWidget(central);
    routeCommands();
    new FocusReturn(*this);
    inputEnds_ = new InputEnds(*this);
    formCreate(options);
}

MainWindow::~MainWindow() {
    // The windows tell the frame when they go; they must go while the frame is whole.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        delete sub;
    stopRecovery();
    // Nothing of the frame may run while its widgets are taken down.
    disconnect(mdiArea_, nullptr, this, nullptr);
}

void MainWindow::formCreate(const FrameOptions& options) {
    setAcceptDrops(true);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) {
        updateMenuItems();
        if (DrawingWindow* form = activeDrawingWindow()) {
            form->formActivate();
            form->updateCommands();
        }
    });
    setWindowTitle(QString::fromUtf8(FrameCaption) + Version);

    shared_.executableDir = options.executableDir;
    shared_.settingsPath = options.settingsPath;
    // A settings file that can be neither read nor created leaves the start values.
    loadSettingsAtStart(shared_.settingsPath, shared_.settings, shared_.colors);
    // The settings file keeps where the frame was last time.
    placeFrame(options.screen);
    // Standard buttons and dialogs speak the interface's language; without the files they
    // stay English.
    installQtTranslations(shared_.settings.language, *this);
    refreshHistoryMenu();
    startRecovery(options.recoveryFolder);

    if (shared_.settings.language == 0) englishCaptions();
    fillAttributeBoxes();
    controls_.setEnabled(controls_.distanceLabel, true);
    controls_.setText(controls_.distanceLabel, "");
    updateMenuItems();
}

void MainWindow::placeFrame(QSize screen) {
    std::vector<ScreenArea> screens;
    if (!screen.isEmpty())
        screens.push_back({0, 0, screen.width(), screen.height()});
    else
        for (const QScreen* s : QGuiApplication::screens()) {
            const QRect a = s->availableGeometry();
            screens.push_back({a.x(), a.y(), a.width(), a.height()});
        }
    const FramePlace& kept = shared_.settings.framePlace;
    if (screenHoldsPlace(kept, screens)) {
        setGeometry(kept.left, kept.top, kept.width, kept.height);
        // Shown filling the screen; the kept area is where it goes back to.
        if (kept.maximized) setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }

    // A first start, or a place no screen holds any more (a screen taken away).
    if (screen.isEmpty()) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        screen = primary ? primary->size() : QSize(1024, 768);
    }
    const FramePlacement p = frameSizeRules(screen.width(), screen.height());
    resize(p.clientWidth, p.clientHeight);
    move(p.left, p.top);
}

FramePlace MainWindow::currentPlace() const {
    const Qt::WindowStates away = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    const QRect r = windowState() & away ? normalGeometry() : geometry();
    // A frame that was never shown in its normal size keeps the place it came with.
    FramePlace place = shared_.settings.framePlace;
    if (r.isValid()) place = {r.x(), r.y(), r.width(), r.height(), false};
    place.maximized = isMaximized();
    return place;
}

void MainWindow::englishCaptions() {
    untitledBase_ = "KreslitNONAME";
    englishMenuCaptions(controls_);
    const struct {
        QWidget* control;
        const char* hint;
    } hints[] = {
        {controls_.lineTypeBox, "LineStyle"},
        {controls_.widthBox, "LineWidth"},
        {controls_.paintBox, "Paint"},
    };
    for (const auto& h : hints)
        h.control->setToolTip(h.hint);
    englishToolHints();
    controls_.escButton->setText("ESC");
    controls_.escButton->setToolTip("Cancel");
    QFont small = controls_.distanceCaption->font();
    small.setPointSize(7);
    controls_.distanceCaption->setText("Dist.");
    controls_.angleCaption->setText("Angle");
    controls_.distanceCaption->setFont(small);
    controls_.angleCaption->setFont(small);
}

void MainWindow::formShow(const std::string& file) {
    const int restored = offerRecovery();
    if (!file.empty())
        openDrawingWindow(file);
    else if (restored == 0)
        newDocument();
}

DrawingWindow* MainWindow::activeDrawingWindow() const {
    if (drawingWindows_.empty()) return nullptr;
    if (QMdiSubWindow* sub = mdiArea_->currentSubWindow()) {
        // Compared by address only: the current window may be one being destroyed.
        const QWidget* current = sub->widget();
        for (DrawingWindow* form : drawingWindows_)
            if (static_cast<const QWidget*>(form) == current) return form;
    }
    return drawingWindows_.back();
}

QMdiSubWindow* MainWindow::subWindowOf(DrawingWindow& form) const {
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->widget() == &form) return sub;
    return nullptr;
}

QSize MainWindow::childArea() const {
    return mdiArea_->size();
}

void MainWindow::historyPush(const std::string& path) {
    ::historyPush(shared_.settings.history, path);
    refreshHistoryMenu();
}

void MainWindow::refreshHistoryMenu() {
    // Only the entries that name a file are listed, and their separator only with them.
    bool anyEntry = false;
    for (int k = 0; k < HistorySize; ++k) {
        const std::string& path = shared_.settings.history[k];
        const bool filled = path.find_first_not_of(' ') != std::string::npos;
        anyEntry |= filled;
        if (QAction* a = controls_.item(historyCommand(k))) {
            a->setText(QString::fromStdString(historyCaption(k, path)));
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

void MainWindow::updateMenuItems() {
    const bool any = !drawingWindows_.empty();
    for (const CommandTarget& target : commandsNeedingWindow())
        controls_.setItemEnabled(target, any);
    // With no window the tool panel does nothing and shows it; while windows are open the
    // active one sets it by its state (select mode keeps only the attribute boxes).
    if (any) return;
    for (QAbstractButton* b : controls_.toolButtons)
        controls_.setEnabled(b, false);
    for (QWidget* w : std::initializer_list<QWidget*>{controls_.escButton, controls_.widthBox,
                                                      controls_.lineTypeBox, controls_.paintBox})
        controls_.setEnabled(w, false);
}

void MainWindow::drawingWindowDestroyed(DrawingWindow& form) {
    std::erase(drawingWindows_, &form);
    if (DrawingWindow* next = activeDrawingWindow()) next->updateCommands();
}

void MainWindow::cascadeWindows() {
    mdiArea_->cascadeSubWindows();
}

void MainWindow::tileWindows() {
    mdiArea_->tileSubWindows();
}

void MainWindow::arrangeIcons() {
    // Minimizing again lays the minimized windows out along the bottom edge.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->isMinimized()) sub->showMinimized();
}

void MainWindow::minimizeAll() {
    const auto subs = mdiArea_->subWindowList();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it)
        (*it)->showMinimized();
}
