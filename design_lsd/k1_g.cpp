#include "design_lsd/k1_g.h"

#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "rebar/bar_select.h"

namespace design_lsd {

namespace {

std::vector<core::FieldLine> K1GFields(const core::DesignData& d) {
    const auto& lv = d.Inp.Level;
    const auto& cond = d.Inp.DesignCond;
    const auto& wave1 = d.Inp.WaveHeight[0];
    const auto& wave2 = d.Inp.WaveHeight[1];
    const auto& names = d.Pres.WallName;
    const auto& dims = d.Inp.Dims;
    const core::FootingRec& foot = d.Inp.Footing[0];
    const bool tide = !cond.TideName.empty();
    const bool head = d.Opt.HeadCaissonFlg == 1;
    const bool footing = foot.Kind != 0;
    auto wh = [](double h) { return core::FormatNum(8, 3, h); };
    auto f1 = [](double v) { return core::FormatNum(8, 1, v); };

    std::vector<core::FieldLine> f = {
        {0, core::FormatElevation(lv[1])},
        {1, core::FormatElevation(lv[2])},
        {2, core::FormatElevation(lv[3])},
        // The design water level after completion: R.W.L of a quay wall,
        // H.W.L of a breakwater.
        {72, core::FormatElevation(d.Opt.FacilitySw == 1 ? lv[10] : lv[12])},
        {4, core::FormatElevation(lv[13])},
        {73, cond.TideName, tide},
        {74, core::FormatElevation(lv[11]), tide},
        {75, "(m)", tide},
        {182, names[0] + (head ? d.Pres.HeadTrunkName[0] : std::string())},
        {180, names[1]},
        {181, names[2]},
        {171, wh(wave1[0])},
        {173, wh(wave1[1])},
        {175, wh(wave1[2])},
        {172, wh(wave2[0])},
        {174, wh(wave2[1])},
        {176, wh(wave2[2])},
        {177, wh(wave1[3]), head},
        {178, wh(wave2[3]), head},
        {183, names[3] + d.Pres.HeadTrunkName[1], head},
        {184, " (m)", head},
        {185, " (m)", head},
    };
    const int unitWtIds[] = {6, 7, 8, 9, 10, 11, 12, 13, 70, 71};
    for (int k = 1; k <= 10; ++k) f.push_back({unitWtIds[k - 1], core::FormatNum(8, 2, cond.UnitWt[k])});
    const std::vector<core::FieldLine> rest = {
        {51, f1(d.Inp.Fyk)},
        {80, f1(d.Inp.Fuk)},
        {52, f1(d.Inp.Es)},
        {53, f1(d.Inp.Fck)},
        {54, f1(d.Inp.Ec)},
        {15, core::FormatCoverCm(dims[14])},
        {16, core::FormatCoverCm(dims[15])},
        {17, core::FormatCoverCm(dims[16])},
        {30, core::FormatCoverCm(dims[17])},
        {31, footing ? core::FormatCoverCm(foot.CoverLow) : "------"},
        {32, footing ? core::FormatCoverCm(foot.CoverUp) : "------"},
        {18, rebar::BarLimitText(d.Inp.BarSizeMax)},
        {19, rebar::BarLimitText(d.Inp.BarSizeMin)},
        {20, core::FormatNum(6, 1, d.Pres.RebarPitch)},
        {21, core::FormatNum(6, 1, d.Pres.RebarPitch * 0.5)},
        {22, core::FormatNum(5, 2, d.Inp.FillK0)},
    };
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}

}  // namespace

int WriteK1G() {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    if (rep.Open(core::kDesignCondSection) != 0) return -1;
    rep.HeadingM(0, "設計条件");
    rep.Template(1, d.Opt.FacilitySw == 1 ? "Gk1k.pfm" : "Gk1b.pfm");
    core::WriteFieldLines(rep, K1GFields(d));
    return rep.Close();
}

}  // namespace design_lsd
