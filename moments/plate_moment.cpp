#include "moments/plate_moment.h"

#include <cmath>
#include <cstdlib>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"

namespace moments {

namespace {

const char* const kRowNames[4] = {"", "Ⅰ", "Ⅱ", "Ⅲ"};

}  // namespace

int PlateDivisions(int plateType) {
    if (std::abs(plateType) == 2) return 4;
    return core::D().Opt.MomDivCnt > 6 ? 8 : 6;
}

int GridPointCount(int plateType) { return PlateDivisions(plateType) + 1; }

void WriteMomentTable(int plateType) {
    core::ReportFile& rep = core::CurrentReport();
    const core::MomentGridRec& grid = core::D().Work.MomWork[0];
    const int m = GridPointCount(plateType);
    const int dec = core::D().Pres.MomDecCnt;
    rep.TableHeader("M表H.pfm");
    rep.Template(0, "M表H.pfm");
    rep.Field(4, "  X");
    rep.Field(5, " MX");
    rep.Field(6, "  Y");
    rep.Field(7, " MY");
    for (int row = 1; row <= 3; ++row) {
        for (int p = m; p >= 1; --p) {
            const core::MomentCellRec& c = grid.Cell[p][row];
            rep.Comment(p == 1 ? "↓データ行(フッター指定)" : "↓データ行(通常)");
            rep.Template(0, "M表B.pfm", p == 1);
            rep.Field(0, p == m ? kRowNames[row] : "  ");
            rep.Field(1, core::Format(p, "0"));
            rep.FieldNum(2, 8, 4, c.CoefX);
            rep.FieldNum(3, 8, dec, c.MX);
            rep.FieldNum(4, 8, 4, c.CoefY);
            rep.FieldNum(5, 8, dec, c.MY);
        }
    }
    rep.TableEnd();
}

void WriteSumTable(int pointCount, const core::MomentGridRec& grid,
                   const core::MomentGridRec* residual) {
    core::ReportFile& rep = core::CurrentReport();
    const int dec = core::D().Pres.MomDecCnt;
    rep.TableHeader("M仮集計H.pfm");
    rep.Template(0, "M仮集計H.pfm");
    for (int row = 1; row <= 3; ++row) {
        for (int p = pointCount; p >= 1; --p) {
            const core::MomentCellRec& c = grid.Cell[p][row];
            rep.Template(0, "M仮集計B.pfm", p == 1);
            rep.Field(10, p == pointCount ? kRowNames[row] : (residual ? "" : "  "));
            rep.Field(20, core::Format(p, "0"));
            rep.FieldNum(1, 8, dec, c.MX);
            if (residual && std::fabs(residual->Cell[p][row].MX) > 0.0001) {
                rep.Field(3, core::FormatNum(8, dec, residual->Cell[p][row].MX) + ",");
            }
            rep.FieldNum(2, 8, dec, c.MY);
            if (residual && std::fabs(residual->Cell[p][row].MY) > 0.0001) {
                rep.Field(4, core::FormatNum(8, dec, residual->Cell[p][row].MY) + ",");
            }
        }
    }
    rep.TableEnd();
}

void SumMomentGrids(int plateType, core::MomentGridRec& gridA, const core::MomentGridRec& gridB,
                    int lineCount) {
    const int m = GridPointCount(plateType);
    const double unit = core::D().Pres.MomRoundUnit;
    for (int row = 1; row <= 3; ++row) {
        for (int p = m; p >= 1; --p) {
            core::MomentCellRec& a = gridA.Cell[p][row];
            const core::MomentCellRec& b = gridB.Cell[p][row];
            a.MX = core::RoundValue(b.MX + a.MX, unit, core::RoundProject);
            a.MY = core::RoundValue(b.MY + a.MY, unit, core::RoundProject);
        }
    }
    if (plateType <= 0) return;
    core::ReportFile& rep = core::CurrentReport();
    rep.Template(std::abs(plateType) == 2 ? 0 : 1, core::Format(lineCount, "0") + "行.pfm");
    rep.Template(0, "1行.pfm");
    rep.Field(0, "          (i)+(ii)の合計");
    WriteSumTable(m, gridA);
}

}  // namespace moments
