/*
 * Writes the limit-state design-condition section by opening it, printing the heading, choosing
 * the template by FacilitySw, filling the LimitState condition fields and closing it.
 */
#include "design_lsd/k1_g.h"

#include "core/design_cond_fields.h"
#include "core/design_data.h"
#include "core/report_file.h"

namespace design_lsd {

int WriteK1G() {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    // A section that fails to open ends the call with -1 before anything is written.
    if (rep.Open(core::kDesignCondSection) != 0) return -1;
    rep.HeadingM(0, "設計条件");
    rep.Template(1, d.Opt.FacilitySw == 1 ? "Gk1k.pfm" : "Gk1b.pfm");
    core::WriteFieldLines(rep, core::DesignCondFields(d, core::DesignCondSection::LimitState));
    return rep.Close();
}

}  // namespace design_lsd
