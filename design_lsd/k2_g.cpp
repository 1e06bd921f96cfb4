#include "design_lsd/k2_g.h"

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "design_lsd/k2_g_parts.h"
#include "figures/stage_figures.h"
#include "loads/construction_loads.h"
#include "rebar/calc_setup.h"
#include "rebar/layout.h"

namespace design_lsd {

namespace {

// Load factors of the construction stages, from the facility's table.
struct StageFactors {
    double wallUlt, wallSvc;                   // side wall, floating
    double hydroUlt, deadUlt, hydroSvc, deadSvc;  // bottom slab, floating
    double partUlt, partSvc;                   // partition wall, installation
};

StageFactors GetStageFactors() {
    const core::FactorData& f = core::D().Fac;
    if (core::D().Opt.FacilitySw == 1) {
        return {f.GammaFQwFloatWallHydroUlt, f.GammaFQwFloatWallHydroSvc,
                f.GammaFQwFloatSlabHydroUlt, f.GammaFQwFloatSlabDeadUlt,
                f.GammaFQwFloatSlabHydroSvc, f.GammaFQwFloatSlabDeadSvc,
                f.GammaFQwInstPartHydroDiffUlt, f.GammaFQwInstPartHydroDiffSvc};
    }
    return {f.GammaFBwFloatWallHydroUlt, f.GammaFBwFloatWallHydroSvc,
            f.GammaFBwFloatSlabHydroUlt, f.GammaFBwFloatSlabDeadUlt,
            f.GammaFBwFloatSlabHydroSvc, f.GammaFBwFloatSlabDeadSvc,
            f.GammaFBwInstPartHydroDiffUlt, f.GammaFBwInstPartHydroDiffSvc};
}

// A load factor as the pages print it, with one decimal.
std::string FactorText(double gamma) { return core::Format(gamma, "0.0"); }

void WriteChapterHeading(core::ReportFile& rep) {
    rep.HeadingM(0, "設計荷重");
    rep.Template(1, "1行.pfm");
}

// The floating caisson: characteristic loads, then the factored side-wall
// pressure and the net slab load of both limit states.
int WriteFloatingStage(core::ReportFile& rep, const StageFactors& g) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    const int ldc = d.Pres.LoadDecCnt;

    WriteChapterHeading(rep);
    rep.HeadingM(1, "浮遊時");
    rep.Template(0, d.Opt.MatFrictionSw == 1 ? "浮G1.pfm" : "浮G2.pfm");

    const loads::FloatingLoads f = loads::CalcFloatingLoads();
    w.WallLoadSum[1].Floating = {0.0, core::RoundLoad(g.wallUlt * f.wall), "浮遊時"};
    w.WallLoadSum[2].Floating = {0.0, core::RoundLoad(g.wallSvc * f.wall), "浮遊時"};
    w.DesignLoadTbl[3] = core::RoundLoad(g.deadUlt * f.slabDead + f.slabUp * g.hydroUlt);
    w.DesignLoadTbl[4] = core::RoundLoad(g.deadSvc * f.slabDead + g.hydroSvc * f.slabUp);

    rep.FieldNum(10, 8, ldc, f.wall);
    rep.Field(15, FactorText(g.wallUlt));
    rep.FieldNum(11, 8, ldc, w.WallLoadSum[1].Floating.Lower);
    rep.Field(16, FactorText(g.wallSvc));
    rep.FieldNum(12, 8, ldc, w.WallLoadSum[2].Floating.Lower);
    loads::WriteFloatingFields(rep, f);
    const double slabFactors[] = {g.hydroUlt, g.deadUlt, g.hydroSvc, g.deadSvc};
    for (int i = 0; i < 4; ++i) rep.Field(30 + i, FactorText(slabFactors[i]));
    rep.FieldNum(34, 8, ldc, w.DesignLoadTbl[3]);
    rep.FieldNum(35, 8, ldc, w.DesignLoadTbl[4]);

    return figures::DrawFloatingFig(d.Opt.DesignMethodSw);
}

// The partition walls while the caisson is set down: one metre of water
// between two neighbouring rooms, factored for both limit states.
int WriteInstallStage(core::ReportFile& rep, const StageFactors& g, bool afterFloating) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    const double gammaW = d.Inp.DesignCond.UnitWt[5];
    const int ldc = d.Pres.LoadDecCnt;

    if (afterFloating) {
        rep.HeadingM(1, "据付時");
        rep.Template(1, "1行.pfm");
    } else {
        WriteChapterHeading(rep);
        rep.HeadingM(1, "据付時");
        rep.Template(0, "1行.pfm");
    }
    const double pi = core::RoundLoad(gammaW);
    w.LoadWork[0] = pi;
    w.DesignLoadTbl[5] = core::RoundLoad(g.partUlt * pi);
    w.DesignLoadTbl[6] = core::RoundLoad(g.partSvc * pi);

    rep.Template(0, "据付G.pfm");
    rep.Field(11, afterFloating ? "(2)" : "(1)");
    rep.FieldNum(0, 6, 2, gammaW);
    rep.FieldNum(1, 8, ldc, pi);
    rep.Field(2, FactorText(g.partUlt));
    rep.Field(3, FactorText(g.partSvc));
    rep.FieldNum(4, 8, ldc, w.DesignLoadTbl[5]);
    rep.FieldNum(5, 8, ldc, w.DesignLoadTbl[6]);

    return figures::DrawInstallFig(d.Opt.DesignMethodSw);
}

}  // namespace

bool IsH19() {
    const core::OptionData& o = core::D().Opt;
    return o.H19Flg == 1 && o.DesignMethodSw == 1;
}

int WriteK2G() {
    loads::ClearDesignLoadTables();
    // Every figure of the section is drawn to the same scales.
    if (rebar::CalcLoadFigScales() != 0) return -1;

    core::ReportFile& rep = core::CurrentReport();
    if (rep.Open(core::kDesignLoadSection) != 0) return -1;
    // A figure that fails has dropped the section already; any other step
    // that fails leaves it to be dropped here.
    const StageFactors g = GetStageFactors();
    const bool floating = rebar::ChkFloating() == 1;
    if (floating && WriteFloatingStage(rep, g) != 0) return -1;
    if (WriteInstallStage(rep, g, floating) != 0) return -1;
    rep.HeadingM(1, "完成後");
    rep.Template(1, "1行.pfm");
    if (WriteK2GWalls() != 0 || WriteK2GSlab() != 0) {
        rep.Abandon();
        return -1;
    }
    return rep.Close();
}

}  // namespace design_lsd
