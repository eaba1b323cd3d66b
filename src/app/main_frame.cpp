#include "app/main_frame.h"

#include <QMdiArea>

TMF::TMF(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this)) {
    setWindowTitle("Kreslit");
    setCentralWidget(mdiArea_);
    resize(800, 600);
}
