/*
 * Writes the limit-state member-force section into the open report. It first clears the shared
 * working grids, then writes the ultimate state and then the serviceability state. Each state
 * covers the side walls, the corner correction, the wall summaries, the bottom slab, the footing
 * and the partition walls, and each block is printed by a moment driver. Every helper returns 0 or
 * -1, and the first -1 ends the chain, so WriteK3G abandons the section instead of closing it. The
 * corner correction edits the wall grid set passed to it in place, between the wall blocks and the
 * wall summaries: MomWallHead at the ultimate state, MomWallTrunk at the serviceability state. One
 * slab template flag is passed by reference through every bottom-slab call of both limit states.
 */
#include "design_lsd/k3_g.h"

#include <array>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/report_file.h"
#include "design_lsd/k2_g_parts.h"
#include "moments/adopted_moments.h"
#include "moments/corner_correction.h"
#include "moments/footing_moments.h"
#include "moments/member_force_2007.h"
#include "moments/moment_check_files.h"
#include "moments/partition_moments.h"
#include "moments/slab_moment_sum.h"
#include "moments/slab_moments.h"
#include "moments/wall_moment_sum.h"
#include "moments/wall_moments.h"
#include "rebar/layout.h"

namespace design_lsd {

namespace {

using core::MomentGridRec;
using WallGridSet = core::Arr3<MomentGridRec, 3, 1, 7>;

// Resets every record of a fixed-size array to its value-initialised state, so one helper serves
// the WorkData grids whatever their record type.
template <typename Rec, std::size_t N>
void Clear(std::array<Rec, N>& records) {
    for (Rec& r : records) r = Rec{};
}

// The working grids of the drivers and the distribution factors; the wall
// grids and the summaries were cleared by the calculation before it began.
void ClearGrids() {
    core::WorkData& w = core::D().Work;
    Clear(w.MomWork);
    Clear(w.MomSideCaseA);
    Clear(w.MomSideCaseB);
    Clear(w.MomSideParaWave);
    // MomSlab is nested two levels, slice and then state, above the record arrays, so each
    // innermost array is cleared on its own.
    for (auto& slice : w.MomSlab) {
        for (auto& state : slice) Clear(state);
    }
    Clear(w.MomPartition);
    // The distribution factors are plain doubles, so fill is used instead of Clear.
    w.DistFactor1.fill(0.0);
    w.DistFactor2.fill(0.0);
}

bool IsQuayWall() { return core::D().Opt.FacilitySw == 1; }
bool IsHead() { return core::D().Opt.HeadCaissonFlg == 1; }
// i is the limit-state index (0 ultimate, 1 serviceability). A wave height of 0.0001 or less
// counts as no wave, so a residue near zero never opens a wave block.
bool HasWave(int i, int wall) { return core::D().Inp.WaveHeight[i][wall] > 0.0001; }

// ---- Side walls of the H19 edition --------------------------------------

struct BlockCall {
    // The load-state index handed to WriteMemberForce2007. The table below uses states 0, 6, 2, 1
    // and 7.
    int state;
    int wall;
    std::string caption;
    // Whether the block is written at all. It is evaluated once, when the table is built.
    bool when;
};

// The side-wall blocks of one limit state (1 ultimate, 2 serviceability) in
// the order of the section; the template flag runs from block to block.
int WriteWallBlocks2007(int limitState) {
    const core::DesignData& d = core::D();
    const int i = limitState - 1;
    const auto& name = d.Pres.WallName;
    const auto& headTrunk = d.Pres.HeadTrunkName;
    const bool head = IsHead();
    // Seismic blocks exist only at the ultimate state, and only when DynKh exceeds 1e-6.
    const bool quake = limitState == 1 && d.Inp.DynKh > 1e-6;
    // The rows are in the order of the section. The state-2 block of wall 0 is written only for a
    // head caisson. The state-1 block of wall 0 takes the head-trunk suffix only in that case.
    const BlockCall calls[] = {
        {0, 0, name[0], true},
        {0, 1, name[4], true},
        {6, 0, name[0], true},
        {6, 1, name[4], true},
        {2, 0, name[0] + headTrunk[0], head},
        {2, 1, name[1], true},
        {2, 2, name[2], true},
        {1, 0, head ? name[0] + headTrunk[0] : name[0], HasWave(i, 0)},
        {1, 3, name[3] + headTrunk[1], HasWave(i, 3) && head},
        {1, 1, name[1], HasWave(i, 1)},
        {1, 2, name[2], HasWave(i, 2)},
        {7, 0, name[0], quake && d.Inp.DynWallSw[0] == 1},
        {7, 1, name[1], quake && d.Inp.DynWallSw[1] == 1},
        {7, 2, name[2], quake && d.Inp.DynWallSw[2] == 1},
        {7, 3, name[3], quake && head && d.Inp.DynWallSw[3] == 1},
    };
    // The template flag starts at 0, and each call returns the value that the next written block
    // receives. Skipped rows leave it unchanged.
    int flag = 0;
    for (const BlockCall& c : calls) {
        if (!c.when) continue;
        flag = moments::WriteMemberForce2007(limitState, c.wall, c.caption, c.state, flag);
        // A negative flag means the writer failed. The remaining blocks are not attempted, and the
        // caller abandons the section.
        if (flag < 0) return -1;
    }
    return 0;
}

// ---- Corner correction ----------------------------------------------------

struct WallEnd {
    int wall;
    int end;
};

// One corner: the wall across the face line (grid 1) and the wall along it
// (grid 2), and the copy of the corrected far edge.
struct CornerPair {
    bool trunkSide;     // the second perpendicular wall (pairs 3 and 4)
    int otherWall;      // 1 front, 2 rear
    // An index into WallGridSet as [wall][end]. For example, pair 1 corrects wall 0 end 0 against
    // wall 1 end 0.
    WallEnd grid1;
    WallEnd grid2;
    // Passed through to CorrectCornerMoment to say which corner of the pair is treated.
    int corner;
    // After the correction, the edge grid at copyFrom is copied to copyTo. At the serviceability
    // trough state (limit state 2, state 1), copyToSvcTrough is used instead. For pair 2, the
    // ultimate copy goes from wall 0 end 1 to end 0, while the serviceability trough copy goes to
    // wall 0 end 1.
    WallEnd copyFrom;
    WallEnd copyTo;
    WallEnd copyToSvcTrough;  // the copy of the serviceability trough state
    // The leading part of the check-file block name; CsvStateName appends the state name.
    const char* csvPrefix;
    const char* ultTroughCsv;  // the check-file name of the ultimate trough state
};
// Pairs 1 and 2 join wall 0 to walls 1 and 2. Pairs 3 and 4 join wall 3 to the same walls and run
// only when the layout pattern separates head and trunk.
const CornerPair kPairs[4] = {
    {false, 1, {0, 0}, {1, 0}, 1, {0, 0}, {0, 1}, {0, 1}, "側壁堤頭－前壁－", "波の谷"},
    {false, 2, {0, 1}, {2, 0}, 2, {0, 1}, {0, 0}, {0, 1}, "側壁堤頭－後壁－", "波の谷"},
    {true, 1, {3, 0}, {1, 1}, 1, {3, 0}, {3, 1}, {3, 1}, "側壁堤幹－前壁－", "波の谷"},
    // The ultimate trough block of this corner is named "完" in the check
    // file, unlike the three others; kept so that the file reads as before.
    {true, 2, {3, 1}, {2, 1}, 2, {3, 1}, {3, 0}, {3, 1}, "側壁堤幹－後壁－", "完"},
};

// The states of a corner pair in one limit state, in the order of the
// section: floating, calm (serviceability, H19) and trough.
struct CornerState {
    int state;
    std::string label;
};

// Selects the states that are corrected. The floating state needs ChkFloating() to return 1. The
// calm state is corrected only under H19. Any other state (the trough, or the internal load under
// H11) is always corrected under H11. Under H19 it is corrected only when UnbalMomCorrSw is 2 and
// both walls of the corner carry waves at this limit state.
bool StateCorrected(int state, int i, const CornerPair& pair) {
    const core::DesignData& d = core::D();
    switch (state) {
        case 0: return rebar::ChkFloating() == 1;
        case 6: return IsH19();
        default:
            return !IsH19() || (d.Opt.UnbalMomCorrSw == 2 && HasWave(i, pair.grid1.wall) &&
                                HasWave(i, pair.otherWall));
    }
}

// States 0 and 6 have fixed names. Any other state takes the trough name, which at the ultimate
// state comes from the pair.
std::string CsvStateName(int state, int limitState, const CornerPair& pair) {
    if (state == 0) return "浮";
    if (state == 6) return "静穏時";
    return limitState == 1 ? pair.ultTroughCsv : "波の谷";
}

int WriteCornerCorrection(int limitState, WallGridSet& G) {
    const core::DesignData& d = core::D();
    // Under H19, a switch of 0 drops the whole correction, heading included. Under H11 the
    // correction is always written.
    if (d.Opt.UnbalMomCorrSw == 0 && IsH19()) return 0;
    core::ReportFile& rep = core::CurrentReport();
    const int i = limitState - 1;
    const auto& name = d.Pres.WallName;
    // A layout pattern above 1 treats the head and trunk side walls apart. This adds the head
    // suffix to wall 0's name and enables pairs 3 and 4.
    const bool apart = rebar::GetLayoutPattern(1) > 1;
    const std::string A0 = apart ? name[0] + d.Pres.HeadTrunkName[0] : name[0];
    const std::string A3 = name[3] + d.Pres.HeadTrunkName[1];
    const std::string L1 = IsH19() ? "　波浪に関する変動状態(波の谷)" : "　内部荷重";
    // States in the order of the section. The serviceability state gives 0, 6 and 1; the ultimate
    // state gives 0 and 1.
    std::vector<CornerState> states{{0, "　浮遊時"}};
    if (limitState == 2) states.push_back({6, "　永続状態(静穏時)"});
    states.push_back({1, L1});

    rep.HeadingM(2, "側壁隅角部における不つり合い曲げモーメントの修正");
    moments::WriteMomentCorrNote();
    for (const CornerPair& pair : kPairs) {
        if (pair.trunkSide && !apart) continue;
        const std::string& first = pair.trunkSide ? A3 : A0;
        const std::string& second = name[pair.otherWall];
        rep.HeadingM(3, first + "と" + second);
        for (const CornerState& cs : states) {
            const int s = cs.state;
            if (!StateCorrected(s, i, pair)) continue;
            MomentGridRec& g1 = G[pair.grid1.wall][pair.grid1.end][s];
            MomentGridRec& g2 = G[pair.grid2.wall][pair.grid2.end][s];
            // The correction works on g1 and g2 in place, so the edge copy below carries the
            // corrected values.
            moments::CorrectCornerMoment(g1, g2, first, second, cs.label, pair.corner);
            const WallEnd to = limitState == 2 && s == 1 ? pair.copyToSvcTrough : pair.copyTo;
            moments::CopyEdgeMoment(G[pair.copyFrom.wall][pair.copyFrom.end][s],
                                    G[to.wall][to.end][s]);
            // A failed check-file write ends the correction at once, and the remaining pairs and
            // states keep their uncorrected grids.
            if (moments::WriteCornerMomentCsv(pair.csvPrefix + CsvStateName(s, limitState, pair),
                                              g1, g2, limitState) != 0) {
                return -1;
            }
        }
    }
    // Only pairs 1 and 2 ran in this case. So for every listed state, corrected or not, the
    // head-side grids overwrite wall 3 and end 1 of walls 1 and 2.
    if (!apart) {
        // A symmetric caisson: the trunk side takes over the head side.
        for (const CornerState& cs : states) {
            const int s = cs.state;
            G[3][0][s] = G[0][0][s];
            G[1][1][s] = G[1][0][s];
            G[3][1][s] = G[0][1][s];
            G[2][1][s] = G[2][0][s];
        }
    }
    return 0;
}

// ---- The two limit states ----------------------------------------------------

// The footing block of one state from four load cases of the section
// across the face line: downward parts 1 and 2, upward parts 1 and 2.
void WriteFooting(int downA, int downB, int upA, int upB, int stateNo) {
    // The indices select entries of SlabLoadPerp. For example, the ultimate normal block passes 23
    // and 24 downward, 21 and 22 upward, and state number 1.
    const auto& perp = core::D().Work.SlabLoadPerp;
    moments::CalcFootingMoment(perp[downA], perp[downB], perp[upA], perp[upB], stateNo);
}

bool HasPartitions() {
    const auto& rooms = core::D().Inp.RoomCnt;
    // The block is skipped only when RoomCnt entries 1 and 2 are both 1. Any other count,
    // including 0, writes partition walls.
    return rooms[1] != 1 || rooms[2] != 1;
}

int WriteUltimate(int& slabFlag) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const std::string& normal = d.Pres.NormalCaseName;
    const std::string& quake = d.Pres.QuakeCaseName;
    // The normal and seismic cases get separate wall blocks only under H11 with a positive
    // QuakeHeadFlg. Their headings then carry the suffix x.
    const bool h11Quake = !IsH19() && d.Work.QuakeHeadFlg > 0;
    const std::string x = h11Quake ? "－" + normal : "";

    rep.HeadingM(1, "終局限界状態");
    rep.Template(0, "1行.pfm");

    // Side walls.
    rep.HeadingM(2, "側壁" + x);
    rep.Template(0, "K3-S.pfm");
    // Under H19 the walls are written block by block. Under H11 the allowable-stress-form driver
    // runs once for limit state 1.
    if ((IsH19() ? WriteWallBlocks2007(1) : moments::CalcWallMoment(1)) != 0) return -1;
    if (WriteCornerCorrection(1, d.Work.MomWallHead) != 0) return -1;
    if (IsH19()) {
        rep.HeadingM(2, "側壁総括");
        if (moments::WriteMomentSum2007(1) != 0) return -1;
        const auto& dyn = d.Inp.DynWallSw;
        // The seismic summary (index 3) runs under the same conditions that made
        // WriteWallBlocks2007(1) write seismic blocks: a coefficient above 1e-6, and any flagged
        // wall, with wall 3 counted only for a head caisson.
        if (d.Inp.DynKh > 1e-6 &&
            (dyn[0] == 1 || dyn[1] == 1 || dyn[2] == 1 || (dyn[3] == 1 && IsHead()))) {
            rep.HeadingM(2, "側壁総括－レベル1,2地震動");
            if (moments::WriteMomentSum2007(3) != 0) return -1;
        }
    } else {
        rep.HeadingM(2, "側壁総括" + x);
        if (moments::WriteWallMomentSum(1) != 0) return -1;
        if (h11Quake) {
            rep.HeadingM(2, "側壁－" + quake);
            rep.Template(1, "K3-S.pfm");
            if (moments::CalcWallMoment(3) != 0) return -1;
            rep.HeadingM(2, "側壁総括－" + quake);
            if (moments::WriteWallMomentSum(3) != 0) return -1;
        }
    }

    // Bottom slab.
    rep.HeadingM(2, "底版" + x);
    rep.Template(1, "K3-T.pfm");
    if (IsQuayWall()) {
        rep.HeadingM(3, normal);
    } else if (IsHead()) {
        rep.HeadingM(3, "法線直角方向断面");
    }
    // The flag is reset only here. The serviceability slab calls continue from the value the
    // ultimate calls leave.
    slabFlag = 0;
    // The second argument is the section direction: 0 is across the face line, 1 is along it.
    if (moments::CalcSlabMoment(1, 0, slabFlag) != 0) return -1;
    if (IsQuayWall()) {
        rep.HeadingM(3, "底版総括－" + normal);
    } else if (IsHead()) {
        rep.HeadingM(3, "底版(法線直角方向断面)総括");
    } else {
        rep.HeadingM(2, "底版総括");
    }
    if (moments::WriteSlabMomentSum(1, 0) != 0) return -1;
    if (IsQuayWall()) {
        rep.HeadingM(3, "底版－地震時");
        // Only quay walls get a seismic slab case (3), in the across direction only.
        if (moments::CalcSlabMoment(3, 0, slabFlag) != 0) return -1;
        rep.HeadingM(3, "底版総括－地震時");
        if (moments::WriteSlabMomentSum(3, 0) != 0) return -1;
    }
    // The along-the-face-line section is written only for a head caisson whose along slab is not
    // omitted.
    if (IsHead() && d.Opt.OmitHeadSlabFlg != 1) {
        rep.HeadingM(3, "法線平行方向断面");
        if (moments::CalcSlabMoment(1, 1, slabFlag) != 0) return -1;
        rep.HeadingM(3, "底版(法線平行方向断面)総括");
        if (moments::WriteSlabMomentSum(1, 1) != 0) return -1;
    }

    // Footing and partition walls.
    if (d.Inp.Footing[0].Kind != 0) {
        rep.HeadingM(2, "フーチング");
        rep.Template(1, "K3-F.pfm");
        WriteFooting(23, 24, 21, 22, 1);
        // Only quay walls add the seismic footing, as state 3.
        if (IsQuayWall()) WriteFooting(31, 32, 29, 30, 3);
    }
    if (HasPartitions()) {
        rep.HeadingM(2, "隔壁");
        if (moments::CalcPartitionMoment(1) != 0) return -1;
    }
    return 0;
}

// One section direction of the serviceability slab: the serviceability
// blocks and, under H19, those of the compressive-stress check.
struct SvcSlabHeadings {
    const char* section;        // "" when the section is not named
    const char* summary;
    const char* stressSection;
    const char* stressSummary;
    // The heading level of the summaries: 2 under the unnamed standard section, 3 under a named
    // section heading.
    int level;
};

// Writes case 2 for one direction, then under H19 the compressive-stress case 4. The status of the
// last summary is returned.
int WriteSvcSlab(int dirNo, const SvcSlabHeadings& h, int& slabFlag) {
    core::ReportFile& rep = core::CurrentReport();
    if (*h.section != '\0') rep.HeadingM(3, h.section);
    if (moments::CalcSlabMoment(2, dirNo, slabFlag) != 0) return -1;
    rep.HeadingM(h.level, h.summary);
    if (moments::WriteSlabMomentSum(2, dirNo) != 0) return -1;
    if (!IsH19()) return 0;
    rep.HeadingM(h.level, h.stressSection);
    if (moments::CalcSlabMoment(4, dirNo, slabFlag) != 0) return -1;
    rep.HeadingM(h.level, h.stressSummary);
    return moments::WriteSlabMomentSum(4, dirNo);
}

int WriteServiceability(int& slabFlag) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();

    rep.HeadingM(1, "使用限界状態");
    rep.Template(1, "1行.pfm");
    rep.HeadingM(2, "側壁");
    rep.Template(0, "K3-S.pfm");
    if ((IsH19() ? WriteWallBlocks2007(2) : moments::CalcWallMoment(2)) != 0) return -1;
    // The serviceability corrections act on MomWallTrunk, not on the ultimate MomWallHead.
    if (WriteCornerCorrection(2, d.Work.MomWallTrunk) != 0) return -1;
    rep.HeadingM(2, "側壁総括");
    if (IsH19()) {
        if (moments::WriteMomentSum2007(2) != 0) return -1;
        rep.HeadingM(2, "側壁総括－永続状態(静穏時)");
        // Under H19, summary 4 follows summary 2 for the calm persistent state.
        if (moments::WriteMomentSum2007(4) != 0) return -1;
    } else if (moments::WriteWallMomentSum(2) != 0) {
        return -1;
    }

    rep.HeadingM(2, "底版");
    rep.Template(1, "K3-T.pfm");
    static const SvcSlabHeadings kStandard{"", "底版総括", "底版－圧縮応力", "底版総括－圧縮応力", 2};
    static const SvcSlabHeadings kAcross{"法線直角方向断面", "底版(法線直角方向断面)総括",
                                         "法線直角方向断面－圧縮応力",
                                         "底版(法線直角方向断面－圧縮応力)総括", 3};
    static const SvcSlabHeadings kAlong{"法線平行方向断面", "底版(法線平行方向断面)総括",
                                        "法線平行方向断面－圧縮応力",
                                        "底版(法線平行方向断面－圧縮応力)総括", 3};
    // A head caisson names its first direction as across the face line. Any other facility uses
    // the unnamed standard headings.
    if (WriteSvcSlab(0, IsHead() ? kAcross : kStandard, slabFlag) != 0) return -1;
    if (IsHead() && d.Opt.OmitHeadSlabFlg != 1 && WriteSvcSlab(1, kAlong, slabFlag) != 0) {
        return -1;
    }

    if (d.Inp.Footing[0].Kind != 0) {
        rep.HeadingM(2, "フーチング");
        rep.Template(1, "K3-F.pfm");
        // Serviceability footing state 2, and under H19 state 4, each from its own four load
        // cases.
        WriteFooting(27, 28, 25, 26, 2);
        if (IsH19()) WriteFooting(35, 36, 33, 34, 4);
    }
    if (HasPartitions()) {
        rep.HeadingM(2, "隔壁");
        if (moments::CalcPartitionMoment(2) != 0) return -1;
    }
    return 0;
}

}  // namespace

int WriteK3G() {
    // The grids are cleared before the section opens, so nothing from an earlier run reaches the
    // drivers.
    ClearGrids();
    core::ReportFile& rep = core::CurrentReport();
    if (rep.Open(core::kMemberForceSection) != 0) return -1;
    rep.HeadingM(0, "各部材に作用する部材力計算");
    rep.Template(1, "k3-ALL.pfm");
    // The bottom-slab blocks of the serviceability state continue the
    // template flag of the ultimate ones.
    int slabFlag = 0;
    // The || short-circuits, so a failed ultimate state never starts the serviceability state.
    if (WriteUltimate(slabFlag) != 0 || WriteServiceability(slabFlag) != 0) {
        // A figure that failed has dropped the section already.
        rep.Abandon();
        return -1;
    }
    // The status of Close becomes the result, so a failure while finishing the file also reports
    // failure.
    return rep.Close();
}

}  // namespace design_lsd
