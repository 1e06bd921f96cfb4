// Start-up and shutdown of the program, apart from the widgets.
//
//   StartProgram        before any window: one instance, the update check
//   LoadMainWindow      the main window's load sequence: program folder,
//                       version text, splash, recent files, tables, defaults
//   UnloadMainWindow    after the main window closed: the start-up option
//
// The program calls them from main() and from the main window; tests call
// them with the scripted platform and a recording view.
#pragma once

#include <filesystem>
#include <string>

#include "app/file_commands.h"
#include "app/shell_view.h"
#include "rebar/newtek_file.h"

namespace app {

inline const std::string kAlreadyRunning = "このアプリケーションは既に起動しています。";

// False when the process must end at once: another instance is running
// (said in a "ロードエラー" box, nothing else touched), or the updater run
// at start-up asked for it (exit code 3). Reads the start-up option
// "VerCheckFlag" into VerCheckFlg and, when it is set, runs "AutoVerUp.exe"
// from `programDir` and waits for it; an updater that cannot be started
// lets the program start without the check.
bool StartProgram(const std::filesystem::path& programDir);

// The first item of "SYSVER.DAT" in the current folder; "" when the file
// is missing or unreadable (the windows then show no version number).
std::string ReadSysVer();

// The data half of choosing a bar standard (rebar/newtek_file.h).
using rebar::SetBarStandardData;

// The load sequence of the main window. `programDir` becomes WorkDir and
// the current folder. Returns 0, or -1 when a table of the program folder
// ("Khyo.new", the bar-combination tables) could not be loaded (its loader
// has shown why): the program must end.
int LoadMainWindow(ShellView& view, ShellState& st, const std::filesystem::path& programDir);

// After the main window closed: the start-up option stored, the current
// folder back to the program folder.
void UnloadMainWindow();

}  // namespace app
