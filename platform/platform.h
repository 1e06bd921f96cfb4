// What the program asks of the operating system, as small interfaces.
//
// The engine and the windows call these services only through `Plat()`.
// The program installs the Qt implementation at start; tests install the
// scripted one, which answers from a queue and records every call, so no
// test ever waits on a modal box.
//
// Plain C++ on purpose: the calculation folders include this header and
// must never see Qt.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// ---------------------------------------------------------------------------
// Message boxes, with the classic style numbers and answer codes.
// style = buttons + icon + default button, e.g. 51 = Yes/No/Cancel + "!".
enum MsgStyle : int {
    MB_OK = 0,
    MB_OKCANCEL = 1,
    MB_YESNOCANCEL = 3,
    MB_YESNO = 4,
    MB_ICONSTOP = 16,        // critical
    MB_ICONQUESTION = 32,
    MB_ICONEXCLAMATION = 48,
    MB_ICONINFORMATION = 64,
    MB_DEFBUTTON2 = 256,
};

enum MsgAnswer : int {
    ID_OK = 1,
    ID_CANCEL = 2,
    ID_YES = 6,
    ID_NO = 7,
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a modal box and returns the answer code. An empty title shows
    // the application title.
    virtual int MsgBox(const std::string& prompt, int style = MB_OK,
                       const std::string& title = "") = 0;
};

// ---------------------------------------------------------------------------
// Open and save file dialogs. Cancel is an ordinary answer (false).
struct FileDialogRequest {
    std::string title;
    std::string filter;        // classic form: "データ(*.dov)|*.dov|全て(*.*)|*.*"
    int filterIndex = 1;
    std::filesystem::path initialDir;
    std::string fileName;      // initial file name
    bool fileMustExist = false;
    bool overwritePrompt = false;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // True with the chosen path, false when the user cancelled.
    virtual bool ShowOpen(const FileDialogRequest& req, std::filesystem::path& chosen) = 0;
    virtual bool ShowSave(const FileDialogRequest& req, std::filesystem::path& chosen) = 0;
};

// ---------------------------------------------------------------------------
// Per-user settings store under one application key ("Dov_win").
class SettingsService {
public:
    virtual ~SettingsService() = default;
    virtual std::string GetSetting(const std::string& section, const std::string& key,
                                   const std::string& defaultValue = "") = 0;
    virtual void SaveSetting(const std::string& section, const std::string& key,
                             const std::string& value) = 0;
    virtual void DeleteSetting(const std::string& section, const std::string& key) = 0;
    // All values of a section in the order of their creation.
    virtual std::vector<std::pair<std::string, std::string>>
    GetAllSettings(const std::string& section) = 0;
};

// A settings store kept in memory (the headless default and tests).
class MemorySettings : public SettingsService {
public:
    std::string GetSetting(const std::string& section, const std::string& key,
                           const std::string& defaultValue = "") override;
    void SaveSetting(const std::string& section, const std::string& key,
                     const std::string& value) override;
    void DeleteSetting(const std::string& section, const std::string& key) override;
    std::vector<std::pair<std::string, std::string>>
    GetAllSettings(const std::string& section) override;

private:
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<std::pair<std::string, Values>> sections_;  // in order of creation
    Values* Section(const std::string& section, bool create);
};

// ---------------------------------------------------------------------------
// Starting companion programs and waiting for them.
enum class WaitStyle {
    PollNoPause,      // poll the exit code at once, again and again
    PollWithPause10,  // 10 ms between polls
};

struct ProcessResult {
    bool started = false;   // false: the program could not be found or started
    int exitCode = 0;       // valid when started
    std::string error;      // why it could not be started
};

class ProcessService {
public:
    virtual ~ProcessService() = default;
    // Starts `program` (a path; on Linux also tried without/with ".exe")
    // with `arguments` in `workingDir` and waits until it ends, keeping the
    // windows painted. Never hangs on a program that does not exist.
    virtual ProcessResult RunAndWait(const std::filesystem::path& program,
                                     const std::vector<std::string>& arguments,
                                     const std::filesystem::path& workingDir,
                                     WaitStyle style) = 0;
};

// ---------------------------------------------------------------------------
// Opening a document or an address with the desktop.
class DesktopService {
public:
    virtual ~DesktopService() = default;
    // False when nothing could open it.
    virtual bool OpenDocument(const std::string& pathOrUrl) = 0;
};

// ---------------------------------------------------------------------------
// The busy (hourglass) pointer.
class CursorService {
public:
    virtual ~CursorService() = default;
    virtual void SetBusy(bool busy) = 0;
};

// ---------------------------------------------------------------------------
// One running instance per user.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // True when this is the only instance; holds the lock until destroyed.
    virtual bool TryAcquire() = 0;
};

// ---------------------------------------------------------------------------
// The clock, for the stamp lines of reports (tests fix it).
class ClockService {
public:
    virtual ~ClockService() = default;
    virtual std::chrono::system_clock::time_point Now() = 0;
};

// The clock's time as the user's calendar shows it (local time).
struct LocalDateTime {
    int year = 2000, month = 1, day = 1;  // month 1 to 12
    int hour = 0, minute = 0, second = 0;
};
LocalDateTime LocalNow();

// ---------------------------------------------------------------------------
// The services in force.
struct Platform {
    MessageService* messages = nullptr;
    FileDialogService* fileDialogs = nullptr;
    SettingsService* settings = nullptr;
    ProcessService* processes = nullptr;
    DesktopService* desktop = nullptr;
    CursorService* cursor = nullptr;
    InstanceGuard* instance = nullptr;
    ClockService* clock = nullptr;
    std::string appTitle;  // shown by message boxes that have no title
};

// The installed services. Before anything is installed a headless default
// is in force that shows nothing and records nothing: message boxes answer
// OK (Yes for a question), file dialogs are cancelled, settings keep their
// values in memory, programs cannot be started, documents are not opened,
// the instance is the only one, and the clock is the system clock.
// SetPlatform fills every service left out (nullptr) with that default.
Platform& Plat();
void SetPlatform(const Platform& p);

// Shorthand used all over the program.
int MsgBox(const std::string& prompt, int style = MB_OK, const std::string& title = "");

}  // namespace plat
