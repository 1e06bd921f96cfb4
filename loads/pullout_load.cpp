#include "loads/pullout_load.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/numeric.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "figures/slab/slab_plan.h"
#include "figures/wall/composite_load.h"
#include "loads/wall_dynamic.h"
#include "loads/wall_load_report.h"
#include "loads/wall_water.h"

namespace loads {

namespace {

// Slots of the section loads read here: the downward design load of the
// normal or ultimate state, its second governing state, and the seismic one.
constexpr int kSlotDown = 23;
constexpr int kSlotDown2 = 24;
constexpr int kSlotDownQuake = 31;

const char* const kNoPartition = "          この方向の隔壁は無い";

// Rooms of a section, within the bounds of the records.
int SectionRooms(int roomCnt) { return std::clamp(roomCnt, 1, 8); }

// Extremes of the rooms 1 .. n of one slot: M the largest |ordinate| at
// either end, S the largest |sum of the two end ordinates| and the first
// room that reaches it. Both start at -1, so zero loads still give 0.
struct SlotExtremes {
    double M = -1;
    double S = -1;
    int room = 1;
};

SlotExtremes ScanSlot(const core::SlabLoadRec& rec, int roomCnt) {
    SlotExtremes e;
    const int n = SectionRooms(roomCnt);
    for (int r = 1; r <= n; ++r) {
        const auto& seg = rec.Seg[r];
        for (int k = 0; k <= 1; ++k) {
            if (std::abs(seg.Ord[k]) > e.M) e.M = std::abs(seg.Ord[k]);
        }
        const double s = std::abs(seg.Ord[0] + seg.Ord[1]);
        if (s > e.S) {
            e.S = s;
            e.room = r;
        }
    }
    return e;
}

// Takes the two end ordinates of a room as the governing pair.
void TakeRoomEnds(const core::SlabLoadRec& rec, int room) {
    auto& w = core::D().Work;
    w.PullOutValA = std::abs(rec.Seg[room].Ord[0]);
    w.PullOutValB = std::abs(rec.Seg[room].Ord[1]);
}

void FindQuayWallSlabLoad() {
    auto& d = core::D();
    auto& w = d.Work;
    const bool largest = d.Opt.PullLoadSw == 1;
    int bestSlot = 0;
    SlotExtremes best;
    double bestKey = -2;
    for (int slot : {kSlotDown, kSlotDown2, kSlotDownQuake}) {
        const SlotExtremes e = ScanSlot(w.SlabLoadPerp[slot], d.Inp.RoomCnt[2]);
        const double key = largest ? e.M : e.S;
        if (key > bestKey) {
            bestKey = key;
            best = e;
            bestSlot = slot;
        }
    }
    if (largest) {
        w.PullOutValA = best.M;
        w.PullOutValB = best.M;
    } else {
        TakeRoomEnds(w.SlabLoadPerp[bestSlot], best.room);
    }
    w.PullOutSetFlg = bestSlot == kSlotDownQuake ? 3 : 1;
}

void FindBreakwaterSlabLoad() {
    auto& d = core::D();
    auto& w = d.Work;
    const bool head = d.Opt.HeadCaissonFlg == 1;
    const SlotExtremes perp23 = ScanSlot(w.SlabLoadPerp[kSlotDown], d.Inp.RoomCnt[2]);
    const SlotExtremes perp24 = ScanSlot(w.SlabLoadPerp[kSlotDown2], d.Inp.RoomCnt[2]);
    SlotExtremes para23, para24;
    if (head) {
        para23 = ScanSlot(w.SlabLoadPara[kSlotDown], d.Inp.RoomCnt[1]);
        para24 = ScanSlot(w.SlabLoadPara[kSlotDown2], d.Inp.RoomCnt[1]);
    }
    if (d.Opt.PullLoadSw == 1) {
        double v = std::max(perp23.M, perp24.M);
        if (head) v = std::max({v, para23.M, para24.M});
        w.PullOutValA = v;
        w.PullOutValB = v;
    } else {
        if (perp23.S > perp24.S) {
            TakeRoomEnds(w.SlabLoadPerp[kSlotDown], perp23.room);
        } else {
            TakeRoomEnds(w.SlabLoadPerp[kSlotDown2], perp24.room);
        }
        if (head) {
            const double sum = w.PullOutValA + w.PullOutValB;
            if (para23.S > sum && para23.S > para24.S) {
                TakeRoomEnds(w.SlabLoadPara[kSlotDown], para23.room);
            } else if (para24.S > sum) {
                TakeRoomEnds(w.SlabLoadPara[kSlotDown2], para24.room);
            }
        }
    }
    w.PullOutSetFlg = 1;
}

double Larger(double first, double second) { return first >= second ? first : second; }

std::string LenNum(int width, double v) { return core::FormatNum(width, 3, v); }

// ---- Partition and side wall ----------------------------------------------

// The dynamic water pressure enters only under the H19 limit-state method
// with a seismic coefficient.
bool DynamicCondition() {
    const auto& d = core::D();
    return d.Opt.H19Flg == 1 && d.Opt.DesignMethodSw == 1 && d.Inp.DynKh > 1e-6;
}

// The side-wall diagrams that may govern the pull-out of a partition, by
// candidate id: the internal-water diagrams of the two walls the partition
// joins (0 and 1), their dynamic-water diagrams in the seismic state (2 and
// 3), and id 4, which is never computed.
constexpr int kCandidateCnt = 5;

struct CandidateDef {
    int wallNo = 0;
    bool dynamic = false;   // dynamic-water diagram (seismic state)
    bool computed = false;  // computed for this partition
};

std::array<CandidateDef, kCandidateCnt> SideCandidates(int dirR) {
    const auto& d = core::D();
    const bool dyn = DynamicCondition();
    const bool head = d.Opt.HeadCaissonFlg == 1;
    const auto& sw = d.Inp.DynWallSw;
    if (dirR == 1) {
        return {{{2, false, true},
                 {1, false, true},
                 {2, true, dyn && sw[2] == 1},
                 {1, true, dyn && sw[1] == 1},
                 {}}};
    }
    return {{{3, false, head},
             {0, false, true},
             {0, true, dyn && sw[0] == 1},
             {3, true, dyn && head && sw[3] == 1},
             {}}};
}

// Runs the calculation of one candidate without printing; the diagram of
// its wall is left in the side-wall level records. Returns the combination
// code of that diagram (the block variant of the writer).
int RunCandidate(const CandidateDef& c, int kind, double frontLevel) {
    if (c.dynamic) return WriteDynWater(c.wallNo, -2, frontLevel, 0, 0);
    return WriteInnerWater(c.wallNo, -std::abs(kind), frontLevel, 0, 0);
}

double CheckLevelPressure() { return core::D().Work.SideLdLevelF[0].Pt[6]; }

// Force of the partition of direction dirR on the side walls; MemberForce
// element 2 dirR - 1. With the figure of the governing composite load; 0,
// or -1 when the figure failed.
int WriteSideWallPullOut(int dirR, int kind) {
    auto& d = core::D();
    auto& w = d.Work;
    auto& rep = core::CurrentReport();
    rep.Template(0, "2行.pfm");
    rep.Field(1, dirR == 1 ? "       1) 法線直角方向隔壁と法線平行方向側壁"
                           : "       2) 法線平行方向隔壁と法線直角方向側壁");
    if (d.Inp.RoomCnt[dirR] < 2) {
        rep.Template(0, "1行.pfm");
        rep.Field(0, kNoPartition);
        return 0;
    }

    const PartitionSpans sp = GetPartitionSpans(dirR);
    w.LoadWork[11] = sp.L1;
    w.LoadWork[12] = sp.L2;
    const double L = R3((sp.L1 + sp.L2) * 0.5);
    w.PullOutRefVal = L;  // the check level of the diagrams depends on it

    double frontLevel = 0;
    GetWallLevelValue(frontLevel, 1, 0);

    const std::array<CandidateDef, kCandidateCnt> cands = SideCandidates(dirR);
    std::array<double, kCandidateCnt> values{};
    std::array<bool, kCandidateCnt> computed{};
    const std::array<int, 4> order =
        dirR == 1 ? std::array<int, 4>{0, 1, 2, 3} : std::array<int, 4>{0, 1, 3, 2};
    for (int id : order) {
        if (!cands[id].computed) continue;
        RunCandidate(cands[id], kind, frontLevel);
        values[id] = CheckLevelPressure();
        computed[id] = true;
    }
    // Candidate 1 is always computed, so one governs.
    const int govId = GetGovCandidate(values, computed);
    const CandidateDef& gov = cands[govId >= 0 ? govId : 1];
    // Once more, so that the records hold the governing diagram.
    const int combCode = RunCandidate(gov, kind, frontLevel);
    const double p = CheckLevelPressure();
    const double Td = core::RoundLoad(L * p);
    w.LoadWork[3] = Td;

    rep.Template(0, "k2-3-6-a1.pfm");
    rep.Field(0, LenNum(8, sp.L1));
    rep.Field(1, LenNum(8, sp.L2));
    rep.Field(2, LenNum(8, L));
    rep.Template(0, "抜壁Td.pfm");
    rep.Line("01 " + core::FormatLoad(p));
    rep.Field(2, LenNum(7, L));
    rep.Field(3, core::FormatLoad(Td));
    if (figures::DrawCompositeLoad(dirR, 1, combCode, 0) != 0) return -1;

    auto& mf = w.MemberForce[2 * dirR - 1];
    mf.T = Td;
    mf.State = static_cast<std::int16_t>(gov.dynamic ? 3 : 1);
    return 0;
}

// ---- Partition and bottom slab --------------------------------------------

// The governing slab load w (LoadWork(5)): the rounded mean of a trapezoid,
// or the uniform value.
double WriteSlabLoad() {
    auto& d = core::D();
    auto& w = d.Work;
    auto& rep = core::CurrentReport();
    rep.Template(1, "2行.pfm");
    double load = 0;
    if (std::abs(w.PullOutValB - w.PullOutValA) >= 0.001) {
        load = core::RoundLoad((w.PullOutValA + w.PullOutValB) / 2);
        rep.Template(0, "k2-3-6-c2.pfm");
        rep.Field(0, core::FormatLoad(w.PullOutValB));
        rep.Field(1, core::FormatLoad(w.PullOutValA));
        rep.Field(2, core::FormatLoad(load));
    } else {
        load = w.PullOutValB;
        rep.Template(0, "k2-3-6-c1.pfm");
        rep.Field(0, core::FormatLoad(load));
    }
    w.LoadWork[5] = load;
    return load;
}

void WritePanel(const PullOutPanel& panel) {
    auto& w = core::D().Work;
    auto& rep = core::CurrentReport();
    w.LoadWork[3] = panel.LX;
    w.LoadWork[4] = panel.LY;
    rep.Template(0, panel.meanOfTwo ? "m2.pfm" : "m1.pfm");
    rep.Field(0, "LX");
    rep.Field(1, LenNum(6, panel.LX));
    if (panel.meanOfTwo) {
        rep.Field(2, LenNum(6, panel.span1));
        rep.Field(3, LenNum(6, panel.span2));
    }
    rep.Template(0, "m1.pfm");
    rep.Field(0, "LY");
    rep.Field(1, LenNum(6, panel.LY));
    rep.Template(0, "1行.pfm");
}

void WriteSlabPullOut(int dirX, const PullOutPanel& panel, double load) {
    auto& d = core::D();
    auto& rep = core::CurrentReport();
    rep.Template(0, "1行.pfm");
    rep.Field(0, dirX == 1 ? "       1) 法線直角方向隔壁と底版" : "       2) 法線平行方向隔壁と底版");
    if (d.Inp.RoomCnt[dirX] < 2) {
        rep.Template(0, "1行.pfm");
        rep.Field(0, kNoPartition);
        return;
    }
    const std::string label = "P" + std::to_string(dirX);
    double Td = 0;
    if (panel.longSideDir == dirX) {
        Td = PullOutForceT1(load, panel.LX, panel.LY);
        rep.Template(0, "k2-3-6-c3.pfm");
        rep.Field(0, label);
        rep.Field(3, LenNum(8, panel.LX));
        rep.Field(4, core::FormatLoad(load));
        rep.Field(5, core::FormatLoad(Td));
        rep.Field(6, LenNum(8, panel.LY));
    } else {
        Td = PullOutForceT2(load, panel.LX);
        rep.Template(0, "k2-3-6-c4.pfm");
        rep.Field(0, label);
        rep.Field(2, core::FormatLoad(load));
        rep.Field(3, LenNum(8, panel.LX));
        rep.Field(4, core::FormatLoad(Td));
    }
    auto& mf = d.Work.MemberForce[2 * dirX];
    mf.T = Td;
    mf.State = d.Work.PullOutSetFlg;
}

}  // namespace

int GetGovCandidate(std::span<const double> values, std::span<const bool> computed) {
    std::vector<double> keys, ids;
    for (size_t id = 0; id < values.size() && id < computed.size(); ++id) {
        if (!computed[id]) continue;
        keys.push_back(values[id]);
        ids.push_back(static_cast<double>(id));
    }
    if (keys.empty()) return -1;
    core::SortDescPair(keys, ids);
    return static_cast<int>(ids[0]);
}

double PullOutForceT1(double w, double LX, double LY) {
    if (LY <= 0) return 0;  // no panel, nothing to carry
    return core::RoundLoad(w * LX * (1 - LX * LX / 3 / LY / LY));
}

double PullOutForceT2(double w, double LX) { return core::RoundLoad(2 * w * LX / 3); }

void FindPullOutSlabLoad() {
    if (core::D().Opt.FacilitySw == 1) {
        FindQuayWallSlabLoad();
    } else {
        FindBreakwaterSlabLoad();
    }
}

PartitionSpans GetPartitionSpans(int dirR) {
    const auto& d = core::D();
    const auto& dims = d.Inp.Dims;
    const int n = d.Inp.RoomCnt[dirR == 1 ? 1 : 2];
    PartitionSpans sp;
    if (dirR == 1) {
        if (n <= 2) {
            sp.L1 = dims[21];
            sp.L2 = dims[21];
        } else if (n == 3) {
            sp.L1 = dims[21];
            sp.L2 = dims[23];
        } else {
            sp.L1 = Larger(dims[21], dims[23]);
            sp.L2 = dims[23];
        }
        return sp;
    }
    const double endSpan = Larger(dims[22], dims[26]);
    if (n <= 2) {
        sp.L1 = endSpan;
        sp.L2 = endSpan;
    } else if (n == 3) {
        sp.L1 = endSpan;
        sp.L2 = dims[24];
    } else {
        sp.L1 = (dims[22] < dims[24] && dims[26] < dims[24]) ? dims[24] : endSpan;
        sp.L2 = dims[24];
    }
    return sp;
}

PullOutPanel GetPullOutPanel() {
    const auto& d = core::D();
    const auto& dims = d.Inp.Dims;
    const bool mean = d.Opt.PullWidthSw != 0;
    const double P = Larger(dims[21], dims[23]);
    double Q = 0, O = 0;
    if (dims[22] < dims[24] && dims[26] < dims[24]) {
        Q = dims[24];
        O = Larger(dims[22], dims[26]);
    } else {
        Q = Larger(dims[22], dims[26]);
        O = dims[24];
    }

    PullOutPanel panel;
    auto listTwo = [&panel](double lx, double a, double b) {
        panel.LX = lx;
        panel.meanOfTwo = true;
        panel.span1 = a;
        panel.span2 = b;
    };
    if (Q > P) {
        // The long side runs perpendicular to the face line.
        panel.LY = Q;
        panel.longSideDir = 1;
        const int n = d.Inp.RoomCnt[1];
        if (!mean || n <= 1) {
            panel.LX = P;
        } else if (n == 2) {
            listTwo(P, P, P);
        } else if (n == 3 || dims[21] + 0.0001 >= dims[23]) {
            listTwo(R3((dims[21] + dims[23]) / 2), dims[21], dims[23]);
        } else {
            listTwo(dims[23], dims[23], dims[23]);
        }
        return panel;
    }
    panel.LY = P;
    panel.longSideDir = 2;
    const int n = d.Inp.RoomCnt[2];
    if (!mean || n <= 1) {
        panel.LX = Q;
    } else if (n <= 3 || dims[22] + 0.0001 >= dims[24] || dims[26] + 0.0001 > dims[24]) {
        listTwo(R3((Q + O) / 2), Q, O);
    } else {
        listTwo(Q, dims[24], dims[24]);
    }
    return panel;
}

int WritePullOutLoad(int kind) {
    auto& d = core::D();
    auto& w = d.Work;
    auto& rep = core::CurrentReport();

    // A direction without a partition carries no force; nothing of an
    // earlier calculation may stay in the records the load file saves.
    for (int k = 1; k <= 4; ++k) {
        w.MemberForce[k].T = 0;
        w.MemberForce[k].State = 0;
    }
    FindPullOutSlabLoad();

    rep.Template(1, "1行.pfm");
    if (d.Inp.RoomCnt[2] > 1 || d.Inp.RoomCnt[1] > 1) {
        rep.Template(0, "1行.pfm");
        rep.Field(0, "   a) 隔壁と側壁の抜け出し");
    }
    rep.Template(0, "2行.pfm");
    rep.Field(0, "    側壁の抜け出しに対しては、単位長さあたりの荷重として、側壁の");
    rep.Field(1, d.Opt.PullPosSw != 0
                     ? "    設計の際に求めた合成荷重の底版中心線からL/2の位置の荷重強度を用いる。"
                     : "    設計の際に求めた合成荷重の最大荷重強度を用いる。");
    for (int dirR = 1; dirR <= 2; ++dirR) {
        if (WriteSideWallPullOut(dirR, kind) != 0) return -1;
    }

    const double load = WriteSlabLoad();
    if (figures::DrawSlabPlan() != 0) return -1;

    const PullOutPanel panel = GetPullOutPanel();
    WritePanel(panel);
    for (int dirX = 1; dirX <= 2; ++dirX) WriteSlabPullOut(dirX, panel, load);
    return 0;
}

}  // namespace loads
