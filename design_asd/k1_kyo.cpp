#include "design_asd/k1_kyo.h"

#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "rebar/bar_select.h"

namespace design_asd {

namespace {

struct K1Field {
    int id;
    std::string value;
    bool written = true;
};

// A diameter as a bare number, the way the section writes whole numbers:
// a blank for the plus sign, the digits, a blank (D13 gives " 13 "). A limit
// outside the bar list (a damaged project) gives a dash instead of a size.
std::string BarLimitText(int pos) {
    const int dia = rebar::BarDiaAt(pos);
    if (dia < 0) return " ------ ";
    return " " + std::to_string(dia) + " ";
}

// Covers are kept in m and written in cm.
std::string CoverText(double cover) { return core::FormatNum(6, 1, cover * 100); }

std::vector<K1Field> K1Fields(const core::DesignData& d) {
    const auto& lv = d.Inp.Level;
    const auto& cond = d.Inp.DesignCond;
    const auto& wave = d.Inp.WaveHeight[0];
    const auto& names = d.Pres.WallName;
    const auto& dims = d.Inp.Dims;
    const core::FootingRec& foot = d.Inp.Footing[0];
    const bool quay = d.Opt.FacilitySw == 1;
    const bool tide = !cond.TideName.empty();
    const bool head = d.Opt.HeadCaissonFlg == 1;
    const bool footing = foot.Kind != 0;
    auto wh = [](double h) { return core::FormatNum(8, 3, h); };

    std::vector<K1Field> f = {
        {0, core::FormatElevation(lv[1])},
        {1, core::FormatElevation(lv[2])},
        {2, core::FormatElevation(lv[3])},
        // The design water level of the bottom slab after completion.
        {72, core::FormatElevation(quay ? lv[10] : lv[12])},
        {73, cond.TideName, tide},
        {74, core::FormatElevation(lv[11]), tide},
        {75, "(m)", tide},
        {4, core::FormatElevation(lv[13])},
        {182, names[0] + (head ? d.Pres.HeadTrunkName[0] : std::string())},
        {180, names[1]},
        {181, names[2]},
        {171, wh(wave[0])},
        {173, wh(wave[1])},
        {175, wh(wave[2])},
        {183, names[3] + d.Pres.HeadTrunkName[1], head},
        {177, wh(wave[3]), head},
        {184, "(m)", head},
    };
    const int unitWtIds[] = {6, 7, 8, 9, 10, 11, 40, 41, 70, 71};
    for (int k = 1; k <= 10; ++k) f.push_back({unitWtIds[k - 1], core::FormatNum(8, 2, cond.UnitWt[k])});
    const std::vector<K1Field> rest = {
        {12, core::FormatNum(8, 1, cond.AllowStress[1])},
        {13, core::FormatNum(8, 1, cond.AllowStress[2])},
        {14, core::FormatNum(8, 2, cond.AllowStress[3])},
        {15, CoverText(dims[14])},
        {16, CoverText(dims[15])},
        {17, CoverText(dims[16])},
        {30, CoverText(dims[17])},
        {31, footing ? CoverText(foot.CoverUp) : "------"},
        {32, footing ? CoverText(foot.CoverLow) : "------"},
        {18, BarLimitText(d.Inp.BarSizeMax)},
        {19, BarLimitText(d.Inp.BarSizeMin)},
        {20, core::FormatNum(6, 1, d.Pres.RebarPitch)},
        {21, core::FormatNum(6, 1, d.Pres.RebarPitch * 0.5)},
        {22, core::FormatNum(5, 2, d.Inp.FillK0)},
    };
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}

}  // namespace

int WriteK1Kyo() {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    if (rep.Open(core::kDesignCondSection) != 0) return -1;
    rep.HeadingM(0, "設計条件");
    rep.Template(1, d.Opt.FacilitySw == 1 ? "k1k.pfm" : "k1b.pfm");
    for (const K1Field& f : K1Fields(d)) {
        if (f.written) rep.Field(f.id, f.value);
    }
    return rep.Close();
}

}  // namespace design_asd
