// What a drawing window needs of the main frame: its controls (menu items, status labels,
// attribute boxes, tool buttons, swatches), the shared state and the frame's services.
#pragma once

#include "commands/command_rules.h"
#include "editing/prompter.h"
#include "window/shared_state.h"

#include <QSize>

#include <array>
#include <string>
#include <vector>

class ColorSwatch;
class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QWidget;
class DrawingWindow;

// The frame's controls a window reads and switches. Any of them may be missing (a window
// tested alone); switching a missing control does nothing.
struct FrameControls {
    std::array<QAction*, CommandCount> actions{}; // the menu bar's item of each command
    std::array<QMenu*, MenuCount> menus{};        // the menu bar's menus and submenus

    QLabel* distanceCaption = nullptr; // "距離" / "Dist."
    QLabel* angleCaption = nullptr;    // "角度" / "Angle"
    QLabel* messageLabel = nullptr;    // message line
    QLabel* offsetsLabel = nullptr;    // offsets or ratios
    QLabel* distanceLabel = nullptr;
    QLabel* angleLabel = nullptr;
    QLabel* cursorLabel = nullptr;
    QComboBox* widthBox = nullptr;    // line width
    QComboBox* lineTypeBox = nullptr; // line type
    QComboBox* paintBox = nullptr;    // paint
    QAbstractButton* escButton = nullptr;
    std::vector<QAbstractButton*> toolButtons; // the ten shape tools
    QWidget* toolPanel = nullptr;
    ColorSwatch* foreSwatch = nullptr;
    ColorSwatch* backSwatch = nullptr;

    QAction* item(Command command) const;
    QMenu* menu(Menu menu) const;
    // The entry of a menu in its parent (or in the menu bar).
    QAction* menuItem(Menu menu) const;
    // The item of a command, or the entry of a submenu.
    QAction* item(CommandTarget target) const;
    void setItemEnabled(CommandTarget target, bool on) const;
    void setItemChecked(Command command, bool on) const;
    // Every item of a menu, submenus included as items.
    void enableMenu(Menu menu, bool on) const;

    void setText(QLabel* label, const std::string& text) const;
    void setVisible(QWidget* control, bool on) const;
    void setEnabled(QWidget* control, bool on) const;
};

class FrameLink {
  public:
    virtual ~FrameLink() = default;

    virtual SharedState& shared() = 0;
    virtual FrameControls& controls() = 0;
    virtual Prompter& prompter() = 0;

    // Puts a document at the top of the recent files and shows the list in the File menu.
    virtual void historyPush(const std::string& path) = 0;
    // The window changed shared().attributes: the boxes and swatches show them.
    virtual void showAttributes() = 0;
    // Enables the commands that need a drawing window exactly when one exists.
    virtual void updateMenuItems() = 0;
    // The window commands go to; nullptr when none is open.
    virtual DrawingWindow* activeDrawingWindow() const = 0;
    // A drawing window is going away; the frame stops routing commands to it and lets
    // the window that remains active set the commands again.
    virtual void drawingWindowDestroyed(DrawingWindow& form) = 0;
    // A new untitled window (the New command).
    virtual void newDocument() = 0;
    // The frame's client area less its status line: the size of a new window.
    virtual QSize childArea() const = 0;
};
