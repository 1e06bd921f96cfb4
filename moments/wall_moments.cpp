/*
 * Computes the plate moments of the side walls for one design state, writes each load's block into
 * the current report, and stores the grids in the state's array by wall, end and case.
 * CalcWallMoment runs the loads in a fixed order: floating state, internal loads and head-side
 * wave on the short walls, then floating state, internal loads, wave and earth pressure on the
 * long walls. Each plate is computed through CalcPlateMoment, and its result is read from the
 * shared work grid MomWork[0], so every step copies that grid out before the next plate overwrites
 * it. The first step that returns nonzero ends the run with -1.
 */
#include "moments/wall_moments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "moments/adopted_moments.h"
#include "moments/moment_check_files.h"
#include "moments/plate_moment.h"
#include "moments/plate_sketch.h"
#include "moments/plate_span.h"
#include "rebar/layout.h"

namespace moments {

namespace {

using core::MomentGridRec;

// Case labels that mark every moment of the floating-state plates and of the outside-load plates.
const char* const kFloatLabel = "浮:浮遊時";
const char* const kOutsideLabel = "外:完成後－外から";

// The text block before a plate of the outside loads, by FourEdgeSw.
// `lines` is the template's line count with the part label; the earth
// pressure has no part label and one line fewer.
struct PlateText {
    int lines;
    bool partLabel;
    std::vector<const char*> texts;
    const char* caption;
};

// The notes and captions that the two tables below index by FourEdgeSw. Values 2 and 3 compute
// both plates and use the captions; 1 is three-edge only and 4 and 5 are four-edge only. Slot 0 of
// both tables, and slot 1 of the four-edge table, are never read because OutsidePlates clamps the
// switch.
const char* const kThreeOnly = "      三辺固定一辺自由版として計算する";
const char* const kBoth1 = "      三辺固定一辺自由版及び四辺固定版の両方で計算し､各格子点の";
const char* const kBoth2 = "      曲げモーメントのうち､大きい方を採用する｡";
const char* const kSpreadBoth = "      四辺固定版の数表は､四等分のものを比例配分して使用する｡";
const char* const kFourOnly = "      四辺固定版として計算する。";
const char* const kSpreadFour = "      係数表は四等分のものを比例配分して使用する｡";
const char* const kCaptionThree = "      (イ) 三辺固定";
const char* const kCaptionFour = "      (ロ) 四辺固定";

// Three-edge plate, FourEdgeSw 1 to 3.
const PlateText kThreeEdgeText[4] = {
    {},
    {3, true, {kThreeOnly}, ""},
    {6, true, {kBoth1, kBoth2, kSpreadBoth}, kCaptionThree},
    {5, true, {kBoth1, kBoth2}, kCaptionThree},
};
// Four-edge plate, FourEdgeSw 2 to 5.
const PlateText kFourEdgeText[6] = {
    {},
    {},
    {1, false, {}, kCaptionFour},
    {1, false, {}, kCaptionFour},
    {5, true, {kFourOnly, kSpreadFour}, ""},
    {4, true, {kFourOnly}, ""},
};

// One call: the design state, its grids and the template flag.
struct WallRun {
    // Selects both the grid array (WallGrids) and the WallLoadSum row.
    int stateNo = 1;
    // Points at WallGrids(stateNo). Store writes through it, so it must be set before any step
    // runs.
    core::Arr3<MomentGridRec, 3, 1, 7>* grids = nullptr;
    // The first one-line template of a run is opened with flag 0 and every later one with 1.
    bool templateSet = false;
};

// A pair counts as a load when either end exceeds 1e-7 in magnitude. For example, Upper 0 and
// Lower 5e-8 is skipped.
bool Carries(const core::LoadPairRec& p) {
    return std::fabs(p.Upper) > 1e-7 || std::fabs(p.Lower) > 1e-7;
}

// A wave part is dropped only when both ends are at most 0.0001. This threshold is coarser than
// the one in Carries, so a pair of 0.00005 carries a load but is still a small wave.
bool SmallWave(const core::LoadPairRec& p) {
    return std::fabs(p.Upper) <= 0.0001 && std::fabs(p.Lower) <= 0.0001;
}

void Heading(const std::string& text) {
    // The heading level is 3 when DesignMethodSw is nonzero and 2 otherwise.
    core::CurrentReport().HeadingM(core::D().Opt.DesignMethodSw != 0 ? 3 : 2, text);
}

void OneLineTemplate(WallRun& run) {
    core::CurrentReport().Template(run.templateSet ? 1 : 0, "1行.pfm");
    run.templateSet = true;
}

// Copies the grid into both ends (index 0 and 1) of each listed wall, so each end can be corrected
// separately later. For example, walls {0, 3} with case 0 write four grids.
void Store(WallRun& run, int caseNo, std::initializer_list<int> walls, const MomentGridRec& g) {
    for (int w : walls) {
        (*run.grids)[w][0][caseNo] = g;
        (*run.grids)[w][1][caseNo] = g;
    }
}

// The text block and the plate of one kind (1 three-edge, 4 four-edge).
// A block of notes follows the form of `notes`; a separator (the four-edge
// part after the three-edge one) is the same in every form.
int WritePlate(const PlateText& text, const PlateNotes& notes, const std::string& caseLabel,
               const std::string& plateTitle, int plateType, double LX, double LY, double P1,
               double P2) {
    core::ReportFile& rep = core::CurrentReport();
    // A four-edge part that follows a three-edge part opens a template of text.lines lines under
    // flag 1 and writes no fields.
    if (!text.partLabel) {
        rep.Template(1, core::Format(text.lines, "0") + "行.pfm");
    } else if (notes.templateKind == 0) {
        rep.Template(0, core::Format(static_cast<int>(text.texts.size()) + 1, "0") + "行.pfm");
        int id = 0;
        rep.Field(id++, notes.label);
        for (const char* t : text.texts) rep.Field(id++, t);
    } else {
        // Form 1 uses the table's line count, one fewer without the label. For example,
        // kThreeEdgeText[3] with the label gives "5行.pfm": the label in field 1 and the notes in
        // fields 2 and 3.
        rep.Template(1, core::Format(notes.withLabel ? text.lines : text.lines - 1, "0") + "行.pfm");
        int id = 1;
        if (notes.withLabel) rep.Field(id++, notes.label);
        for (const char* t : text.texts) rep.Field(id++, t);
    }
    // The caption line always follows; it is empty for the single-plate forms.
    rep.Template(0, "1行.pfm");
    rep.Field(0, text.caption);
    // The plate comes last; callers read its result from MomWork[0].
    return CalcPlateMoment(plateType, LX, LY, P1, P2, caseLabel, plateTitle);
}

// A plate of the floating state or the internal load, stored as caseNo;
// its heading is the place (the wall as the report names it) and the load.
int InsideStep(WallRun& run, int wall, const std::string& place, const std::string& load,
               double P1, double P2, const std::string& label, int caseNo,
               std::initializer_list<int> walls, const std::string& checkLabel) {
    core::DesignData& d = core::D();
    double LX = 0;
    double LY = 0;
    GetWallSpan(LX, LY, wall);
    Heading(place + " " + load);
    OneLineTemplate(run);
    // The plate type is always 1 here. On failure the step returns -1 before storing or writing
    // the check file.
    if (CalcPlateMoment(1, LX, LY, P1, P2, label, PlateTitle(place, load)) != 0) return -1;
    MomentGridRec& g = d.Work.MomWork[0];
    // At state 3 only the internal load reaches this line, because the floating step is skipped in
    // the seismic state.
    if (run.stateNo == 3) CopyCornerRows(g);
    Store(run, caseNo, walls, g);
    // The one grid is passed as both the adopted and the residual grid.
    return WriteMomentGridCsv(1, checkLabel, g, g, run.stateNo, 0);
}

int InternalStep(WallRun& run, int wall, const std::string& place, const std::string& checkLabel,
                 std::initializer_list<int> walls) {
    const core::LoadPairRec& p = core::D().Work.WallLoadSum[run.stateNo].Inner[wall];
    // Returns 0 with no heading or report block when neither end carries a load.
    if (!Carries(p)) return 0;
    const char* label = run.stateNo == 3 ? "動:動水圧－内から" : "内:完成後－内から";
    // Both ends are passed negated, and the result is stored as case 1.
    return InsideStep(run, wall, place, "内部荷重", -p.Upper, -p.Lower, label, 1, walls,
                      checkLabel);
}

// Wave pressure on wall w in two parts; part 2 competes with part 1.
int WaveStep(WallRun& run, int wall, const std::string& place, const std::string& checkLabel) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const core::WallLoadSumRec& sum = d.Work.WallLoadSum[run.stateNo];
    const core::LoadPairRec& w1 = sum.Wave1[wall];
    const core::LoadPairRec& w2 = sum.Wave2[wall];
    double LX = 0;
    double LY = 0;
    GetWallSpan(LX, LY, wall);
    Heading(place + " 波圧");

    // Both grids start blank, so a dropped part 1 hands blank grids to the merge and to the check
    // file.
    MomentGridRec adopted{};
    MomentGridRec residual{};
    if (SmallWave(w1)) {
        rep.Template(1, "2行.pfm");
        rep.Field(1, "        波高が小さいため考慮しない");
    } else {
        // The part label appears only when a second part exists. Part 1 reads
        // DesignLoadAux[2·state−1] and part 2 reads [2·state]; for state 2 these are indexes 3 and
        // 4.
        const std::string part =
            SmallWave(w2) ? "" : "その１(" + d.Work.DesignLoadAux[2 * run.stateNo - 1] + ")";
        const std::string T = part.empty() ? "" : "     " + part;
        if (OutsidePlates(LX, LY, w1.Upper, w1.Lower, {1, true, T}, kOutsideLabel,
                          PlateTitle(place, "波圧 " + part), adopted, residual) != 0) {
            return -1;
        }
        CopyCornerRows(adopted);
        CopyCornerRows(residual);
        Store(run, 2, {wall}, adopted);
        Store(run, 3, {wall}, residual);
    }
    if (!SmallWave(w2)) {
        // Part 1's grids are kept here because OutsidePlates overwrites adopted and residual.
        const MomentGridRec part1Adopted = adopted;
        const MomentGridRec part1Residual = residual;
        const std::string part = "その２(" + d.Work.DesignLoadAux[2 * run.stateNo] + ")";
        if (OutsidePlates(LX, LY, w2.Upper, w2.Lower, {1, true, "     " + part}, kOutsideLabel,
                          PlateTitle(place, "波圧 " + part), adopted, residual) != 0) {
            return -1;
        }
        // Merges part 2 with part 1 (blank grids when part 1 was dropped), then overwrites cases 2
        // and 3 stored from part 1.
        SelectAdoptMomentParts(1, adopted, residual, part1Adopted, part1Residual, 2);
        CopyCornerRows(adopted);
        CopyCornerRows(residual);
        Store(run, 2, {wall}, adopted);
        Store(run, 3, {wall}, residual);
    }
    // Written even when both parts were dropped, with blank grids.
    return WriteMomentGridCsv(1, checkLabel, adopted, residual, run.stateNo, 1);
}

// Active earth pressure on the land-side wall of a quay wall.
int EarthStep(WallRun& run) {
    core::DesignData& d = core::D();
    // Only wall 2 takes earth pressure.
    const core::LoadPairRec& e = d.Work.WallLoadSum[run.stateNo].Earth[2];
    MomentGridRec adopted{};
    MomentGridRec residual{};
    if (Carries(e)) {
        double LX = 0;
        double LY = 0;
        GetWallSpan(LX, LY, 2);
        const std::string& place = d.Pres.WallName[2];
        Heading(place + " 主働土圧");
        if (OutsidePlates(LX, LY, e.Upper, e.Lower, {1, false, ""}, kOutsideLabel,
                          PlateTitle(place, "主働土圧"), adopted, residual) != 0) {
            return -1;
        }
        CopyCornerRows(adopted);
        CopyCornerRows(residual);
        Store(run, 4, {2}, adopted);
        Store(run, 5, {2}, residual);
    }
    // The check file is written whether or not an earth load exists.
    return WriteMomentGridCsv(1, "後土", adopted, residual, run.stateNo, 1);
}

}  // namespace

int OutsidePlates(double LX, double LY, double P1, double P2, const PlateNotes& notes,
                  const std::string& caseLabel, const std::string& plateTitle,
                  MomentGridRec& adopted, MomentGridRec& residual) {
    core::DesignData& d = core::D();
    // Out-of-range switches fall back to the nearest form: 0 gives three-edge only, 7 gives
    // four-edge only.
    const int s = std::clamp<int>(d.Opt.FourEdgeSw, 1, 5);
    // The residual grid stays blank unless both plates are computed.
    residual = MomentGridRec{};
    if (s <= 3) {
        if (WritePlate(kThreeEdgeText[s], notes, caseLabel, plateTitle, 1, LX, LY, P1, P2) != 0) {
            return -1;
        }
    }
    if (s >= 2) {
        // Saves the three-edge grid before the four-edge plate overwrites MomWork[0].
        if (s <= 3) residual = d.Work.MomWork[0];
        if (WritePlate(kFourEdgeText[s], notes, caseLabel, plateTitle, 4, LX, LY, P1, P2) != 0) {
            return -1;
        }
    }
    // Combines the four-edge grid in MomWork[0] with the saved three-edge grid. The header says
    // MomWork[0] then holds the adopted values and residual the other sign.
    if (s == 2 || s == 3) SelectAdoptMoment(1, d.Work.MomWork[0], residual, 2);
    adopted = d.Work.MomWork[0];
    return 0;
}

void CopyCornerRows(MomentGridRec& g) {
    // Only MY is copied: row 4 from row 1 and row 5 from row 3, at every grid point.
    const int m = GridPointCount(1);
    for (int p = 1; p <= m; ++p) {
        g.Cell[p][4].MY = g.Cell[p][1].MY;
        g.Cell[p][5].MY = g.Cell[p][3].MY;
    }
}

core::Arr3<core::MomentGridRec, 3, 1, 7>& WallGrids(int stateNo) {
    core::WorkData& w = core::D().Work;
    // State 1, and any value other than 2 or 3, gets MomWallHead.
    if (stateNo == 2) return w.MomWallTrunk;
    if (stateNo == 3) return w.MomWallQuake;
    return w.MomWallHead;
}

int CalcWallMoment(int stateNo) {
    core::DesignData& d = core::D();
    WallRun run;
    run.stateNo = stateNo;
    run.grids = &WallGrids(stateNo);
    const auto& name = d.Pres.WallName;
    const auto& headTrunk = d.Pres.HeadTrunkName;
    // The floating state is computed only outside the seismic state and when Level[15] exceeds
    // 0.0001.
    const bool floating = stateNo != 3 && d.Inp.Level[15] > 0.0001;
    const bool twoHalves = rebar::GetLayoutPattern(1) >= 2;
    const bool breakwater = d.Opt.FacilitySw == 2;
    // Passed as P2 with P1 set to 0.
    const double floatLoad = d.Work.WallLoadSum[stateNo].Floating.Lower;

    // The floating grid of wall 0 also serves wall 3.
    if (floating && InsideStep(run, 0, name[0], "浮遊時", 0, floatLoad, kFloatLabel, 0, {0, 3},
                               "側-浮") != 0) {
        return -1;
    }
    // With one half, the internal load of wall 0 also fills wall 3. With two halves, the next step
    // then overwrites wall 3 with its own, so this order must hold.
    const std::string inner0 = twoHalves ? name[0] + headTrunk[0] : name[0];
    if (InternalStep(run, 0, inner0, "側(堤頭)内", {0, 3}) != 0) return -1;
    if (twoHalves && InternalStep(run, 3, name[3] + headTrunk[1], "側堤幹内", {3}) != 0) {
        return -1;
    }
    // The head-side wave is computed only for a breakwater whose HeadCaissonFlg is 1, and never in
    // the seismic state.
    if (stateNo != 3 && breakwater && d.Opt.HeadCaissonFlg == 1 &&
        WaveStep(run, 0, name[0] + headTrunk[0], "側堤頭波") != 0) {
        return -1;
    }
    // The long walls' floating block is headed with name[4] and stored for walls 1 and 2.
    if (floating && InsideStep(run, 1, name[4], "浮遊時", 0, floatLoad, kFloatLabel, 0, {1, 2},
                               "前後浮") != 0) {
        return -1;
    }
    if (InternalStep(run, 1, name[1], "前内", {1}) != 0) return -1;
    if (InternalStep(run, 2, name[2], "後内", {2}) != 0) return -1;
    if (stateNo != 3 && breakwater && WaveStep(run, 1, name[1], "前波") != 0) return -1;
    // Earth pressure applies only when FacilitySw is 1.
    if (d.Opt.FacilitySw == 1 && EarthStep(run) != 0) return -1;
    return 0;
}

}  // namespace moments
