// DrawingWindow, one drawing window: its figure, cursor, magnification and off-screen image,
// and the operations of its state, repaint, commands, closing, status line and files.
#pragma once

#include "colors/user_color_rows.h"
#include "dialogs/modal_runner.h"
#include "editing/editor.h"
#include "editing/editor_mode.h"
#include "editing/key_codes.h"
#include "editing/shape_backup.h"
#include "model/figure.h"
#include "portable/portable_output.h"
#include "render/canvas.h"
#include "render/figure_painter.h"
#include "render/shape_renderer.h"
#include "window/attribute_items.h"
#include "window/document_file.h"
#include "window/editor_adapters.h"
#include "window/frame_link.h"
#include "window/key_suspend_guard.h"
#include "window/mouse_input.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ImageView;
class TexExportRunner;
class TexPreviewRunner;
class ToolProgressDialog;
enum class ExportFormat;
enum class ToolOutcome;
class QAction;
class QComboBox;
class QDialog;
struct FigureSnapshot;
class RatioDialog;
class FunctionDialog;
class TextDialog;
class ShadingDialog;
class StripesDialog;
class QMdiSubWindow;
class QMenu;
class QScrollArea;

class DrawingWindow : public QWidget {
    Q_OBJECT
    friend class WindowEditorView;
    friend class WindowEditorFrame;
    // The editor core and the window's side of it; first, so that the names below can refer
    // to its state.
    WindowEditorView editorView_{*this};
    WindowEditorFrame editorFrame_{*this};
    Editor editor_{editorView_, editorFrame_};

  public:
    explicit DrawingWindow(FrameLink& frame, QWidget* parent = nullptr);
    ~DrawingWindow() override;

    // ---- State and lifecycle (window_state.cpp)
    void formCreate();
    void resetState();
    void formActivate();
    void resumeKeys();
    void suspendKeys();
    // Keys reach the keyboard machine (resumeKeys) or not (suspendKeys).
    bool keysEnabled() const { return keysEnabled_; }
    // The keyboard to the drawing, as after a menu or dialog closed.
    void focusDrawing();
    // The scroll box around the picture, the control that shows it, and the image of the
    // part of the picture in view (drawing calls and pixels take picture coordinates).
    QScrollArea* scrollArea() const { return scrollArea_; }
    ImageView* imageView() const { return imageView_; }
    const Canvas& image() const { return image_; }
    void applicationActivate();
    // The window's name (a document's file name, or an untitled name); its title adds the
    // modified mark while the figure has unsaved changes.
    std::string caption() const;
    void setCaption(const std::string& caption);
    // The title's modified mark follows the figure's modified flag.
    void showModified();
    int language() const;
    // The renderer's view of the window, brought up to date with the fields.
    ViewState& view();
    FigurePainter painter();
    ShapeRenderer renderer();
    // The image over the part of the picture the scroll box shows; true when it moved or
    // changed its size (and then holds nothing yet).
    bool placeImage();
    // After a scroll: the image follows the view, with the figure and the marks that are on.
    void followView();

    // ---- Magnification (magnification.cpp)
    // Checks the Display item of n (1, 2, 5, 10), then changes the scale.
    void chooseMagnification(int n);
    void setMagnification(int magnification);
    void scrollToShow(Point p);

    // ---- Repaint (repaint.cpp)
    void repaintFigure();
    void repaintFigureInPlace();
    void repaintWithoutCursor();

    // ---- Command availability (command_availability.cpp)
    void enableTools(bool on);
    // What the command rules look at; fresh: a window just opened.
    EditorStatus editorStatus(bool fresh) const;
    // The frame's commands, tool buttons and boxes by the rules.
    void applyCommandRules(bool fresh);
    // The popups' entries whose rule differs from the menu's.
    void applyPopupRules(const EditorStatus& status);
    // The Undo and Redo items (menu and popup) as the editor's history allows them.
    void applyUndoRules();
    void updateCommands();
    void resetCommands();
    // The selection is exactly the current shape.
    bool singleSelection() const;
    // This window is the one the frame's commands follow.
    bool drivesFrame() const;

    // ---- Closing (closing.cpp)
    // True when the window may go; false keeps it (and stops a running exit).
    bool formClose();
    void formDestroy();

    // ---- Recovery files (window_recovery.cpp)
    // The figure after a change, handed to the recovery writer with the document's name.
    void keepForRecovery(const FigureSnapshot& snapshot);
    // The figure is saved or the window goes: its recovery files are no longer needed.
    void dropRecoveryFiles();
    // The figure of a recovery file, as an unsaved change of the document it came from
    // (documentPath, empty for an untitled one) under the caption it had. The user is told
    // when it cannot be read (Restored::No) or only part of it (Restored::Partly).
    enum class Restored { No, Partly, Whole };
    Restored restoreRecovered(const std::string& figurePath, const std::string& documentPath,
                              const std::string& title);

    // ---- Popup menus (popup_menus.cpp)
    // The popup menu of an id: Menu::SelectionPopup in select mode, Menu::TransformPopup while a
    // transform runs, Menu::DrawingPopup while a shape is drawn with the mouse.
    QMenu* popupMenu(Menu popup) const;
    // The entry of a command (or submenu) in one of the popups.
    QAction* popupItem(Menu popup, CommandTarget target) const;
    void runPopupCommand(Menu popup, Command command);

    // ---- Commands of the frame's menus and tool buttons (window_commands.cpp)
    void runCommand(Command command);

    // ---- EPS and PDF export, TeX preview (tex_tool_commands.cpp)
    // The figure through the TeX tool chain into an EPS or PDF file the user names at the end.
    void exportPicture(ExportFormat format);
    // The figure typeset and shown in the DVI viewer.
    void showTexPreview();
    // An export or preview of this window runs (or its result waits for its file name).
    bool toolRunning() const;
    // The progress window of the run, nullptr when none runs.
    ToolProgressDialog* toolProgress() const { return toolProgress_; }
    // Ends a running export or preview at once: its program is killed, nothing is left.
    void cancelToolRun();

    // ---- Bitmap export (bitmap_export.cpp)
    // The figure as a BMP file at one pixel per figure unit, cut to the frame around its
    // shapes; the save dialog offers the window's bitmap name. The magnification stays.
    void exportBitmap();

    // ---- TikZ and pict2e (portable_export.cpp)
    // The figure as TikZ or pict2e code, into a file the save dialog names (never the
    // window's own document) or onto the system clipboard, for pasting into a paper.
    void exportPortable(PortableFormat format);
    void copyPortable(PortableFormat format);

    // ---- Cursor and status line (cursor_status.cpp)
    void toggleCursor(int mode);
    void showSelectionMessage(int current, int deletedCount);
    void showAngleAndDistance(const std::string& angle, const std::string& distance,
                              const std::string& offsets);
    std::string distanceText(Point p1, Point p2) const;
    double squaredDistance(Point p1, Point p2) const;
    void movePointerTo(int x, int y);

    // ---- Files (window_files.cpp)
    void newDocument();
    void openDocument();
    void openRecentFile(const std::string& historyCaption);
    // Replaces the figure by a document; without a name the open dialog asks for one.
    // False when nothing was opened.
    bool loadDocument(std::optional<std::string> name);
    void insertDocument();
    // True when the figure was written.
    bool save();
    bool saveAs();
    void closeWindow();
    const DocumentFile& documentFile() const { return file_; }
    const std::string& fileName() const { return file_.fileName; }
    // The file the next save writes without asking for a name.
    void setFileName(const std::string& name) { file_.fileName = name; }

    // ---- Keyboard machine (keyboard*.cpp): every input path ends in formKeyDown.
    // Key is set to 0 when consumed; the Shift and Ctrl keys themselves and any key with
    // Alt are left alone.
    void formKeyDown(uint16_t& keyCode, Modifiers shift);
    // A key while an attribute box has the focus belongs to the box: every key but Esc ends
    // there (true). Enter, Esc, the vertical arrows, and any key while the width box is
    // hidden, take the focus from the boxes.
    bool attributeBoxTakesKey(uint16_t key);
    // The editor's mode; every change goes through changeMode.
    EditorMode mode() const { return editor_.mode(); }
    void changeMode(ModeEvent event) { editor_.changeMode(event); }
    Editor& editor() { return editor_; }
    const Editor& editor() const { return editor_; }
    // The frame while a move or copy runs: its help in the message line, the ESC button
    // down, the measures hidden and the File menu off.
    void showTransformHelp();
    // A key the machine, a menu command or the mouse sends (formKeyDown with a copy).
    void sendKey(uint16_t key, Modifiers shift = 0);
    // The machine has a use for the key in its present state: every key but a letter with
    // Ctrl that the state does not define. Such a letter is left to the menu shortcuts and
    // otherwise does nothing; every other key wins over shortcuts.
    bool machineTakesKey(uint16_t key, Modifiers shift) const;
    // The window's string and function dialogs (made on first use, kept between openings);
    // their edit() opens them through runDialog, so the modal runner sees them.
    TextDialog& textDialog();
    FunctionDialog& functionDialog();
    // The hatching tools' dialogs, kept like the string dialog (hatching.cpp).
    ShadingDialog& shadingDialog();
    StripesDialog& stripesDialog();
    // The figure drawn solid black on white at the magnification in use, as large as the
    // image, packed one bit a pixel: the stripes tool's raster.
    BitRaster solidRaster();
    // The user told why the stripes tool drew nothing.
    void tellStripesRefused(StripesRefusal why);

    // ---- Undo and redo (undo_commands.cpp)
    // Called where every input ends (the frame's event loop about to wait, no dialog open):
    // the editor records a change of the figure as an undo step, and the Undo and Redo items
    // and the modified mark follow.
    void settle();
    void undo();
    void redo();

    // ---- Selection and edit commands (selection*.cpp)
    void select(const ShapeSet& set, bool add = false);
    void enterSelectMode(const ShapeSet& set);
    void startSelectMode();
    void deleteLastShape();
    void clearAllShapes();
    void deleteSelection();
    void revive();
    void reEditSelection();
    void startMove();
    void startCopy();
    // The frame's clipboard (clipboard_commands.cpp): the selected shapes copied into it, its
    // shapes pasted into this window and selected. Neither while a transform runs.
    void copyToClipboard();
    void pasteFromClipboard();
    // Arrow heads on the single selected shape, added or deleted; a wrong selection is told
    // in a message box (arrow_heads.cpp).
    void addArrowHead(bool atEnd);
    void deleteArrowHeads();
    // The ratio dialog ("拡大縮小２") on the selection, or on every shape when none is
    // selected (ratio_commands.cpp).
    void showRatioDialog();
    RatioDialog& ratioDialog();
    void pressEsc();
    void eraseMovePreview();
    bool backupAlive() const { return editor_.backup.alive(); }
    void applyWidthBox();
    void applyLineTypeBox();
    void applyPaintBox();
    // The current attribute of a box to the shape being drawn or to the selection.
    void applyAttribute(AttributeBox box);
    // The current attributes after a selection ends, shown in the boxes.
    void attributesBackToDrawing();
    void initShapeOfKind(Shape& shape, ShapeKind kind);

    // ---- Colours (color_commands.cpp)
    // The current colours, just chosen, to the selection (every selected shape and its
    // chain) or else to the shape being drawn; redrawn.
    void applyChosenColors();
    // The user colours changed: the shapes take the colours of their names again, and a
    // name that is gone is told once.
    void userColorsChanged(const UserColorRows& rows);

    // ---- Mouse input, popup menus and tool buttons (mouse*.cpp)
    // Mouse events of the image, in image pixels; Shift holds the buttons too.
    void formMouseDown(MouseButton button, Modifiers shift, int x, int y);
    void formMouseMove(Modifiers shift, int x, int y);
    void formMouseUp(MouseButton button, Modifiers shift, int x, int y);
    void mouseWheel(Modifiers shift, int wheelDelta);
    // Arming a tool: the frame's tool buttons and the shape menu.
    void armTool(ShapeKind kind);
    void armSpline();
    void armPolyline();
    void armRegularPolygon();
    // Right-angle and angle marks of a size (the settings' large, middle or small).
    void armAngleMark(int size);
    void armRightAngleMark(int size);
    // Runs the window's modal dialogs; tests set one that fills in and closes the dialog
    // offscreen. Without one a dialog runs its own event loop.
    void setModalRunner(ModalRunner runner) { modalRunner_ = std::move(runner); }
    // Popup entries that are keys: the key, then popupOpen cleared (and the
    // pointer to cursorPoint).
    void popupKey(uint16_t key, Modifiers shift, bool pointerToCursor);
    // Popup width, line-type and paint entries: the attribute takes the box's item and applies.
    void popupAttribute(AttributeBox box, int item);
    // Mouse and wheel events of the image reach the handlers; popup entries their commands.
    void installMouseInput();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The current attribute to apply, a mixed one taking the fallback.
    template <class T> T chosenValue(std::optional<T>& value, T fallback);
    // The selection frame and the selected shapes drawn again.
    void redrawSelection();
    // window_state.cpp
    void resetShapeBeingDrawn();
    QMdiSubWindow* subWindow() const;
    // popup_menus.cpp
    void createPopupMenus();
    void englishPopupCaptions();
    // cursor_status.cpp
    void toggleCrossHair();
    // closing.cpp
    void endInputInProgress();
    // window_files.cpp
    bool readDocumentInto(const std::string& path, bool replace);
    bool writeDocumentTo(const std::string& path);
    // Whether the next save writes UTF-8: when the settings or this document chose it, or
    // when the user takes it for characters Shift_JIS cannot hold; nothing when the user
    // cancels the save instead.
    std::optional<bool> saveInUtf8();
    // False when path is a partly read document or a file that holds no figure of this
    // program, and the user does not want it replaced.
    bool mayReplace(const std::string& path);
    FileDialogRequest openRequest() const;
    FileDialogRequest saveRequest() const;

    // tex_tool_commands.cpp
    // The figure as the writer puts it for the tool chain; nothing (after a message) when
    // it cannot be written.
    std::optional<std::string> figureTextFor(bool forExport);
    void exportFinished(TexExportRunner* runner, ExportFormat format,
                        const std::string& documentPath, ToolOutcome outcome,
                        const QString& message);
    // Where the save dialog of a result opens when DEFPDFPATH names no folder; an empty
    // documentPath is an untitled figure.
    std::string exportFallbackFolder(const std::string& documentPath) const;
    // portable_export.cpp: the code of the figure, or nothing after a message.
    std::optional<std::string> portableTextFor(PortableFormat format);
    void showToolProgress();
    void showToolStep(const QString& name);
    void hideToolProgress();

    // keyboard*.cpp
    // The draft as a rubber band (the editor's preview).
    void previewToggle();
    void clearMessage();
    // Ctrl+W, Ctrl+T, Ctrl+F: the next named item of an attribute box, applied.
    void cycleBox(AttributeBox box);
    // Children of the window, which owns them.
    TextDialog* textDialog_ = nullptr;
    FunctionDialog* functionDialog_ = nullptr;
    ShadingDialog* shadingDialog_ = nullptr;
    StripesDialog* stripesDialog_ = nullptr;
    RatioDialog* ratioDialog_ = nullptr;
    // modalRunner_ when set, else the dialog's own event loop.
    int runDialog(QDialog& dialog);

    FrameLink& frame_;
    FrameControls& controls_;
    SharedState& shared_;
    GuardedPrompter<DrawingWindow> prompter_;
    ViewState view_;
    DocumentFile file_;
    std::string caption_;
    // Keys reach the keyboard machine.
    bool keysEnabled_ = false;
    QScrollArea* scrollArea_ = nullptr;
    ImageView* imageView_ = nullptr; // shows image_
    Canvas image_;
    Canvas scratchImage_;
    QMenu* selectionPopup_ = nullptr;
    QMenu* transformPopup_ = nullptr;
    QMenu* drawingPopup_ = nullptr;
    ModalRunner modalRunner_;
    std::map<std::pair<Menu, CommandTarget>, QAction*> popupItems_;
    bool destroyed_ = false;
    // Set while the picture's size changes: the full repaint that follows draws the view.
    bool viewFrozen_ = false;
    // Names this window's recovery files among the program's windows.
    const int recoveryId_;
    bool hasRecoveryFiles_ = false;
    // The export under way; the preview's runner lives as long as the window, for the viewer.
    TexExportRunner* exportRunner_ = nullptr;
    TexPreviewRunner* previewRunner_ = nullptr;
    ToolProgressDialog* toolProgress_ = nullptr;
};
