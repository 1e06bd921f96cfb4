#include "ui/dialogs/editor_footing.h"

#include "core/design_data.h"
#include "design_asd/asd_section_check.h"
#include "design_lsd/section_checks.h"
#include "rebar/bar_dia.h"
#include "rebar/bar_select.h"
#include "rebar/check_status.h"
#include "ui/dialogs/editor_texts.h"

namespace ui::footing {

namespace {

constexpr int kLoc = 0;    // the footing's rebar location
constexpr int kTable = 0;  // and its direction table
// The serviceability shear ratio is held against this limit.
constexpr double kSvcShearLimit = 0.7;
// A side needs shear reinforcement above this required area (cm2).
constexpr double kAbNeeded = 0.0001;
// The reinforcement-ratio bands of LblPw.
constexpr double kPwLow = 0.0015;
constexpr double kPwMin = 0.002;

std::string Name(const char* array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

// The labels of one details fill, in the order they are set.
class Fill {
public:
    void Text(const char* array, int index, const std::string& text) {
        labels_.push_back({Name(array, index), text, false, Ink::Black});
    }
    // A value checked against its limit, coloured by its status.
    void Checked(const char* array, int index, const std::string& text, double limit, double value) {
        const int st = rebar::GetCheckStatus(rebar::kStatusPass, limit, value, core::D().Inp.Threshold);
        labels_.push_back({Name(array, index), text, true, StatusInk(st)});
    }
    void Colour(const std::string& name, const std::string& text, Ink ink) {
        labels_.push_back({name, text, true, ink});
    }
    std::vector<LabelFill> Take() { return std::move(labels_); }

private:
    std::vector<LabelFill> labels_;
};

const core::ResultData& Res() { return core::D().Res; }

// The bars of a cell as its caption writes them: "D22", "D22-D19"; no text
// without a main bar.
std::string BarCaption(int p, int s) {
    const int d1 = Res().BarDia1[p][s][kLoc][kTable];
    const int d2 = Res().BarDia2[p][s][kLoc][kTable];
    if (d1 == 0) return "";
    std::string text = "D" + std::to_string(d1);
    if (d2 != 0) text += "-D" + std::to_string(d2);
    return text;
}

bool HasMainBar(int p, int s) { return Res().BarDia1[p][s][kLoc][kTable] != 0; }
bool DoublePitch(int p, int s) { return (Res().BarStateFlg[p][s][kLoc][kTable] & 2) != 0; }

// The serviceability mark "*" of a limit-state cell by MarkSw: 0 the
// arrangement was decided by the serviceability limit, 1 its serviceability
// ratio exceeds its ultimate one, 2 never.
bool Marked(int p, int s) {
    switch (core::D().Opt.MarkSw) {
        case 0: return (Res().BarStateFlg[p][s][kLoc][kTable] & 1) != 0;
        case 1: return design_lsd::ChkSvcMark(p, s, kLoc, kTable) == 1;
        default: return false;
    }
}

void FillPw(Fill& f, int p, int s) {
    const double pw = Res().ChkResultC[p][s][kLoc][kTable];
    f.Colour("LblPw", Plain(pw), PwInk(pw));
}

// One bending row of the limit-state panel: Md, d, Asn, As, Mud, γiMd/Mud
// of case `slot` (1 normal, 3 seismic).
void FillBendingRow(Fill& f, const char* row, int p, int s, int slot) {
    const core::DesignData& d = core::D();
    f.Text(row, 0, Plain(d.Work.MomSummary[p][s][kLoc][slot][kTable]));
    f.Text(row, 1, Plain(Res().EffDepth[p][s][kLoc][kTable]));
    f.Text(row, 2, Plain(Res().ReqAs[p][s][kLoc][slot][kTable]));
    f.Text(row, 3, Plain(Res().BarAs[p][s][kLoc][kTable]));
    f.Text(row, 4, Plain(Res().Mud[p][s][kLoc][slot][kTable]));
    const double ratio = Res().MudRatio[p][s][kLoc][slot][kTable];
    f.Checked(row, 5, Plain(ratio), 1.0, ratio);
}

// The crack-width row: Ms, d, As, σse, W, Wlim of the face.
void FillCrackRow(Fill& f, const char* row, int p, int s) {
    const double wlim = Res().CrackWlim[kLoc][kTable];
    const double w = Res().CrackW[p][s][kLoc][kTable];
    f.Text(row, 0, Plain(core::D().Work.MomSummary[p][s][kLoc][2][kTable]));
    f.Text(row, 1, Plain(Res().EffDepth[p][s][kLoc][kTable]));
    f.Text(row, 2, Plain(Res().BarAs[p][s][kLoc][kTable]));
    f.Text(row, 3, Plain(Res().SigmaSe[p][s][kLoc][kTable]));
    f.Checked(row, 4, Plain(w), wlim, w);
    f.Text(row, 5, Plain(wlim));
}

// The details of a limit-state cell from the stored results: the three
// shear boxes, the bending, crack-width, chloride-ion and compressive-stress
// rows of the limit-state panel and Pw. The footing keeps one allowable
// crack width for both faces; it is set to that of the cell's face first.
CellDetails LimitStateDetails(int p, int s, bool seismic) {
    core::DesignData& d = core::D();
    Fill f;
    struct Box {
        int k, first;
        double limit;
    };
    const Box boxes[3] = {{1, 0, 1.0}, {3, 4, 1.0}, {2, 8, kSvcShearLimit}};
    for (const Box& b : boxes) {
        const core::FootShearChkRec& r = d.Work.ReqRebar[p][s][b.k];
        f.Text("lbl_a5", b.first, Plain(r.Vd));
        f.Text("lbl_a5", b.first + 1, Plain(r.Vyd) + " = " + Plain(r.Vcd) + " + " + Plain(r.Vsd));
        f.Checked("lbl_a5", b.first + 2, Masked(r.RatioVcd, "0.000"), b.limit, r.RatioVcd);
        f.Checked("lbl_a5", b.first + 3, Masked(r.RatioVyd, "0.000"), b.limit, r.RatioVyd);
    }
    FillBendingRow(f, "lbl_a1", p, s, 1);
    d.Res.CrackWlim[kLoc][kTable] = rebar::GetFootCrackWlim(p);
    if (seismic) {
        FillBendingRow(f, "lbl_a2", p, s, 3);
        FillCrackRow(f, "lbl_a3", p, s);
    } else {
        FillCrackRow(f, "lbl_a2", p, s);
    }
    const core::ChlorideResRec& cl = Res().ChlorideRes[p][s][kLoc][kTable];
    f.Text("lbl_a3", 6, Plain(cl.Cd));
    f.Text("lbl_a3", 7, Plain(d.Inp.ChlorideSet.Clim));
    f.Checked("lbl_a3", 8, Plain(cl.Ratio), 1.0, cl.Ratio);
    f.Text("lbl_a3", 11, Plain(d.Work.MomSummary[p][s][kLoc][4][kTable]));
    const double sigmaCd = Res().SigmaCd[p][s][kLoc][kTable];
    f.Checked("lbl_a3", 9, Masked(sigmaCd, "0.00"), 0.4 * d.Inp.Fck, sigmaCd);
    f.Text("lbl_a3", 10, Masked(0.4 * d.Inp.Fck, "0.00"));
    FillPw(f, p, s);
    return {f.Take(), rebar::FootingCellStatusLsd(p, s, seismic)};
}

// The details of an allowable-stress cell: bending and shear, the shear
// reinforcement Ab against the side's As, and Pw.
CellDetails AllowableStressDetails(int p, int s) {
    const core::DesignData& d = core::D();
    const core::FootShearChkRec& shear = d.Work.ReqRebar[p][s][1];
    const auto& allow = d.Inp.DesignCond.AllowStress;
    const double sigmaS = Res().AsdChkA[p][s][kLoc][kTable];
    const double sigmaC = Res().AsdChkB[p][s][kLoc][kTable];
    const double given = Res().FootShearRebar[s].AwAsd;
    Fill f;
    f.Text("lbl_a4", 0, Plain(d.Work.MomSummary[p][s][kLoc][1][kTable]));
    f.Text("lbl_a4", 1, Plain(Res().EffDepth[p][s][kLoc][kTable]));
    f.Text("lbl_a4", 2, Plain(shear.Vd));
    f.Text("lbl_a4", 3, Plain(Res().ReqAs[p][s][kLoc][1][kTable]));
    f.Text("lbl_a4", 4, Plain(Res().BarPitch[p][s][kLoc][kTable]));
    f.Text("lbl_a4", 5, Plain(Res().BarAs[p][s][kLoc][kTable]));
    f.Text("lbl_a4", 6, Plain(Res().LeverArmJ[p][s][kLoc][kTable]));
    f.Checked("lbl_a4", 7, Plain(sigmaS), allow[1], sigmaS);
    f.Checked("lbl_a4", 8, Plain(sigmaC), allow[2], sigmaC);
    f.Checked("lbl_a4", 9, Plain(shear.Tau), allow[3], shear.Tau);
    f.Text("lbl_a4", 10, Plain(shear.Aw));
    if (shear.Aw > kAbNeeded) {
        f.Checked("lbl_a4", 11, Plain(given), given, shear.Aw);
    } else {
        f.Colour(Name("lbl_a4", 11), Plain(given), Ink::Black);
    }
    FillPw(f, p, s);
    return {f.Take(), rebar::FootingCellStatusAsd(p, s)};
}

CellDetails Details(int p, int s, bool limitState, bool seismic) {
    return limitState ? LimitStateDetails(p, s, seismic) : AllowableStressDetails(p, s);
}

// Checks a cell again with the bars it holds or is given.
void CheckCell(int p, int s, int dia1, int dia2, bool limitState) {
    if (limitState) {
        design_lsd::Get_Mud1(p, s, kLoc, dia1, dia2, kTable);  // also the shear, Get_Vyd1
        design_lsd::Get_W1(p, s, kLoc, dia1, dia2, kTable);
    } else {
        design_asd::Get_σ1(static_cast<std::int16_t>(p), static_cast<std::int16_t>(s), kLoc,
                           static_cast<std::int16_t>(dia1), static_cast<std::int16_t>(dia2), kTable);
    }
}

}  // namespace

int CellPoint(int cell) { return cell % 2 + 1; }
int CellSection(int cell) { return cell / 2 + 1; }

bool SidePresent(int section) {
    switch (core::D().Inp.Footing[0].Kind) {
        case 1: return section == 1 || section == 2;
        case 2: return section == 1;
        case 3: return section == 2;
        default: return false;
    }
}

int FirstCell() { return SidePresent(1) || !SidePresent(2) ? 0 : 2; }

Ink StatusInk(int status) {
    if (status == rebar::kStatusFail) return Ink::Red;
    if (status == rebar::kStatusNear) return Ink::Green;
    return Ink::Black;
}

CellView LoadCell(int cell, bool limitState, bool seismic) {
    const int p = CellPoint(cell), s = CellSection(cell);
    CellView v;
    if (!SidePresent(s)) return v;
    v.caption = BarCaption(p, s);
    v.org1 = Res().BarDia1[p][s][kLoc][kTable];
    v.org2 = Res().BarDia2[p][s][kLoc][kTable];
    v.doublePitch = DoublePitch(p, s);
    if (limitState) {
        v.coloured = true;
        v.status = rebar::FootingCellStatusLsd(p, s, seismic);
        v.marked = HasMainBar(p, s) && Marked(p, s);
        if (v.marked) v.caption += "*";
    } else if (HasMainBar(p, s)) {
        v.coloured = true;
        v.status = rebar::FootingCellStatusAsd(p, s);
    }
    return v;
}

CellDetails ClickCell(int cell, bool limitState, bool seismic) {
    const int p = CellPoint(cell), s = CellSection(cell);
    if (limitState && HasMainBar(p, s)) {
        core::ResultData& r = core::D().Res;
        design_lsd::Get_Vyd1(p, s, kLoc, r.BarDia1[p][s][kLoc][kTable], r.BarDia2[p][s][kLoc][kTable],
                             r.FootShearRebar[s]);
    }
    return Details(p, s, limitState, seismic);
}

Assignment AssignBars(int cell, const std::string& kin1, const std::string& kin2, int dblPitchSw,
                      bool limitState, bool seismic) {
    const int p = CellPoint(cell), s = CellSection(cell);
    const int dia1 = BarTextDia(kin1, 1);
    const int dia2 = BarTextDia(kin2, 2);
    Assignment a;
    a.caption = kin1 + kin2;
    if (!CheckBarPair(kin1, kin2)) {
        a.refused = true;
        return a;
    }
    std::int16_t& flag = core::D().Res.BarStateFlg[p][s][kLoc][kTable];
    // The checks read the double-pitch bit: it is set before them.
    flag = static_cast<std::int16_t>(dblPitchSw == 2 ? (flag | 2) : (flag & 1));
    a.doublePitch = dblPitchSw == 2;
    CheckCell(p, s, dia1, dia2, limitState);
    a.details = Details(p, s, limitState, seismic);
    a.marked = limitState && Marked(p, s);
    if (a.marked) a.caption += "*";
    return a;
}

std::vector<CellStatus> RecheckSide(int section, bool limitState, bool seismic) {
    std::vector<CellStatus> checked;
    if (!SidePresent(section)) return checked;
    core::ResultData& r = core::D().Res;
    for (int p = 1; p <= 2; ++p) {
        if (!HasMainBar(p, section)) continue;
        const int d1 = r.BarDia1[p][section][kLoc][kTable];
        const int d2 = r.BarDia2[p][section][kLoc][kTable];
        if (limitState) {
            design_lsd::Get_Vyd1(p, section, kLoc, d1, d2, r.FootShearRebar[section]);
        } else {
            CheckCell(p, section, d1, d2, false);
        }
        const int status = limitState ? rebar::FootingCellStatusLsd(p, section, seismic)
                                      : rebar::FootingCellStatusAsd(p, section);
        checked.push_back({2 * (section - 1) + (p - 1), status});
    }
    return checked;
}

std::string MaxBarRatioText() { return Plain(rebar::GetMaxBarRatio()); }

Ink PwInk(double pw) {
    if (!(pw >= kPwLow)) return Ink::Red;
    if (pw < kPwMin) return Ink::Orange;
    if (pw <= rebar::GetMaxBarRatio()) return Ink::WindowText;
    return Ink::Red;
}

}  // namespace ui::footing
