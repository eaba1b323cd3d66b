// The main frame: menus, tool buttons, attribute boxes and the drawing windows.
#pragma once

#include <QMainWindow>

class QMdiArea;

class TMF : public QMainWindow {
    Q_OBJECT
public:
    explicit TMF(QWidget* parent = nullptr);

private:
    QMdiArea* mdiArea_;
};
