/*
 * Writes the footing's final bars into the current report section: first a table with an upper and
 * a lower row for each footing side, then a table with one shear-reinforcement row per side. Both
 * tables list the same sides, taken from the footing kind. Bar rows read BarDia1, BarDia2 and
 * BarPitch at [layer][side][0][0], and shear rows read FootShearRebar[side].
 */
#include "moments/footing_bar_result.h"

#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/textfile.h"

namespace moments {

namespace {

// Footing sides (1 sea side, 2 land side) of a footing kind, in order.
std::vector<int> FootingSides(int kind) {
    // Any other kind gives no sides, so both tables still get their title and head but no rows.
    switch (kind) {
        case 1: return {1, 2};
        case 2: return {1};
        case 3: return {2};
        default: return {};
    }
}

std::string SideName(int side) { return core::D().Pres.SeaLandName[side - 1]; }

// "D25,D22", or "  D22  " for one size: seven characters either way for
// two-digit sizes.
std::string FootingBarsText(int layer, int side) {
    const core::ResultData& r = core::D().Res;
    const std::string first = "D" + core::Format(r.BarDia1[layer][side][0][0], "0");
    const int dia2 = r.BarDia2[layer][side][0][0];
    // A second diameter of 0 means a single bar size, padded with two blanks on each side.
    if (dia2 != 0) return first + ",D" + core::Format(dia2, "0");
    return "  " + first + "  ";
}

void WriteBarRow(core::ReportFile& rep, int layer, int side) {
    rep.Template(0, "配筋結果F.pfm");
    // The lower row's "下側" stands under the upper row's "上側".
    const std::string name = SideName(side);
    rep.Field(0, layer == 1 ? name + "上側" : std::string(core::GetStrByteLen(name), ' ') + "下側");
    rep.Field(5, FootingBarsText(layer, side));
    rep.FieldNum(6, 4, 1, core::D().Res.BarPitch[layer][side][0][0]);
}

void WriteShearRow(core::ReportFile& rep, int side) {
    const core::FootShearRebarRec& bar = core::D().Res.FootShearRebar[side];
    rep.Template(0, "配筋結果F2.pfm");
    rep.Field(0, SideName(side));
    // A diameter of 0 or below prints dashes in both the size field and the spacing field.
    if (bar.Dia > 0) {
        rep.Field(7, "D" + core::Format(bar.Dia, "0"));
        rep.FieldNum(8, 5, 0, bar.Spacing);
    } else {
        rep.Field(7, "---");
        rep.Field(8, "-----");
    }
}

}  // namespace

int WriteFootingBarResult() {
    core::ReportFile& rep = core::CurrentReport();
    const std::vector<int> sides = FootingSides(core::D().Inp.Footing[0].Kind);

    rep.Template(1, "2行.pfm");
    rep.Field(1, "上側筋、下側筋");
    rep.TableHeader("配筋結果FH.pfm");
    rep.Template(0, "配筋結果FH.pfm");
    // Each side writes its upper row (layer 1) and then its lower row (layer 2).
    for (int side : sides) {
        WriteBarRow(rep, 1, side);
        WriteBarRow(rep, 2, side);
    }
    rep.TableEnd();

    rep.Template(0, "2行.pfm");
    rep.Field(1, "せん断補強筋");
    rep.TableHeader("配筋結果F2H.pfm");
    rep.Template(0, "配筋結果F2H.pfm");
    for (int side : sides) WriteShearRow(rep, side);
    rep.TableEnd();
    return 0;
}

}  // namespace moments
