// The footing check pages of the limit-state member-design section: one
// writer for all checks of rebar location 0, numbered as items.
#include <cmath>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "design_lsd/k4_tables.h"
#include "design_lsd/section_checks.h"
#include "rebar/bar_dia.h"
#include "rebar/location_table.h"

namespace design_lsd {

namespace {

using core::FormatNumOrDash;

// Ten item labels, each with a leading blank, for the numbered items of the footing pages.
const char* const kItemNumbers[10] = {" i)",  " ii)",  " iii)",  " iv)", " v)",
                                      " vi)", " vii)", " viii)", " ix)", " x)"};

// The items of the pages take the numbers in turn, so optional items leave
// no gaps.
class ItemCounter {
public:
    // Returns the label at next_, then advances it. Once next_ reaches 9 it stops advancing, so
    // the tenth and every later item get " x)". For example, the first call gives " i)" and the
    // second " ii)".
    std::string Next() { return kItemNumbers[next_ < 9 ? next_++ : 9]; }

private:
    int next_ = 0;
};

// The sides of the footing in print order by Footing(0).Kind.
std::vector<int> FootingSides() {
    // Kind 1 prints side 1 then side 2, Kind 2 only side 1 and Kind 3 only side 2. Any other value
    // gives an empty list, and WriteFootingCheckG then writes nothing at all.
    switch (core::D().Inp.Footing[0].Kind) {
        case 1: return {1, 2};
        case 2: return {1};
        case 3: return {2};
        default: return {};
    }
}

const std::string& SideName(int side) { return rebar::FootingSideName(side); }

// Row label: the side name and "上" on the upper row; on the lower row as
// many blanks as the name has bytes, then "下".
std::string RowLabel(int point, int side) {
    // Padding the lower row by the name's byte length, not its character count, puts the face mark
    // of point 2 in the same column as that of point 1.
    if (point == 1) return SideName(side) + rebar::FootingFaceMark(point);
    return std::string(core::GetStrByteLen(SideName(side)), ' ') + rebar::FootingFaceMark(point);
}

// Two sizes "D22,D19"; one size "  D25  ", as wide as two two-digit sizes.
std::string FootBarText(int point, int side) {
    const core::ResultData& r = core::D().Res;
    // Both sizes are read at rebar location 0, direction 0. A nonzero second size chooses the
    // two-size text: 22 and 19 give "D22,D19", while 25 and 0 give "  D25  ".
    const int dia1 = r.BarDia1[point][side][0][0];
    const int dia2 = r.BarDia2[point][side][0][0];
    if (dia2 != 0) return "D" + core::Format(dia1, "0") + ",D" + core::Format(dia2, "0");
    return "  D" + core::Format(dia1, "0") + "  ";
}

// True as soon as any face of any printed side has the report mark. BendingItem then adds the
// serviceability note to every bending table header.
bool AnyCellMarked(const std::vector<int>& sides) {
    for (int s : sides) {
        for (int p = 1; p <= 2; ++p) {
            if (ReportCellMarked(p, s, 0, 0)) return true;
        }
    }
    return false;
}

void BendingItem(core::ReportFile& out, const std::vector<int>& sides, ItemCounter& item) {
    const core::DesignData& d = core::D();
    // A quay (FacilitySw 1) prints two tables: slot 1 captioned with the normal case name, and
    // slot 3 captioned "地震時". Any other facility prints one uncaptioned table for slot 1.
    const bool quay = d.Opt.FacilitySw == 1;
    out.Template(1, "1行.pfm");
    out.Template(0, "1行.pfm");
    out.Template(0, "1行.pfm");
    out.Field(0, item.Next() + "終局時―曲げに対する検討");
    // The mark is checked once before the loop, so the normal and the seismic table carry the same
    // note.
    const bool marked = AnyCellMarked(sides);
    for (int slot : quay ? std::vector<int>{1, 3} : std::vector<int>{1}) {
        out.Template(0, "1行.pfm");
        if (quay) {
            out.Template(0, "1行.pfm");
            out.Field(0, "  " + (slot == 1 ? d.Pres.NormalCaseName : std::string("地震時")));
        }
        out.TableHeader("G配筋終H.pfm");
        out.Template(0, "G配筋終H.pfm");
        if (marked) out.Field(77, "※  使用限界状態より決定");
        for (int s : sides) {
            for (int p = 1; p <= 2; ++p) {
                out.Template(0, "G配筋終.pfm");
                out.Field(0, RowLabel(p, s));
                // The slot chooses which load case the cell fields show. Rows run side by side in
                // FootingSides order, upper face before lower face.
                UltCellFields(p, s, 0, 0, slot, FootBarText(p, s));
            }
        }
    }
    CloseTableG(0, 0);
}

// "0.0035x7=0.0245": the limit k × c of a footing face, the cover in cm
// whole when it is, otherwise with one decimal ("0.0035x7.5=0.0263").
std::string FootCrackLimitText(int point) {
    // k is the factor of rebar location 0. The cover is divided by 10 before printing: 70 gives
    // 7.0, which is whole and prints "7", while 75 gives 7.5 and prints "7.5". The tolerance
    // absorbs rounding left by the division.
    const double k = rebar::GetPointFactor(0);
    const double c = GetFootCrackCover(point) / 10.0;
    const bool whole = std::fabs(c - std::round(c)) < 1e-9;
    // The product shown after "=" is read from GetFootCrackWlim, not multiplied here, so it
    // appears exactly as stored.
    return core::Format(k, "0.0000") + "x" + core::Format(c, whole ? "0" : "0.0") + "=" +
           core::Format(GetFootCrackWlim(point), "0.0000");
}

void CrackItem(core::ReportFile& out, const std::vector<int>& sides, ItemCounter& item) {
    core::DesignData& d = core::D();
    out.Template(0, "1行.pfm");
    out.Template(0, "1行.pfm");
    out.Field(0, item.Next() + "使用時―ひび割れに対する検討");
    out.TableHeader("G配筋使H.pfm");
    out.Template(0, "G配筋使H.pfm");
    for (int s : sides) {
        for (int p = 1; p <= 2; ++p) {
            out.Template(0, "G配筋使.pfm");
            out.Field(0, RowLabel(p, s));
            CrackCellFields(p, s, 0, 0, FootBarText(p, s));
            // The limit of each row is that of its own face.
            d.Res.CrackWlim[0][0] = GetFootCrackWlim(p);
            out.Field(10, FootCrackLimitText(p));
        }
    }
    CloseTableG(0, 0);
}

// Written only when ChlorideSw is 2. Unlike the other items, its rows carry no bar text.
void ChlorideItem(core::ReportFile& out, const std::vector<int>& sides, ItemCounter& item) {
    out.Template(0, "1行.pfm");
    out.Template(0, "2行.pfm");
    out.Field(0, item.Next() + "使用時―鋼材位置における塩化物イオン濃度の検討");
    out.TableHeader("G配筋使2H.pfm");
    out.Template(0, "G配筋使2H.pfm");
    for (int s : sides) {
        for (int p = 1; p <= 2; ++p) {
            out.Template(0, "G配筋使2.pfm");
            out.Field(0, RowLabel(p, s));
            ChlorideCellFields(p, s, 0, 0);
        }
    }
    CloseTableG(0, 0);
}

// Written only with H19Flg 1. The serviceability γi (field 50) and the Young's ratio text (field
// 60) go into the header once and hold for every row.
void CompressiveItem(core::ReportFile& out, const std::vector<int>& sides, ItemCounter& item) {
    const core::DesignData& d = core::D();
    const double gammaI = d.Fac.GammaISvc;
    out.Template(0, "1行.pfm");
    out.Template(0, "1行.pfm");
    out.Field(0, item.Next() + "使用時－圧縮応力度の検討");
    out.TableHeader("G配筋表GcH.pfm");
    out.Template(0, "G配筋表GcH.pfm");
    out.Field(50, core::FormatNum(4, 2, gammaI));
    out.Field(60, YoungRatioText());
    for (int s : sides) {
        for (int p = 1; p <= 2; ++p) {
            out.Template(0, "G配筋表Gc.pfm");
            out.Field(0, RowLabel(p, s));
            CompCellFields(p, s, 0, 0, FootBarText(p, s));
        }
    }
    CloseTableG(0, 0);
}

// ---- Shear ----

struct ShearCase {
    // The third index into Work.ReqRebar: 1 is ultimate normal, 3 is ultimate seismic and 2 is
    // serviceability, as ShearCases assigns them.
    int slot;
    std::string label;
};

// 終局時 (normal), 終局時 地震時 (quay walls only), 使用時.
std::vector<ShearCase> ShearCases() {
    const core::DesignData& d = core::D();
    if (d.Opt.FacilitySw == 1) {
        return {{1, "終局時 " + d.Pres.NormalCaseName}, {3, "終局時 地震時"}, {2, "使用時"}};
    }
    return {{1, "終局時"}, {2, "使用時"}};
}

void CapacityRow(core::ReportFile& out, int p, int s, int slot, int fss) {
    const core::DesignData& d = core::D();
    // The record is chosen by face, side and slot. The depth is read from EffDepth at point p + 2,
    // not p.
    const core::FootShearChkRec& R = d.Work.ReqRebar[p][s][slot];
    const int dec = d.Pres.MomDecCnt;
    const double depth = d.Res.EffDepth[p + 2][s][0][0];
    // fss 0 and 1 share one row layout: fields 5 and 6 show βn and fvcd for 0, or βa and fdd for
    // 1, matching the captions CapacityTable sets. Any larger fss uses the GSenB3 layout with βw,
    // Vyd and RatioVyd.
    if (fss <= 1) {
        out.Template(0, "GSenB.pfm", p == 2);
        out.Field(0, RowLabel(p, s));
        // The serviceability slot prints " -- " in place of γi.
        out.Field(9, slot == 2 ? std::string(" -- ") : FormatNumOrDash(4, 2, R.GammaI));
        out.Field(10, FormatNumOrDash(4, 2, R.GammaBc));
        out.Field(1, FormatNumOrDash(8, dec, R.Vd));
        out.Field(2, FormatNumOrDash(5, 1, depth));
        out.Field(3, FormatNumOrDash(7, 5, R.BetaD));
        out.Field(4, FormatNumOrDash(7, 5, R.BetaP));
        out.Field(5, fss == 0 ? FormatNumOrDash(4, 2, R.BetaN) : FormatNumOrDash(7, 5, R.BetaA));
        out.Field(6, FormatNumOrDash(6, 3, fss == 0 ? R.Fvcd : R.Fdd));
        out.Field(7, FormatNumOrDash(8, dec, R.Vcd));
        out.Field(8, FormatNumOrDash(5, 2, R.RatioVcd));
        return;
    }
    out.Template(0, "GSenB3.pfm", p == 2);
    out.Field(0, RowLabel(p, s));
    out.Field(1, FormatNumOrDash(8, dec, R.Vd));
    out.Field(2, FormatNumOrDash(5, 1, depth));
    out.Field(3, FormatNumOrDash(7, 5, R.BetaD));
    // βw is printed only when this side has shear bars (Dia > 0); otherwise the field gets dashes.
    out.Field(5, d.Res.FootShearRebar[s].Dia > 0 ? FormatNumOrDash(7, 5, R.BetaW) : std::string(" ----- "));
    out.Field(6, FormatNumOrDash(7, 5, R.BetaP));
    out.Field(7, FormatNumOrDash(7, 5, R.BetaA));
    out.Field(8, FormatNumOrDash(6, 3, R.Fvcd));
    out.Field(9, FormatNumOrDash(8, dec, R.Vyd));
    out.Field(10, FormatNumOrDash(5, 2, R.RatioVyd));
}

// The header is written only before the first case, so all cases of one side share one table,
// closed once by TableEnd.
void CapacityTable(core::ReportFile& out, int s, int fss) {
    const core::DesignData& d = core::D();
    const std::vector<ShearCase> cases = ShearCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        const ShearCase& c = cases[i];
        if (i == 0) {
            const char* header = fss <= 1 ? "GSenH.pfm" : "GSenH3.pfm";
            out.TableHeader(header);
            out.Template(0, header);
        }
        if (fss == 0) {
            out.Field(70, "βn");
            out.Field(71, "fvcd");
        } else if (fss == 1) {
            out.Field(70, "βa");
            out.Field(71, "fdd");
        }
        if (fss <= 1) {
            out.Template(0, "GSenBT.pfm");
            out.Field(0, c.label);
        } else {
            // In layout 3 the case row itself carries γi, γb and βn, always taken from the upper
            // face (point 1). For example, 1.1, 1.3 and 1 print "γi = 1.10,γb = 1.30,βn = 1.0".
            const core::FootShearChkRec& R = d.Work.ReqRebar[1][s][c.slot];
            out.Template(0, "GSenBT3.pfm");
            out.Field(0, c.label);
            out.Field(1, "γi = " + (c.slot == 2 ? std::string(" -- ") : core::Format(R.GammaI, "0.00")) +
                             ",γb = " + core::Format(R.GammaBc, "0.00") + ",βn = " +
                             core::Format(R.BetaN, "0.0"));
        }
        for (int p = 1; p <= 2; ++p) CapacityRow(out, p, s, c.slot, fss);
    }
    out.TableEnd();
}

// Called only for a side with shear bars and fss 0 or 1. The bar size and spacing line is printed
// once above the header; caption 80 is "Vsd" for fss 0 and "φ･Vsd" for fss 1.
void ShearBarTable(core::ReportFile& out, int s, int fss) {
    const core::DesignData& d = core::D();
    const core::FootShearRebarRec& bars = d.Res.FootShearRebar[s];
    const int dec = d.Pres.MomDecCnt;
    const std::vector<ShearCase> cases = ShearCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        if (i == 0) {
            out.Template(0, "GSen2.pfm");
            out.Field(8, "D" + core::Format(bars.Dia, "0"));
            out.Field(9, core::FormatNum(4, 0, bars.Spacing));
            out.TableHeader("GSenH2.pfm");
            out.Template(0, "GSenH2.pfm");
            out.Field(80, fss == 0 ? "Vsd" : "φ･Vsd");
        }
        out.Template(0, "GSenBT2.pfm");
        out.Field(0, cases[i].label);
        for (int p = 1; p <= 2; ++p) {
            const core::FootShearChkRec& R = d.Work.ReqRebar[p][s][cases[i].slot];
            out.Template(0, "GSenB2.pfm", p == 2);
            out.Field(0, RowLabel(p, s));
            out.Field(11, FormatNumOrDash(6, 1, bars.AwLsd));
            out.Field(12, FormatNumOrDash(4, 2, R.Fwyd));
            out.Field(13, FormatNumOrDash(3, 0, bars.Angle));
            out.Field(14, FormatNumOrDash(5, 1, R.Z));
            out.Field(20, FormatNumOrDash(4, 2, R.GammaBs));
            out.Field(7, FormatNumOrDash(8, dec, R.Vcd));
            out.Field(15, FormatNumOrDash(8, dec, R.Vsd));
            out.Field(16, FormatNumOrDash(8, dec, R.Vyd));
            out.Field(17, FormatNumOrDash(5, 2, R.RatioVyd));
        }
    }
    out.TableEnd();
}

void ShearItem(core::ReportFile& out, const std::vector<int>& sides, ItemCounter& item) {
    const core::DesignData& d = core::D();
    const int fss = d.Opt.FootShearSw;
    const core::Arr<core::FootShearRebarRec, 2>& bars = d.Res.FootShearRebar;
    out.Template(1, "3行.pfm");
    out.Field(2, item.Next() + "せん断に対する検討");
    for (int s : sides) {
        // The second side gets the taller five-line heading only when both sides have shear bars
        // and fss is 0 or 1, that is, when the first side has already printed its bar table.
        if (s == 2 && bars[1].Dia > 0 && bars[2].Dia > 0 && fss <= 1) {
            out.Template(1, "5行.pfm");
            out.Field(4, " " + SideName(s) + "フーチング");
        } else {
            out.Template(0, "2行.pfm");
            out.Field(1, " " + SideName(s) + "フーチング");
        }
        // With fss 2 there is no separate bar table, so the size and spacing line goes above the
        // capacity table instead.
        if (bars[s].Dia > 0 && fss == 2) {
            out.Template(0, "GSen2.pfm");
            out.Field(8, "D" + core::Format(bars[s].Dia, "0"));
            out.Field(9, core::FormatNum(4, 0, bars[s].Spacing));
        }
        CapacityTable(out, s, fss);
        if (bars[s].Dia > 0 && fss <= 1) ShearBarTable(out, s, fss);
    }
}

}  // namespace

// Items are numbered in the order they are written: bending, crack, optional chloride, optional
// compressive, then shear. Skipped items therefore leave no gap in the numbering.
void WriteFootingCheckG() {
    const core::DesignData& d = core::D();
    const std::vector<int> sides = FootingSides();
    if (sides.empty()) return;
    core::ReportFile& out = core::CurrentReport();
    ItemCounter item;
    BendingItem(out, sides, item);
    CrackItem(out, sides, item);
    if (d.Opt.ChlorideSw == 2) ChlorideItem(out, sides, item);
    if (d.Opt.H19Flg == 1) CompressiveItem(out, sides, item);
    out.Template(0, "1行.pfm");
    ShearItem(out, sides, item);
}

}  // namespace design_lsd
