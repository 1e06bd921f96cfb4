// The File menu: New, Open, Save, Save As, the recent-file items, and the
// question that guards unsaved work before New, Open and closing.
//
// The commands work on the shared design data and reach the window only
// through ShellView, so tests drive them with the scripted platform.
//
// Unsaved work is never lost without the engineer's word:
//   - the data count as changed when the screens differ from the shared
//     data, the engineer changed a control since the data were last shown
//     (also one that the comparison cannot see), ChangedSw = 1, or bars
//     were edited (EditFlg = 1);
//   - New asks the same Yes/No/Cancel question as Open and closing;
//   - after Yes, the command goes on (and the window closes) only when the
//     save succeeded; a cancelled Save As dialog keeps everything as it
//     was, and a failed write leaves the screens marked edited (the
//     screens were stored, but no file holds them) and the state flags as
//     they were;
//   - a project that cannot be read, or that a newer program wrote, leaves
//     the previous project open as it was: data, file name, caption and
//     recent-file list.
#pragma once

#include <filesystem>
#include <string>

#include "app/recent_files.h"
#include "app/shell_view.h"

namespace app {

// The file name of an untitled project.
inline const std::string kUntitled = "無題";

inline const std::string kSaveQuestion = "データが変更されています、保存しますか？";
inline const std::string kProjectFilter = "ﾃﾞｰﾀ ﾌｧｲﾙ (*.dov)|*.dov";

// What the main window keeps about the open project.
struct ShellState {
    std::string fileName = kUntitled;  // the project dialog's file name
    RecentFileMenu recent;
};

// The file name after its last folder separator, without the part from its
// last "." on: "C:\w\A1.dov" -> "A1", "B.2.dov" -> "B.2", "abc" -> "abc".
std::string ProjectTitle(const std::string& fileName);
// The text up to and including its last folder separator; "" without one.
std::string FolderPart(const std::string& fileName);

// Report section and figure files of an earlier run ("*.PDT", "*.PZK",
// any letter case) removed from the program folder.
void RemoveOldOutputs();

// Whether the project holds work that no file holds: the test of the save
// question.
bool ProjectChanged(ShellView& view);

// The save question when the data are changed. True when the command may go
// on: nothing was changed, the answer was No, or Yes and the save succeeded.
bool AskSaveChanges(ShellView& view, ShellState& st);

void new_data_Click(ShellView& view, ShellState& st);
void open_data_Click(ShellView& view, ShellState& st);
// Save and Save As: true when the project was written.
bool save_data_Click(ShellView& view, ShellState& st);
bool addsave_data_Click(ShellView& view, ShellState& st);
// A recent-file item, index 1 to 5.
void mnuRecentFile_Click(ShellView& view, ShellState& st, int index);

// The close request: true when the window may close.
bool Form_QueryUnload(ShellView& view, ShellState& st);

}  // namespace app
