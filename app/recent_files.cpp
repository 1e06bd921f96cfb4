/*
 * Keeps the recent-file list in the settings store and copies it into the menu data.
 * UpdateFileMenu finds the file's place among captions 1 to 4, shifts the stored values down to
 * free the top slot, then reloads the menu from the store.
 */
#include "app/recent_files.h"

#include "platform/platform.h"

namespace app {

namespace {

const char* const kSection = "Recent Files";

std::string ValueName(int n) { return "RecentFile" + std::to_string(n); }

}  // namespace

RecentFileMenu::RecentFileMenu() {
    caption[0] = "-";
    for (int i = 1; i <= kRecentFileItems; ++i) caption[i] = ValueName(i);
}

bool OnRecentFilesList(const RecentFileMenu& menu, const std::string& fileName, int& npos) {
    for (int i = 1; i <= kRecentFilesKept; ++i) {
        if (menu.caption[i] == fileName) {
            npos = i;
            return true;
        }
    }
    npos = kRecentFilesKept;
    return false;
}

void WriteRecentFiles(const std::string& openFileName, int npos) {
    plat::SettingsService& store = *plat::Plat().settings;
    // Walking from npos-1 down to 1 copies each value one place lower before it is overwritten.
    // For npos 3, RecentFile2 goes to 3, then RecentFile1 goes to 2. Empty values are not copied.
    for (int n = npos - 1; n >= 1; --n) {
        const std::string value = store.GetSetting(kSection, ValueName(n), "");
        if (!value.empty()) store.SaveSetting(kSection, ValueName(n + 1), value);
    }
    store.SaveSetting(kSection, ValueName(1), openFileName);
}

void GetRecentFiles(RecentFileMenu& menu) {
    plat::SettingsService& store = *plat::Plat().settings;
    if (store.GetSetting(kSection, ValueName(1), "").empty()) return;
    const auto values = store.GetAllSettings(kSection);
    // The separator is shown only when at least one value is.
    for (size_t i = 0; i < values.size() && i < kRecentFileItems; ++i) {
        menu.visible[0] = true;
        menu.caption[i + 1] = values[i].second;
        menu.visible[i + 1] = true;
    }
}

void UpdateFileMenu(RecentFileMenu& menu, const std::string& fileName) {
    int npos = kRecentFilesKept;
    OnRecentFilesList(menu, fileName, npos);
    WriteRecentFiles(fileName, npos);
    GetRecentFiles(menu);
}

}  // namespace app
