#include "loads/slab_design_load.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "core/design_data.h"
#include "core/format.h"
#include "core/numeric.h"
#include "core/rounding.h"
#include "loads/slab_load_blocks.h"
#include "loads/slab_load_rec.h"
#include "rebar/layout.h"

namespace loads {

namespace {

constexpr double kTol = 0.0001;


int Dir(int dirNo) { return dirNo == 0 ? 0 : 1; }

const core::FootingRec& SectionFooting(int dirNo) { return core::D().Inp.Footing[Dir(dirNo)]; }

// The blank record of the section.
const core::SlabLoadRec& Blank(int dirNo) {
    const core::WorkData& w = core::D().Work;
    return dirNo == 0 ? w.SlabBlankPerp : w.SlabBlankPara;
}

void ResetRecords(int dirNo, std::initializer_list<core::SlabLoadRec*> recs) {
    for (core::SlabLoadRec* r : recs) *r = Blank(dirNo);
}

void ComputeExtremes(int dirNo, std::initializer_list<core::SlabLoadRec*> recs) {
    for (core::SlabLoadRec* r : recs) AdjSlabLoad(*r, *r, kAdjExtremes, dirNo);
}

// The section's segments and which ends carry a footing.
struct Section {
    int n = 0;          // rooms
    bool foot0 = false; // footing on the first end (segment 0)
    bool foot1 = false; // footing on the last end (segment n + 1)

    explicit Section(int dirNo) {
        n = rebar::GetRoomCnt(dirNo);
        const core::FootingRec& f = SectionFooting(dirNo);
        foot0 = f.Width[0] > kTol;
        foot1 = f.Width[1] > kTol;
    }
    int Last() const { return n + 1; }
    bool IsFooting(int i) const { return (i == 0 && foot0) || (i == n + 1 && foot1); }
    // A footing segment that the uplift leaves out (uplift on the rooms only).
    bool WithoutUplift(int i) const { return core::D().Opt.UpliftRangeSw == 0 && IsFooting(i); }
};

// LoadWork(20): the self weight of the room column (lid, fill sand, the two
// ballast layers and the slab) with the live load on top, downward.
void SetRoomDeadLoad(double liveLoad) {
    const core::InputData& in = core::D().Inp;
    const auto& g = in.DesignCond.UnitWt;
    const auto& dm = in.Dims;
    core::D().Work.LoadWork[20] =
        -core::RoundLoad(g[2] * dm[19] + g[3] * dm[18] + g[7] * dm[20] + g[10] * dm[38] + g[1] * dm[13] + liveLoad);
}

// LoadWork(21): the hydrostatic pressure at the caisson bottom for a water level.
void SetHydroPressure(double waterLevel) {
    const core::InputData& in = core::D().Inp;
    core::D().Work.LoadWork[21] = core::RoundLoad((waterLevel - in.Level[3]) * in.DesignCond.UnitWt[5]);
}

// LoadWork(30..33): the submerged self weight of the footings at the first
// tip, first root, last root and last tip; only a caisson with footings.
void SetFootingWeights(int dirNo) {
    const core::InputData& in = core::D().Inp;
    const core::FootingRec& f = SectionFooting(dirNo);
    if (f.Kind == 0) return;
    const double g = in.DesignCond.UnitWt[1] - in.DesignCond.UnitWt[5];
    auto& lw = core::D().Work.LoadWork;
    lw[30] = -core::RoundLoad(g * f.TipHeight[0]);
    lw[31] = -core::RoundLoad(g * f.RootHeight[0]);
    lw[32] = -core::RoundLoad(g * f.RootHeight[1]);
    lw[33] = -core::RoundLoad(g * f.TipHeight[1]);
}

// The added load on room i. Both entries act when they name the same room.
double ExtraRoomLoad(int i, int n) {
    const core::InputData& in = core::D().Inp;
    double e = 0.0;
    for (int k = 0; k <= 1; ++k)
        if (in.ExtraRoomNo[k] >= 1 && in.ExtraRoomNo[k] <= n && in.ExtraRoomNo[k] == i)
            e += in.ExtraLoad[k];
    return e;
}

// Footing surcharges at the four footing points (1 first tip, 2 first root,
// 3 last root, 4 last tip); element 0 unused.
using FootPoints = core::Arr<double, 4>;

FootPoints FootSurcharge(int row, int dirNo) {
    const auto& s = core::D().Inp.Surcharge;
    FootPoints p{};
    for (int k = 1; k <= 4; ++k) p[k] = s[k][row][Dir(dirNo)];
    return p;
}

// D: the room self weight (LoadWork(20)) less any added load on every
// segment; on a footing its submerged weight and its surcharge.
void BuildDeadLoad(core::SlabLoadRec& rec, int dirNo, const FootPoints& footSurch) {
    const Section sec(dirNo);
    const auto& lw = core::D().Work.LoadWork;
    for (int i = 0; i <= sec.Last(); ++i) {
        const double v = lw[20] - ExtraRoomLoad(i, sec.n);
        rec.Seg[i].Ord = {v, v};
    }
    if (sec.foot0) rec.Seg[0].Ord = {lw[30] - core::RoundLoad(footSurch[1]), lw[31] - core::RoundLoad(footSurch[2])};
    if (sec.foot1)
        rec.Seg[sec.Last()].Ord = {lw[32] - core::RoundLoad(footSurch[3]), lw[33] - core::RoundLoad(footSurch[4])};
}

// F: LoadWork(21) under the rooms, none under a footing.
void BuildHydroLoad(core::SlabLoadRec& rec, int dirNo) {
    const Section sec(dirNo);
    const double v = core::D().Work.LoadWork[21];
    for (int i = 0; i <= sec.Last(); ++i) rec.Seg[i].Ord = {v, v};
    if (sec.foot0) rec.Seg[0].Ord = {0.0, 0.0};
    if (sec.foot1) rec.Seg[sec.Last()].Ord = {0.0, 0.0};
}

// A bottom reaction spread over a fresh blank.
void SpreadReaction(core::SlabLoadRec& rec, const core::SlabReactionRec& r, int dirNo) {
    rec = Blank(dirNo);
    SpreadLinearLoad(r.Value1, r.Value2, r.Width, r.Side, rec, dirNo);
}

// ---------------------------------------------------------------------------
// Sums of records at the segment ends and at the break point of a reaction.
// ---------------------------------------------------------------------------

// How a term is taken at the break point of the reaction: interpolated
// between the segment ends (loads linear over the segment), its value at the
// start (uniform loads), or its own break ordinate (the reaction, the uplift).
enum class AtBreak { Interpolate, Start, Own };

struct Term {
    const core::SlabLoadRec* rec;
    double factor;
    AtBreak atBreak;
    bool uplift;  // left out on a footing that the uplift does not reach
};

double Interpolated(const core::SlabLoadSegRec& s, double x) {
    double y = s.Ord[0];
    core::HireiHaibun(s.Ord[0], s.Ord[1], y, s.XFrom, s.XTo, x);
    return y;
}

double TermAt(const Term& t, int i, int j, bool atBreak, double xBreak) {
    const core::SlabLoadSegRec& s = t.rec->Seg[i];
    if (!atBreak) return j == 0 ? s.Ord[0] : (j == 1 ? s.Ord[1] : s.OrdBreak);
    switch (t.atBreak) {
    case AtBreak::Interpolate: return Interpolated(s, xBreak);
    case AtBreak::Start: return s.Ord[0];
    default: return s.OrdBreak;
    }
}

// dst at both ends and the break point of every segment: the rounded sum of
// the factored terms, in their order. The break point and break segment
// are those of `react`.
void CombineTerms(core::SlabLoadRec& dst, const core::SlabLoadRec& react,
                  std::initializer_list<Term> terms, int dirNo) {
    const Section sec(dirNo);
    for (int i = 0; i <= sec.Last(); ++i) {
        const double xBreak = react.Seg[i].XBreak;
        for (int j = 0; j <= 2; ++j) {
            const bool atBreak = j == 2 && xBreak >= 0.0;
            if (atBreak) {
                dst.Seg[i].XBreak = xBreak;
                dst.BreakSegNo = react.BreakSegNo;
            }
            double sum = 0.0;
            for (const Term& t : terms) {
                if (t.uplift && sec.WithoutUplift(i)) continue;
                sum += t.factor * TermAt(t, i, j, atBreak, xBreak);
            }
            core::SegOrd(dst.Seg[i], j) = core::RoundLoad(sum);
        }
    }
}

// D also gets the break point of the reaction where it is not uniform over
// the break segment, so that the load page can show its value there.
void MarkDeadLoadBreak(core::SlabLoadRec& dead, const core::SlabLoadRec& react) {
    const int b = react.BreakSegNo;
    if (b < 0 || b > 9) return;
    core::SlabLoadSegRec& s = dead.Seg[b];
    if (std::fabs(s.Ord[0] - s.Ord[1]) <= kTol) return;
    s.OrdBreak = Interpolated(s, react.Seg[b].XBreak);
    s.XBreak = react.Seg[b].XBreak;
    dead.BreakSegNo = react.BreakSegNo;
}

// The uplift at the break point of the reaction: u1 at FootAdjA to u2 at
// FootAdjB, unless the break lies on a footing that the uplift leaves out.
void MarkUpliftBreak(core::SlabLoadRec& uplift, const core::SlabLoadRec& react, double u1,
                     double u2, int dirNo) {
    const int b = react.BreakSegNo;
    if (b < 0 || b > 9 || Section(dirNo).WithoutUplift(b)) return;
    const core::WorkData& w = core::D().Work;
    const double a = w.FootAdjA[Dir(dirNo)];
    const double bEnd = w.FootAdjB[Dir(dirNo)];
    const double x = react.Seg[b].XBreak;
    uplift.Seg[b].OrdBreak = core::RoundLoad(u1 - (x - a) / (bEnd - a) * (u1 - u2));
    uplift.Seg[b].XBreak = x;
    uplift.BreakSegNo = react.BreakSegNo;
}

// The uplift u1 at FootAdjA to u2 at FootAdjB over a fresh blank.
int SpreadUplift(core::SlabLoadRec& rec, double u1, double u2, int dirNo) {
    const core::WorkData& w = core::D().Work;
    rec = Blank(dirNo);
    return SpreadUpliftLoad(u1, w.FootAdjA[Dir(dirNo)], w.FootAdjB[Dir(dirNo)], rec, dirNo, u2);
}

// Converts the break segment of `converted` (a copy of `source`) and keeps
// the result of the conversion in the source's break segment.
void ConvertBreak(core::SlabLoadRec& converted, core::SlabLoadRec& source, int dirNo) {
    const int b = converted.BreakSegNo;
    if (b < 0 || b > 9) return;
    source.Seg[b].ProjVal = WriteSlabLoadVar(converted, b, -1, dirNo);
}

// ---------------------------------------------------------------------------
// Quay wall
// ---------------------------------------------------------------------------

// Load factors of one state: f0/f1 self weight, f2/f3 hydrostatic, f4/f5
// surcharge, f6/f7 reaction, each ultimate then serviceability.
struct QuayFactors {
    double f[8] = {1, 1, 1, 1, 1, 1, 1, 1};
};

QuayFactors QuayStateFactors(int state) {
    QuayFactors q;
    const core::DesignData& d = core::D();
    if (d.Opt.DesignMethodSw == 0) return q;
    const core::FactorData& fc = d.Fac;
    q.f[1] = fc.GammaFQwNormSlabDeadSvc;
    q.f[3] = fc.GammaFQwNormSlabHydroSvc;
    q.f[5] = fc.GammaFQwNormSlabSurchSvc;
    q.f[7] = fc.GammaFQwNormSlabReactSvc;
    if (state == 1) {
        q.f[0] = fc.GammaFQwNormSlabDeadUlt;
        q.f[2] = fc.GammaFQwNormSlabHydroUlt;
        q.f[4] = fc.GammaFQwNormSlabSurchUlt;
        q.f[6] = fc.GammaFQwNormSlabReactUlt;
    } else {
        q.f[0] = fc.GammaFQwEqSlabDeadUlt;
        q.f[2] = fc.GammaFQwEqSlabHydroUlt;
        q.f[4] = fc.GammaFQwEqSlabSurchUlt;
        q.f[6] = fc.GammaFQwEqSlabReactUlt;
    }
    return q;
}

// A room surcharge record: room i carries -rooms(i - 1), the end segments
// their neighbouring room's value, a footing its own surcharge. The room
// values are also kept in column `col` of SlabLoadTmp.
void BuildSurcharge(core::SlabLoadRec& rec, int dirNo, const core::Arr<double, 7>& rooms, int col,
                    const FootPoints& foot) {
    const Section sec(dirNo);
    auto& tmp = core::D().Work.SlabLoadTmp;
    for (int i = 1; i <= sec.n && i <= 8; ++i) {
        tmp[i][col] = -rooms[i - 1];
        rec.Seg[i].Ord = {tmp[i][col], tmp[i][col]};
    }
    rec.Seg[0].Ord = rec.Seg[1].Ord;
    rec.Seg[sec.Last()].Ord = rec.Seg[sec.n].Ord;
    if (sec.foot0) rec.Seg[0].Ord = {-foot[1], -foot[2]};
    if (sec.foot1) rec.Seg[sec.Last()].Ord = {-foot[3], -foot[4]};
}

}  // namespace

void CalcSlabDesignLoad(int dirNo) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    const bool asd = d.Opt.DesignMethodSw == 0;
    ResetRecords(dirNo, {&w.SlabLdDead, &w.SlabLdHydro, &w.SlabLdSurcharge,
                         &w.SlabLdSurchargeQuake, &w.SlabLdReactCalm, &w.SlabLdPermanent,
                         &w.SlabLdReactQuake, &w.SlabLdDesignCalm, &w.SlabLdReactWave,
                         &w.SlabLdReactVar, &w.SlabLdCompositeQuake, &w.SlabLdReactDelta,
                         &w.SlabLdUplift, &w.SlabLdComposite, &w.SlabLdDesignQuake});

    SetRoomDeadLoad(d.Inp.DesignCond.RoomSurch[1]);
    SetHydroPressure(d.Inp.Level[10]);
    SetFootingWeights(dirNo);
    BuildDeadLoad(w.SlabLdDead, dirNo, FootSurcharge(1, dirNo));
    BuildHydroLoad(w.SlabLdHydro, dirNo);
    BuildSurcharge(w.SlabLdSurcharge, dirNo, d.Inp.SurchRoom, 1, FootSurcharge(4, dirNo));
    BuildSurcharge(w.SlabLdSurchargeQuake, dirNo, d.Inp.SurchRoomQuake, 3,
                   FootSurcharge(5, dirNo));

    // State 1 normal, 2 seismic, 3 level-2 seismic (limit-state method only).
    core::SlabLoadRec* const reactions[] = {nullptr, &w.SlabLdReactCalm, &w.SlabLdPermanent,
                                            &w.SlabLdReactQuake};
    core::SlabLoadRec* const ultimate[] = {nullptr, &w.SlabLdDesignCalm, &w.SlabLdReactVar,
                                           &w.SlabLdCompositeQuake};
    const int lastState = asd ? 2 : 3;
    for (int k = 1; k <= lastState; ++k) {
        core::SlabLoadRec& react = *reactions[k];
        SpreadReaction(react, d.Inp.SlabReaction[k][Dir(dirNo)], dirNo);
        const QuayFactors q = QuayStateFactors(k);
        const core::SlabLoadRec& surch = k == 1 ? w.SlabLdSurcharge : w.SlabLdSurchargeQuake;
        CombineTerms(*ultimate[k], react,
                     {{&w.SlabLdHydro, q.f[2], AtBreak::Start, false},
                      {&w.SlabLdDead, q.f[0], AtBreak::Interpolate, false},
                      {&surch, q.f[4], AtBreak::Interpolate, false},
                      {&react, q.f[6], AtBreak::Own, false}},
                     dirNo);
        if (k == 1)
            CombineTerms(w.SlabLdReactWave, react,
                         {{&w.SlabLdDead, q.f[1], AtBreak::Interpolate, false},
                          {&w.SlabLdHydro, q.f[3], AtBreak::Start, false},
                          {&surch, q.f[5], AtBreak::Interpolate, false},
                          {&react, q.f[7], AtBreak::Own, false}},
                         dirNo);
    }

    // The design loads: the combinations with their break segment converted.
    struct Conversion {
        core::SlabLoadRec* source;
        core::SlabLoadRec* target;
    };
    const Conversion conversions[] = {{&w.SlabLdDesignCalm, &w.SlabLdReactDelta},
                                      {&w.SlabLdReactWave, &w.SlabLdUplift},
                                      {&w.SlabLdReactVar, &w.SlabLdComposite},
                                      {&w.SlabLdCompositeQuake, &w.SlabLdDesignQuake}};
    for (const Conversion& c : conversions) {
        core::SlabLoadRec converted = *c.source;
        ConvertBreak(converted, *c.source, dirNo);
        *c.target = converted;
    }
    if (asd) {
        // The seismic load is a short-term load, checked against the
        // long-term allowable stresses.
        core::SlabLoadRec& comp = w.SlabLdComposite;
        const int last = Section(dirNo).Last();
        for (int i = 0; i <= last; ++i)
            for (int j = 0; j <= 1; ++j) {
                comp.Seg[i].Ord[j] = core::RoundLoad(comp.Seg[i].Ord[j] / 1.5);
                if (comp.DesigSegNo > -1) comp.Seg[i].OrdAlt[j] = core::RoundLoad(comp.Seg[i].OrdAlt[j] / 1.5);
            }
    }

    ComputeExtremes(dirNo, {&w.SlabLdDead, &w.SlabLdHydro, &w.SlabLdSurcharge,
                            &w.SlabLdSurchargeQuake, &w.SlabLdReactCalm, &w.SlabLdPermanent,
                            &w.SlabLdReactQuake, &w.SlabLdDesignCalm, &w.SlabLdReactWave,
                            &w.SlabLdReactVar, &w.SlabLdCompositeQuake, &w.SlabLdReactDelta,
                            &w.SlabLdUplift, &w.SlabLdComposite, &w.SlabLdDesignQuake});
}

// ---------------------------------------------------------------------------
// Breakwater
// ---------------------------------------------------------------------------

namespace {

// Tide group of a breakwater case: 1 H.W.L, 2 L.W.L, 3 arbitrary tide; 0 for
// the reserve slots 4, 8, 12, 16 and numbers outside 1..19.
int TideGroup(int caseNo) {
    if (caseNo < 1 || caseNo > 19) return 0;
    const int g = (caseNo - 1) % 4 + 1;
    return g <= 3 ? g : 0;
}

double TideWaterLevel(int g) {
    const auto& lv = core::D().Inp.Level;
    return g == 1 ? lv[12] : (g == 2 ? lv[13] : lv[11]);
}

// The thirteen working records of a breakwater case.
void ResetBreakwaterRecords(int dirNo) {
    core::WorkData& w = core::D().Work;
    ResetRecords(dirNo, {&w.SlabLdDead, &w.SlabLdHydro, &w.SlabLdReactCalm, &w.SlabLdPermanent,
                         &w.SlabLdDesignCalm, &w.SlabLdReactWave, &w.SlabLdReactVar,
                         &w.SlabLdReactDelta, &w.SlabLdUplift, &w.SlabLdComposite,
                         &w.SlabLdDesign, &w.SlabLdSurcharge, &w.SlabLdSurchargeQuake});
}

// D, F and their LoadWork slots for a room live load, the footing surcharges
// and a water level.
void BuildDeadAndHydro(int dirNo, double liveLoad, const FootPoints& footSurch,
                       double waterLevel) {
    core::WorkData& w = core::D().Work;
    SetRoomDeadLoad(liveLoad);
    SetFootingWeights(dirNo);
    BuildDeadLoad(w.SlabLdDead, dirNo, footSurch);
    SetHydroPressure(waterLevel);
    BuildHydroLoad(w.SlabLdHydro, dirNo);
}

// Load factors of one point of the design load W (limit-state method).
struct WaveFactors {
    double dead = 1.0;   // γD on the calm design load D\D0
    double react = 1.0;  // γΔR
    double uplift = 1.0; // γU
};

// sR and sW: the signs of ΔR and of W' at the point (true = upward or zero).
WaveFactors WaveCaseFactors(int caseNo, bool rUp, bool wUp) {
    const core::FactorData& f = core::D().Fac;
    WaveFactors g;
    if (caseNo >= 17) return g;
    if (caseNo >= 9) {
        g.dead = f.GammaFBwWaveSlabDeadSvc;
        g.react = f.GammaFBwWaveSlabReactVarSvc;
        g.uplift = f.GammaFBwWaveSlabUpliftSvc;
        return g;
    }
    // Ultimate: the factors of a load depend on whether it acts in the
    // direction of W at the point; the uplift of the trough the other way round.
    const bool crest = caseNo <= 4;
    g.dead = wUp ? f.GammaFBwWaveSlabDeadUlt : f.GammaFBwWaveSlabDeadUltDir;
    g.react = (rUp == wUp) ? f.GammaFBwWaveSlabReactVarUlt : f.GammaFBwWaveSlabReactVarUltDir;
    g.uplift = (wUp == crest) ? f.GammaFBwWaveSlabUpliftUlt : f.GammaFBwWaveSlabUpliftUltDir;
    return g;
}

// One point of W from ΔR (r), W', the calm reaction R, the calm design load
// and the uplift; writes the value and its formula text.
void FactorPoint(int caseNo, double r, double wPrime, double calmReact, double calmDesign,
                 double uplift, bool withUplift, double& value, std::string& text) {
    const core::FactorData& f = core::D().Fac;
    const bool rUp = r >= 0.0;
    const bool wUp = wPrime >= 0.0;
    WaveFactors g = WaveCaseFactors(caseNo, rUp, wUp);
    const bool ultimate = caseNo < 9;
    if (ultimate && !rUp && !wUp &&
        std::fabs(calmReact) * f.GammaFBwWaveSlabReactUlt < std::fabs(r) * g.react) {
        // The reaction cannot fall below zero: the drop of the reaction is
        // bounded by the factored calm reaction.
        g.react = -f.GammaFBwWaveSlabReactUlt;
        r = std::fabs(calmReact);
    }
    double sum = g.react * r + g.dead * calmDesign;
    if (withUplift) sum += g.uplift * uplift;
    value = core::RoundLoad(sum);
    text = core::Format(g.dead, "0.0") + "D\\D0";
    text += g.react >= 0.0 ? "+" + core::Format(g.react, "0.0") + "ΔR"
                           : core::Format(g.react, "0.0") + "|R|";
    if (withUplift) text += "+" + core::Format(g.uplift, "0.0") + "U";
}

// The designated segment of W holds the upward design value in Ord and the
// downward one in OrdAlt.
void SplitDesignatedSegment(core::SlabLoadRec& rec) {
    const int l = rec.DesigSegNo;
    if (l < 0 || l > 9) return;
    core::SlabLoadSegRec& s = rec.Seg[l];
    for (int k = 0; k <= 1; ++k) {
        const double a = s.Ord[k];
        const double b = s.OrdAlt[k];
        if (a >= 0.0 && b >= 0.0) {
            s.Ord[k] = a > b ? a : b;
            s.OrdAlt[k] = 0.0;
        } else if (a < 0.0 && b < 0.0) {
            s.OrdAlt[k] = std::fabs(a) > std::fabs(b) ? a : b;
            s.Ord[k] = 0.0;
        } else if (a < 0.0 || b > 0.0) {
            s.Ord[k] = b;
            s.OrdAlt[k] = a;
        }
    }
}

}  // namespace

int SetSectionLoad(int caseNo, int dirNo) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    const int dir = Dir(dirNo);
    ResetBreakwaterRecords(dirNo);
    if (caseNo < 0 || caseNo > 20) return 0;
    if (d.Inp.SlabReaction[caseNo][dir].Width < 0.001) return 0;

    const int g = TideGroup(caseNo);
    const Section sec(dirNo);
    BuildDeadAndHydro(dirNo, g > 0 ? d.Inp.DesignCond.RoomSurch[g] : 0.0, FootSurcharge(g, dirNo),
                      TideWaterLevel(g));

    // Calm sea: reaction R and the permanent load D + F + R.
    w.SlabLdReactCalm = Blank(dirNo);
    if (g > 0) SpreadReaction(w.SlabLdReactCalm, d.Inp.SlabReaction[16 + g][dir], dirNo);
    const core::SlabLoadRec& R = w.SlabLdReactCalm;
    CombineTerms(w.SlabLdPermanent, R,
                 {{&w.SlabLdDead, 1.0, AtBreak::Interpolate, false},
                  {&w.SlabLdHydro, 1.0, AtBreak::Start, false},
                  {&R, 1.0, AtBreak::Own, false}},
                 dirNo);
    w.SlabLdDesignCalm = w.SlabLdPermanent;
    ConvertBreak(w.SlabLdDesignCalm, w.SlabLdPermanent, dirNo);

    // The wave reaction R' and its change R' - R.
    SpreadReaction(w.SlabLdReactWave, d.Inp.SlabReaction[caseNo][dir], dirNo);
    const core::SlabLoadRec& Rw = w.SlabLdReactWave;
    core::SlabLoadRec& var = w.SlabLdReactVar;
    for (int i = 0; i <= sec.Last(); ++i)
        for (int k = 0; k <= 1; ++k) var.Seg[i].Ord[k] = core::RoundLoad(Rw.Seg[i].Ord[k] - R.Seg[i].Ord[k]);
    if (Rw.BreakSegNo >= 0 && Rw.BreakSegNo <= 9) {
        const int b = Rw.BreakSegNo;
        const core::SlabLoadSegRec& sw = Rw.Seg[b];
        double calmAt = R.Seg[b].Ord[0];
        core::HireiHaibun(R.Seg[b].Ord[0], R.Seg[b].Ord[1], calmAt, sw.XFrom, sw.XTo, sw.XBreak);
        var.Seg[b].OrdBreak = core::RoundLoad(sw.OrdBreak - core::RoundLoad(calmAt));
        var.Seg[b].XBreak = sw.XBreak;
        var.BreakSegNo = Rw.BreakSegNo;
    }
    w.SlabLdReactDelta = var;
    ConvertBreak(w.SlabLdReactDelta, var, dirNo);
    const core::SlabLoadRec& dR = w.SlabLdReactDelta;
    const core::SlabLoadRec& calm = w.SlabLdDesignCalm;

    // Uplift of the wave cases.
    if (caseNo < 17 && SpreadUplift(w.SlabLdUplift, d.Inp.Uplift[caseNo][dir],
                                    d.Inp.UpliftInner[caseNo][dir], dirNo) != 0)
        return -1;
    const core::SlabLoadRec& U = w.SlabLdUplift;

    // W' = ΔR + D\D0 + U before the load factors.
    core::SlabLoadRec& wp = w.SlabLdComposite;
    for (int i = 0; i <= sec.Last(); ++i) {
        const bool withU = !sec.WithoutUplift(i);
        for (int k = 0; k <= 1; ++k) {
            const double base = calm.Seg[i].Ord[k] + (withU ? U.Seg[i].Ord[k] : 0.0);
            if (i != dR.DesigSegNo) {
                wp.Seg[i].Ord[k] = core::RoundLoad(dR.Seg[i].Ord[k] + base);
                continue;
            }
            const double r = dR.Seg[i].Ord[k];
            const double rAlt = dR.Seg[i].OrdAlt[k];
            wp.Seg[i].Ord[k] = std::fabs(r) < 0.001 ? 0.0 : core::RoundLoad(base + r);
            wp.Seg[i].OrdAlt[k] = std::fabs(rAlt) < 0.001 ? 0.0 : core::RoundLoad(base + rAlt);
        }
    }
    wp.DesigSegNo = dR.DesigSegNo;

    // W: the factored design load.
    core::SlabLoadRec& W = w.SlabLdDesign;
    for (int i = 0; i <= sec.Last(); ++i) {
        const bool withU = !sec.WithoutUplift(i);
        core::SlabLoadSegRec& s = W.Seg[i];
        for (int k = 0; k <= 1; ++k) {
            if (std::fabs(wp.Seg[i].Ord[k]) > kTol)
                FactorPoint(caseNo, dR.Seg[i].Ord[k], wp.Seg[i].Ord[k], R.Seg[i].Ord[k],
                            calm.Seg[i].Ord[k], U.Seg[i].Ord[k], withU, s.Ord[k], s.Txt1[k]);
            if (i == wp.DesigSegNo && std::fabs(wp.Seg[i].OrdAlt[k]) >= 0.001)
                FactorPoint(caseNo, dR.Seg[i].OrdAlt[k], wp.Seg[i].OrdAlt[k], R.Seg[i].Ord[k],
                            calm.Seg[i].Ord[k], U.Seg[i].Ord[k], withU, s.OrdAlt[k], s.Txt2[k]);
        }
    }
    W.DesigSegNo = wp.DesigSegNo;
    SplitDesignatedSegment(W);

    ComputeExtremes(dirNo, {&w.SlabLdReactCalm, &w.SlabLdPermanent, &w.SlabLdDesignCalm,
                            &w.SlabLdReactWave, &w.SlabLdReactVar, &w.SlabLdReactDelta,
                            &w.SlabLdUplift, &w.SlabLdComposite, &w.SlabLdDesign, &w.SlabLdDead,
                            &w.SlabLdHydro});
    return 0;
}

namespace {

// W = R' + U + D + F on the records already built, with its break point from
// R'; W becomes the design load with its break segment converted.
void SumWithoutFactors(int dirNo, bool upliftFirst) {
    core::WorkData& w = core::D().Work;
    const core::SlabLoadRec& Rw = w.SlabLdReactWave;
    const Term dead{&w.SlabLdDead, 1.0, AtBreak::Interpolate, false};
    const Term hydro{&w.SlabLdHydro, 1.0, AtBreak::Start, false};
    const Term react{&Rw, 1.0, AtBreak::Own, false};
    const Term uplift{&w.SlabLdUplift, 1.0, AtBreak::Own, true};
    if (upliftFirst)
        CombineTerms(w.SlabLdComposite, Rw, {uplift, react, dead, hydro}, dirNo);
    else
        CombineTerms(w.SlabLdComposite, Rw, {dead, hydro, react, uplift}, dirNo);
    MarkDeadLoadBreak(w.SlabLdDead, Rw);
    w.SlabLdDesign = w.SlabLdComposite;
    ConvertBreak(w.SlabLdDesign, w.SlabLdComposite, dirNo);
    ComputeExtremes(dirNo, {&w.SlabLdReactWave, &w.SlabLdUplift, &w.SlabLdComposite,
                            &w.SlabLdDesign, &w.SlabLdDead, &w.SlabLdHydro});
}

}  // namespace

int SetSectionLoadKyo(int caseNo, int dirNo) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    const int dir = Dir(dirNo);
    ResetBreakwaterRecords(dirNo);
    if (caseNo < 0 || caseNo > 20) return 0;
    const core::SlabReactionRec& reaction = d.Inp.SlabReaction[caseNo][dir];
    if (reaction.Width < 0.001) return 0;

    SpreadReaction(w.SlabLdReactWave, reaction, dirNo);
    const double u1 = d.Inp.Uplift[caseNo > 16 ? 0 : caseNo][dir];
    const double u2 = d.Inp.UpliftInner[caseNo > 16 ? 0 : caseNo][dir];
    if (SpreadUplift(w.SlabLdUplift, u1, u2, dirNo) != 0) return -1;
    MarkUpliftBreak(w.SlabLdUplift, w.SlabLdReactWave, u1, u2, dirNo);

    const int t = TideGroup(caseNo);
    BuildDeadAndHydro(dirNo, t > 0 ? d.Inp.DesignCond.RoomSurch[t] : 0.0, FootSurcharge(t, dirNo),
                      TideWaterLevel(t));
    SumWithoutFactors(dirNo, true);
    return 0;
}

int SetSectionLoadH(int caseNo, int dirNo) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    ResetBreakwaterRecords(dirNo);
    const int rank = std::abs(caseNo);
    if (rank > 15) return 0;
    const core::FatInputRec& fat = d.Inp.FatInput[Dir(dirNo)];

    BuildDeadAndHydro(dirNo, fat.Surch, fat.FootSurch, fat.TideLevel);

    // The reaction and the uplift of the state; the uplift falls to zero at
    // the second bound of its range.
    core::SlabReactionRec r;
    double u = 0.0;
    if (caseNo > 0) {
        r = {fat.CrestReact1[rank], fat.CrestReact2[rank], fat.CrestWidth[rank],
             fat.CrestSide[rank]};
        u = fat.CrestUplift[rank];
    } else if (caseNo < 0) {
        r = {fat.TroughReact1[rank], fat.TroughReact2[rank], fat.TroughWidth[rank],
             fat.TroughSide[rank]};
        u = fat.TroughUplift[rank];
    } else {
        r = {fat.React1, fat.React2, fat.ReactWidth, fat.ReactSide};
    }
    SpreadReaction(w.SlabLdReactWave, r, dirNo);
    if (SpreadUplift(w.SlabLdUplift, u, 0.0, dirNo) != 0) return -1;
    MarkUpliftBreak(w.SlabLdUplift, w.SlabLdReactWave, u, 0.0, dirNo);
    SumWithoutFactors(dirNo, false);
    return 0;
}

// ---------------------------------------------------------------------------
// Governing loads
// ---------------------------------------------------------------------------

void GetGovSlabLoad(double& a0, double& a1, double& b0, double& b1, std::string& labelA,
                    std::string& labelB, double val0, double val1, const std::string& abbrev,
                    const std::string& text, int rule, int downFlg) {
    const bool down = downFlg != 0;
    auto better = [down](double x, double y) { return down ? x < y : x > y; };
    const std::string label = abbrev + (down ? "下" : "上") + ":" + text;
    switch (rule) {
    case 1:
        if (better(val0 + val1, a0 + a1)) {
            a0 = val0;
            a1 = val1;
            labelA = label;
        }
        break;
    case 2: {
        const char* fixed = down ? "下:下側" : "上:上側";
        if (better(val0, a0)) {
            a0 = val0;
            labelA = fixed;
        }
        if (better(val1, a1)) {
            a1 = val1;
            labelA = fixed;
        }
        break;
    }
    case 3:
        if (better(val0, a0) || (val0 == a0 && better(val1, a1))) {
            a0 = val0;
            a1 = val1;
            labelA = label;
        }
        if (better(val1, b1) || (val1 == b1 && better(val0, b0))) {
            b0 = val0;
            b1 = val1;
            labelB = label;
        }
        break;
    default:
        break;
    }
}

void SetWaveCaseCaptions() {
    core::DesignData& d = core::D();
    const std::string& tide = d.Inp.DesignCond.TideName;
    auto& cap = d.Work.SlabCaseCaption;
    cap[1] = "山HWL:波の山H.W.L時";
    cap[2] = "山LWL:波の山L.W.L時";
    cap[3] = "山任意:波の山" + tide + "時";
    cap[4] = "";
    cap[5] = "谷HWL:波の谷H.W.L時";
    cap[6] = "谷LWL:波の谷L.W.L時";
    cap[7] = "谷任意:波の谷" + tide + "時";
    cap[8] = "";
}

}  // namespace loads
