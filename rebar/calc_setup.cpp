#include "rebar/calc_setup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace rebar {

namespace {

constexpr int kMaxRooms = 8;
constexpr double kNoBreak = -10000.0;
constexpr std::int16_t kNoSeg = -10000;

double R3(double x) { return core::RoundValue(x, 0.001, core::RoundProject); }

// A length control read as the screens give it: the number of its text
// (core::Val, as every screen text is read), rounded to 0.001 m.
double ScreenLength(const ScreenValues& screen, const std::string& name) {
    return R3(core::Val(screen.ControlText(name)));
}

bool RoomCntValid(int n) { return n >= 1 && n <= kMaxRooms; }

// Blank load record of a section with n rooms: segments 0 .. n + 1 empty,
// with the section's coordinates; segment 0 ends and segment n + 1 starts at
// the wall faces where footings exist. Segments above n + 1 keep their
// contents.
void BuildBlank(core::SlabLoadRec& blank, const core::Arr<double, 40>& c, int n) {
    for (int k = 0; k <= n + 1; ++k) {
        core::SlabLoadSegRec& s = blank.Seg[k];
        s.XFrom = s.XTo = s.XBreak = kNoBreak;
        s.Ord = {0.0, 0.0};
        s.OrdBreak = 0.0;
        s.OrdAlt = {0.0, 0.0};
        s.OrdAltSpare = 0.0;
        s.Txt1 = {"", "", ""};
        s.Txt2 = {"", "", ""};
        s.CaseLabel = ":";
        s.ProjVal = 0.0;
    }
    blank.BreakSegNo = kNoSeg;
    blank.DesigSegNo = kNoSeg;
    blank.MaxOrd = 0.0;
    blank.MinOrd = 0.0;
    for (int k = 0; k <= n + 1; ++k) {
        blank.Seg[k].XFrom = c[k];
        blank.Seg[k].XTo = c[k + 1];
    }
    blank.Seg[0].XTo = c[n + 3];
    blank.Seg[n + 1].XFrom = c[n + 4];
}

// Centre-line spans of the plates (Dims 21 .. 24, 26) from the inner spans
// and the wall thicknesses.
void DeriveSpans(core::InputData& in) {
    const double side = in.WallThick.Side;
    const double front = in.WallThick.Front;
    const double rear = in.WallThick.Rear;
    const double tp = in.Dims[12];
    auto& dm = in.Dims;

    dm[21] = R3((side + tp) * 0.5 + dm[1]);
    if (in.RoomCnt[1] >= 3) {
        dm[23] = R3(tp + dm[3]);
    } else if (in.RoomCnt[1] == 2) {
        dm[23] = dm[21];
    } else {
        dm[21] = R3(side + dm[1]);
        dm[23] = dm[21];
    }

    dm[22] = R3((front + tp) * 0.5 + dm[2]);
    dm[26] = R3((rear + tp) * 0.5 + dm[2]);
    if (in.RoomCnt[2] >= 3) {
        dm[24] = R3(tp + dm[4]);
    } else if (in.RoomCnt[2] == 2) {
        dm[24] = std::min(dm[22], dm[26]);
    } else {
        dm[22] = R3((rear + front) * 0.5 + dm[2]);
        dm[26] = dm[22];
        dm[24] = dm[22];
    }
}

// The live load on the caisson top that the figure scales assume.
double FigLiveLoad(const core::DesignData& d) {
    const auto& rs = d.Inp.DesignCond.RoomSurch;
    if (d.Opt.FacilitySw == 1) return rs[1];
    double ll = std::max({0.0, rs[1], rs[2]});
    if (!d.Inp.DesignCond.TideName.empty()) ll = std::max(ll, rs[3]);
    return ll;
}

// The largest intensity among the points in use of a pressure profile,
// or `m` when larger.
double MaxInUse(double m, const core::PressProfRec& p) {
    for (int i = 1; i <= 10; ++i)
        if (p.Pos[i] > -990.0) m = std::max(m, p.Value[i]);
    return m;
}

// The largest side-wall pressure of the input.
double LargestWallPressure(const core::DesignData& d, double ll) {
    const core::InputData& in = d.Inp;
    const auto& g = in.DesignCond.UnitWt;
    const double k0 = in.FillK0;
    const bool named = !in.DesignCond.TideName.empty();
    double m = 0.0;
    if (d.Opt.FacilitySw == 1) {
        const double p1 = (ll + in.SurchWall[1] + g[2] * in.Dims[19] + g[4] * in.Dims[1]) * k0;
        const double p2 = (ll + in.SurchWall[0] + g[2] * in.Dims[19] + g[4] * in.Dims[2]) * k0;
        m = 2.0 * std::max(p1, p2);
        for (int c = 1; c <= 4; ++c) m = MaxInUse(m, in.EarthP[c]);
    } else {
        m = 2.0 * (g[2] * in.Dims[19] + ll + g[4] * std::max(in.Dims[1], in.Dims[2])) * k0;
        const int lastCase = d.Opt.DesignMethodSw == 0 ? 4 : 8;
        const int lastGroup = d.Opt.HeadCaissonFlg == 1 ? 1 : 0;
        for (int grp = 0; grp <= lastGroup; ++grp)
            for (int c = 1; c <= lastCase; ++c) {
                if (c == 4 || c == 8) continue;
                if ((c == 3 || c == 7) && !named) continue;
                m = MaxInUse(m, in.WaveP[c][grp]);
            }
    }
    if (std::fabs(m) < 0.0001) m = 2.0 * g[5] * std::fabs(in.Level[14] - in.Level[13]);
    return m;
}

// The largest bottom-slab load of the input and the scale constant c.
void LargestSlabLoad(const core::DesignData& d, double ll, double& s, double& c) {
    const core::InputData& in = d.Inp;
    const auto& g = in.DesignCond.UnitWt;
    const bool named = !in.DesignCond.TideName.empty();
    const bool asd = d.Opt.DesignMethodSw == 0;
    const double w = core::RoundValue(g[3] * in.Dims[18] + g[2] * in.Dims[19] + g[7] * in.Dims[20] +
                                          g[10] * in.Dims[38] + g[1] * in.Dims[13] + ll,
                                      d.Pres.LoadRoundUnit, core::RoundProject);
    if (d.Opt.FacilitySw == 1) {
        s = std::max(in.SlabReaction[1][0].Value1, in.SlabReaction[2][0].Value1);
        if (w > s) s = w;
        if (std::fabs(s) < 0.0001) s = 1.0;
        c = asd ? 500.0 : 350.0;
        return;
    }
    s = 1.0;
    for (int grp = 0; grp <= 1; ++grp)
        for (int i = 1; i <= 20; ++i) {
            if (i % 4 == 0) continue;                    // reserve rows
            if (i % 4 == 3 && !named) continue;          // unnamed arbitrary tide
            if (asd && i >= 9 && i <= 16) continue;      // limit-state rows only
            s = std::max(s, in.SlabReaction[i][grp].Value1);
        }
    if (w > s) s = w;
    c = (named && asd && d.Opt.CalmCheckSw == 1) ? 400.0 : 500.0;
}

}  // namespace

int ScreenRoomCnt(const ScreenValues& screen, int dir) {
    const double v = core::Val(screen.ControlText(dir == 1 ? "cbo_T2" : "cbo_T1"));
    if (!(v >= 1.0 && v < kMaxRooms + 1.0)) return 0;
    return static_cast<int>(v);
}

double ReadScreenDims(const ScreenValues& screen, int dir, core::Arr<double, 40>& coords) {
    // Footing widths of the first (sea-side) and last (land-side) end.
    double fw0 = 0.0;
    double fw1 = 0.0;
    if (dir == 1) {
        const int t = screen.ControlListIndex("Cbo_F");
        const double w = t != 0 ? ScreenLength(screen, "T14") : 0.0;
        if (t == 1 || t == 2) fw0 = w;
        if (t == 1 || t == 3) fw1 = w;
    }
    const double ta = ScreenLength(screen, dir == 1 ? "T11(0)" : "T11(2)");
    const double tb = ScreenLength(screen, dir == 1 ? "T11(1)" : "T11(2)");
    const double tp = ScreenLength(screen, "T12");
    const double le = ScreenLength(screen, dir == 1 ? "T7" : "T6");
    const double lc = ScreenLength(screen, dir == 1 ? "T9" : "T8");
    const int n = ScreenRoomCnt(screen, dir);
    if (!RoomCntValid(n)) return 0.0;

    const double x0 = fw0 + ta / 2.0;
    coords[1] = R3(x0);
    for (int i = 2; i <= n + 1; ++i) {
        double cL, cC, cP, cT = 0.5, cB;
        if (i == n + 1) {  // the last wall
            cB = 0.5;
            cL = n == 1 ? 1.0 : 2.0;
            cC = n == 1 ? 0.0 : n - 2.0;
            cP = n == 1 ? 0.0 : n - 1.0;
        } else {           // a partition
            cB = 0.0;
            cL = 1.0;
            cC = i - 2.0;
            cP = i - 1.5;
        }
        coords[i] = R3(x0 + cL * le + cC * lc + cP * tp + cT * ta + cB * tb);
    }
    const double total = R3((fw1 + tb / 2.0) + coords[n + 1]);
    coords[0] = 0.0;
    coords[n + 2] = total;
    coords[n + 3] = coords[1];
    coords[n + 4] = coords[n + 1];
    if (dir == 1) {
        if (fw0 > 0.0) coords[n + 3] = fw0;
        if (fw1 > 0.0) coords[n + 4] = R3(total - fw1);
    }
    return total;
}

int InitCalc(const ScreenValues& screen) {
    core::DesignData& d = core::D();
    core::InputData& in = d.Inp;
    core::WorkData& w = d.Work;

    const int nPerp = in.RoomCnt[2];
    const int nPara = in.RoomCnt[1];
    if (!RoomCntValid(nPerp) || !RoomCntValid(nPara) ||
        !RoomCntValid(ScreenRoomCnt(screen, 1)) || !RoomCntValid(ScreenRoomCnt(screen, 0))) {
        plat::MsgBox("室数は1～8の範囲で入力してください。", plat::MB_ICONEXCLAMATION);
        return -1;
    }

    // Sections and their blank load records.
    w.SlabCoordPerp.fill(0.0);
    w.SlabSectionLen[0] = ReadScreenDims(screen, 1, w.SlabCoordPerp);
    BuildBlank(w.SlabBlankPerp, w.SlabCoordPerp, nPerp);
    w.SlabLoadPerp.fill(w.SlabBlankPerp);

    w.SlabCoordPara.fill(0.0);
    w.SlabSectionLen[1] = ReadScreenDims(screen, 0, w.SlabCoordPara);
    BuildBlank(w.SlabBlankPara, w.SlabCoordPara, nPara);
    w.SlabLoadPara.fill(w.SlabBlankPara);

    // Range of the uplift: the whole section, or without the footings of
    // the perpendicular section when uplift acts on the rooms only.
    for (int s = 0; s <= 1; ++s) {
        w.FootAdjA[s] = 0.0;
        w.FootAdjB[s] = w.SlabSectionLen[s];
    }
    if (d.Opt.UpliftRangeSw == 0) {
        w.FootAdjA[0] = in.Footing[0].Width[0];
        w.FootAdjB[0] = R3(w.SlabSectionLen[0] - in.Footing[0].Width[1]);
    }

    // Height of the side-wall plates: top to the slab mid-plane.
    in.Level[4] = R3(in.Level[2] - in.Level[3] - in.Dims[13] * 0.5);
    DeriveSpans(in);

    d.Pres.FigTextSize = d.Opt.FigTextSizeSw == 1 ? 50 : 60;
    w.DesignLoadTbl.fill(0.0);
    w.LoadWork.fill(0.0);
    return 0;
}

int CalcLoadFigScales() {
    core::DesignData& d = core::D();
    const double ll = FigLiveLoad(d);

    const double m = LargestWallPressure(d, ll);
    if (std::fabs(m) < 0.0001) {
        plat::MsgBox("側壁の荷重図の縮尺が決められません。\r"
                     "側壁に作用する荷重と水位差が全て0です。",
                     plat::MB_ICONEXCLAMATION);
        return -1;
    }
    d.Work.WallFigScale = 400.0 / m;

    double s = 1.0;
    double c = 500.0;
    LargestSlabLoad(d, ll, s, c);
    d.Work.SlabFigScale = c / s;
    return 0;
}

}  // namespace rebar
