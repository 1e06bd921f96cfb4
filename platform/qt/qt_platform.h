// The program's platform: the services of platform.h on Qt.
//
// Installed once at start by the program (InstallQtPlatform); the engine
// and the windows reach these only through plat::Plat().
#pragma once

#include <QLockFile>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

class QLineEdit;
class QMessageBox;
class QWidget;

namespace plat::qt {

// ---- Message boxes ------------------------------------------------------------
class QtMessages : public MessageService {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
};

// The box for a classic style (buttons, icon, default button), not shown.
// Line breaks in the prompt may be CR, LF or CR LF.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& prompt, int style,
                                            const std::string& title, QWidget* parent);
// The classic answer code of a button of such a box.
int AnswerOfButton(int standardButton);

// ---- File dialogs ----------------------------------------------------------------
class QtFileDialogs : public FileDialogService {
public:
    bool ShowOpen(const FileDialogRequest& req, std::filesystem::path& chosen) override;
    bool ShowSave(const FileDialogRequest& req, std::filesystem::path& chosen) override;
};

// A classic filter "説明|*.a;*.b|説明2|*.c" in Qt's form, one entry per pair.
QStringList QtNameFilters(const std::string& classicFilter);

// ---- Settings ------------------------------------------------------------------------
// Per-user store under the application key "Dov_win", one group per section.
// With `iniFile` given the store is that file (tests); otherwise it is the
// platform's per-user store where programs of this kind kept their settings
// (on Windows the registry key "VB and VBA Program Settings\Dov_win").
class QtSettings : public SettingsService {
public:
    explicit QtSettings(const QString& iniFile = QString());
    std::string GetSetting(const std::string& section, const std::string& key,
                           const std::string& defaultValue) override;
    void SaveSetting(const std::string& section, const std::string& key,
                     const std::string& value) override;
    void DeleteSetting(const std::string& section, const std::string& key) override;
    std::vector<std::pair<std::string, std::string>>
    GetAllSettings(const std::string& section) override;

private:
    std::unique_ptr<QSettings> settings_;
};

// ---- Programs --------------------------------------------------------------------------
class QtProcesses : public ProcessService {
public:
    ProcessResult RunAndWait(const std::filesystem::path& program,
                             const std::vector<std::string>& arguments,
                             const std::filesystem::path& workingDir, WaitStyle style) override;
};

// The file that starting `program` in `workingDir` means: a relative name
// is looked up in `workingDir`; the name matches ignoring case, and with or
// without ".exe" (companion programs keep their Windows names). Empty when
// there is no such file.
std::filesystem::path FindProgram(const std::filesystem::path& program,
                                  const std::filesystem::path& workingDir);

// ---- Desktop ---------------------------------------------------------------------------
// Opens web addresses (http, https) and existing documents; a program or a
// script is never started this way.
class QtDesktop : public DesktopService {
public:
    bool OpenDocument(const std::string& pathOrUrl) override;
};

// True when `pathOrUrl` is something OpenDocument may hand to the desktop;
// `url` receives it as a URL.
bool DocumentMayBeOpened(const std::string& pathOrUrl, QString* url = nullptr);

// ---- Pointer, instance, clock -----------------------------------------------------------
class QtCursor : public CursorService {
public:
    void SetBusy(bool busy) override;

private:
    bool busy_ = false;
};

// One lock file per user; with `lockPath` given, that file (tests).
class QtInstanceGuard : public InstanceGuard {
public:
    explicit QtInstanceGuard(const QString& lockPath = QString());
    bool TryAcquire() override;

private:
    QLockFile lock_;
};

class SystemClock : public ClockService {
public:
    std::chrono::system_clock::time_point Now() override;
};

// All services together; keep it alive while the program runs.
struct QtPlatform {
    QtMessages messages;
    QtFileDialogs fileDialogs;
    QtSettings settings;
    QtProcesses processes;
    QtDesktop desktop;
    QtCursor cursor;
    QtInstanceGuard instance;
    SystemClock clock;
};

// Installs the services of `p` (the application title stays as it is).
void InstallQtPlatform(QtPlatform& p);

// Qt's own Japanese texts for its standard buttons and dialogs (はい,
// いいえ, キャンセル, the file and print dialogs), from Qt's translation
// "qtbase_ja". Runs after the application object exists; false when the
// translation is not installed (the texts then stay English).
bool InstallJapaneseQtTexts();

// ---- Windows -----------------------------------------------------------------------------
// Moves a window to the centre of the primary screen's available area, at
// its present size: left = (screen width - window width) / 2, likewise top.
void CentreOnScreen(QWidget* window);

// A passing note shown as a tip under `at` (under `area` of it; its whole
// rectangle when `area` is empty), for a window or page without a status
// bar in view. A tip closes as soon as the focus moves, so it is shown once
// the focus change under way is done; it closes at the next key, click or
// focus change. Nothing is shown when `at` is gone or hidden by then.
void ShowNoteTip(QWidget* at, const QString& note, const QRect& area = QRect());

// Keeps the cursor of `box` before its text whenever the box has no focus,
// so that a text longer than the box shows its first character, the sign
// included: after any text is set by code, and once the focus has left the
// box (a focus that only goes to a menu or another window has not left it).
void ShowStartWithoutFocus(QLineEdit* box);

// UTF-8 texts and paths to and from Qt.
QString ToQ(const std::string& utf8);
std::string FromQ(const QString& s);
QString PathToQ(const std::filesystem::path& p);
std::filesystem::path PathFromQ(const QString& s);

}  // namespace plat::qt
