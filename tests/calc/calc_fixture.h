// A calculation over one of the sample projects in a fresh program folder,
// with recording stages in place of the design methods' report stages.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/run_calculation.h"
#include "calc/stages.h"
#include "core/chk_sheet_project.h"
#include "core/defaults.h"
#include "core/design_data.h"
#include "rebar/screen_values.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace calctest {

// What the recording stages saw.
struct Recorder {
    std::vector<std::string> calls;
    std::string failAt;  // the stage that returns -1
    // Run inside a stage, after it is recorded.
    std::function<void(const std::string&)> inside;
};

inline Recorder& Rec() {
    static Recorder r;
    return r;
}

inline int Record(const std::string& name) {
    Rec().calls.push_back(name);
    if (Rec().inside) Rec().inside(name);
    return Rec().failAt == name ? -1 : 0;
}

inline int RecK1Kyo() { return Record("WriteK1Kyo"); }
inline int RecK2Kyo() { return Record("WriteK2Kyo"); }
inline int RecK3Kyo() { return Record("WriteK3Kyo"); }
inline int RecDesignKyo(int index) { return Record("DesignMemberKyo(" + std::to_string(index) + ")"); }
inline int RecK1G() { return Record("WriteK1G"); }
inline int RecK2G() { return Record("WriteK2G"); }
inline int RecK3G() { return Record("WriteK3G"); }
inline int RecDesignG(int index) { return Record("DesignMemberG(" + std::to_string(index) + ")"); }

inline const calc::MethodStages kRecordingAsd{"WriteK1Kyo", RecK1Kyo, "WriteK2Kyo", RecK2Kyo,
                                              "WriteK3Kyo", RecK3Kyo, "DesignMemberKyo", RecDesignKyo};
inline const calc::MethodStages kRecordingLsd{"WriteK1G", RecK1G, "WriteK2G", RecK2G,
                                              "WriteK3G", RecK3G, "DesignMemberG", RecDesignG};

// The table files of the program folder, copied into `folder`.
inline void CopyTables(const std::filesystem::path& folder) {
    for (const char* name : {"NewTek.Dat", "NewTekTCVN.Dat", "Khyo.new"}) {
        std::filesystem::copy_file(std::filesystem::path(CAISSON_SOURCE_DIR) / "tables" / name,
                                   folder / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

class CalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        Rec() = Recorder{};
        CopyTables(dir.path());
        core::ResetState();
        core::InitData();
        chktest::SetQuayWallProject();
        core::D().Path.WorkDir = dir.path();
        core::D().Path.DataPath.clear();
        core::D().Path.DataBase = dir.path() / "none";
        os.SetNow(2000, 1, 1, 0, 0, 0);
    }
    void TearDown() override {
        Rec() = Recorder{};
        core::D().Path = core::PathData{};
        core::D().State.BatchSw = 0;
    }

    // A run of the recording stages, which stand for the design methods.
    int Run(int index) { return calc::RunCalculation(index, screen); }

    testsupport::TempDir dir;
    testsupport::Scripted os;
    rebar::DataScreenValues screen;
    calc::StagesOverride stages{kRecordingAsd, kRecordingLsd};
};

}  // namespace calctest
