#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

#include "platform/qt/qt_platform.h"

namespace plat::qt {

namespace {

// The entry of `folder` named `name`, ignoring case; empty when none.
QString EntryNoCase(const QDir& folder, const QString& name) {
    if (QFileInfo(folder, name).isFile()) return folder.filePath(name);
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(e);
    return QString();
}

}  // namespace

std::filesystem::path FindProgram(const std::filesystem::path& program,
                                  const std::filesystem::path& workingDir) {
    std::filesystem::path full = program;
    if (program.is_relative()) {
        const std::filesystem::path base =
            workingDir.empty() ? PathFromQ(QDir::currentPath()) : workingDir;
        full = base / program;
    }
    const QDir folder(PathToQ(full.parent_path()));
    const QString name = PathToQ(full.filename());
    if (name.isEmpty()) return {};

    QStringList candidates{name};
    if (name.endsWith(".exe", Qt::CaseInsensitive)) candidates << name.left(name.size() - 4);
    else candidates << name + ".exe";
    for (const QString& c : candidates) {
        const QString found = EntryNoCase(folder, c);
        if (!found.isEmpty()) return PathFromQ(found);
    }
    return {};
}

ProcessResult QtProcesses::RunAndWait(const std::filesystem::path& program,
                                      const std::vector<std::string>& arguments,
                                      const std::filesystem::path& workingDir,
                                      WaitStyle /*style*/) {
    // The wait sleeps in an event loop until the program ends: the windows
    // stay painted whichever polling pause the caller asked for.
    ProcessResult result;
    const std::filesystem::path file = FindProgram(program, workingDir);
    if (file.empty()) {
        result.error = "プログラムが見つかりません。\n" + FromQ(PathToQ(program));
        return result;
    }

    QProcess proc;
    proc.setProgram(PathToQ(file));
    QStringList args;
    for (const std::string& a : arguments) args << ToQ(a);
    proc.setArguments(args);
    if (!workingDir.empty()) proc.setWorkingDirectory(PathToQ(workingDir));
    // Output goes where ours goes: a program that writes much must never
    // stall on a pipe that nobody reads.
    proc.setProcessChannelMode(QProcess::ForwardedChannels);

    QEventLoop loop;
    QObject::connect(&proc, &QProcess::finished, &loop, &QEventLoop::quit);
    proc.start(QIODevice::ReadWrite);
    if (!proc.waitForStarted(-1)) {
        result.error = "プログラムを起動できません。\n" + FromQ(PathToQ(file)) + "\n" +
                       FromQ(proc.errorString());
        return result;
    }
    proc.closeWriteChannel();  // the program reads an empty input
    result.started = true;

    if (QCoreApplication::instance()) {
        if (proc.state() != QProcess::NotRunning) loop.exec();
    } else {
        proc.waitForFinished(-1);
    }
    // A program that crashed reports no exit code of its own.
    result.exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    return result;
}

}  // namespace plat::qt
