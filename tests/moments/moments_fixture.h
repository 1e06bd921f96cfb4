// A fixture for the moment tests: defaults of a new project, empty working
// grids, the program folder in a fresh temporary folder and an open report
// section in it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "rebar/khyo_file.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace testsupport {

// The program's generated coefficient tables ("Khyo.new" of the
// repository) in PlateCoef. The shared data's reset leaves the tables as
// they are, as the program keeps them from start-up on.
inline void LoadPlateTables() {
    const std::filesystem::path keep = core::D().Path.WorkDir;
    core::D().Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
    ASSERT_EQ(rebar::ReadKhyoFile(), 0);
    core::D().Path.WorkDir = keep;
}

// The message that stops a calculation at a plate sketch whose load is too
// large to draw, naming the plate by its title (moments::PlateTitle).
inline std::string UndrawablePlateMessage(const std::string& title) {
    return "図「" + title + "」を描けません。\r"
           "版に作用する荷重（反力・土圧・波圧など）が図に描ける範囲にありません。\r"
           "入力値を確認してください。";
}

class MomentsTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::D().Work.MomWork = {};
        core::D().Path.WorkDir = dir_.path();
        core::D().Pres.FigCnt = 0;
        os_.SetNow(2024, 3, 15, 14, 5, 9);
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "部材力"), 0);
    }
    void TearDown() override {
        core::CurrentReport().Abandon();
        core::D().Path.WorkDir.clear();
    }

    // The report body written so far (title and stamp lines left out).
    std::vector<std::string> Body() const {
        const auto& all = core::CurrentReport().Lines();
        return std::vector<std::string>(all.begin() + 2, all.end());
    }

    Scripted os_;
    TempDir dir_;
};

// The same with the generated coefficient tables loaded and the plate
// settings of the tests: eight divisions, the nearest table, the computed
// four-edge tables, two decimals.
class PlateTablesTest : public MomentsTest {
protected:
    void SetUp() override {
        MomentsTest::SetUp();
        LoadPlateTables();
        auto& d = core::D();
        d.Opt.MomDivCnt = 8;
        d.Opt.LambdaSw = 1;
        d.Opt.FourEdgeSw = 3;
        d.Pres.LoadDecCnt = 2;
        d.Pres.MomDecCnt = 2;
        d.Pres.MomRoundUnit = 0.01;
    }
};

}  // namespace testsupport
