/*
 * Fills a rebar::CellChecks with check routines of design_lsd and design_asd and installs it; the
 * two adapters narrow the int arguments to the 16-bit integers the design_asd routines take.
 */
#include "calc/cell_checks.h"

#include <cstdint>

#include "design_asd/asd_section_check.h"
#include "design_lsd/section_checks.h"
#include "rebar/cell_checks.h"

namespace calc {

namespace {

using I16 = std::int16_t;

int Sigma1(int point, int section, int location, int dia1, int dia2, int table) {
    return design_asd::Get_σ1(static_cast<I16>(point), static_cast<I16>(section),
                              static_cast<I16>(location), static_cast<I16>(dia1),
                              static_cast<I16>(dia2), static_cast<I16>(table));
}

void PullOutAsd(int location, double barAs) {
    design_asd::CalcPullOutStressKyo(static_cast<I16>(location), barAs);
}

}  // namespace

// Installation goes through InstallCellChecksOnce, so checks already in force are kept when this
// is called again.
void InstallCellChecks() {
    rebar::CellChecks checks;
    checks.getMud1 = design_lsd::Get_Mud1;
    checks.getW1 = design_lsd::Get_W1;
    checks.getSigma1 = Sigma1;
    checks.pullOutLsd = design_lsd::CalcPullOutBarG;
    checks.pullOutAsd = PullOutAsd;
    rebar::InstallCellChecksOnce(checks);
}

}  // namespace calc
