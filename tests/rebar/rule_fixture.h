// Shared set-up of the rule and status tests: the JIS bar tables loaded,
// bars at 25 cm, and cell checks that answer from a rule the test chooses
// and record every call.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "rebar/cell_checks.h"
#include "rebar/newtek_file.h"
#include "support/scripted.h"

namespace ruletest {

struct CheckCall {
    std::string name;
    int k, l, loc, d1, d2, t;
    bool operator==(const CheckCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const CheckCall& c) {
    return os << c.name << "(" << c.k << "," << c.l << "," << c.loc << "," << c.d1 << "," << c.d2
              << "," << c.t << ")";
}

// Whether a cell passes with the sizes given.
using PassRule = std::function<bool(int k, int l, int loc, int d1, int d2)>;

struct FakeChecks {
    PassRule mud1 = [](int, int, int, int, int) { return true; };
    PassRule w1 = [](int, int, int, int, int) { return true; };
    PassRule sigma1 = [](int, int, int, int, int) { return true; };
    std::vector<CheckCall> calls;
    std::vector<std::pair<int, double>> pullOutLsd;
    std::vector<std::pair<int, double>> pullOutAsd;
};

inline FakeChecks& Fake() {
    static FakeChecks f;
    return f;
}

inline int Answer(const char* name, const PassRule& rule, int k, int l, int loc, int d1, int d2,
                  int t) {
    Fake().calls.push_back({name, k, l, loc, d1, d2, t});
    return rule(k, l, loc, d1, d2) ? 1 : -1;
}

inline int FakeMud1(int k, int l, int loc, int d1, int d2, int t) {
    return Answer("Get_Mud1", Fake().mud1, k, l, loc, d1, d2, t);
}
inline int FakeW1(int k, int l, int loc, int d1, int d2, int t) {
    return Answer("Get_W1", Fake().w1, k, l, loc, d1, d2, t);
}
inline int FakeSigma1(int k, int l, int loc, int d1, int d2, int t) {
    return Answer("Get_σ1", Fake().sigma1, k, l, loc, d1, d2, t);
}
inline void FakePullOutLsd(int loc, double as) { Fake().pullOutLsd.push_back({loc, as}); }
inline void FakePullOutAsd(int loc, double as) { Fake().pullOutAsd.push_back({loc, as}); }

inline rebar::CellChecks FakeCellChecks() {
    rebar::CellChecks c;
    c.getMud1 = FakeMud1;
    c.getW1 = FakeW1;
    c.getSigma1 = FakeSigma1;
    c.pullOutLsd = FakePullOutLsd;
    c.pullOutAsd = FakePullOutAsd;
    return c;
}

// Passes from a first size of `dia` on, whatever the second size.
inline PassRule FirstFrom(int dia) {
    return [dia](int, int, int, int d1, int) { return d1 >= dia; };
}

// The cell (k, l) needs a first size of `dia`; every other cell passes.
inline PassRule CellNeeds(int k, int l, int dia) {
    return [=](int kk, int ll, int, int d1, int) { return kk != k || ll != l || d1 >= dia; };
}

class RuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fake() = FakeChecks{};
        core::ResetState();
        core::InitData();
        core::DesignData& d = core::D();
        d.Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
        ASSERT_EQ(rebar::SetBarStandardData(0), 0);
        d.Inp.BarSizeMin = 2;  // D13
        d.Inp.BarSizeMax = 6;  // D25
        d.Opt.RebarPitchSw = 1;  // 25 cm
        d.Opt.DesignMethodSw = 1;
        d.Opt.MomDivCnt = 6;
        d.Opt.HeadCaissonFlg = 0;
        d.Inp.RoomCnt[1] = 2;
        d.Inp.RoomCnt[2] = 2;
    }
    void TearDown() override {
        Fake() = FakeChecks{};
        core::D().Path = core::PathData{};
    }

    static void SetCell(int k, int l, int loc, int d1, int d2, double as, int t = 0) {
        core::ResultData& r = core::D().Res;
        r.BarDia1[k][l][loc][t] = static_cast<std::int16_t>(d1);
        r.BarDia2[k][l][loc][t] = static_cast<std::int16_t>(d2);
        r.BarAs[k][l][loc][t] = as;
    }
    // Every cell of every location with D13 alone (5.07 cm2 at 25 cm).
    static void GiveEveryCellBars() {
        for (int k = 0; k <= 9; ++k) {
            for (int l = 0; l <= 5; ++l) {
                for (int loc = 0; loc <= 82; ++loc) {
                    for (int t = 0; t <= 1; ++t) SetCell(k, l, loc, 13, 0, 5.07, t);
                }
            }
        }
    }
    static int D1(int k, int l, int loc, int t = 0) { return core::D().Res.BarDia1[k][l][loc][t]; }
    static int D2(int k, int l, int loc, int t = 0) { return core::D().Res.BarDia2[k][l][loc][t]; }
    static double As(int k, int l, int loc, int t = 0) { return core::D().Res.BarAs[k][l][loc][t]; }

    // The (first, second) sizes the checks saw for one cell, one entry per
    // check of the first kind named.
    static std::vector<std::pair<int, int>> PairsSeen(int k, int l, const char* name = "Get_Mud1") {
        std::vector<std::pair<int, int>> seen;
        for (const CheckCall& c : Fake().calls) {
            if (c.name == name && c.k == k && c.l == l) seen.push_back({c.d1, c.d2});
        }
        return seen;
    }

    static bool Touched(int loc) {
        for (const CheckCall& c : Fake().calls) {
            if (c.loc == loc) return true;
        }
        return false;
    }

    testsupport::Scripted os;
    rebar::CellChecksOverride checks{FakeCellChecks()};
};

}  // namespace ruletest
