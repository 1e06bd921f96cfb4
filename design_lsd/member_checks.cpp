// The check phase of the limit-state member design: the inputs the checks
// divide by, then both searches over every rebar location in fixed order.
#include <string>
#include <vector>

#include "core/design_data.h"
#include "design_lsd/member_search.h"
#include "platform/platform.h"
#include "rebar/layout.h"

namespace design_lsd {

namespace {

// Shared by every call of the check phase; it stays installed until SetCheckVisitHook replaces it.
CheckVisitHook gVisitHook = nullptr;

struct InputLimit {
    const char* name;
    double value;
    bool zeroAllowed;  // false: must be above 0; true: must not be negative
};

// Returns true after showing the message. With zeroAllowed, a value of exactly 0 passes (for
// example a ShrinkStrain of 0); otherwise 0 is refused as well.
bool Refused(const InputLimit& in) {
    const bool ok = in.zeroAllowed ? in.value >= 0.0 : in.value > 0.0;
    if (ok) return false;  // a NaN fails both tests and is refused
    plat::MsgBox(std::string(in.name) + "が0以下のため計算できません。",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return true;
}

}  // namespace

int CheckLsdInputs() {
    const core::DesignData& d = core::D();
    const core::InputData& in = d.Inp;
    const core::FactorData& f = d.Fac;
    // The inputs are tested in list order, and only the first failing one is reported.
    std::vector<InputLimit> limits = {
        {"鉄筋の降伏強度fyk", in.Fyk, false},
        {"コンクリートの設計基準強度f'ck", in.Fck, false},
        {"鉄筋のヤング係数Es", in.Es, false},
        {"コンクリートのヤング係数Ec", in.Ec, false},
        {"材料係数γs（終局限界）", f.GammaSUlt, false},
        {"材料係数γc（終局限界）", f.GammaCUlt, false},
        {"材料係数γc（使用限界）", f.GammaCSvc, false},
        {"部材係数γb（曲げ・終局限界）", f.GammaBBendUlt, false},
        {"部材係数γb（曲げ・終局限界地震時）", f.GammaBBendUltEq, false},
        {"収縮ひずみε'csd（側壁）", in.ShrinkStrain[1], true},
        {"収縮ひずみε'csd（底版・フーチング）", in.ShrinkStrain[2], true},
        {"収縮ひずみε'csd（隔壁）", in.ShrinkStrain[3], true},
        {"許容ひび割れ幅の係数（外側）", in.WlimCoefOut, false},
        {"許容ひび割れ幅の係数（内側）", in.WlimCoefIn, false},
    };
    // The footing shear factors are required only when a footing exists (Kind not 0).
    if (in.Footing[0].Kind != 0) {
        const std::vector<InputLimit> shear = {
            {"材料係数γs（使用限界）", f.GammaSSvc, false},
            {"部材係数γb（使用限界）", f.GammaBSvc, false},
            {"部材係数γb（せん断コンクリート・終局限界）", f.GammaBShearConcUlt, false},
            {"部材係数γb（せん断コンクリート・終局限界地震時）", f.GammaBShearConcUltEq, false},
            {"部材係数γb（せん断補強鉄筋・終局限界）", f.GammaBShearBarUlt, false},
            {"部材係数γb（せん断補強鉄筋・終局限界地震時）", f.GammaBShearBarUltEq, false},
        };
        limits.insert(limits.end(), shear.begin(), shear.end());
    }
    // The chloride inputs are required only when the chloride check runs.
    if (d.Opt.ChlorideSw == 2) {
        const core::ChlorideSetRec& cl = in.ChlorideSet;
        const std::vector<InputLimit> chloride = {
            {"鋼材腐食発生限界濃度Clim", cl.Clim, false},
            {"設計耐用年数t", cl.DesignLife, false},
            {"ひび割れ以外の部分の拡散係数Dk", cl.Dk, false},
            {"ひび割れの影響を表す定数D0", cl.D0, false},
        };
        limits.insert(limits.end(), chloride.begin(), chloride.end());
    }
    for (const InputLimit& in2 : limits) {
        if (Refused(in2)) return -1;
    }
    return 0;
}

std::vector<LocGroup> GetCheckGroups() {
    const core::DesignData& d = core::D();
    // A layout pattern above 1 interleaves the groups 13 .. 32 between the base side-wall groups;
    // the report and its check files follow this same order.
    const bool headWalls = rebar::GetLayoutPattern(0) > 1;
    const int rooms1 = d.Inp.RoomCnt[1];
    const int rooms2 = d.Inp.RoomCnt[2];
    std::vector<LocGroup> g;
    g.push_back({1, 4, 0});
    g.push_back({5, 8, 0});
    if (headWalls) g.push_back({25, 28, 0});
    if (headWalls) g.push_back({29, 32, 0});
    g.push_back({9, 12, 0});
    if (headWalls) g.push_back({13, 16, 0});
    g.push_back({17, 20, 0});
    if (headWalls) g.push_back({21, 24, 0});
    // The partition walls are skipped only when both room counts are 1.
    if (rooms1 != 1 || rooms2 != 1) g.push_back({43, 46, 0});
    // Four locations per room; for example, 3 rooms give 51 .. 62 under direction table 0.
    g.push_back({51, 50 + 4 * rooms2, 0});
    if (d.Opt.HeadCaissonFlg == 1 && d.Opt.OmitHeadSlabFlg != 1) g.push_back({51, 50 + 4 * rooms1, 1});
    // The footing is the single location 0.
    if (d.Inp.Footing[0].Kind != 0) g.push_back({0, 0, 0});
    return g;
}

int DesignMemberChecksG(int mode) {
    // Inputs are validated before any search runs. Per location, the ultimate search comes first
    // because the serviceability search starts from its bars. On the first -1 the loop stops, and
    // the locations already done keep their results.
    if (CheckLsdInputs() != 0) return -1;
    for (const LocGroup& g : GetCheckGroups()) {
        for (int loc = g.first; loc <= g.last; ++loc) {
            if (gVisitHook != nullptr) gVisitHook(loc, g.direction);
            if (DesignBarUltG(mode, loc, g.direction) == -1) return -1;
            if (DesignBarSvcG(mode, loc, g.direction) == -1) return -1;
        }
    }
    return 0;
}

void SetCheckVisitHook(CheckVisitHook hook) { gVisitHook = hook; }

}  // namespace design_lsd
