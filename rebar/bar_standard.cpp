/*
 * Loads a standard's size list and areas into the shared tables and checks whether the loaded
 * tables match a standard. SetBarStandardData also loads the combination tables through
 * ReadNewTekFile.
 */
#include "rebar/bar_standard.h"

#include "core/bar_series.h"
#include "core/design_data.h"
#include "rebar/newtek_file.h"

namespace rebar {

int SetBarStandardData(int standardSw) {
    core::DesignData& d = core::D();
    const core::BarSeries series = core::GetBarSeries(standardSw);
    // Both tables are cleared, so no entries from a longer series remain. BarArea is indexed by
    // the diameter itself, not by its position.
    d.Tbl.BarDia = {};
    d.Tbl.BarArea = {};
    for (int i = 0; i < series.count; ++i) {
        d.Tbl.BarDia[i] = static_cast<std::int16_t>(series.bars[i].dia);
        d.Tbl.BarArea[series.bars[i].dia] = series.bars[i].area;
    }
    d.Tbl.BarDiaCnt = static_cast<std::int16_t>(series.count);
    const auto last = static_cast<std::int16_t>(series.count - 1);
    // The limits are positions: under a series of 10 sizes, a limit of 12 becomes 9.
    if (d.Inp.BarSizeMax > last) d.Inp.BarSizeMax = last;
    if (d.Inp.BarSizeMin > last) d.Inp.BarSizeMin = last;
    return ReadNewTekFile(standardSw);
}

bool BarStandardInForce(int standardSw) {
    const core::TableData& t = core::D().Tbl;
    const core::BarSeries series = core::GetBarSeries(standardSw);
    if (t.BarDiaCnt != series.count) return false;
    for (int i = 0; i < series.count; ++i) {
        if (t.BarDia[i] != series.bars[i].dia) return false;
    }
    // The combination tables are loaded with the sizes; empty classes mean
    // a table that failed to load.
    return t.RebarComboCnt[1] > 0 || t.RebarComboCnt[2] > 0 || t.RebarComboCnt[3] > 0;
}

}  // namespace rebar
