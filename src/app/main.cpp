// Kreslit, a figure editor for TeX: `kreslit [FILE] [--ini FILE]` opens FILE (or an empty
// window) with the settings file beside the program, in ~/.config/kreslit, or FILE;
// `--version` and `--help` answer without a display.
#include "app/main_frame.h"
#include "app/startup.h"
#include "recovery/recovery_files.h"
#include "settings/settings_file.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (const auto answer = versionOrUsage({argv + 1, argv + argc})) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    QApplication app(argc, argv); // takes Qt's own options out of argv
    QApplication::setApplicationName("Kreslit");
    QApplication::setApplicationVersion(KRESLIT_VERSION);
    // Ties the windows to kreslit.desktop, whose icon the desktop shows.
    QGuiApplication::setDesktopFileName("kreslit");
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/kreslit-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    StartOptions start;
    std::string error;
    if (!parseCommandLine({argv + 1, argv + argc}, start, error)) {
        std::fprintf(stderr, "kreslit: %s\n%s\n", error.c_str(), Usage);
        return 2;
    }
    FrameOptions options;
    options.executableDir = executableDir();
    options.settingsPath = settingsFilePath(options.executableDir, start.iniOverride);
    options.recoveryFolder = recoveryFolder();

    MainWindow frame(options);
    frame.show();
    frame.formShow(start.file);
    return app.exec();
}
