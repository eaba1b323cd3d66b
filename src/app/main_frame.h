// The main frame TMF: menus, tool panel, attribute boxes, swatches and status line around
// the drawing windows; it owns the settings, colour table, grid image and clipboard.
#pragma once

#include "model/shape.h"
#include "window/attribute_items.h"
#include "window/frame_link.h"
#include "window/tform1.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QMdiArea;
class QMdiSubWindow;

struct FrameOptions {
    std::string exeDir;       // ExeDir: the help file lives there
    std::string settingsPath; // read at start (or first written) and written at exit
    QSize screen;             // for the window size rules; empty: the primary screen
};

class TMF : public QMainWindow, public FrameLink {
    Q_OBJECT
  public:
    // prompter: nullptr shows real message boxes and dialogs.
    explicit TMF(const FrameOptions& options, Prompter* prompter = nullptr,
                 QWidget* parent = nullptr);
    ~TMF() override;

    // FrameLink
    SharedState& shared() override { return shared_; }
    FrameControls& controls() override { return controls_; }
    Prompter& prompter() override { return *prompter_; }
    void HistoryPush(const std::string& path) override;
    void UpdateMenuItems() override;
    void showAttributes() override;
    void formDestroyed(TForm1& form) override;
    void FileNewItemClick() override;
    QSize childArea() const override;

    // Start-up and shutdown (main_frame.cpp, close_protocol.cpp)
    void FormCreate(const FrameOptions& options);
    // Opens the document of the command line, or an empty window.
    void FormShow(const std::string& file);

    // The drawing window commands go to; nullptr when none is open.
    TForm1* activeForm() const override;
    const std::vector<TForm1*>& forms() const { return forms_; }
    std::string untitledName() const { return untitledBase_; }

    // File commands (frame_files.cpp)
    TForm1* CreateMDIChild(const std::string& caption);
    // A window with the document; false (and a message) when the file does not exist.
    bool CreateMDIChildRead(const std::string& file);
    void FileOpenItemClick();
    void OpenF1Click(int k);
    void KInsert1Click();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    void FileCloseItemClick();
    void FileExitItemClick();
    void delhlistClick();
    // Closes one window with its save question; true when it went.
    bool closeForm(TForm1& form);
    void refreshHistoryMenu();

    // Window menu, help and about (main_frame.cpp)
    void WindowCascadeItemClick();
    void WindowTileItemClick();
    void WindowArrangeItemClick();
    void WindowMinimizeItemClick();
    void KreslHelpClick();
    void HelpAboutItemClick();

    // A command of a menu item or tool button (command_routing.cpp).
    void runCommand(Command command);

    // Tool panel (tool_panel.cpp)
    void ComboBoxChange(QComboBox* box);
    // True when the key was consumed.
    bool ComboBoxKeyDown(QComboBox* box, int key);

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
    QMdiSubWindow* subWindowOf(TForm1& form) const;

    SharedState shared_;
    FrameControls controls_;
    std::unique_ptr<Prompter> ownPrompter_;
    Prompter* prompter_;
    QMdiArea* mdiArea_ = nullptr;
    QWidget* Panel1 = nullptr;
    std::vector<TForm1*> forms_;
    std::string untitledBase_ = "Kreslit無題";
};
