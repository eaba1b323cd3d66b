// Routing of the frame's menu items and tool buttons.
#include "app/command_routing.h"

#include "app/main_frame.h"

#include <QAbstractButton>
#include <QAction>

namespace {

template <void (TMF::*Command)()> void onFrame(TMF& frame) {
    (frame.*Command)();
}

// Commands of the active window; with no window open they do nothing.
template <auto Command> void onWindow(TMF& frame) {
    if (TForm1* form = frame.activeForm()) (form->*Command)();
}

template <int K> void openHistory(TMF& frame) {
    frame.OpenF1Click(K);
}

// The window arms the tool and shows its prompt.
template <TDrawingTool Kind> void armTool(TMF& frame) {
    if (TForm1* form = frame.activeForm()) form->ToolButtonClick(Kind);
}

constexpr const char* ShapeMenuItems[] = {"zline",    "zarrow", "zbox", "zcircle", "zellipse",
                                          "zpolygon", "zdot",   "zstr", "zfunc",   "zshasen"};

template <int I> void shapeMenu(TMF& frame) {
    if (TForm1* form = frame.activeForm()) form->zMenuClick(ShapeMenuItems[I]);
}

constexpr const char* MarkMenuItems[] = {"VALarge", "VAMiddle", "VASmall",
                                         "ALarge",  "AMiddle",  "ASmall"};

// The first three are right-angle marks, the others angle marks.
template <int I> void markMenu(TMF& frame) {
    TForm1* form = frame.activeForm();
    if (!form) return;
    if (I < 3)
        form->VAngleClick(MarkMenuItems[I]);
    else
        form->AngleClick(MarkMenuItems[I]);
}

const CommandRoute Routes[] = {
    // File
    {"FileNewItem", onFrame<&TMF::FileNewItemClick>},
    {"FileOpenItem", onFrame<&TMF::FileOpenItemClick>},
    {"KInsert1", onFrame<&TMF::KInsert1Click>},
    {"FileSaveItem", onFrame<&TMF::FileSaveItemClick>},
    {"FileSaveAsItem", onFrame<&TMF::FileSaveAsItemClick>},
    {"TeXPDF", nullptr},
    {"TeXEPS", nullptr},
    {"TeXBitmap", nullptr},
    {"FileCloseItem", onFrame<&TMF::FileCloseItemClick>},
    {"delhlist", onFrame<&TMF::delhlistClick>},
    {"FileExitItem", onFrame<&TMF::FileExitItemClick>},
    {"N8", openHistory<0>},
    {"N21", openHistory<1>},
    {"N31", openHistory<2>},
    {"N41", openHistory<3>},
    {"N51", openHistory<4>},
    {"N61", openHistory<5>},
    {"N71", openHistory<6>},
    {"N81", openHistory<7>},
    {"N91", openHistory<8>},
    {"N01", openHistory<9>},
    // Edit
    {"DelLast1", onWindow<&TForm1::DelLast1Click>},
    {"seledit", onWindow<&TForm1::seleditClick>},
    {"ClipCopy", nullptr},
    {"ClipPaste", nullptr},
    {"delsel", onWindow<&TForm1::delselClick>},
    {"revive", onWindow<&TForm1::reviveClick>},
    {"Clear1", onWindow<&TForm1::Clear1Click>},
    {"Zoommain", nullptr},
    {"zoom2", nullptr},
    {"m_r", nullptr},
    {"m_l", nullptr},
    {"m_u", nullptr},
    {"m_d", nullptr},
    {"movemain", onWindow<&TForm1::moveClick>},
    {"RM0", nullptr},
    {"RM1", nullptr},
    {"RM2", nullptr},
    {"RM3", nullptr},
    {"copymain", onWindow<&TForm1::ScopyClick>},
    {"reditmain", onWindow<&TForm1::reditmainClick>},
    {"addarrow_s", nullptr},
    {"addarrow_e", nullptr},
    {"delarrow", nullptr},
    {"pack1", nullptr},
    {"UnPack1", nullptr},
    {"MidPoint", nullptr},
    {"TriPoint", nullptr},
    {"overbrace", nullptr},
    {"underbrace", nullptr},
    {"ToPolyLine", nullptr},
    {"SetCrossP", nullptr},
    // Display
    {"Disp1", onWindow<&TForm1::Disp1Click>},
    {"Disp2", onWindow<&TForm1::Disp2Click>},
    {"Disp5", onWindow<&TForm1::Disp5Click>},
    {"Disp10", onWindow<&TForm1::Disp10Click>},
    // Shapes
    {"zline", shapeMenu<0>},
    {"zarrow", shapeMenu<1>},
    {"zbox", shapeMenu<2>},
    {"zcircle", shapeMenu<3>},
    {"zellipse", shapeMenu<4>},
    {"zpolygon", shapeMenu<5>},
    {"zdot", shapeMenu<6>},
    {"zstr", shapeMenu<7>},
    {"zfunc", shapeMenu<8>},
    {"zshasen", shapeMenu<9>},
    {"spline", onWindow<&TForm1::SplineClick>},
    {"polyline", onWindow<&TForm1::PolylineClick>},
    {"Polyn", onWindow<&TForm1::polynClick>},
    {"VALarge", markMenu<0>},
    {"VAMiddle", markMenu<1>},
    {"VASmall", markMenu<2>},
    {"ALarge", markMenu<3>},
    {"AMiddle", markMenu<4>},
    {"ASmall", markMenu<5>},
    // Window, Option, Help
    {"WindowCascadeItem", onFrame<&TMF::WindowCascadeItemClick>},
    {"WindowTileItem", onFrame<&TMF::WindowTileItemClick>},
    {"WindowArrangeItem", onFrame<&TMF::WindowArrangeItemClick>},
    {"WindowMinimizeItem", onFrame<&TMF::WindowMinimizeItemClick>},
    {"settei", nullptr},
    {"TeXPreview", nullptr},
    {"KreslHelp", onFrame<&TMF::KreslHelpClick>},
    {"HelpAboutItem", onFrame<&TMF::HelpAboutItemClick>},
    // Tool panel: the tool in the window, with its prompt.
    {"LineButton", armTool<dtLine>},
    {"CircleButton", armTool<dtCircle>},
    {"RectangleButton", armTool<dtRectangle>},
    {"EllipseButton", armTool<dtEllipse>},
    {"PolygonButton", armTool<dtDiag>},
    {"DotButton", armTool<dtDot>},
    {"ArrowButton", armTool<dtArrow>},
    {"StrButton", armTool<dtStr>},
    {"FuncButton", armTool<dtFunc>},
    {"ShasenButton", armTool<dtSPaint>},
    {"ESCButton", onWindow<&TForm1::ESCDrawClick>}, // the Esc key of the window
    // The colour swatches choose colours on mouse-up.
    {"Shape1", nullptr},
    {"Shape2", nullptr},
};

} // namespace

std::span<const CommandRoute> commandRoutes() {
    return Routes;
}

void TMF::routeCommands() {
    for (const CommandRoute& route : Routes) {
        if (!route.run) continue;
        const auto run = route.run;
        if (QAction* action = controls_.item(route.item)) {
            connect(action, &QAction::triggered, this, [this, run] { run(*this); });
        } else if (auto* button = findChild<QAbstractButton*>(route.item)) {
            connect(button, &QAbstractButton::clicked, this, [this, run] { run(*this); });
        }
    }
}
