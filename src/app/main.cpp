// Kreslit: a figure editor for TeX. Starts the main frame.
#include "app/main_frame.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kreslit");
    TMF frame;
    frame.show();
    return app.exec();
}
