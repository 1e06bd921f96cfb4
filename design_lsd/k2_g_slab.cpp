// The bottom-slab and footing pages of the completed structure in the
// limit-state design-load section, and the partition-wall pull-out. The load
// blocks come from the design-load routines; what is decided here is the
// sequence of cases and the envelope: for every segment the governing upward
// and downward design loads of each limit state, stored as the cases 21 to
// 36 from which the slab moments are computed.
#include <cmath>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/report_file.h"
#include "design_lsd/k2_g_parts.h"
#include "figures/slab/slab_design_figures.h"
#include "loads/slab_load_pages.h"
#include "loads/pullout_load.h"
#include "loads/slab_design_load.h"
#include "loads/slab_load_pages.h"
#include "loads/slab_load_rec.h"
#include "rebar/layout.h"

namespace design_lsd {

namespace {

using Cases = core::Arr<core::SlabLoadRec, 36>;

core::SlabLoadRec Part(const core::SlabLoadRec& src, int mode, int dirNo) {
    core::SlabLoadRec r = src;
    loads::AdjSlabLoad(r, src, mode, dirNo);
    return r;
}

void RecomputeExtremes(Cases& cases, int from, int to, int dirNo) {
    for (int c = from; c <= to; ++c) loads::AdjSlabLoad(cases[c], cases[c], loads::kAdjExtremes, dirNo);
}

// The running result of one side of one segment.
struct Governing {
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    std::string labelA, labelB;
};

// Stores the result of one side into the first-state case and, under rule
// 3, a differing second state into the second-state case (or into the first
// when the first state is zero at both ends).
void StoreGoverning(const Governing& g, core::SlabLoadSegRec& first, core::SlabLoadSegRec& second,
                    int rule) {
    first.Ord[0] = g.a0;
    first.Ord[1] = g.a1;
    first.CaseLabel = g.labelA;
    if (rule != 3) return;
    if (std::fabs(g.b0 - g.a0) <= 0.0001 && std::fabs(g.b1 - g.a1) <= 0.0001) return;
    core::SlabLoadSegRec& to =
        (std::fabs(g.a0) < 0.0001 && std::fabs(g.a1) < 0.0001) ? first : second;
    to.Ord[0] = g.b0;
    to.Ord[1] = g.b1;
    to.CaseLabel = g.labelB;
}

// A quay wall's states carry no caption.
SlabCandidate Plain(const core::SlabLoadRec& rec) {
    SlabCandidate c;
    c.rec = &rec;
    return c;
}

// "山HWL:波の山H.W.L時" splits into "山HWL" and "波の山H.W.L時"; both halves
// are empty without a colon or under rule 2, which labels by side only.
SlabCandidate CaptionedCase(const core::SlabLoadRec& rec, const std::string& caption) {
    SlabCandidate c;
    c.rec = &rec;
    const size_t colon = caption.find(':');
    if (colon == std::string::npos || core::D().Opt.SlabLoadCompSw == 2) return c;
    c.abbrev = caption.substr(0, colon);
    c.text = caption.substr(colon + 1);
    return c;
}

void SetSlabCaseCaptions() {
    core::DesignData& d = core::D();
    const std::string& tide = d.Inp.DesignCond.TideName;
    auto& cap = d.Work.SlabCaseCaption;
    loads::SetWaveCaseCaptions();
    cap[8] = "浮遊時:浮遊時";
    for (int k = 9; k <= 16; ++k) cap[k] = cap[k - 8];
    cap[17] = "静HWL:静穏時H.W.L時";
    cap[18] = "静LWL:静穏時L.W.L時";
    cap[19] = "静任意:静穏時" + tide + "時";
}

std::vector<SlabCandidate> CaptionedRange(const Cases& cases, int from, int to) {
    std::vector<SlabCandidate> list;
    for (int c = from; c <= to; ++c)
        list.push_back(CaptionedCase(cases[c], core::D().Work.SlabCaseCaption[c]));
    return list;
}

int WriteQuayWallSlab() {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    Cases& cases = w.SlabLoadPerp;
    const int n = rebar::GetRoomCnt(0);
    loads::CalcSlabDesignLoad(0);
    if (IsH19()) {
        loads::SetLoadAll(w.DesignLoadTbl[3], cases[8], 0);
        loads::SetLoadAll(w.DesignLoadTbl[4], cases[16], 0);
        // The floating stage takes part in the envelopes of both states.
        EnvelopeSlabLoads({Plain(w.SlabLdReactDelta), Plain(cases[8])}, 0, cases, 21, 22, 23, 24);
        EnvelopeSlabLoads({Plain(w.SlabLdUplift), Plain(cases[16])}, 0, cases, 25, 26, 27, 28);
        cases[33] = Part(w.SlabLdUplift, loads::kAdjUpward, 0);
        cases[35] = Part(w.SlabLdUplift, loads::kAdjDownward, 0);
    } else {
        cases[21] = Part(w.SlabLdReactDelta, loads::kAdjUpward, 0);
        cases[23] = Part(w.SlabLdReactDelta, loads::kAdjDownward, 0);
        cases[25] = Part(w.SlabLdUplift, loads::kAdjUpward, 0);
        cases[27] = Part(w.SlabLdUplift, loads::kAdjDownward, 0);
    }
    const bool level2 = d.State.QuakeL2Flg >= 1;
    if (level2) {
        EnvelopeSlabLoads({Plain(w.SlabLdComposite), Plain(w.SlabLdDesignQuake)}, 0, cases, 29, 30,
                          31, 32);
    } else {
        cases[29] = Part(w.SlabLdComposite, loads::kAdjUpward, 0);
        cases[31] = Part(w.SlabLdComposite, loads::kAdjDownward, 0);
    }
    RecomputeExtremes(cases, 21, 36, 0);
    for (int j = 0; j <= n + 1; ++j) {
        for (int c : {21, 25, 29}) cases[c].Seg[j].CaseLabel = "上:上側";
        for (int c : {23, 27, 31}) cases[c].Seg[j].CaseLabel = "下:下側";
    }

    if (loads::WritePermanentLoadComb(0) != 0) return -1;
    if (IsH19() && figures::DrawFloatPermLoad(0) != 0) return -1;
    if (loads::WriteSeismicLoadComb(0, 0) != 0) return -1;
    if (level2) {
        if (loads::WriteSeismicLoadComb(0, 1) != 0) return -1;
        if (figures::DrawSlabLoadPart(3, 0) != 0) return -1;
    }
    return 0;
}

// One section of a breakwater: the wave cases of the tide levels selected,
// the floating stage (H19), the envelopes and their figures.
int WriteBreakwaterSlab(int dir, Cases& cases) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    const bool tideNamed = !d.Inp.DesignCond.TideName.empty();
    for (int c = 1; c <= 15; ++c) {
        if (c == 4 || c == 8 || c == 12) continue;
        const int idx = c <= 4 ? c : (c <= 12 ? c - 4 : c - 8);
        if (d.Inp.TideChkFlg[idx][dir] != 1) continue;
        const bool arbitrary = c == 3 || c == 7 || c == 11 || c == 15;
        if (arbitrary && !tideNamed) continue;
        if (loads::SetSectionLoad(c, dir) != 0) return -1;
        if (loads::WriteWaveLoadComb(c, dir) != 0) return -1;
        if (loads::WriteReactionComb(c, dir) != 0) return -1;
        if (loads::DrawCombinedLoad(c, dir) != 0) return -1;
        cases[c] = w.SlabLdDesign;
        // The calm state of a tide level comes with its ultimate crest case.
        if (c <= 3) cases[16 + c] = w.SlabLdDesignCalm;
    }
    const bool h19 = IsH19();
    if (h19) {
        loads::SetLoadAll(w.DesignLoadTbl[3], cases[8], dir);
        loads::SetLoadAll(w.DesignLoadTbl[4], cases[16], dir);
    }
    EnvelopeSlabLoads(CaptionedRange(cases, 1, 8), dir, cases, 21, 22, 23, 24);
    EnvelopeSlabLoads(CaptionedRange(cases, 9, 16), dir, cases, 25, 26, 27, 28);
    RecomputeExtremes(cases, 21, 32, dir);
    for (int kind = 1; kind <= 2; ++kind) {
        if (figures::DrawSlabDesignLoad(kind, dir) != 0) return -1;
        if ((tideNamed || d.Opt.SlabLoadCompSw == 3) && figures::DrawSlabLoadPart(kind, dir) != 0)
            return -1;
    }
    if (h19) {
        EnvelopeSlabLoads(CaptionedRange(cases, 17, 19), dir, cases, 33, 34, 35, 36);
        RecomputeExtremes(cases, 33, 36, dir);
        if (figures::DrawServiceLoad(dir) != 0) return -1;
    }
    return 0;
}

}  // namespace

void EnvelopeSlabLoads(const std::vector<SlabCandidate>& candidates, int dirNo, Cases& cases,
                       int up1, int up2, int down1, int down2) {
    const int rule = core::D().Opt.SlabLoadCompSw;
    std::vector<core::SlabLoadRec> ups, downs;
    for (const SlabCandidate& c : candidates) {
        ups.push_back(Part(*c.rec, loads::kAdjUpward, dirNo));
        downs.push_back(Part(*c.rec, loads::kAdjDownward, dirNo));
    }
    const int n = rebar::GetRoomCnt(dirNo);
    for (int j = 0; j <= n + 1; ++j) {
        Governing up, down;
        for (size_t k = 0; k < candidates.size(); ++k) {
            const SlabCandidate& c = candidates[k];
            const auto& u = ups[k].Seg[j].Ord;
            const auto& dn = downs[k].Seg[j].Ord;
            loads::GetGovSlabLoad(up.a0, up.a1, up.b0, up.b1, up.labelA, up.labelB, u[0], u[1],
                                  c.abbrev, c.text, rule, 0);
            loads::GetGovSlabLoad(down.a0, down.a1, down.b0, down.b1, down.labelA, down.labelB,
                                  dn[0], dn[1], c.abbrev, c.text, rule, 1);
        }
        StoreGoverning(up, cases[up1].Seg[j], cases[up2].Seg[j], rule);
        StoreGoverning(down, cases[down1].Seg[j], cases[down2].Seg[j], rule);
    }
}

int WriteK2GSlab() {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    core::ReportFile& rep = core::CurrentReport();
    for (int c = 1; c <= 36; ++c) {
        w.SlabLoadPerp[c] = w.SlabBlankPerp;
        w.SlabLoadPara[c] = w.SlabBlankPara;
    }
    const bool footing = d.Inp.Footing[0].Kind != 0;
    const bool head = d.Opt.HeadCaissonFlg != 0;
    std::string heading = footing ? "底版・フーチング" : "底版";
    if (head) heading += "－法線直角方向断面";
    rep.HeadingM(2, heading);

    if (d.Opt.FacilitySw == 1) {
        if (WriteQuayWallSlab() != 0) return -1;
    } else {
        SetSlabCaseCaptions();
        if (WriteBreakwaterSlab(0, w.SlabLoadPerp) != 0) return -1;
        if (d.Opt.HeadCaissonFlg == 1 && d.Opt.OmitHeadSlabFlg != 1) {
            rep.HeadingM(2, footing ? "底版・フーチング－法線平行方向断面" : "底版－法線平行方向断面");
            if (WriteBreakwaterSlab(1, w.SlabLoadPara) != 0) return -1;
        }
    }

    if (d.Inp.RoomCnt[1] != 1 || d.Inp.RoomCnt[2] != 1) {
        rep.HeadingM(2, "隔壁の抜け出し");
        loads::WritePullOutLoad(2);
    }
    return 0;
}

}  // namespace design_lsd
