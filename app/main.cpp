#include <QApplication>
#include <QMainWindow>
#include <QString>

#include "platform/platform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QString::fromStdString(plat::Plat().appTitle) + " -無題");
    w.resize(800, 600);
    w.show();
    return app.exec();
}
