#include "cli/gui_session.h"

#include <QGuiApplication>
#include <QtGlobal>

namespace {
int argc = 1;
char name[] = "kreslit-cli";
char* argv[] = {name, nullptr};
} // namespace

GuiSession::GuiSession() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc, argv);
}

GuiSession::~GuiSession() = default;
