// A whole calculation from a sample project in tests/calc/projects into a
// fresh program folder, and the checks every finished run must pass.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/viewer/figure_file.h"
#include "calc/run_calculation.h"
#include "core/defaults.h"
#include "core/design_data.h"
#include "core/project_file.h"
#include "core/textfile.h"
#include "rebar/khyo_file.h"
#include "rebar/newtek_file.h"
#include "rebar/screen_values.h"
#include "support/cp932_lines.h"
#include "support/long_numbers.h"
#include "support/overprints.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace calctest {

inline std::filesystem::path SourcePath(const std::string& rel) {
    return std::filesystem::path(CAISSON_SOURCE_DIR) / rel;
}

inline std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The lines with the stamp line (the second) masked.
inline std::vector<std::string> WithoutStamp(std::vector<std::string> lines) {
    if (lines.size() > 1) lines[1].clear();
    return lines;
}

// Whether `seq` stands in `lines` as consecutive lines.
inline bool Contains(const std::vector<std::string>& lines, const std::vector<std::string>& seq) {
    return std::search(lines.begin(), lines.end(), seq.begin(), seq.end()) != lines.end();
}

// One program folder with the tables, a sample project opened into the
// shared data, and the calculation run from it. A fixture holds one per
// test (EndToEnd), or one per suite when its tests read the same run.
using Files = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The same files with the same lines; a difference names the file and its
// first differing line.
inline void ExpectSameFiles(const Files& first, const Files& second) {
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].first, first[i].first);
        const auto& a = first[i].second;
        const auto& b = second[i].second;
        size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        EXPECT_TRUE(a == b) << first[i].first << " differs at line " << at + 1 << ": "
                            << (at < a.size() ? a[at] : "") << " / " << (at < b.size() ? b[at] : "");
    }
}

class ProjectRun {
public:
    // A sample of tests/calc/projects.
    void Open(const char* project) { OpenFile(SourcePath("tests/calc/projects") / project); }

    // The project file `path`, opened as 開く opens it.
    void OpenFile(const std::filesystem::path& path) {
        for (const char* name : {"NewTek.Dat", "NewTekTCVN.Dat", "Khyo.new"}) {
            std::filesystem::copy_file(SourcePath("tables") / name, dir_.path() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        core::ResetState();
        core::InitData();
        ASSERT_EQ(core::OpenDataFile(path), 0);
        core::DesignData& d = core::D();
        d.Path.WorkDir = dir_.path();
        ASSERT_EQ(rebar::ReadKhyoFile(), 0);
        ASSERT_EQ(rebar::SetBarStandardData(d.Opt.RebarStdSw), 0);
        os_.SetNow(2024, 3, 15, 14, 5, 9);
    }

    int Run(int index) {
        rebar::DataScreenValues screen;
        return calc::RunCalculation(index, screen);
    }

    std::vector<std::string> Lines(const std::string& name) {
        return testsupport::ReadCp932Lines(dir_, name);
    }

    // Every file of the folder with its stamp line masked.
    Files AllFiles() {
        Files files;
        for (const std::string& name : dir_.Names()) files.emplace_back(name, WithoutStamp(Lines(name)));
        return files;
    }

    // Every file of the folder without a value that is not a number and
    // without a number of 16 or more significant digits (binary noise such
    // as 30.990000000000002), and every figure that a section refers to
    // present (names compared without regard to case, as the program looks
    // for them). When the calculation finished, its report can be printed:
    // no two texts of its figures print over each other. A calculation that
    // stopped leaves no report, only the figures of its stages before the
    // stop, drawn from the inputs that stopped it.
    void ExpectSoundOutputs() {
        const std::regex bad(R"((^|[^A-Za-z])(nan|inf|infinity)([^A-Za-z]|$))", std::regex::icase);
        std::map<std::string, std::string> present;  // lower case -> name
        for (const std::string& n : dir_.Names()) present.emplace(Lower(n), n);
        for (const std::string& name : dir_.Names()) {
            const std::string text = core::Cp932ToUtf8(dir_.Read(name));
            EXPECT_FALSE(std::regex_search(text, bad)) << name;
            const std::vector<std::string> noisy = testsupport::LongNumbers(text);
            EXPECT_TRUE(noisy.empty()) << name << " holds " << noisy.size() << " numbers such as "
                                       << (noisy.empty() ? "" : noisy.front());
            if (Lower(name).size() < 4 || Lower(name).substr(name.size() - 4) != ".pdt") continue;
            for (const std::string& line : Lines(name)) {
                const size_t at = Lower(line).find(".pzk");
                if (at == std::string::npos) continue;
                const size_t start = line.find_last_of(' ', at) + 1;
                const std::string fig = Lower(line.substr(start, at + 4 - start));
                const auto found = present.find(fig);
                if (found == present.end()) {
                    ADD_FAILURE() << name << " refers to " << fig;
                    continue;
                }
                const viewer::Figure f = viewer::LoadFigure(dir_ / found->second);
                EXPECT_TRUE(f.errors.empty()) << found->second << ": " << f.errors.front();
                EXPECT_TRUE(f.hasSize) << found->second;
                EXPECT_FALSE(f.commands.empty()) << found->second;
            }
        }
        if (core::D().State.ResultFlg == 1) ExpectNoOverprintedTexts();
    }

    // No two texts of any figure of the folder print over each other (see
    // support/overprints.h). The number of figures looked at.
    int ExpectNoOverprintedTexts() {
        int figures = 0;
        for (const std::string& name : dir_.Names()) {
            if (Lower(name).size() < 4 || Lower(name).substr(name.size() - 4) != ".pzk") continue;
            ++figures;
            const viewer::Figure f = viewer::LoadFigure(dir_ / name);
            for (const std::string& pair : testsupport::OverprintedPairs(f)) ADD_FAILURE() << name << ": " << pair;
        }
        return figures;
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

// The engineer goes on past every question of bars that overflow, as the
// program offers. Made after the fixture's own, it answers in its place.
class GoOnPastOverflows : public testsupport::Scripted {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        if (prompt.find("鉄筋量オーバー") != std::string::npos) QueueMsgBox(plat::ID_YES);
        return Scripted::MsgBox(prompt, style, title);
    }
};

class EndToEnd : public testing::Test, protected ProjectRun {
protected:
    using ProjectRun::Run;  // not the one of testing::Test
    void TearDown() override { core::D().Path = core::PathData{}; }
};

}  // namespace calctest
