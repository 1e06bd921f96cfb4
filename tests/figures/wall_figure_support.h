// Shared set-up of the side-wall load figure tests: a caisson worked by
// hand, the report section open in a temporary program folder, and small
// readers of the figure's command lines.
//
//   caisson top 3.0, bottom -10.0, slab 0.8 thick -> mid-plane -9.6
//   internal water (underside of the lid) 2.0, lid 0.5, haunch 0.3
//   spans 4.0 (walls 0, 3) and 4.5 (walls 1, 2); thickness side 0.4,
//   front 0.5, rear 0.6
//   1.5 × 4.0 = 6 < 13, so S = RoundValue(1500 / 13) = 115.385 page units/m
//   WallFigScale 10 page units per kN/m2, texts 50, loads "0.00"
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "support/cp932_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace walltest {

// One drawing command of a figure, the text of a "K" command with it.
struct FigCmd {
    std::string line;
    std::string text;
};

class WallFigureTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        auto& d = core::D();
        d.Path.WorkDir = dir_.path();
        os_.SetNow(2026, 12, 12, 9, 0, 0);
        d.Opt.RoundingSw = 2;
        d.Opt.DesignMethodSw = 1;
        d.Opt.H19Flg = 1;
        d.Opt.WaveHeightSw = 0;
        d.Opt.WaveHeightFatSw = 0;
        d.Pres.LoadFmt = "0.00";
        d.Pres.LoadRoundUnit = 0.01;
        d.Pres.FigTextSize = 50;
        d.Pres.NormalCaseName = "永続状態";
        d.Pres.FigCnt = 4;
        d.Work.WallFigScale = 10.0;
        d.Work.LoadWork[9] = 11.6;
        auto& in = d.Inp;
        in.Level[2] = 3.0;
        in.Level[3] = -10.0;
        in.Level[14] = 2.0;
        in.Dims[1] = 4.0;
        in.Dims[2] = 4.5;
        in.Dims[5] = 0.3;
        in.Dims[13] = 0.8;
        in.Dims[19] = 0.5;
        in.WallThick.Side = 0.4;
        in.WallThick.Front = 0.5;
        in.WallThick.Rear = 0.6;
        in.DesignCond.UnitWt[5] = 10.1;
        ASSERT_EQ(core::CurrentReport().Open(core::kDesignLoadSection), 0);
    }
    void TearDown() override {
        core::CurrentReport().Abandon();
        core::D().Path.WorkDir.clear();
    }

    std::vector<std::string> Lines(const std::string& name) {
        return testsupport::ReadCp932Lines(dir_, name);
    }
    // The commands after the name and size lines.
    std::vector<FigCmd> Cmds(const std::string& name) {
        const std::vector<std::string> l = Lines(name);
        std::vector<FigCmd> out;
        for (size_t i = 2; i < l.size(); ++i) {
            FigCmd c{l[i], ""};
            if (l[i].rfind("K ", 0) == 0 && i + 1 < l.size()) c.text = l[++i];
            out.push_back(c);
        }
        return out;
    }
    static bool Has(const std::vector<FigCmd>& cmds, const std::string& line) {
        return std::any_of(cmds.begin(), cmds.end(), [&](const FigCmd& c) { return c.line == line; });
    }
    static int Count(const std::vector<FigCmd>& cmds, const std::string& prefix) {
        return static_cast<int>(std::count_if(cmds.begin(), cmds.end(), [&](const FigCmd& c) {
            return c.line.rfind(prefix, 0) == 0;
        }));
    }
    // The text written at (x, y) with text size 50, or "(none)".
    static std::string TextAt(const std::vector<FigCmd>& cmds, int x, int y, int ts = 50) {
        const std::string head = "K " + std::to_string(x) + " " + std::to_string(y) + " " +
                                 std::to_string(ts) + " " + std::to_string(ts) + " 0 3";
        for (const FigCmd& c : cmds) {
            if (c.line == head) return c.text;
        }
        return "(none)";
    }
    // All texts of the rows at y, in the order written.
    static std::vector<std::string> TextsOnRow(const std::vector<FigCmd>& cmds, int y) {
        std::vector<std::string> out;
        for (const FigCmd& c : cmds) {
            if (c.line.rfind("K ", 0) != 0) continue;
            int x = 0, yy = 0;
            if (std::sscanf(c.line.c_str(), "K %d %d", &x, &yy) == 2 && yy == y) out.push_back(c.text);
        }
        return out;
    }
    // The section body after closing it (title and stamp left out).
    std::vector<std::string> SectionBody() {
        EXPECT_EQ(core::CurrentReport().Close(), 0);
        std::vector<std::string> l = Lines("K2.pdt");
        return std::vector<std::string>(l.begin() + std::min<size_t>(2, l.size()), l.end());
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

}  // namespace walltest
