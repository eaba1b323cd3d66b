// FunctionDialog, the modal dialog that edits a function graph (ShapeKind::Function): its type,
// expressions, variable range, step, π units, interpolation, out-of-domain style, frame and axes.
#pragma once

#include "dialogs/modal_runner.h"
#include "graphs/graph_definition.h"
#include "model/shape.h"

#include <QDialog>
#include <QLineEdit>
#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

// Where the domain page draws the frame picture and places the four frame fields around it.
struct FrameSchematicLayout {
    bool valid = false;       // false for a width or height that is not positive: nothing is drawn
    double pixelsPerUnit = 0; // pixels per figure unit
    QRectF frameRect;         // the frame
    QLineF xAxis, yAxis;      // x and y axes across the frame
    QLineF xUnitTick, yUnitTick; // the unit ticks
    // marks of the width, origin x, height and origin y
    QRectF widthMark, originXMark, heightMark, originYMark;
    QPoint frameWidthAt, frameHeightAt, originXAt, originYAt; // top-left corners of the fields
};

// The picture's top-left corner on the page, the longer side it is scaled to, and the size of
// the fields placed around it.
inline constexpr int SchematicLeft = 110;
inline constexpr int SchematicTop = 44;
inline constexpr int SchematicSide = 200;
inline constexpr int SchematicFieldWidth = 64;
inline constexpr int SchematicFieldHeight = 22;

FrameSchematicLayout layoutFrameSchematic(int width, int height, int yunit, int xunit, int originY,
                                          int originX);

// The frame, axes, unit ticks and marking ellipses of FrameSchematicLayout, painted.
class FrameSchematic : public QWidget {
  public:
    explicit FrameSchematic(QWidget* parent = nullptr);
    void setSchematic(const FrameSchematicLayout& layout);
    const FrameSchematicLayout& schematicLayout() const { return layout_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    FrameSchematicLayout layout_;
};

// A line edit that reports entering it from another control of the dialog (tab, click,
// shortcut); regaining focus with the window is no entry.
class DefinitionEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    std::function<void()> onEnter;

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

class FunctionDialog : public QDialog, public RunsModally {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit FunctionDialog(int language, QWidget* parent = nullptr);

    // Edits a function graph: a new one (its text empty) or a copy of the one re-edited. OK
    // gives the edited graph in currentColors, the main frame's colours; Cancel gives nothing.
    // Closing the dialog otherwise gives the graph as it went in, apart from a frame the
    // domain page has already applied.
    std::optional<GraphDefinition> edit(const GraphDefinition& graph, bool reEditing,
                                        const AxisColors& currentColors);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Event handlers, named after the control and the event.
    void formShow();
    void okButtonClick();
    void cancelButtonClick();
    void yOfXRadioClick();
    void xOfYRadioClick();
    void parametricRadioClick();
    void polarRadioClick();
    void implicitRadioClick();
    void xPiCheckClick();
    void yPiCheckClick();
    void axesCheckClick();
    void pagesChange();
    // Applies the domain page; false when a field was rejected (it has the focus then).
    bool applyFrameButtonClick();
    void revertFrameButtonClick();
    void xEditEnter();
    void yEditEnter();
    // Fills the range fields (and the step) for the checked type from the graph.
    void fillRangeFields();
    // Writes the six lengths into the domain page's fields and redraws the frame picture.
    void showFrame(int width, int height, int yunit, int xunit, int originY, int originX);

    // The checked type radio as a function type.
    int checkedType() const;

    // Controls, by the names the handlers use.
    QTabWidget* pages;
    QGroupBox* typeGroup;
    QRadioButton *yOfXRadio, *xOfYRadio, *parametricRadio, *polarRadio, *implicitRadio;
    QGroupBox* definitionGroup;
    DefinitionEdit *xEdit, *yEdit;
    QLabel *xLabel, *yLabel, *typeHintLabel;
    QGroupBox* rangeGroup;
    QLineEdit *rangeStartEdit, *rangeEndEdit;
    QLabel* rangeSeparator;
    QLabel* stepLabel;
    QLineEdit* stepEdit;
    QCheckBox *xPiCheck, *yPiCheck;
    QCheckBox* axesCheck;
    QGroupBox* interpolationGroup;
    QRadioButton *straightRadio, *splineRadio;
    QGroupBox* outOfDomainGroup;
    QRadioButton *dottedRadio, *dashedRadio, *invisibleRadio, *dashDotRadio, *dashDotDotRadio;
    QPushButton *okButton, *cancelButton;
    // The domain page.
    QLineEdit *frameWidthEdit, *frameHeightEdit, *originXEdit, *originYEdit, *xUnitEdit, *yUnitEdit;
    QLabel *xUnitLabel, *yUnitLabel;
    FrameSchematic* frameSchematic;
    QCheckBox* frameDomainCheck;
    QPushButton *applyFrameButton, *revertFrameButton;
    // The list of functions, constants and operators.
    std::array<QLabel*, 12> helpLines{};

    // Kept between openings.
    std::string rangeStartText, rangeEndText;
    std::array<Point, 5> savedFrame{};

    int language;
    // The graph of the opening as the dialog has edited it so far; none before the first.
    std::optional<Shape> graph_;
    bool cancelled_ = false;
    bool reEditing = false;
    AxisColors colors;

    QString caption(const char* japanese, const char* english) const;
    void buildFunctionPage(QWidget* page);
    void buildDomainPage(QWidget* page);
    void buildHelpPage(QWidget* page);
    void applyEnglishCaptions();
    // The common part of the type handlers.
    void showType(QRadioButton* radio, int type);
    // Focuses a field and selects the one character at the 1-based position (0: none).
    void rejectAt(QLineEdit* field, int position);
};
