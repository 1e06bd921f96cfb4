// The list of the four most recently used project files.
//
// The list lives in the settings store (section "Recent Files", values
// "RecentFile1" to "RecentFile4", full paths, the newest first) and is shown
// at the foot of the File menu by the items mnuRecentFile(1) to (5) under a
// separator mnuRecentFile(0). The menu captions are what the commands
// compare a file with, so the menu is kept here as plain data and the main
// window mirrors it.
#pragma once

#include <array>
#include <string>

namespace app {

inline constexpr int kRecentFileItems = 5;   // items 1..5 under the separator
inline constexpr int kRecentFilesKept = 4;   // values the program writes

struct RecentFileMenu {
    // Index 0 is the separator; 1..5 start with the captions
    // "RecentFile1".."RecentFile5". All hidden until a list is shown.
    std::array<std::string, kRecentFileItems + 1> caption;
    std::array<bool, kRecentFileItems + 1> visible{};

    RecentFileMenu();
};

// True when `fileName` equals the caption of item 1..4 (letter case
// counts); `npos` gets that position, or 4 when the file is not listed.
bool OnRecentFilesList(const RecentFileMenu& menu, const std::string& fileName, int& npos);

// Rewrites the stored list for a file at position `npos`: the entries above
// it move down one, the file becomes "RecentFile1". A new file (npos 4)
// pushes the fourth entry out.
void WriteRecentFiles(const std::string& openFileName, int npos);

// Shows the stored list in the menu. Nothing happens while "RecentFile1" is
// empty or absent. Items are never hidden again, and the captions of items
// beyond the list stay as they are. Values beyond the fifth are not shown.
void GetRecentFiles(RecentFileMenu& menu);

// Moves `fileName` to the top of the list and shows the list again.
void UpdateFileMenu(RecentFileMenu& menu, const std::string& fileName);

}  // namespace app
