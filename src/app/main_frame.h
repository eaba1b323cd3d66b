// The main frame (MainWindow): menus, tool panel, attribute boxes, swatches and status line around
// the drawing windows; it owns the settings, colour table, grid image and clipboard.
#pragma once

#include "dialogs/modal_runner.h"
#include "model/shape.h"
#include "window/attribute_items.h"
#include "window/drawing_window.h"
#include "window/frame_link.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ColorDialog;
enum class ColorSide;
class QComboBox;
class RecoveryWriter;
class QMdiArea;
class QMdiSubWindow;
class QUrl;
struct SettingsChoice;

struct FrameOptions {
    std::string executableDir; // the program's folder: the user's guide is found from it
    std::string settingsPath;  // read at start (or first written) and written at exit
    QSize screen;              // for the window size rules; empty: the primary screen
    // Where each window's figure is kept for a restart after a crash; empty: nowhere.
    std::string recoveryFolder;
};

class InputEnds;

class MainWindow : public QMainWindow, public FrameLink {
    Q_OBJECT
  public:
    // prompter: nullptr shows real message boxes and dialogs.
    explicit MainWindow(const FrameOptions& options, Prompter* prompter = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // FrameLink
    SharedState& shared() override { return shared_; }
    FrameControls& controls() override { return controls_; }
    Prompter& prompter() override { return *prompter_; }
    void historyPush(const std::string& path) override;
    void updateMenuItems() override;
    void showAttributes() override;
    void drawingWindowDestroyed(DrawingWindow& form) override;
    void newDocument() override;
    QSize childArea() const override;

    // Start-up and shutdown (main_frame.cpp, close_protocol.cpp)
    void formCreate(const FrameOptions& options);
    // Where the frame is, as the settings file keeps it at exit: the client area in its
    // normal size and whether it is maximized.
    FramePlace currentPlace() const;
    // Offers the figures a crashed program left, then opens the document of the command
    // line, or an empty window when there is neither.
    void formShow(const std::string& file);

    // Recovery (recovery_offer.cpp)
    // Starts the writer of recovery files in folder (nothing when it is empty).
    void startRecovery(const std::string& folder);
    // Ends it once what the windows handed over is written or removed.
    void stopRecovery();
    // Asks whether to restore the figures that programs no longer running left in the
    // folder, and restores or discards them. The number of windows restored.
    int offerRecovery();

    // The drawing window commands go to; nullptr when none is open.
    DrawingWindow* activeDrawingWindow() const override;
    const std::vector<DrawingWindow*>& drawingWindows() const { return drawingWindows_; }
    std::string untitledName() const { return untitledBase_; }
    // The first untitled caption no window has; empty when all are taken.
    std::string freeUntitledCaption() const;

    // File commands (frame_files.cpp)
    DrawingWindow* createDrawingWindow(const std::string& caption);
    // A window with the document; false (and a message) when the file does not exist. A
    // document already open has its window activated and opens again only when the user
    // says so.
    bool openDrawingWindow(const std::string& file);
    // The window whose document is the file; nullptr when none.
    DrawingWindow* windowOfDocument(const std::string& path) const;
    void openDocument();
    void openRecentFile(int k);
    void insertDocument();
    void save();
    void saveAs();
    void closeWindow();
    void exitProgram();
    void clearHistory();
    // Closes one window with its save question; true when it went.
    bool closeDrawingWindow(DrawingWindow& form);
    void refreshHistoryMenu();

    // Window menu (main_frame.cpp)
    void cascadeWindows();
    void tileWindows();
    void arrangeIcons();
    void minimizeAll();
    // Help and about (help_about.cpp): the guide's page of the interface's language opened
    // by the URL opener (the desktop's browser when none is set).
    void showHelp();
    void showAbout();
    using UrlOpener = std::function<bool(const QUrl&)>;
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

    // The settings dialog (frame_settings.cpp): opened from the Options menu; OK's choice
    // applied to the settings, the user colours, the swatches and the active window.
    void openSettings();
    void applySettings(const SettingsChoice& choice);
    // How the frame's own dialogs are shown; their own event loop when none is set.
    void setModalRunner(ModalRunner runner) { modalRunner_ = std::move(runner); }

    // A command of a menu item or tool button (command_routing.cpp).
    void runCommand(Command command);

    // Tool panel (tool_panel.cpp)
    void attributeBoxChanged(QComboBox* box);
    // True when the key was consumed.
    bool attributeBoxKeyDown(QComboBox* box, int key);

    // Colour picking (color_picking.cpp)
    // The colour dialog opened from a swatch, side's radio checked. Its choice becomes the
    // current colours and goes to the active window's selection or shape being drawn; the
    // user colours it changed go into the table and onto the window's shapes.
    void chooseColors(ColorSide side);
    // Made on first use and kept.
    ColorDialog& colorDialog();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildToolPanel();
    AttributeBox boxKind(const QComboBox* box) const;
    void buildStatusLine();
    void englishCaptions();
    void englishToolHints();
    void fillAttributeBoxes();
    void routeCommands();
    void placeFrame(QSize screen);
    QMdiSubWindow* subWindowOf(DrawingWindow& form) const;

    SharedState shared_;
    FrameControls controls_;
    std::unique_ptr<Prompter> ownPrompter_;
    Prompter* prompter_;
    QMdiArea* mdiArea_ = nullptr;
    ColorDialog* colorDialog_ = nullptr;
    QWidget* statusPanel_ = nullptr;
    std::vector<DrawingWindow*> drawingWindows_;
    std::string untitledBase_ = "Kreslit無題";
    ModalRunner modalRunner_;
    UrlOpener urlOpener_;
    InputEnds* inputEnds_ = nullptr;
    std::unique_ptr<RecoveryWriter> recovery_;
};
