/*
 * Computes plate bending moments into MomWork(0). CalcPlateMoment first picks the coefficient
 * tables for the plate type and rounds the side ratio. It then splits the trapezoidal load into a
 * uniform part and a triangular part. Each part is filled by CalcLoadPart into MomWork(0); the
 * uniform result is parked in MomWork(1) and then added back with SumMomentGrids. A positive
 * plateType also prints the report head, the sketch, a table for each part and the sum table,
 * while a negative plateType computes without printing. Callers read the labelled total from
 * MomWork(0) after the call.
 */
#include "moments/plate_moment.h"

#include <cmath>
#include <cstdlib>

#include "core/captions.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "figures/figure_file.h"
#include "moments/plate_sketch.h"
#include "moments/plate_table.h"
#include "platform/platform.h"

namespace moments {

namespace {

// The coefficient tables and the report name of a plate type.
struct PlateKind {
    int tableKind;
    const char* name;
};

bool GetPlateKind(int plateType, PlateKind& kind) {
    // A MomDivCnt above 6 selects the eight-division tables.
    const bool eight = core::D().Opt.MomDivCnt > 6;
    // The sign of the type is dropped, so a silent negative type gets the same tables. Types 1 and
    // 3 share the three-edge tables.
    switch (std::abs(plateType)) {
    case 1:
    case 3:
        kind = eight ? PlateKind{2, "三辺固定一辺自由版(八等分)"}
                     : PlateKind{1, "三辺固定一辺自由版(六等分)"};
        return true;
    case 2:
        kind = PlateKind{3, "四辺固定版(四等分)"};
        return true;
    case 4:
        kind = eight ? PlateKind{5, "四辺固定版(八等分)"} : PlateKind{4, "四辺固定版(六等分)"};
        return true;
    // Any other type makes CalcPlateMoment refuse the plate with a message.
    default:
        return false;
    }
}

int RefusePlate(const std::string& why) {
    plat::MsgBox("板の曲げモーメントを計算できません（" + why + "）",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}


// The report head of a printed calculation; the plate sketch is created
// right after its reference line.
int WriteReportHead(figures::FigureFile& sketch, const std::string& sketchTitle,
                    const char* plateName, double LX, double LY, double P1, double P2,
                    double lambda, double ratioLo, double ratioHi) {
    core::ReportFile& rep = core::CurrentReport();
    // Two tables mean the coefficients are interpolated between them.
    rep.TemplateFigure(0, ratioLo != ratioHi ? "M帳票3.pfm" : "M帳票1.pfm", PlateSketchName());
    if (OpenPlateSketch(sketch, sketchTitle) != 0) return -1;
    rep.Field(0, plateName);
    rep.Field(1, core::FormatLoad(P1));
    rep.Field(2, core::FormatLoad(P2));
    rep.FieldNum(3, 6, 3, LX);
    rep.FieldNum(4, 6, 3, LY);
    rep.FieldNum(5, 5, 2, lambda);
    rep.FieldNum(6, 5, 2, ratioLo);
    rep.FieldNum(7, 5, 2, ratioHi);
    return 0;
}

// Caption, load, span and moment table of one part of the load.
void WritePartBlock(int plateType, bool triangular, bool bothParts, double value, double L,
                    const char* spanName, double pl2) {
    core::ReportFile& rep = core::CurrentReport();
    // The uniform part is captioned (i) only when a triangular part follows it. The triangular
    // part gets (ii), after a four-line template, only when both parts exist. A single part gets a
    // plain caption.
    if (!triangular) {
        rep.Template(0, "2行.pfm");
        rep.Field(1, bothParts ? "         (i)等分布荷重による断面力"
                               : "         等分布荷重による断面力");
    } else if (bothParts) {
        rep.Template(1, "4行.pfm");
        rep.Field(3, "         (ii)三角形分布荷重による断面力");
    } else {
        rep.Template(0, "2行.pfm");
        rep.Field(1, "         三角形分布荷重による断面力");
    }
    rep.Template(0, "M帳票2.pfm");
    rep.Field(1, core::FormatLoad(value));
    rep.FieldNum(40, 6, 3, L);
    rep.Field(50, spanName);
    rep.Field(5, core::FormatLoad(pl2));
    WriteMomentTable(plateType);
}

// Fills MomWork(0) with one part of the load (load kind 1 uniform, 2
// triangular) and prints its block.
int CalcLoadPart(int plateType, int tableKind, int loadKind, double lambda, double part,
                 double L, const char* spanName, bool bothParts) {
    double ratioLo = 0;
    double ratioHi = 0;
    int indexLo = 0;
    int indexHi = 0;
    // The loadKind selects the uniform or triangular coefficient tables. A failed lookup leaves
    // MomWork(0) as it was and returns -1.
    if (FindCoefTables(lambda, ratioLo, ratioHi, tableKind, loadKind, indexLo, indexHi) != 0) {
        return -1;
    }
    // pl2 = L * L * part, rounded to MomRoundUnit. For example, L = 4.0 and part = 10.0 give 160.0
    // before rounding. The grid is filled from the coefficients and pl2.
    const double pl2 = core::RoundValue(L * (L * part), core::D().Pres.MomRoundUnit,
                                        core::RoundProject);
    FillMomentGrid(plateType, lambda, ratioLo, ratioHi, indexLo, indexHi, pl2, tableKind);
    // The block is printed only for a positive plateType.
    if (plateType > 0) WritePartBlock(plateType, loadKind == 2, bothParts, part, L, spanName, pl2);
    return 0;
}

}  // namespace

int PlateDivisions(int plateType) {
    // Type ±2 uses four divisions; every other type uses 6 or 8, following MomDivCnt.
    if (std::abs(plateType) == 2) return 4;
    return core::D().Opt.MomDivCnt > 6 ? 8 : 6;
}

// Points are divisions + 1: 5 for type ±2, otherwise 7 or 9.
int GridPointCount(int plateType) { return PlateDivisions(plateType) + 1; }

int CalcPlateMoment(int plateType, double LX, double LY, double P1, double P2,
                    const std::string& label, const std::string& plateTitle) {
    core::DesignData& d = core::D();
    PlateKind kind;
    if (!GetPlateKind(plateType, kind)) {
        return RefusePlate("板の種類 " + core::Format(plateType, "0"));
    }
    // A plate without both spans has no side ratio and no moments.
    if (!(LX > 0) || !(LY > 0)) {
        return RefusePlate("LX=" + core::FormatNum(0, 3, LX) + " LY=" + core::FormatNum(0, 3, LY));
    }
    // The side ratio is rounded to a step of 0.01; for example, LX = 3.0 and LY = 4.5 give about
    // 0.667 before rounding.
    const double lambda = core::RoundValue(LX / LY, 0.01, core::RoundProject);

    // Three-edge plates carry the uniform part P1 and a triangle that is
    // zero at the P1 edge (the free edge); four-edge plates the uniform
    // part P2 and a triangle that is zero at the P2 edge.
    const bool threeEdge = kind.tableKind <= 2;
    double tri = 0;
    double uni = 0;
    // Swapping the arguments decides which edge load becomes the uniform part: P1 for three-edge
    // plates, P2 for four-edge plates.
    const int split = threeEdge ? SplitTrapezoidLoad(P1, P2, tri, uni)
                                : SplitTrapezoidLoad(P2, P1, tri, uni);
    // The grid is cleared before the split is tested. A split of -1 therefore returns 0 with an
    // all-zero grid, no labels and nothing printed.
    d.Work.MomWork[0] = core::MomentGridRec{};
    if (split == -1) return 0;
    const bool both = split == 3;

    figures::FigureFile sketch;
    if (plateType > 0) {
        double ratioLo = 0;
        double ratioHi = 0;
        int indexLo = 0;
        int indexHi = 0;
        // The head shows the ratios of the uniform-load tables, whichever parts exist.
        if (FindCoefTables(lambda, ratioLo, ratioHi, kind.tableKind, 1, indexLo, indexHi) != 0) {
            return -1;
        }
        if (WriteReportHead(sketch, plateTitle, kind.name, LX, LY, P1, P2, lambda, ratioLo,
                            ratioHi) != 0) {
            return -1;
        }
        PlateSketchLoad ld;
        ld.plateType = std::abs(plateType);
        ld.LX = LX;
        ld.LY = LY;
        ld.P1 = P1;
        ld.P2 = P2;
        ld.split = split;
        ld.uni = uni;
        ld.tri = tri;
        ld.n = PlateDivisions(plateType);
        if (DrawPlateSketch(sketch, ld) != 0) return -1;
    }

    // The moments are taken on the shorter span (LX when both are equal).
    const double L = LY < LX ? LY : LX;
    const char* spanName = LY < LX ? " LY" : " LX";

    if (split == 1 || both) {
        if (CalcLoadPart(plateType, kind.tableKind, 1, lambda, uni, L, spanName, both) != 0) {
            return -1;
        }
    }
    // The uniform result is saved before the triangular part overwrites MomWork(0). With a
    // triangular load only, MomWork(1) holds the cleared grid.
    d.Work.MomWork[1] = d.Work.MomWork[0];
    if (split == 2 || both) {
        if (CalcLoadPart(plateType, kind.tableKind, 2, lambda, tri, L, spanName, both) != 0) {
            return -1;
        }
    }
    // Adds the saved uniform grid into MomWork(0), rounding each sum. Three report lines precede
    // the sum table.
    if (both) SumMomentGrids(plateType, d.Work.MomWork[0], d.Work.MomWork[1], 3);

    // All 5 rows and 9 points are labelled whatever the division count, so the corner rows and any
    // unused points carry the label too.
    for (int row = 1; row <= 5; ++row) {
        for (int p = 1; p <= 9; ++p) {
            d.Work.MomWork[0].Cell[p][row].LabelMX = label;
            d.Work.MomWork[0].Cell[p][row].LabelMY = label;
        }
    }
    return 0;
}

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
            // The last point of each row, point 1, gets the footer comment and the footer flag of
            // the body template.
            rep.Comment(p == 1 ? "↓データ行(フッター指定)" : "↓データ行(通常)");
            rep.Template(0, "M表B.pfm", p == 1);
            // The section numeral appears only on the first line of each row, the highest point.
            rep.Field(0, p == m ? core::SectionNumeral(row) : "  ");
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
            // Without a residual grid, the lines below the first line of a row get two spaces;
            // with one, they get an empty field.
            rep.Field(10, p == pointCount ? core::SectionNumeral(row) : (residual ? "" : "  "));
            rep.Field(20, core::Format(p, "0"));
            rep.FieldNum(1, 8, dec, c.MX);
            // A residual is printed beside a moment only when its magnitude exceeds 0.0001.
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
            // Each sum is rounded to MomRoundUnit, so the total can differ slightly from the sum
            // of the printed parts.
            a.MX = core::RoundValue(b.MX + a.MX, unit, core::RoundProject);
            a.MY = core::RoundValue(b.MY + a.MY, unit, core::RoundProject);
        }
    }
    // A non-positive type adds the grids without printing.
    if (plateType <= 0) return;
    core::ReportFile& rep = core::CurrentReport();
    // Four-edge quarter plates (type ±2) pass 0 as the first template argument; all other types
    // pass 1.
    rep.Template(std::abs(plateType) == 2 ? 0 : 1, core::Format(lineCount, "0") + "行.pfm");
    rep.Template(0, "1行.pfm");
    rep.Field(0, "          (i)+(ii)の合計");
    WriteSumTable(m, gridA);
}

}  // namespace moments
