// The recent-file list: its order in the settings store and in the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/recent_files.h"
#include "support/scripted.h"

namespace {

// Collects every entry of the "Recent Files" section as "key=value", in the order GetAllSettings
// returns them, so that one comparison checks keys, values and their order at once.
std::vector<std::string> Stored(plat::ScriptedPlatform& os) {
    std::vector<std::string> v;
    for (const auto& kv : os.settings.GetAllSettings("Recent Files")) {
        v.push_back(kv.first + "=" + kv.second);
    }
    return v;
}

// Each case starts from an empty menu and an empty store; an item whose expected caption is still
// its placeholder "RecentFileN" was never filled.
struct ListCase {
    const char* what;
    std::vector<std::string> opened;  // files moved to the top, in order
    std::vector<std::string> menu;    // captions of items 1..4 afterwards
};

TEST(RecentFiles, OrderAfterOpening) {
    const ListCase cases[] = {
        {"one file", {"C:\\a\\A.dov"}, {"C:\\a\\A.dov", "RecentFile2", "RecentFile3", "RecentFile4"}},
        {"newest first", {"A.dov", "B.dov", "C.dov"}, {"C.dov", "B.dov", "A.dov", "RecentFile4"}},
        {"a fifth file drops the oldest",
         {"A.dov", "B.dov", "C.dov", "D.dov", "E.dov"},
         {"E.dov", "D.dov", "C.dov", "B.dov"}},
        {"position 3 moves to the top, 4 stays",
         {"D.dov", "C.dov", "B.dov", "A.dov", "C.dov"},
         {"C.dov", "A.dov", "B.dov", "D.dov"}},
        {"the top file stays where it is",
         {"B.dov", "A.dov", "A.dov"},
         {"A.dov", "B.dov", "RecentFile3", "RecentFile4"}},
        {"letter case counts",
         {"a.dov", "A.dov"},
         {"A.dov", "a.dov", "RecentFile3", "RecentFile4"}},
    };
    // Each case gets its own Scripted platform and a fresh menu, so no case sees the entries of
    // another.
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::Scripted os;
        app::RecentFileMenu menu;
        for (const std::string& f : c.opened) app::UpdateFileMenu(menu, f);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(menu.caption[i], c.menu[i - 1]) << "item " << i;
        // UpdateFileMenu fills only items 1..4, so item 5 keeps its placeholder and stays hidden
        // even after five files.
        EXPECT_EQ(menu.caption[5], "RecentFile5");
        EXPECT_FALSE(menu.visible[5]);
        // The store holds as many entries as the menu shows, at most four.
        std::vector<std::string> expected;
        // Items still showing a placeholder have no stored entry. For example, "newest first"
        // stores RecentFile1=C.dov, RecentFile2=B.dov and RecentFile3=A.dov, and nothing for
        // RecentFile4.
        for (int i = 1; i <= 4; ++i) {
            if (c.menu[i - 1] != "RecentFile" + std::to_string(i))
                expected.push_back("RecentFile" + std::to_string(i) + "=" + c.menu[i - 1]);
        }
        EXPECT_EQ(Stored(os), expected);
    }
}

// Opening D, C, B and A leaves the menu as A, B, C, D. OnRecentFilesList reports whether a file is
// listed and sets npos to its 1-based item; an unlisted file leaves npos at 4. The match is
// case-sensitive, so "a.dov" is not found.
TEST(RecentFiles, PositionInTheMenu) {
    testsupport::Scripted os;
    app::RecentFileMenu menu;
    for (const char* f : {"D.dov", "C.dov", "B.dov", "A.dov"}) app::UpdateFileMenu(menu, f);
    const struct {
        const char* file;
        bool listed;
        int npos;
    } cases[] = {
        {"A.dov", true, 1}, {"C.dov", true, 3}, {"D.dov", true, 4},
        {"E.dov", false, 4}, {"a.dov", false, 4},
    };
    for (const auto& c : cases) {
        int npos = 0;
        EXPECT_EQ(app::OnRecentFilesList(menu, c.file, npos), c.listed) << c.file;
        EXPECT_EQ(npos, c.npos) << c.file;
    }
}

// With nothing stored, every item is hidden and the captions keep their placeholders.
TEST(RecentFiles, EmptyStoreShowsNothing) {
    testsupport::Scripted os;
    app::RecentFileMenu menu;
    app::GetRecentFiles(menu);
    for (bool v : menu.visible) EXPECT_FALSE(v);
    EXPECT_EQ(menu.caption[1], "RecentFile1");

    // A list whose first entry is empty counts as empty.
    os.settings.SaveSetting("Recent Files", "RecentFile1", "");
    os.settings.SaveSetting("Recent Files", "RecentFile2", "B.dov");
    app::GetRecentFiles(menu);
    for (bool v : menu.visible) EXPECT_FALSE(v);
}

TEST(RecentFiles, ShowsTheStoreInItsOrderAndNeverHidesItems) {
    testsupport::Scripted os;
    for (int i = 1; i <= 7; ++i)  // more than the menu holds
        os.settings.SaveSetting("Recent Files", "RecentFile" + std::to_string(i),
                                "F" + std::to_string(i) + ".dov");
    app::RecentFileMenu menu;
    app::GetRecentFiles(menu);
    // Item 0 is shown together with the file items. Only items 1..5 take captions, so F6 and F7
    // are not shown.
    EXPECT_TRUE(menu.visible[0]);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(menu.visible[i]);
        EXPECT_EQ(menu.caption[i], "F" + std::to_string(i) + ".dov");
    }

    // A shorter list later leaves the items below it as they were.
    testsupport::Scripted other;
    other.settings.SaveSetting("Recent Files", "RecentFile1", "X.dov");
    // Only item 1 is rewritten; items 2..5 keep F2..F5 and stay visible.
    app::GetRecentFiles(menu);
    EXPECT_EQ(menu.caption[1], "X.dov");
    EXPECT_EQ(menu.caption[2], "F2.dov");
    EXPECT_TRUE(menu.visible[5]);
}

}  // namespace
