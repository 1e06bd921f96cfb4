/*
 * Turns bar size designations into the diameter φ used by the crack-width and fatigue formulas,
 * and gives the crack-width coefficient and cover of a rebar location. GetFootCrackWlim multiplies
 * those last two for the footing.
 */
#include "rebar/bar_dia.h"

#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "platform/platform.h"

namespace rebar {

namespace {

struct JisDiameter {
    int name;
    double phi;  // nominal diameter, mm
};

// Nominal diameters of the JIS deformed bars.
constexpr JisDiameter kJisDiameters[] = {
    {6, 6.35},   {10, 9.53},  {13, 12.7}, {16, 15.9}, {19, 19.1}, {22, 22.2},
    {25, 25.4},  {29, 28.6},  {32, 31.8}, {35, 34.9}, {38, 38.1}, {41, 41.3},
};

}  // namespace

double Get_Φ(int name) {
    const core::DesignData& d = core::D();
    if (d.Opt.RebarStdSw != 0) return name;
    for (const JisDiameter& j : kJisDiameters) {
        // Example: name 22 gives 22.2 when BarDiaSw is 1 and 22.0 otherwise. A name missing from
        // the table falls through to the message under either setting.
        if (j.name == name) return d.Opt.BarDiaSw == 1 ? j.phi : static_cast<double>(name);
    }
    plat::MsgBox("対応するΦが見つかりませんでした。Get_Φ()" + core::Format(name, "0"));
    return 0.0;
}

double GetFatigueBarDia(int dia1, int dia2, int mode) {
    if (dia2 < 0.1 || mode == 3) return Get_Φ(dia1);
    if (mode == 1) return Get_Φ(dia1 < dia2 ? dia1 : dia2);
    if (mode == 2) return Get_Φ(dia1 > dia2 ? dia1 : dia2);
    return Get_Φ(0);
}

double GetPointFactor(int location) {
    const core::InputData& in = core::D().Inp;
    const bool even = location % 2 == 0;
    // Example: 18 is even and within 2 .. 32, so it is outer; 43 is odd, so it is inner; 0 is the
    // footing.
    const bool outer = location == 0 || (even && location >= 2 && location <= 32) ||
                       (even && location >= 52);
    return outer ? in.WlimCoefOut : in.WlimCoefIn;
}

double GetFootCrackCover(int point) {
    const core::DesignData& d = core::D();
    if (d.Opt.CoverSw != 1) return 70.0;
    const core::FootingRec& f = d.Inp.Footing[0];
    // The stored covers are scaled by 1000 to mm, so a stored 0.07 gives the same 70 mm as the
    // default.
    return (point == 1 ? f.CoverUp : f.CoverLow) * 1000.0;
}

// Example: a coefficient of 0.005 and a cover of 70 mm give 0.005 × 70 × 0.1 = 0.035 cm.
double GetFootCrackWlim(int point) { return GetPointFactor(0) * GetFootCrackCover(point) * 0.1; }

}  // namespace rebar
