// Kreslit, a figure editor for TeX: `kreslit [FILE] [--ini FILE]` opens FILE (or an empty
// window) with the settings file beside the program, in ~/.config/kreslit, or FILE.
#include "app/main_frame.h"
#include "app/startup.h"
#include "recovery/recovery_files.h"
#include "settings/settings_file.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv); // takes Qt's own options out of argv
    QApplication::setApplicationName("Kreslit");

    StartOptions start;
    std::string error;
    if (!parseCommandLine({argv + 1, argv + argc}, start, error)) {
        std::fprintf(stderr, "kreslit: %s\nusage: kreslit [FILE] [--ini FILE]\n", error.c_str());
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
