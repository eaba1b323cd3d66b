// TForm1, one drawing window: its figure, cursor, magnification and off-screen image,
// and the operations of its state, repaint, commands, closing, status line and files.
#pragma once

#include "editing/editor.h"
#include "editing/editor_mode.h"
#include "editing/key_codes.h"
#include "editing/shape_backup.h"
#include "model/figure.h"
#include "render/canvas.h"
#include "render/figure_painter.h"
#include "render/shape_renderer.h"
#include "window/attribute_items.h"
#include "window/editor_adapters.h"
#include "window/frame_link.h"
#include "window/keyctrl_guard.h"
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
class QAction;
class QComboBox;
class QDialog;
class TFuncinput;
class TStrInputForm;
class QMdiSubWindow;
class QMenu;
class QScrollArea;

class TForm1 : public QWidget {
    Q_OBJECT
    // The editor core and the window's side of it; first, so that the names below can refer
    // to its state.
    WindowEditorView editorView_{*this};
    WindowEditorFrame editorFrame_{*this};
    Editor editor_{editorView_, editorFrame_};

  public:
    explicit TForm1(FrameLink& frame, QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- State and lifecycle (form_state.cpp)
    void FormCreate();
    void FormCreate2();
    void FormActivate();
    void keyctrl_on();
    void keyctrl_off();
    void ApplicationActivate();
    std::string Caption() const;
    void setCaption(const std::string& caption);
    int language() const;
    // The renderer's view of the window, brought up to date with the fields.
    ViewState& view();
    FigurePainter painter();
    ShapeRenderer renderer();
    // Recreates the frame's grid image when another window left it at another size.
    void ensureGridImage();

    // ---- Magnification (magnification.cpp)
    // Checks the Display item of n (1, 2, 5, 10), then changes the scale.
    void chooseMagnification(int n);
    void Disp12510Click(int N);
    void SCrBarSet(TPoint p);

    // ---- Repaint (repaint.cpp)
    void FormPaint();
    void FormPaint2();
    void SBResize();

    // ---- Command availability (command_availability.cpp)
    void Panel1Enabled(bool tf);
    // What the command rules look at; fresh: a window just opened.
    EditorStatus editorStatus(bool fresh) const;
    // The frame's commands, tool buttons and boxes by the rules.
    void applyCommandRules(bool fresh);
    void EnableSet();
    void EnableSet0();
    // The selection is exactly the current shape.
    bool singleSelection() const;
    // This window is the one the frame's commands follow.
    bool drivesFrame() const;

    // ---- Closing (closing.cpp)
    // True when the window may go; false keeps it (and stops a running exit).
    bool FormClose();
    void FormDestroy();

    // ---- Popup menus (popup_menus.cpp)
    QMenu* PopupMenu1 = nullptr; // select mode
    QMenu* PopupMenu2 = nullptr; // a transform runs
    QMenu* PopupMenu3 = nullptr; // drawing with points, mouse mode
    // The entry of a command (or submenu) in one of the popups.
    QAction* popupItem(Menu popup, CommandTarget target) const;
    void runPopupCommand(Menu popup, Command command);

    // ---- Commands of the frame's menus and tool buttons (window_commands.cpp)
    void runCommand(Command command);

    // ---- Cursor and status line (cursor_status.cpp)
    void DrawCur(int mode);
    void label3set(int DelP, int DelNum);
    void labelkakukyori(const std::string& angle, const std::string& distance,
                        const std::string& offsets);
    std::string Kyori(TPoint P1, TPoint P2) const;
    double Kyori2(TPoint P1, TPoint P2) const;
    void setMCur(int x, int y);
    void CurPtset(const TTShape& shape);

    // ---- Files (window_files.cpp)
    void New1Click();
    void Open1Click();
    void OpenF1Click(const std::string& historyCaption);
    // Replaces the figure by a document; without a name the open dialog asks for one.
    // False when nothing was opened.
    bool OpenSub(std::optional<std::string> name);
    void KInsert1Click();
    // True when the figure was written.
    bool Save1Click();
    bool SaveAs1Click();
    void EXit1Click();

    // ---- Keyboard machine (keyboard*.cpp): every input path ends in FormKeyDown.
    // Key is set to 0 when consumed; the Shift and Ctrl keys themselves and any key with
    // Alt are left alone.
    void FormKeyDown(uint16_t& Key, TShiftState Shift);
    // The editor's mode; every change goes through changeMode, which keeps the figure's
    // select mode in step for the painter.
    EditorMode mode() const { return editor_.mode(); }
    void changeMode(ModeEvent event) { editor_.changeMode(event); }
    Editor& editor() { return editor_; }
    // The frame while a move or copy runs: its help in the message line, the ESC button
    // down, the measures hidden and the File menu off.
    void showTransformHelp();
    // A key the machine, a menu command or the mouse sends (FormKeyDown with a copy).
    void sendKey(uint16_t key, TShiftState shift = 0);
    // The machine has a use for the key in its present state: every key but a letter with
    // Ctrl that the state does not define. Such a letter is left to the menu shortcuts and
    // otherwise does nothing; every other key wins over shortcuts.
    bool machineTakesKey(uint16_t key, TShiftState shift) const;
    // An arrow key's step; false when the move would leave the picture (the cursor stays).
    bool CursorStep(uint16_t key, TShiftState shift, bool transformBounds);
    void SnapToGrid();
    void SnapToNearestPoint();
    // The string dialog on CShape (a new string at the cursor or the one re-edited).
    void StrInput();
    // The window's string and function dialogs (made on first use, kept between openings);
    // their edit() opens them through runDialog, so showModal sees them.
    TStrInputForm& strInputForm();
    TFuncinput& funcInputForm();

    // ---- Selection and edit commands (selection*.cpp)
    void selectset(const TSelect& set, bool plusflg = false);
    void selShapeSet(const TSelect& set);
    void seleditClick();
    void upClick();
    void downClick();
    void DelLast1Click();
    void Clear1Click();
    void delselClick();
    void reviveClick();
    void reditmainClick();
    void moveClick();
    void ScopyClick();
    void ESCDrawClick();
    void Movesub(bool iflg);
    void DelMoveBlue();
    // The shape backup that lets a move, zoom, rotation or re-edit be cancelled: one
    // entry per shape of the list while a cancellable command runs.
    bool BackupStart();
    void BackupSave(const TSelect& set);
    void BackupRestore(const TSelect& set);
    void BackupFree();
    bool backupAlive() const { return editor_.backup.alive(); }
    static void CopyShapeDeep(TTShape& dst, const TTShape& src) { copyShapeDeep(dst, src); }
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    // The current attribute of a box to the shape being drawn or to the selection.
    void applyAttribute(AttributeBox box);
    void initShape(TTShape& shape);
    void TSInit(TTShape& shape, TDrawingTool kind);

    // ---- Mouse input, popup menus and tool buttons (mouse*.cpp)
    // Mouse events of the image, in image pixels; Shift holds the buttons too.
    void FormMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormMouseMove(TShiftState Shift, int X, int Y);
    void FormMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    void ScrollBox1MouseWheel(TShiftState Shift, int WheelDelta);
    // CurPt from a mouse position; with Ctrl the nearest control point or grid point.
    void MouseToCursor(TShiftState Shift, int X, int Y);
    // Toggles the dotted rubber-band rectangle between two image pixels.
    void DrawRect(TPoint A1, TPoint A2);
    // Arming a tool: the frame's tool buttons and the shape menu.
    void ToolButtonClick(TDrawingTool kind);
    void SplineClick();
    void PolylineClick();
    void polynClick();
    // Right-angle and angle marks of a size (the settings' large, middle or small).
    void AngleClick(int size);
    void VAngleClick(int size);
    // The right click with no point fixed: cursor to the grid point nearest the mouse.
    void toGridClick();
    // Runs a modal dialog; tests replace it to fill in and close the dialog offscreen.
    std::function<void(QDialog&)> showModal;
    // Popup entries that are keys: the key, then Popupflg cleared (and the pointer to CurPt).
    void popupKey(uint16_t key, TShiftState shift, bool pointerToCursor);
    // Popup width, line-type and paint entries: the attribute takes the box's item and applies.
    void popupAttribute(AttributeBox box, int item);
    // Mouse and wheel events of the image reach the handlers; popup entries their commands.
    void installMouseInput();

    // ---- The figure: SList, DelList, SLn, DelNum, DelP, oldDelP, DelFlg, REditNum,
    // CShape, ssel, selA1, selA2.
    // The core's state under the window's names, until the code that uses it moves there.
    Figure& figure = editor_.figure;
    TTShape* PShape = nullptr;

    TPoint& CurPt = editor_.CurPt;
    TPoint& oldCurPt = editor_.oldCurPt;
    TPoint& oldoldCurPt = editor_.oldoldCurPt;
    TPoint& Offset = editor_.Offset;
    int& SEIDO = editor_.SEIDO;
    int& IMWC = editor_.IMWC;
    int& IMHC = editor_.IMHC;
    TPtList& seigyo = editor_.seigyo;
    int& seigyon = editor_.seigyon;
    TSelect& sselc = editor_.sselc;
    int& cmcount = editor_.cmcount;
    bool& TpicModified = editor_.TpicModified;
    bool& keymodeflg = editor_.keymodeflg;
    bool& Popupflg = editor_.Popupflg;
    bool& MouseModeflg = editor_.MouseModeflg;
    TPoint CurMPt, oldCurMPt;
    bool PixFlg = false;
    bool PiyFlg = false;
    TPoint OrgSize;
    TDiagPat DiagPat = dpNONE;
    int DiagSomitsu = 0;
    TPenWidth DiagPenWidth = pwFUTO;
    uint8_t DiagPenType = psSolid;
    bool DiagWAKU = false;
    std::string TpicFName;
    std::string TpicBmpFName;
    bool DblClickflg = false;
    bool Drawingflg = false;
    bool OnSelectflg = false;
    int PolyHen = 0;
    // Transforms: the turn of a rotation, the ratios and centre of a zoom.
    double RotAngle = 0;
    double ZoomRatioX = 1;
    double ZoomRatioY = 1;
    TPoint ZoomCenter;
    // Keys reach the keyboard machine (keyctrl_on) or not (keyctrl_off).
    bool KeyPreview = false;

    // A document the reader stopped on part-way: the next save must not replace it
    // with the shorter figure unasked.
    struct PartialRead {
        std::string path;
        int line = 0;
        std::string reason;
    };
    std::optional<PartialRead> partialRead;
    // The user chose UTF-8 for this document because Shift_JIS cannot hold some of its
    // characters: later saves keep it without asking again.
    bool savesInUtf8 = false;

    // ---- Controls
    QScrollArea* ScrollBox1 = nullptr;
    ImageView* IMView = nullptr; // shows IM
    Canvas IM;
    Canvas IMtmp;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The current attribute to apply, a mixed one taking the fallback.
    template <class T> T chosenValue(std::optional<T>& value, T fallback);
    // The selection frame and the selected shapes drawn again.
    void redrawSelection();
    // After a change of the list order: the selection's new area redrawn and framed.
    void reordered();
    // form_state.cpp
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

    // keyboard*.cpp
    void keySelect(uint16_t key, TShiftState shift);
    void keyDraw(uint16_t key, TShiftState shift);
    void reEdit();
    // These return true when the key ends there (a synthesized key took over).
    bool toolKey(uint16_t key, TShiftState shift);
    bool drawEnter(TShiftState shift);
    void drawFinish(TShiftState shift);
    bool drawBackspace();
    bool drawEsc(TShiftState shift);
    bool functionSequence(TShiftState shift);
    void regularPolygonStep();
    void stringStart();
    void previewToggle();
    // Adds CShape (insCS2) and, after a re-edit, returns to the selection state.
    void enterShape();
    void clearLabel3();
    // Ctrl+W, Ctrl+T, Ctrl+F: the next named item of an attribute box, applied.
    void cycleBox(AttributeBox box);
    // Children of the window, which owns them.
    TStrInputForm* strInputForm_ = nullptr;
    TFuncinput* funcInputForm_ = nullptr;
    // showModal when set, else the dialog's own event loop.
    int runDialog(QDialog& dialog);
    // selection*.cpp
    void endReEdit();

    FrameLink& frame_;
    FrameControls& controls_;
    SharedState& shared_;
    GuardedPrompter<TForm1> prompter_;
    ViewState view_;
    std::map<std::pair<Menu, CommandTarget>, QAction*> popupItems_;
    bool destroyed_ = false;
};
