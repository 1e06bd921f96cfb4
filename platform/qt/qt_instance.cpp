#include <QDir>
#include <QStandardPaths>

#include "platform/qt/qt_platform.h"

namespace plat::qt {

namespace {

// One lock per user, in the user's own cache folder (no other user can
// create or hold it).
QString DefaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    return QDir(folder).filePath("Dov_win.lock");
}

}  // namespace

QtInstanceGuard::QtInstanceGuard(const QString& lockPath)
    : lock_(lockPath.isEmpty() ? DefaultLockPath() : lockPath) {
    // A lock is stale only when the program that holds it is gone.
    lock_.setStaleLockTime(0);
}

bool QtInstanceGuard::TryAcquire() {
    if (lock_.isLocked()) return true;
    return lock_.tryLock(0);
}

}  // namespace plat::qt
