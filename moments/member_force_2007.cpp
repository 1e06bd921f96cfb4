#include "moments/member_force_2007.h"

#include <cmath>
#include <initializer_list>

#include "core/design_data.h"
#include "core/report_file.h"
#include "moments/adopted_moments.h"
#include "moments/moment_check_files.h"
#include "moments/plate_moment.h"
#include "moments/plate_sketch.h"
#include "moments/plate_span.h"
#include "moments/wall_moments.h"
#include "rebar/layout.h"

namespace moments {

namespace {

using core::LoadPairRec;
using core::MomentGridRec;

// The lowest load of a state that the section still computes: the inner
// loads are taken from 1e-7 on, the wave crest and the earthquake from
// 0.0001 on (as the loads of those states are written).
constexpr double kInnerLimit = 1e-7;
constexpr double kOuterLimit = 0.0001;

bool Exceeds(double P1, double P2, double limit) {
    return std::fabs(P1) > limit || std::fabs(P2) > limit;
}

// The plate load of one call, P1 at the upper and P2 at the lower edge.
struct PlateLoad {
    double P1 = 0;
    double P2 = 0;
};

PlateLoad Negated(const LoadPairRec& p) { return {-p.Upper, -p.Lower}; }
PlateLoad AsStored(const LoadPairRec& p) { return {p.Upper, p.Lower}; }

// One call of the block writer.
struct Block {
    int caseNo = 1;
    int wall = 0;
    int opposite = 3;
    std::string caption;
    int flag = 0;
    core::Arr3<MomentGridRec, 3, 1, 7>* grids = nullptr;
    double LX = 0;
    double LY = 0;
};

void Store(Block& b, int loadCase, std::initializer_list<int> walls, const MomentGridRec& g) {
    for (int w : walls) {
        (*b.grids)[w][0][loadCase] = g;
        (*b.grids)[w][1][loadCase] = g;
    }
}

// Heading (the state, "－" and the wall), one-line template and the
// three-edge plate of an inner load; the result in MomWork(0) with its
// corner rows.
int InnerPlate(Block& b, const std::string& state, const std::string& wall, const PlateLoad& q,
               const char* label) {
    core::ReportFile& rep = core::CurrentReport();
    rep.HeadingM(3, state + "－" + wall);
    rep.Template(b.flag == 0 ? 0 : 1, "1行.pfm");
    if (CalcPlateMoment(1, b.LX, b.LY, q.P1, q.P2, label, PlateTitle(wall, state)) != 0) return -1;
    CopyCornerRows(core::D().Work.MomWork[0]);
    return 0;
}

// Stores the result of an inner load and appends it to the check file.
int StoreInner(Block& b, int loadCase, std::initializer_list<int> walls,
               const std::string& checkLabel) {
    const MomentGridRec& g = core::D().Work.MomWork[0];
    Store(b, loadCase, walls, g);
    return WriteMomentGridCsv(1, checkLabel, g, g, b.caseNo, 0);
}

// The name of wall a in the headings of the states that take a perpendicular
// wall for both perpendicular walls and the parallel pair for both parallel
// walls.
std::string PairName(int wall) {
    const auto& name = core::D().Pres.WallName;
    return wall == 0 || wall == 3 ? name[0] : name[4];
}

// The wave crest: その１ and, when it carries load, その２, each by the plate
// method of FourEdgeSw; the two parts are then combined cell by cell.
// `last` receives the loads last read, those of その２.
int CrestBlock(Block& b, PlateLoad& last) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const core::WallLoadSumRec& sum = d.Work.WallLoadSum[b.caseNo];
    const PlateLoad part1 = AsStored(sum.Wave1[b.wall]);
    const PlateLoad part2 = AsStored(sum.Wave2[b.wall]);
    last = part2;
    // A crest whose first part is negligible is not computed at all, even
    // when its second part carries load.
    if (!Exceeds(part1.P1, part1.P2, kOuterLimit)) return 0;
    const bool second = Exceeds(part2.P1, part2.P2, kOuterLimit);
    const char* label = "山:波の山－外から";
    const std::string state = "波浪に関する変動状態(波の山)";

    rep.HeadingM(3, state + "－" + b.caption);
    rep.Template(b.flag == 0 ? 0 : 1, "1行.pfm");
    const std::string part1Name =
        second ? "その１(" + d.Work.DesignLoadAux[2 * b.caseNo - 1] + ")" : "";
    const std::string S1 = second ? "     " + part1Name : "";
    MomentGridRec adopted{};
    MomentGridRec residual{};
    if (OutsidePlates(b.LX, b.LY, part1.P1, part1.P2, {0, true, S1}, label,
                      PlateTitle(b.caption, state + " " + part1Name), adopted, residual) != 0) {
        return -1;
    }
    CopyCornerRows(adopted);
    CopyCornerRows(residual);
    Store(b, 2, {b.wall}, adopted);
    Store(b, 3, {b.wall}, residual);

    if (second) {
        const MomentGridRec part1Adopted = adopted;
        const MomentGridRec part1Residual = residual;
        const std::string part2Name = "その２(" + d.Work.DesignLoadAux[2 * b.caseNo] + ")";
        if (OutsidePlates(b.LX, b.LY, part2.P1, part2.P2, {1, true, "     " + part2Name}, label,
                          PlateTitle(b.caption, state + " " + part2Name), adopted, residual) != 0) {
            return -1;
        }
        SelectAdoptMomentParts(1, adopted, residual, part1Adopted, part1Residual, 2);
        CopyCornerRows(adopted);
        CopyCornerRows(residual);
        Store(b, 2, {b.wall}, adopted);
        Store(b, 3, {b.wall}, residual);
    }
    return WriteMomentGridCsv(1, "波" + b.caption, adopted, residual, b.caseNo, 1);
}

// The wave trough: one block for both walls of a pair when they carry the
// same load, otherwise one block per wall.
int TroughBlock(Block& b, PlateLoad& last) {
    const core::DesignData& d = core::D();
    const core::WallLoadSumRec& sum = d.Work.WallLoadSum[b.caseNo];
    const LoadPairRec& own = sum.Inner[b.wall];
    const LoadPairRec& other = sum.Inner[b.opposite];
    last = Negated(own);
    if (!Exceeds(last.P1, last.P2, kInnerLimit)) return 0;
    const bool symmetric = std::fabs(own.Upper - other.Upper) < 0.0001 &&
                           std::fabs(own.Lower - other.Lower) < 0.0001;
    // The call for wall 0 or wall 2 has stored the pair already.
    if (symmetric && (b.wall == 1 || b.wall == 3)) return 0;
    const std::string wall = symmetric ? PairName(b.wall) : rebar::GetWallCaption(b.wall);
    if (InnerPlate(b, "波浪に関する変動状態(波の谷)", wall, last, "谷:波の谷－内から") != 0) {
        return -1;
    }
    if (symmetric) return StoreInner(b, 1, {b.wall, b.opposite}, "側谷");
    return StoreInner(b, 1, {b.wall}, "側谷");
}

int FloatingBlock(Block& b, PlateLoad& last) {
    const core::DesignData& d = core::D();
    const double lower = d.Inp.Level[15] < 0.0001 ? 0.0 : d.Work.WallLoadSum[b.caseNo].Floating.Lower;
    last = {0.0, lower};
    if (!Exceeds(last.P1, last.P2, kInnerLimit)) return 0;
    if (InnerPlate(b, "浮遊時", b.caption, last, "浮:浮遊時") != 0) return -1;
    return StoreInner(b, 0, {b.wall, b.opposite}, b.wall == 0 ? "側-浮" : "前-浮");
}

int CalmBlock(Block& b, PlateLoad& last) {
    last = Negated(core::D().Work.WallLoadSum[b.caseNo].InnerAlt[b.wall]);
    if (!Exceeds(last.P1, last.P2, kInnerLimit)) return 0;
    if (InnerPlate(b, "永続状態(静穏時)", PairName(b.wall), last, "静:静穏時－内から") != 0) {
        return -1;
    }
    return StoreInner(b, 6, {b.wall, b.opposite}, b.wall == 0 ? "側静内" : "前静内");
}

// The earthquake takes its loads from design state 3 and stores into the
// ultimate grids whatever the case.
int QuakeBlock(Block& b, PlateLoad& last) {
    core::DesignData& d = core::D();
    last = Negated(d.Work.WallLoadSum[3].Inner[b.wall]);
    if (!Exceeds(last.P1, last.P2, kOuterLimit)) return 0;
    const bool head = d.Opt.HeadCaissonFlg == 1;
    std::string wall = b.caption;
    if (head && b.wall == 0) wall += d.Pres.HeadTrunkName[0];
    if (head && b.wall == 3) wall += d.Pres.HeadTrunkName[1];
    b.grids = &d.Work.MomWallHead;
    if (InnerPlate(b, "レベル1,2地震動", wall, last, "地:動水圧－内から") != 0) return -1;
    const std::string checkLabel = "側動" + std::to_string(b.wall);
    if (b.wall == 0 && !head) return StoreInner(b, 7, {0, 3}, checkLabel);
    return StoreInner(b, 7, {b.wall}, checkLabel);
}

}  // namespace

int WriteMemberForce2007(int caseNo, int wallNo, const std::string& caption, int stateNo,
                         int flag) {
    if (caseNo < 1 || caseNo > 2 || wallNo < 0 || wallNo > 3) return flag == 1 ? 1 : 0;
    Block b;
    b.caseNo = caseNo;
    b.wall = wallNo;
    b.opposite = 3 - wallNo;
    b.caption = caption;
    b.flag = flag;
    b.grids = &WallGrids(caseNo);
    GetWallSpan(b.LX, b.LY, wallNo);

    PlateLoad last;
    int rc = 0;
    switch (stateNo) {
        case 0: rc = FloatingBlock(b, last); break;
        case 1: rc = TroughBlock(b, last); break;
        case 2: rc = CrestBlock(b, last); break;
        case 6: rc = CalmBlock(b, last); break;
        case 7: rc = QuakeBlock(b, last); break;
        default: break;  // states 3 to 5 carry no load
    }
    if (rc != 0) return -1;
    return flag != 1 && !Exceeds(last.P1, last.P2, kOuterLimit) ? 0 : 1;
}

}  // namespace moments
