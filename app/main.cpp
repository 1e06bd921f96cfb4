#include <QApplication>

#include "app/main_window.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    plat::qt::InstallJapaneseQtTexts();
    plat::qt::QtPlatform platform;
    plat::qt::InstallQtPlatform(platform);

    // The program folder holds the tables, the version file and the
    // companion programs; every relative file name resolves there.
    const std::filesystem::path programDir =
        plat::qt::PathFromQ(QCoreApplication::applicationDirPath());

    // One running program per user (a second start says so and ends before
    // it touches anything), then the optional update check.
    if (!app::StartProgram(programDir)) return 0;

    app::frmMain mainWindow;
    if (mainWindow.Form_Load(programDir) < 0) return 1;
    mainWindow.show();
    return qtApp.exec();
}
