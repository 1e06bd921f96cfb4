/*
 * Writes the member-force section. It clears the moment grids, opens the report, then runs the
 * wall moments, the corner corrections, the wall summary, the bottom slab, the footing and the
 * partitions in that order, each under its heading. Every driver is reached through K3CallTable,
 * so a test can replace entries and observe the sequence. The wall grids sit in MomWallHead,
 * indexed by wall, end and state, and CornerBlock corrects and copies them in place, so the
 * corrected values remain there after the section closes. A failing driver abandons the report and
 * returns -1.
 */
#include "design_asd/k3_kyo.h"

#include "core/design_data.h"
#include "core/report_file.h"
#include "moments/adopted_moments.h"
#include "moments/corner_correction.h"
#include "moments/footing_moments.h"
#include "moments/partition_moments.h"
#include "moments/slab_moment_sum.h"
#include "moments/slab_moments.h"
#include "moments/wall_moment_sum.h"
#include "moments/wall_moments.h"
#include "rebar/layout.h"

namespace design_asd {

namespace {

// Grid indexes of MomWallHead: (wall, end, state); state 0 floating,
// 1 completed.
struct GridRef {
    // wall is the first index of MomWallHead (0 to 3 here) and end the second (0 or 1). The state
    // travels separately, so one GridRef names the grid in either state.
    int wall, end;
};

// Clears every grid this section fills, including states 0 to 5 of each wall end, so no value from
// an earlier run reaches the drivers.
void ResetGrids() {
    core::WorkData& w = core::D().Work;
    for (core::MomentGridRec& g : w.MomWork) g = {};
    for (core::MomentGridRec& g : w.MomSideCaseA) g = {};
    for (auto& wall : w.MomWallHead) {
        for (auto& end : wall) {
            for (int state = 0; state <= 5; ++state) end[state] = {};
        }
    }
    for (int slice = 1; slice <= 32; ++slice) {
        for (int c = 1; c <= 4; ++c) {
            for (core::MomentGridRec& g : w.MomSlab[slice][c]) g = {};
        }
    }
    w.MomPartition[1] = {};
    w.MomPartition[2] = {};
    w.DistFactor1 = {};
    w.DistFactor2 = {};
}

core::MomentGridRec& WallGrid(GridRef r, int state) {
    return core::D().Work.MomWallHead[r.wall][r.end][state];
}

// One corner block: the heading, then per state the correction of the
// corner and the copy of the corrected far edge to the wall's other end.
// side is the side wall's end at the corner, other the other wall's end.
void CornerBlock(const std::string& sideCaption, int otherWall, int corner, GridRef side,
                 GridRef other) {
    const core::DesignData& d = core::D();
    const K3Calls& calls = K3CallTable();
    const std::string& otherCaption = d.Pres.WallName[otherWall];
    core::CurrentReport().HeadingM(2, sideCaption + "と" + otherCaption);
    // The opposite end of the same wall: 1 - end swaps 0 and 1, so {0, 0} gives {0, 1}.
    const GridRef sideFar{side.wall, 1 - side.end};
    for (int state = 0; state <= 1; ++state) {
        // The floating state is corrected only when ChkFloating returns 1. The completed state
        // always is.
        if (state == 0 && rebar::ChkFloating() != 1) continue;
        calls.correctCornerMoment(WallGrid(side, state), WallGrid(other, state), sideCaption,
                                  otherCaption, state == 0 ? "  浮遊時" : "  完成後", corner);
        // The copy must follow the correction so the other end receives the corrected edge and not
        // the raw one.
        calls.copyEdgeMoment(WallGrid(side, state), WallGrid(sideFar, state));
    }
}

// A symmetric caisson: the far side wall and the far ends of the front
// and rear walls take the corrected grids of the near ones.
void CopySymmetricGrids() {
    auto& g = core::D().Work.MomWallHead;
    for (int end = 0; end <= 1; ++end) {
        // Wall 3 takes both ends of wall 0, and walls 1 and 2 copy end 0 onto end 1.
        // CorrectCorners calls this after both near corners, so the copied grids are already
        // corrected.
        for (int state = 0; state <= 1; ++state) g[3][end][state] = g[0][end][state];
        for (int state = 0; state <= 1; ++state) g[end + 1][1][state] = g[end + 1][0][state];
    }
}

void CorrectCorners() {
    const core::DesignData& d = core::D();
    // A layout pattern of 2 or more means the two side walls differ. The captions then carry the
    // head or trunk names.
    const bool split = rebar::GetLayoutPattern(1) >= 2;
    const std::string near =
        split ? d.Pres.WallName[0] + d.Pres.HeadTrunkName[0] : d.Pres.WallName[0];
    // Side wall 0 meets wall 1 at corner 1 with its end 0, and wall 2 at corner 2 with its end 1.
    CornerBlock(near, 1, 1, {0, 0}, {1, 0});
    CornerBlock(near, 2, 2, {0, 1}, {2, 0});
    if (!split) {
        CopySymmetricGrids();
        return;
    }
    const std::string far = d.Pres.WallName[3] + d.Pres.HeadTrunkName[1];
    // In a split layout the far side wall 3 is corrected against end 1 of walls 1 and 2 instead of
    // being copied.
    CornerBlock(far, 1, 1, {3, 0}, {1, 1});
    CornerBlock(far, 2, 2, {3, 1}, {2, 1});
}

int WriteSlab() {
    const core::DesignData& d = core::D();
    const K3Calls& calls = K3CallTable();
    core::ReportFile& rep = core::CurrentReport();
    const bool head = d.Opt.HeadCaissonFlg == 1;

    rep.HeadingM(1, "底版");
    rep.Template(1, "K3-T.pfm");
    if (head) rep.HeadingM(2, "法線直角方向断面");
    int templateFlag = 0;
    // The perpendicular direction runs first. Its nonnegative return becomes the templateFlag
    // handed to the parallel direction.
    const int first = calls.calcSlabMoment(1, 0, templateFlag);
    if (first < 0) return -1;
    templateFlag = first;
    if (head) {
        rep.HeadingM(2, "底版(法線直角方向断面)総括");
    } else {
        rep.HeadingM(1, "底版総括");
    }
    if (calls.writeSlabMomentSum(1, 0) < 0) return -1;

    // The parallel direction runs only for a head caisson whose head slab is not omitted.
    if (head && d.Opt.OmitHeadSlabFlg != 1) {
        rep.HeadingM(2, "法線平行方向断面");
        if (calls.calcSlabMoment(1, 1, templateFlag) < 0) return -1;
        rep.HeadingM(2, "底版(法線平行方向断面)総括");
        if (calls.writeSlabMomentSum(1, 1) < 0) return -1;
    }
    return 0;
}

int WriteBody() {
    const core::DesignData& d = core::D();
    const K3Calls& calls = K3CallTable();
    core::ReportFile& rep = core::CurrentReport();

    rep.HeadingM(0, "各部材に作用する部材力計算");
    rep.Template(1, "k3-ALL.pfm");
    rep.HeadingM(1, "側壁");
    rep.Template(0, "k3-S.pfm");
    if (calls.calcWallMoment(1) < 0) return -1;

    rep.HeadingM(1, "側壁隅角部における不つり合い曲げモーメントの修正");
    calls.writeMomentCorrNote();
    CorrectCorners();

    rep.HeadingM(1, "側壁総括");
    if (calls.writeWallMomentSum(1) < 0) return -1;
    if (WriteSlab() < 0) return -1;

    // By the parameter order of calcFootingMoment, the footing takes perpendicular slab loads 23
    // and 24 as the downward pair and 21 and 22 as the upward pair.
    if (d.Inp.Footing[0].Kind != 0) {
        rep.HeadingM(1, "フーチング");
        rep.Template(1, "K3-F.pfm");
        const auto& perp = d.Work.SlabLoadPerp;
        calls.calcFootingMoment(perp[23], perp[24], perp[21], perp[22], 1);
    }
    if (d.Inp.RoomCnt[1] != 1 || d.Inp.RoomCnt[2] != 1) {
        rep.HeadingM(1, "隔壁");
        if (calls.calcPartitionMoment(1) < 0) return -1;
    }
    return 0;
}

}  // namespace

// The table is a function-local static returned by non-const reference, so entries can be
// overwritten. The initializers must follow the field order of K3Calls.
K3Calls& K3CallTable() {
    static K3Calls calls{
        moments::CalcWallMoment,      moments::WriteMomentCorrNote, moments::CorrectCornerMoment,
        moments::CopyEdgeMoment,      moments::WriteWallMomentSum,  moments::CalcSlabMoment,
        moments::WriteSlabMomentSum,  moments::CalcFootingMoment,   moments::CalcPartitionMoment,
    };
    return calls;
}

int WriteK3Kyo() {
    // The grids are cleared before the report opens, so they are reset even when opening fails.
    ResetGrids();
    core::ReportFile& rep = core::CurrentReport();
    if (rep.Open(core::kMemberForceSection) != 0) return -1;
    if (WriteBody() != 0) {
        rep.Abandon();
        return -1;
    }
    return rep.Close();
}

}  // namespace design_asd
