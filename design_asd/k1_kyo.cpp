/*
 * Writes the design-condition section, choosing the quay-wall or breakwater template by
 * FacilitySw, and lists the allowable-stress fields.
 */
#include "design_asd/k1_kyo.h"

#include "core/design_cond_fields.h"
#include "core/design_data.h"
#include "core/report_file.h"

namespace design_asd {

int WriteK1Kyo() {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    // A section that cannot be opened returns -1 before anything is written.
    if (rep.Open(core::kDesignCondSection) != 0) return -1;
    rep.HeadingM(0, "設計条件");
    rep.Template(1, d.Opt.FacilitySw == 1 ? "k1k.pfm" : "k1b.pfm");
    core::WriteFieldLines(rep, core::DesignCondFields(d, core::DesignCondSection::AllowableStress));
    return rep.Close();
}

}  // namespace design_asd
