#include "fatigue/fatigue_foot_force.h"

#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "platform/platform.h"
#include "rebar/layout.h"

namespace fatigue {

namespace {

// Loads of one side: at the tip, at the root (wall face) and at the shear
// check section.
struct SideLoads {
    double tip = 0;
    double root = 0;
    double section = 0;
};

// A load value that the force page puts in round brackets when negative.
std::string Signed(double value) {
    const std::string text = core::FormatLoad(value);
    return value < 0 ? "(" + text + ")" : text;
}

}  // namespace

int CalcFatigueFootForce(int stateNo, int footNo) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const int n = rebar::GetRoomCnt(0);
    const int f = footNo == 0 ? 1 : 2;
    const int s = stateNo;
    const core::FootingRec& foot = d.Inp.Footing[0];
    const double L = foot.Width[f - 1];
    if (!(L > 0.0001) || s < 1 || s > 3) {
        plat::MsgBox(std::string(f == 1 ? "港外側" : "港内側") + "フーチングの幅がないため、" +
                         "疲労の断面力を計算できません。",
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return -1;
    }
    const int sw = d.Opt.FootShearSecSw;
    const double h = foot.RootHeight[f - 1];
    const double Ls = sw == 1 ? L : L - h / 2;  // from the tip to the check section

    // Side 1 (upper) takes the downward loads, side 2 (lower) the upward ones.
    const auto& G = d.Res.FatMomGrid;
    const int m = f == 1 ? 0 : n + 1;
    const int tipEnd = f == 1 ? 1 : 2;
    const int rootEnd = f == 1 ? 2 : 1;
    SideLoads V[3];
    for (int b = 1; b <= 2; ++b) {
        const int dir = b == 1 ? 2 : 1;
        V[b].tip = G[dir][tipEnd][s][m];
        V[b].root = G[dir][rootEnd][s][m];
        if (sw != 1) V[b].section = core::RoundLoad(V[b].tip - (V[b].tip - V[b].root) * Ls / L);
    }

    // The loads of the shear force: near the support reduced (and beyond
    // 3d raised) by the concrete standard's (a/d)/3.
    SideLoads W[3] = {V[0], V[1], V[2]};
    if (sw == 3) {
        rep.Template(0, "2行.pfm");
        rep.Field(1, "   せん断力計算に用いる設計荷重");
        for (int b = 1; b <= 2; ++b) {
            const double db = d.Res.EffDepth[b + 2][f][0][0] * 0.01;
            W[b].root = 0;
            if (db > 0) {
                W[b].tip = core::RoundLoad(V[b].tip / (3 / (L / db)));
                W[b].section = core::RoundLoad(V[b].section / (3 / ((h / 2) / db)));
            }
            rep.Template(0, "Mﾌ4.pfm");
            rep.Field(50, b == 1 ? "上側" : "下側");
            rep.Field(1, core::FormatLoad(V[b].tip));
            rep.FieldNum(3, 7, 3, L);
            rep.FieldNum(5, 7, 3, db);
            rep.Field(7, core::FormatLoad(W[b].tip));
            rep.Field(2, core::FormatLoad(V[b].section));
            rep.FieldNum(4, 7, 3, h / 2);
            rep.FieldNum(6, 7, 3, db);
            rep.Field(8, core::FormatLoad(W[b].section));
        }
    }

    auto& mom = d.Res.FatShearUpper;
    auto& shear = d.Res.FatShearLower;
    mom[1][f][s] = 0;
    mom[2][f][s] = 0;
    shear[1][f][s] = 0;
    shear[2][f][s] = 0;
    for (int b = 1; b <= 2; ++b) {
        const double M = core::RoundMoment((V[b].root + 2 * V[b].tip) * L * L / 6);
        const double far = sw == 1 ? W[b].root : W[b].section;
        const double S = core::RoundMoment((W[b].tip + far) * Ls / 2);
        rep.Template(0, "Mﾌ2.pfm");
        rep.FieldNum(44, 7, 2, L);
        rep.Field(1, Signed(V[b].tip));
        rep.Field(3, Signed(V[b].root));
        rep.Field(5, core::FormatMoment(M));
        rep.FieldNum(45, sw == 1 ? 7 : 8, 2, Ls);
        rep.Field(7, core::FormatLoad(W[b].tip));
        rep.Field(9, Signed(far));
        rep.Field(11, core::FormatMoment(S));
        mom[M >= 0 ? 2 : 1][f][s] = M;
        shear[S >= 0 ? 2 : 1][f][s] = S;
    }
    return 0;
}

}  // namespace fatigue
