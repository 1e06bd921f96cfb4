/*
 * Computes the characteristic loads of the floating caisson from the input levels, dimensions and
 * unit weights, leaves them in LoadWork and writes the field lines of their working to a report.
 * WriteFloatingFields takes the result of CalcFloatingLoads, so the calculation comes first.
 * ClearDesignLoadTables resets the shared work tables before a design-load section fills them.
 */
#include "loads/construction_loads.h"

#include <string>

#include "core/design_data.h"
#include "core/report_file.h"
#include "core/rounding.h"

namespace loads {

void ClearDesignLoadTables() {
    core::WorkData& w = core::D().Work;
    w.DesignLoadTbl.fill(0.0);
    for (std::string& s : w.DesignLoadAux) s.clear();
    // A default-constructed record resets every field, not only those that a section writes.
    for (core::WallLoadSumRec& r : w.WallLoadSum) r = core::WallLoadSumRec{};
    for (std::string& s : w.SlabCaseCaption) s.clear();
}

FloatingLoads CalcFloatingLoads() {
    core::DesignData& d = core::D();
    const auto& lv = d.Inp.Level;
    const auto& dm = d.Inp.Dims;
    const auto& uw = d.Inp.DesignCond.UnitWt;
    FloatingLoads f;
    f.draught = lv[15];
    f.freeboard = lv[2] - lv[3] - f.draught;
    // Example: caisson height 12.0 and draught 10.5 give a freeboard of 1.0, not 1.5.
    if (f.freeboard >= 1.0) f.freeboard = 1.0;
    const double depth = f.freeboard + f.draught;
    // The depth is reduced to the slab mid-plane (half of Dims(13)) and by the mat Dims(36), then
    // multiplied by UnitWt(5).
    f.wall = core::RoundLoad((depth - dm[13] * 0.5 - dm[36]) * uw[5]);
    // MatFrictionSw 1 removes the mat from the uplift depth only.
    const double mat = d.Opt.MatFrictionSw == 1 ? 0.0 : dm[36];
    f.slabUp = core::RoundLoad((depth - mat) * uw[5]);
    // Slab, ballast 1, ballast 2 and friction mat.
    f.slabDead = -core::RoundLoad(uw[1] * dm[13] + uw[6] * dm[20] + uw[9] * dm[38] + uw[8] * dm[36]);
    d.Work.LoadWork[0] = f.wall;
    d.Work.LoadWork[1] = f.slabUp;
    d.Work.LoadWork[2] = f.slabDead;
    return f;
}

void WriteFloatingFields(core::ReportFile& rep, const FloatingLoads& f) {
    const core::DesignData& d = core::D();
    const auto& dm = d.Inp.Dims;
    const auto& uw = d.Inp.DesignCond.UnitWt;
    const int ldc = d.Pres.LoadDecCnt;
    const struct {
        int id, width, decimals;
        double value;
    } fields[] = {
        {0, 6, 3, f.draught},   {20, 5, 3, f.freeboard}, {2, 6, 2, uw[5]},
        {13, 8, ldc, f.slabUp}, {1, 6, 3, dm[13]},       {3, 6, 3, -dm[13]},
        {4, 6, 2, uw[1]},       {6, 6, 3, -dm[20]},      {7, 6, 2, uw[6]},
        {60, 6, 3, -dm[38]},    {61, 6, 2, uw[9]},       {14, 8, ldc, f.slabDead},
        {50, 6, 3, dm[36]},     {5, 6, 3, -dm[36]},      {40, 6, 2, uw[8]},
    };
    // The fields are written in array order, not in id order.
    for (const auto& fl : fields) rep.FieldNum(fl.id, fl.width, fl.decimals, fl.value);
}

}  // namespace loads
