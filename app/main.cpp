#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QString>

#include "platform/platform.h"
#include "platform/qt/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    plat::qt::QtPlatform platform;
    plat::qt::InstallQtPlatform(platform);

    // One running program per user: a second start says so and ends before
    // it touches anything.
    if (!plat::Plat().instance->TryAcquire()) {
        plat::MsgBox("このアプリケーションは既に起動しています。",
                     plat::MB_OK | plat::MB_ICONSTOP, "ロードエラー");
        return 0;
    }

    QMainWindow w;
    w.setWindowTitle(QString::fromStdString(plat::Plat().appTitle) + " -無題");
    w.resize(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        w.move(s.x() + (s.width() - w.width()) / 2, s.y() + (s.height() - w.height()) / 2);
    }
    w.show();
    return app.exec();
}
