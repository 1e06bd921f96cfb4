#include "design_asd/k2_kyo.h"

#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "design_asd/k2_kyo_completed.h"
#include "figures/stage_figures.h"
#include "rebar/calc_setup.h"
#include "rebar/layout.h"

namespace design_asd {

namespace {

// Nothing of an earlier calculation may survive in the tables this section
// rebuilds; the slab case captions go too, or a quay wall calculated after a
// breakwater would show the breakwater's captions in its legends.
void ClearDesignLoadTables() {
    core::WorkData& w = core::D().Work;
    w.DesignLoadTbl.fill(0.0);
    for (std::string& s : w.DesignLoadAux) s.clear();
    for (core::WallLoadSumRec& r : w.WallLoadSum) r = core::WallLoadSumRec{};
    for (std::string& s : w.SlabCaseCaption) s.clear();
}

void WriteChapterHeading(core::ReportFile& rep) {
    rep.HeadingM(0, "設計荷重");
    rep.Template(1, "1行.pfm");
}

// The floating caisson: the water pressure on the side wall at the slab's
// mid-plane, and the bottom slab loaded by the water below less its own
// weight with ballast and friction mat.
int WriteFloatingStage(core::ReportFile& rep) {
    core::DesignData& d = core::D();
    const auto& lv = d.Inp.Level;
    const auto& dm = d.Inp.Dims;
    const auto& uw = d.Inp.DesignCond.UnitWt;
    core::WorkData& w = d.Work;
    const int ldc = d.Pres.LoadDecCnt;

    WriteChapterHeading(rep);
    rep.HeadingM(1, "浮遊時");
    const bool matInWater = d.Opt.MatFrictionSw == 1;
    rep.Template(0, matInWater ? "浮K1.pfm" : "浮K2.pfm");

    // Freeboard, at most 1 m. A draught above the caisson height gives a
    // negative freeboard, used as it is: the water then stands at the top.
    const double draught = lv[15];
    double f = lv[2] - lv[3] - draught;
    if (f >= 1.0) f = 1.0;

    const double wallLoad = core::RoundLoad((f + draught - dm[13] * 0.5 - dm[36]) * uw[5]);
    w.LoadWork[0] = wallLoad;
    w.WallLoadSum[1].Floating = {0.0, wallLoad, "浮遊時"};
    w.DesignLoadTbl[1] = wallLoad;
    rep.FieldNum(10, 8, ldc, wallLoad);

    const double sf = core::RoundLoad((f + draught - (matInWater ? 0.0 : dm[36])) * uw[5]);
    w.LoadWork[1] = sf;
    // Slab, ballast 1, ballast 2 and friction mat.
    const double g = -core::RoundLoad(uw[1] * dm[13] + uw[6] * dm[20] + uw[9] * dm[38] + uw[8] * dm[36]);
    w.LoadWork[2] = g;
    w.DesignLoadTbl[3] = core::RoundLoad(g + sf);

    const struct {
        int id, width, decimals;
        double value;
    } fields[] = {
        {0, 6, 3, draught},     {20, 5, 3, f},         {2, 6, 2, uw[5]},
        {13, 8, ldc, sf},       {1, 6, 3, dm[13]},     {3, 6, 3, -dm[13]},
        {4, 6, 2, uw[1]},       {6, 6, 3, -dm[20]},    {7, 6, 2, uw[6]},
        {60, 6, 3, -dm[38]},    {61, 6, 2, uw[9]},     {14, 8, ldc, g},
        {50, 6, 3, dm[36]},     {5, 6, 3, -dm[36]},    {40, 6, 2, uw[8]},
        {34, 8, ldc, w.DesignLoadTbl[3]},
    };
    for (const auto& fl : fields) rep.FieldNum(fl.id, fl.width, fl.decimals, fl.value);

    return figures::DrawFloatingFig(d.Opt.DesignMethodSw);
}

// The partition walls while the caisson is set down: one metre of water
// between two neighbouring rooms, as a long-term load (γw / 1.5) or as a
// short-term load (γw).
int WriteInstallStage(core::ReportFile& rep, bool afterFloating) {
    core::DesignData& d = core::D();
    const double gammaW = d.Inp.DesignCond.UnitWt[5];
    const int ldc = d.Pres.LoadDecCnt;
    const bool longTerm = d.Opt.InstallLoadSw == 1;
    const std::string heading = longTerm ? "据付時" : "据付時(短期荷重)";

    if (afterFloating) {
        rep.HeadingM(1, heading);
        rep.Template(1, "1行.pfm");
    } else {
        WriteChapterHeading(rep);
        rep.HeadingM(1, heading);
    }
    d.Work.DesignLoadTbl[5] = core::RoundLoad(longTerm ? gammaW / 1.5 : gammaW);
    rep.Template(0, longTerm ? "据付a.pfm" : "据付b.pfm");
    rep.FieldNum(2, 8, ldc, d.Work.DesignLoadTbl[5]);
    rep.FieldNum(0, 6, 2, gammaW);
    rep.FieldNum(1, 7, ldc, gammaW);

    return figures::DrawInstallFig(d.Opt.DesignMethodSw);
}

void WriteCompletedHeading(core::ReportFile& rep) {
    rep.HeadingM(1, "完成後");
    rep.Template(1, "1行.pfm");
    rep.Field(0, "");
    rep.HeadingM(2, "側壁－内部荷重");
    rep.Template(0, "0行.pfm");
}

}  // namespace

namespace {

int WriteK2KyoSection(bool withCompleted) {
    ClearDesignLoadTables();
    // The completed stage draws its load figures to these scales.
    if (rebar::CalcLoadFigScales() != 0) return -1;

    core::ReportFile& rep = core::CurrentReport();
    if (rep.Open(core::kDesignLoadSection) != 0) return -1;
    // A stage fails only through a figure, which has dropped the section
    // already; the completed stage may fail otherwise, and then the section
    // is dropped here.
    const bool floating = rebar::ChkFloating() == 1;
    if (floating && WriteFloatingStage(rep) != 0) return -1;
    if (WriteInstallStage(rep, floating) != 0) return -1;
    WriteCompletedHeading(rep);
    if (withCompleted && WriteK2KyoCompleted() != 0) {
        rep.Abandon();
        return -1;
    }
    return rep.Close();
}

}  // namespace

int WriteK2Kyo() { return WriteK2KyoSection(true); }

int WriteK2KyoConstruction() { return WriteK2KyoSection(false); }

}  // namespace design_asd
