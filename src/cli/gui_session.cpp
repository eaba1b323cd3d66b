/*
 * Starts a Qt GUI application for commands that measure or draw text. When the environment names
 * no platform or runtime folder, it uses the offscreen platform and a private runtime folder.
 * canvasTextMeasureOnDemand returns a measure that starts the session and builds the canvas
 * measure only on its first call. Every copy of the returned function shares that one built
 * measure.
 */
#include "cli/gui_session.h"

#include "render/text_metrics.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// QGuiApplication keeps references to argc and argv, so they live at namespace scope rather than
// as locals of the constructor.
int argc = 1;
char name[] = "kreslit-cli";
char* argv[] = {name, nullptr};
} // namespace

GuiSession::GuiSession() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // The folder Qt would choose itself, made here so that Qt does not warn about it.
        const QByteArray runtime =
            QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(::getuid());
        ::mkdir(runtime.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    app_ = std::make_unique<QGuiApplication>(argc, argv);
}

GuiSession::~GuiSession() = default;

TextMeasure canvasTextMeasureOnDemand(int unitsPerPixel, std::optional<GuiSession>& session) {
    // Held in a shared_ptr so that the measure built by the first call is seen by every copy of
    // the returned function.
    auto measure = std::make_shared<TextMeasure>();
    return [&session, measure, unitsPerPixel](const std::string& text) {
        if (!*measure) {
            if (!session) session.emplace();
            *measure = canvasTextMeasure(unitsPerPixel);
        }
        return (*measure)(text);
    };
}
