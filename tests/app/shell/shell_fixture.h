// A program folder, the scripted platform and a main window stand-in that
// records what the commands ask of it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/recent_files.h"
#include "app/shell_view.h"
#include "core/design_data.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace shelltest {

namespace fs = std::filesystem;

// Records every call in order; ScreensDiffer answers `differ`,
// ScreensEdited `edited`, which MarkScreensEdited sets.
class RecordingView : public app::ShellView {
public:
    std::vector<std::string> calls;
    std::string caption;
    bool versionMark = false;
    app::RecentFileMenu menu;
    bool modifiedCalc = true, rebarEdit = true;
    bool differ = false;
    bool edited = false;

    void SetCaption(const std::string& c) override { calls.push_back("SetCaption"); caption = c; }
    void SetVersionCheckMark(bool c) override { calls.push_back("SetVersionCheckMark"); versionMark = c; }
    void ShowSplash() override { calls.push_back("ShowSplash"); }
    void CloseSplash() override { calls.push_back("CloseSplash"); }
    void ShowRecentFileMenu(const app::RecentFileMenu& m) override {
        calls.push_back("ShowRecentFileMenu");
        menu = m;
    }
    void SSTab_Set() override { calls.push_back("SSTab_Set"); }
    // Showing the data clears the record of the engineer's edits, as on the
    // window.
    void SetValue() override {
        calls.push_back("SetValue");
        edited = false;
    }
    void GetValue() override { calls.push_back("GetValue"); }
    bool ScreensDiffer() override { return differ; }
    bool ScreensEdited() override { return edited; }
    void MarkScreensEdited() override {
        calls.push_back("MarkScreensEdited");
        edited = true;
    }
    void ShowFirstInputGroup() override { calls.push_back("ShowFirstInputGroup"); }
    void SetResultCommands(bool m, bool r) override {
        calls.push_back("SetResultCommands");
        modifiedCalc = m;
        rebarEdit = r;
    }
};

// A clean process state for each test: fresh shared data, a program folder
// holding the committed tables, the scripted platform, the current folder
// put back afterwards.
class ShellTest : public ::testing::Test {
protected:
    ShellTest() : savedCwd_(fs::current_path()) {
        static const auto fresh = std::make_unique<core::DesignData>();
        core::D() = *fresh;
        for (const auto& e : fs::directory_iterator(fs::path(CAISSON_SOURCE_DIR) / "tables"))
            fs::copy_file(e.path(), prog.path() / e.path().filename());
    }
    ~ShellTest() override {
        std::error_code ec;
        fs::current_path(savedCwd_, ec);
    }

    // A path as the commands and the settings store hold it (UTF-8).
    static std::string Text(const fs::path& p) {
        const std::u8string s = p.u8string();
        return std::string(s.begin(), s.end());
    }

    testsupport::TempDir prog;  // the program folder
    testsupport::TempDir work;  // where the engineer keeps projects
    testsupport::Scripted os;
    RecordingView view;
    app::ShellState st;

private:
    fs::path savedCwd_;
};

}  // namespace shelltest
