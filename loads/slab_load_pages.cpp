#include "loads/slab_load_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/captions.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "figures/slab/slab_load_figure.h"
#include "loads/slab_load_blocks.h"
#include "platform/platform.h"

namespace loads {

namespace {

using core::D;

// ---- Case numbers and captions --------------------------------------------

constexpr int kLastWaveCase = 8;   // the allowable-stress wave page's captions
constexpr int kLastCase = 20;

// A case or direction the page cannot describe: refused before any line.
bool CaseInRange(int caseNo, int dirNo, int lastCase) {
    if (caseNo >= 1 && caseNo <= lastCase && (dirNo == 0 || dirNo == 1)) return true;
    plat::MsgBox("底版荷重の組み合わせ：ケース番号 " + std::to_string(caseNo) + "、方向 " +
                     std::to_string(dirNo) + " は扱えません",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return false;
}

// Tide index: 1 H.W.L, 2 L.W.L, 3 the arbitrary level; 0 for the spare
// cases and any other number.
int TideIndex(int caseNo) {
    if (caseNo < 1 || caseNo > 19) return 0;
    const int j = caseNo % 4;
    return j == 0 ? 0 : j;
}

// Wave case 1 .. 8: crest then trough at H.W.L, L.W.L, the arbitrary level
// and the spare slot.
std::string WaveCaption(int k) {
    static const char* const kBase[] = {"波の山 H.W.L", "波の山 L.W.L", "波の山 ",
                                        "波の山 予備",  "波の谷 H.W.L", "波の谷 L.W.L",
                                        "波の谷 ",      "波の谷 予備"};
    if (k < 1 || k > 8) return "";
    std::string s = kBase[k - 1];
    if (k == 3 || k == 7) s += D().Inp.DesignCond.TideName;
    return s;
}

// Cases 1 .. 16 of the limit-state pages; any other case has no caption.
std::string LimitStateCaption(int caseNo) {
    if (caseNo >= 1 && caseNo <= 8) return "終局時 " + WaveCaption(caseNo);
    if (caseNo >= 9 && caseNo <= 16) return "使用時 " + WaveCaption(caseNo - 8);
    return "";
}

// Calm cases 17 .. 19 of the allowable-stress method.
std::string CalmCaption(int caseNo) {
    static const char* const kTide[] = {"H.W.L", "L.W.L"};
    if (caseNo == 17 || caseNo == 18) return std::string("静穏時 ") + kTide[caseNo - 17];
    if (caseNo == 19) return "静穏時 " + D().Inp.DesignCond.TideName;
    return "";
}

// These pages name the sides by the kind of facility, whatever wall names
// the engineer entered.
std::string SideName(int side) {
    const bool quay = D().Opt.FacilitySw == 1;
    if (side == 0) return quay ? "海側" : "港外側";
    return quay ? "陸側" : "港内側";
}

std::string FigName(const char* kind, int caseNo, int dirNo) {
    return std::string("K") + kind + std::to_string(caseNo) + std::to_string(dirNo) + ".pzk";
}

// ---- Page lines -------------------------------------------------------------

// The lines of a page, kept until every number in them is known to be one,
// so that a page is written whole or not at all.
class Page {
public:
    void Template(int kind, const std::string& name) {
        lines_.push_back({Kind::Template, kind, name});
        current_ = name;
    }
    void Text(int id, const std::string& text) { lines_.push_back({Kind::Text, id, text}); }
    // The conversion lines of a copy of rec, written at this place.
    void Convert(const core::SlabLoadRec& rec, int dirNo) {
        lines_.push_back({Kind::Convert, dirNo, "", 0, 0, 0, rec});
    }
    void Num(int id, int width, int decimals, double value) {
        lines_.push_back({Kind::Num, id, "", width, decimals, value});
        if (!std::isfinite(value) && bad_.empty()) {
            bad_ = current_ + " " + (id < 10 ? "0" : "") + std::to_string(id);
        }
    }

    // 0 after writing the lines into the current section; -1 after a
    // message, with nothing written, when a value is not a number.
    int Write() const {
        if (!bad_.empty()) {
            plat::MsgBox("底版荷重の組み合わせ：値が数値ではありません（" + bad_ + "）",
                         plat::MB_OK | plat::MB_ICONEXCLAMATION);
            return -1;
        }
        core::ReportFile& rep = core::CurrentReport();
        for (const Line& l : lines_) {
            switch (l.kind) {
                case Kind::Template: rep.Template(l.id, l.text); break;
                case Kind::Text: rep.Field(l.id, l.text); break;
                case Kind::Num: rep.FieldNum(l.id, l.width, l.decimals, l.value); break;
                case Kind::Convert: {
                    core::SlabLoadRec copy = l.rec;
                    WriteSlabLoadVar(copy, copy.BreakSegNo, 1, l.id);
                    break;
                }
            }
        }
        return 0;
    }

private:
    enum class Kind { Template, Text, Num, Convert };
    struct Line {
        Kind kind;
        int id;
        std::string text;
        int width = 0, decimals = 0;
        double value = 0;
        core::SlabLoadRec rec{};
    };
    std::vector<Line> lines_;
    std::string current_;
    std::string bad_;
};

int LoadDec() { return D().Pres.LoadDecCnt; }

// Page head: a text block with the case caption and the title.
void Head(Page& p, const char* block, int captionId, const std::string& caption,
          const std::string& title) {
    p.Template(1, block);
    p.Text(captionId, "  " + caption);
    p.Text(captionId + 1, title);
}

// 1. Self weight and live load of the slab: thickness and unit weight of
// each layer, the live load on the rooms (when the page has one) and their
// total.
void SelfWeightBlock(Page& p, bool withLive, double liveLoad) {
    struct Layer {
        int thickId, dim, weightId, unitWt;
    };
    static const Layer kLayers[] = {
        {0, 19, 1, 2}, {3, 18, 4, 3}, {11, 20, 12, 7}, {20, 38, 21, 10}, {6, 13, 7, 1}};
    const core::InputData& in = D().Inp;
    p.Template(0, "完底1.pfm");
    for (const Layer& l : kLayers) {
        p.Num(l.thickId, 7, 3, in.Dims[l.dim]);
        p.Num(l.weightId, 6, 2, in.DesignCond.UnitWt[l.unitWt]);
    }
    if (withLive) p.Num(9, 8, 3, liveLoad);
    p.Num(10, 8, LoadDec(), std::fabs(D().Work.LoadWork[20]));
}

// The self-weight block of a case: the live load of its tide row, none
// without a tide index.
void SelfWeightBlock(Page& p, int j) {
    SelfWeightBlock(p, j > 0, j > 0 ? D().Inp.DesignCond.RoomSurch[j] : 0);
}

// Live loads on the footing points 1 .. 4 (sea-side tip, sea-side root,
// land-side root, land-side tip); a page without them leaves them out.
struct FootLoads {
    bool given = false;
    double at[5] = {0, 0, 0, 0, 0};
};

FootLoads TideFootLoads(int j, int dirNo) {
    FootLoads l;
    if (j == 0) return l;
    l.given = true;
    for (int i = 1; i <= 4; ++i) l.at[i] = D().Inp.Surcharge[i][j][dirNo];
    return l;
}

// The point names of each footing side, sea side (tip, root) before land
// side (root, tip), with the page's two side names.
struct FootPoint {
    const char* where;
    bool tip;
    int point, work;
};
constexpr FootPoint kFootPoints[2][2] = {{{"先端", true, 1, 30}, {"付根", false, 2, 31}},
                                         {{"付根", false, 3, 32}, {"先端", true, 4, 33}}};

// 2. The footings' own weight and live load at their tips and roots.
void FootingBlock(Page& p, int dirNo, const std::string (&sides)[2], const FootLoads& live) {
    const core::InputData& in = D().Inp;
    const core::FootingRec& ft = in.Footing[dirNo];
    if (ft.Kind == 0) return;
    p.Template(0, "3行.pfm");
    p.Text(1, "    自重－フーチング");
    p.Text(2, "      自重＋積載荷重");
    for (int side = 0; side < 2; ++side) {
        if (ft.Width[side] <= 0.0001) continue;
        const FootPoint* pts = kFootPoints[side];
        p.Template(0, "完底2.pfm");
        for (int k = 0; k < 2; ++k) p.Text(k, sides[side] + pts[k].where);
        for (int k = 0; k < 2; ++k) {
            p.Num(4 + k, 7, 3, pts[k].tip ? ft.TipHeight[side] : ft.RootHeight[side]);
        }
        p.Num(6, 6, 2, in.DesignCond.UnitWt[1]);
        p.Num(7, 6, 2, in.DesignCond.UnitWt[5]);
        if (!live.given) continue;
        for (int k = 0; k < 2; ++k) p.Num(8 + k, 8, 3, live.at[pts[k].point]);
        for (int k = 0; k < 2; ++k) {
            p.Num(12 + k, 8, LoadDec(),
                  std::fabs(D().Work.LoadWork[pts[k].work]) + live.at[pts[k].point]);
        }
    }
}

void FootingBlock(Page& p, int j, int dirNo) {
    const std::string sides[2] = {SideName(0), SideName(1)};
    FootingBlock(p, dirNo, sides, TideFootLoads(j, dirNo));
}

// 3. Hydrostatic pressure on the bottom: the water level (when the page
// names one), the caisson bottom, the unit weight of sea water and the
// pressure.
void HydrostaticBlock(Page& p, const std::string* water, double level) {
    const core::InputData& in = D().Inp;
    p.Template(0, "完底3.pfm");
    if (water) {
        p.Text(0, *water + "時");
        p.Text(1, *water);
        p.Num(2, 7, 3, level);
    }
    p.Num(3, 7, 3, in.Level[3]);
    p.Num(4, 6, 2, in.DesignCond.UnitWt[5]);
    p.Num(5, 8, LoadDec(), D().Work.LoadWork[21]);
}

// The water level of a case's tide row; none without a tide index.
void HydrostaticBlock(Page& p, int j) {
    const core::InputData& in = D().Inp;
    if (j == 0) return HydrostaticBlock(p, nullptr, 0);
    static const int kLevel[] = {0, 12, 13, 11};
    const std::string name = j == 1 ? "H.W.L" : j == 2 ? "L.W.L" : in.DesignCond.TideName;
    HydrostaticBlock(p, &name, in.Level[kLevel[j]]);
}

// 4. A bottom reaction: the value at the inner end of the loaded width
// comes first when the reaction is loaded from the far (inner) edge;
// without a reaction (no tide index) only the label and the side names.
// The fatigue page writes its state label after the side names.
void ReactionBlock(Page& p, const std::string& label, const std::string (&sides)[2],
                   const core::SlabReactionRec* r, bool labelFirst = true) {
    p.Template(0, "完底4.pfm");
    if (labelFirst) p.Text(10, label);
    p.Text(0, sides[0]);
    p.Text(1, sides[1]);
    if (!labelFirst) p.Text(10, label);
    if (!r) return;
    const bool innerFirst = r->Side == 1;
    p.Num(2, 7, LoadDec(), innerFirst ? r->Value2 : r->Value1);
    p.Num(3, 7, LoadDec(), innerFirst ? r->Value1 : r->Value2);
    p.Num(4, 7, 3, r->Width);
}

void ReactionBlock(Page& p, const std::string& label, int row, int dirNo, bool withValues) {
    const std::string sides[2] = {SideName(0), SideName(1)};
    ReactionBlock(p, label, sides, withValues ? &D().Inp.SlabReaction[row][dirNo] : nullptr);
}

// 5. Uplift of the case.
void UpliftBlock(Page& p, double uplift) {
    p.Template(0, "完底7.pfm");
    p.Num(0, 8, LoadDec(), uplift);
}

// 6. The note that an irregular load is converted, and the conversion
// lines of a copy of the record, when it has a break.
void ConversionNote(Page& p, const core::SlabLoadRec& rec, const std::string& text, int dirNo) {
    if (rec.BreakSegNo < 0) return;
    p.Template(0, "1行.pfm");
    p.Text(0, std::string(4, ' ') + text);
    p.Convert(rec, dirNo);
}

constexpr const char* kCompositeNote =
    "合成荷重の不規則な形状を等分布荷重および三角形分布荷重に換算する";

// ---- Load figures -----------------------------------------------------------

// One diagram of a load figure and the room made for it: y moves down by
// the band the diagram uses above its line (|MinOrd| of its record, when
// upperBand), the band the previous drawing uses below its line (prevBand,
// kN/m2) and a fixed gap (page units), in one rounding, or in two when
// roundApart (the upper band added after the rest).
struct Panel {
    const core::SlabLoadRec& rec;
    bool upperBand;
    double prevBand;
    double gap;
    bool roundApart;
    const char* mode;
    const char* caption1;
    const char* caption2;
    const char* caption3;
};

void DrawPanels(figures::SlabLoadFigure& lf, const std::vector<Panel>& panels) {
    const double k = lf.S * lf.f;
    for (const Panel& p : panels) {
        const double upper = p.upperBand ? std::fabs(p.rec.MinOrd) * k : 0;
        if (p.roundApart) {
            figures::AdvanceFigY(lf, p.prevBand * k + p.gap);
            figures::AdvanceFigY(lf, upper);
        } else {
            figures::AdvanceFigY(lf, upper + p.prevBand * k + p.gap);
        }
        figures::DrawFigPanel(lf, p.mode, p.rec, p.caption1, p.caption2, p.caption3, "");
    }
}

// A figure titled "荷重図" with the section sketch and its panels.
int DrawLoadFigure(const char* kind, int caseNo, int dirNo, int size,
                   const std::vector<Panel>& panels) {
    figures::SlabLoadFigure lf;
    if (figures::StartSlabLoadFigure(lf, FigName(kind, caseNo, dirNo), size, dirNo,
                                     D().Work.SlabFigScale) != 0) {
        return -1;
    }
    figures::WriteFigTitle(lf, 300, "荷重図");
    figures::DrawFigSection(lf);
    DrawPanels(lf, panels);
    return figures::FinishSlabLoadFigure(lf);
}

// ---- Quay-wall pages --------------------------------------------------------

// An argument outside its range: refused before any line.
bool ArgInRange(const char* what, int value, int low, int high, int dirNo) {
    if (value >= low && value <= high && (dirNo == 0 || dirNo == 1)) return true;
    plat::MsgBox(std::string("底版荷重の組み合わせ：") + what + " " + std::to_string(value) +
                     "、方向 " + std::to_string(dirNo) + " は扱えません",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return false;
}

constexpr int kMaxRooms = 8;  // room names and surcharges exist for rooms A .. H

// The room list has a name and a surcharge for eight rooms at most.
bool RoomCountFits() {
    const int n = D().Inp.RoomCnt[2];
    if (n <= kMaxRooms) return true;
    plat::MsgBox("底版荷重の組み合わせ：隔室数 " + std::to_string(n) + " は扱えません",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return false;
}

// The sides of a quay wall as the engineer named them.
void QuaySides(std::string (&sides)[2]) {
    sides[0] = D().Pres.SeaLandName[0];
    sides[1] = D().Pres.SeaLandName[1];
}

// The blocks the permanent and the seismic page share, with the live loads
// of the first tide row, the reaction row of the state, the water level
// R.W.L, and the room and footing surcharges of the state (footing row 4
// permanent, 5 seismic).
void QuayLoadBlocks(Page& p, int dirNo, const std::string& reactLabel, int reactRow,
                    const core::Arr<double, 7>& roomSurch, int footRow) {
    const core::InputData& in = D().Inp;
    std::string sides[2];
    QuaySides(sides);
    SelfWeightBlock(p, 1);
    FootingBlock(p, dirNo, sides, TideFootLoads(1, dirNo));
    ReactionBlock(p, reactLabel, sides, &in.SlabReaction[reactRow][dirNo]);
    const std::string water = "R.W.L";
    HydrostaticBlock(p, &water, in.Level[10]);

    p.Template(0, "1行.pfm");
    p.Text(0, "    上載荷重－隔室");
    for (int j = 0; j < in.RoomCnt[2]; ++j) {
        p.Template(0, "完底5.pfm");
        p.Text(1, core::RoomWord(j + 1, 0));
        p.Num(0, 8, LoadDec(), roomSurch[j]);
    }

    const core::FootingRec& ft = in.Footing[dirNo];
    if (ft.Kind == 0) return;
    p.Template(0, "1行.pfm");
    p.Text(0, "    上載荷重－フーチング");
    for (int side = 0; side < 2; ++side) {
        if (ft.Width[side] <= 0.0001) continue;
        const FootPoint* pts = kFootPoints[side];
        p.Template(0, "完底6.pfm");
        for (int k = 0; k < 2; ++k) p.Text(k, sides[side] + pts[k].where);
        for (int k = 0; k < 2; ++k) {
            p.Num(4 + k, 8, LoadDec(), in.Surcharge[pts[k].point][footRow][dirNo]);
        }
    }
}

constexpr const char* kShapeNote = "の不規則な形状を等分布荷重および三角形分布荷重に換算する";

// A load factor as the formula captions show it.
std::string FactorText(double gamma) { return core::Format(gamma, "0.0"); }

// Starts a figure drawn with the load scale S; a scale of zero (or not a
// number) fails it like any value the figure cannot hold.
int StartFigure(figures::SlabLoadFigure& lf, const std::string& name, int dirNo, double S) {
    if (figures::StartSlabLoadFigure(lf, name, 65, dirNo, S) != 0) return -1;
    if (!lf.fig.CheckScale(S, "底版に作用する荷重")) return lf.fig.Close();
    return 0;
}

// The text unit t = FigTextSize f and the gap 4 t f of the quay-wall
// figures, whole page units.
double QuayGap(double f) {
    const double t = core::FigRound(D().Pres.FigTextSize * f);
    return core::FigRound(4 * t * f);
}

// The seismic state: level 1 or 2 when a level-2 earthquake is examined.
std::string SeismicName(int levelNo) {
    if (D().State.QuakeL2Flg != 1) return "地震時";
    return levelNo == 1 ? "レベル２地震時" : "レベル１地震時";
}

// ---- Fatigue page -------------------------------------------------------------

// The reaction of a fatigue state as a reaction row, and its uplift.
struct FatigueState {
    core::SlabReactionRec react;
    double uplift = 0;
};

FatigueState FatigueValues(int fatCaseNo, int dirNo) {
    const core::FatInputRec& fi = D().Inp.FatInput[dirNo];
    const int r = std::abs(fatCaseNo);
    FatigueState st;
    if (fatCaseNo == 0) {
        st.react = {fi.React1, fi.React2, fi.ReactWidth, fi.ReactSide};
    } else if (fatCaseNo > 0) {
        st.react = {fi.CrestReact1[r], fi.CrestReact2[r], fi.CrestWidth[r], fi.CrestSide[r]};
        st.uplift = fi.CrestUplift[r];
    } else {
        st.react = {fi.TroughReact1[r], fi.TroughReact2[r], fi.TroughWidth[r], fi.TroughSide[r]};
        st.uplift = fi.TroughUplift[r];
    }
    return st;
}

// Page units a load may reach on the fatigue figure: a small crest reaction
// of rank 1 would otherwise give a scale that runs off the page.
constexpr double kFatigueMaxDraw = 1500;

// The load scale of a fatigue figure: the crest reaction of rank 1 spans
// 500 page units, lowered so that no load drawn runs longer than 1500. The
// scale of the other figures is left as it is.
double FatigueScale(int dirNo, const std::vector<const core::SlabLoadRec*>& drawn) {
    const double a1 = D().Inp.FatInput[dirNo].CrestReact1[1];
    double S = a1 > 0.0001 ? 500 / a1 : D().Work.SlabFigScale;
    double largest = 0;
    for (const core::SlabLoadRec* r : drawn) {
        largest = std::max({largest, std::fabs(r->MaxOrd), std::fabs(r->MinOrd)});
    }
    if (largest * std::fabs(S) > kFatigueMaxDraw) S = kFatigueMaxDraw / largest;
    return S;
}

}  // namespace

int WriteSlabLoadComb(int caseNo, int dirNo) {
    if (!CaseInRange(caseNo, dirNo, kLastWaveCase)) return -1;
    const int j = TideIndex(caseNo);
    const core::WorkData& w = D().Work;
    Page p;
    Head(p, "4行.pfm", 1, WaveCaption(caseNo), "  荷重の組み合わせ(設計荷重)");
    ReactionBlock(p, "R", caseNo, dirNo, true);
    UpliftBlock(p, D().Inp.Uplift[caseNo][dirNo]);
    HydrostaticBlock(p, j);
    SelfWeightBlock(p, j);
    FootingBlock(p, j, dirNo);
    ConversionNote(p, w.SlabLdComposite, kCompositeNote, dirNo);
    if (p.Write() != 0) return -1;

    const double f = 1.0;
    const std::vector<Panel> panels = {
        {w.SlabLdReactWave, false, 0, 400 * f, false, "+", "", "底版反力", "   Ｒ"},
        {w.SlabLdUplift, true, w.SlabLdReactWave.MaxOrd, 400 * f, true, "+", "", " 揚圧力", "   Ｕ"},
        {w.SlabLdHydro, false, w.SlabLdUplift.MaxOrd, 400 * f, false, "", "", " 静水圧", "   Ｆ"},
        // The band under the hydrostatic panel is the pressure itself, and
        // none is kept under the self weight.
        {w.SlabLdDead, true, w.LoadWork[21], 200 * f, false, "-", "  自重", "積載荷重", "   Ｄ "},
        {w.SlabLdComposite, true, 0, 450 * f, false, "+", "", "合成荷重", "Ｗ'=Ｒ+Ｕ+Ｆ+Ｄ"},
        {w.SlabLdDesign, true, w.SlabLdComposite.MaxOrd, 400 * f, false, "+S", "", "設計荷重",
         "   Ｗ"},
    };
    return DrawLoadFigure("B底W", caseNo, dirNo, 65, panels);
}

int WriteWaveLoadComb(int caseNo, int dirNo) {
    if (!CaseInRange(caseNo, dirNo, kLastCase)) return -1;
    const int j = TideIndex(caseNo);
    const core::WorkData& w = D().Work;
    const bool limitState = D().Opt.DesignMethodSw != 0;
    // Under the allowable-stress method with the calm state examined, D0 is
    // itself the design load of the calm case.
    const bool permanentPart = limitState || D().Opt.CalmCheckSw != 1;
    Page p;
    Head(p, "3行.pfm", 0, limitState ? LimitStateCaption(caseNo) : CalmCaption(caseNo),
         permanentPart ? "  荷重の組み合わせ(永久荷重時)" : "  荷重の組み合わせ(設計荷重)");
    SelfWeightBlock(p, j);
    FootingBlock(p, j, dirNo);
    HydrostaticBlock(p, j);
    ReactionBlock(p, "静穏時 R", 16 + j, dirNo, j > 0);
    if (p.Write() != 0) return -1;

    const double f = 1.0;
    const double g = core::FigRound(500 * f);
    const std::vector<Panel> panels = {
        {w.SlabLdDead, true, 0, 200 * f, false, "-", "  自重", "積載荷重", "   Ｄ "},
        {w.SlabLdHydro, false, 0, g, false, "", "", " 静水圧", "   Ｆ"},
        {w.SlabLdReactCalm, false, w.LoadWork[21], 400 * f, false, "+", " 静穏時", "底版反力",
         "   Ｒ "},
        {w.SlabLdPermanent, false, w.SlabLdReactCalm.MaxOrd, g, false, "+", " 永久荷重",
         permanentPart ? "（合成荷重）" : "（設計荷重）", "Ｄ\\D0=Ｄ+Ｆ+Ｒ"},
    };
    return DrawLoadFigure("D0", caseNo, dirNo, 46, panels);
}

int WriteReactionComb(int caseNo, int dirNo) {
    if (!CaseInRange(caseNo, dirNo, kLastCase)) return -1;
    const core::WorkData& w = D().Work;
    Page p;
    Head(p, "4行.pfm", 1, LimitStateCaption(caseNo), "  荷重の組み合わせ(底版反力)");
    ReactionBlock(p, "波浪時 R '", caseNo, dirNo, true);
    ConversionNote(p, w.SlabLdReactVar,
                   "ΔＲの不規則な形状を等分布荷重および三角形分布荷重に換算する", dirNo);
    if (p.Write() != 0) return -1;

    const double f = 1.0;
    const std::vector<Panel> panels = {
        {w.SlabLdReactCalm, false, 0, 400 * f, false, "+", " 静穏時", "底版反力", "   Ｒ "},
        {w.SlabLdReactWave, false, w.SlabLdReactCalm.MaxOrd, 400 * f, false, "+", " 波浪時",
         "底版反力", "   Ｒ’"},
        {w.SlabLdReactVar, true, w.SlabLdReactWave.MaxOrd, 300 * f, false, "+", "底版反力",
         " 変動分", "ΔＲ’=Ｒ’-Ｒ"},
        {w.SlabLdReactDelta, true, w.SlabLdReactVar.MaxOrd, 300 * f, false, "+", "", "底版反力",
         "  ΔＲ"},
    };
    return DrawLoadFigure("DR", caseNo, dirNo, 46, panels);
}

int DrawCombinedLoad(int caseNo, int dirNo) {
    if (!CaseInRange(caseNo, dirNo, kLastCase)) return -1;
    const core::WorkData& w = D().Work;
    figures::SlabLoadFigure lf;
    if (figures::StartSlabLoadFigure(lf, FigName("BW", caseNo, dirNo), 65, dirNo,
                                     w.SlabFigScale) != 0) {
        return -1;
    }
    const double f = lf.f;
    figures::WriteFigTitle(lf, 200, LimitStateCaption(caseNo));
    figures::WriteFigTitle(lf, core::FigRound(100 * f + 200), "荷重の組み合わせ(設計荷重)");
    figures::DrawFigSection(lf);
    const std::vector<Panel> panels = {
        {w.SlabLdPermanent, true, 0, 400 * f, false, "+", "", "永久荷重", "  Ｄ\\D0"},
        {w.SlabLdReactDelta, true, w.SlabLdPermanent.MaxOrd, 400 * f, false, "+", "", "底版反力",
         "  ΔＲ"},
        {w.SlabLdUplift, true, w.SlabLdReactDelta.MaxOrd, 400 * f, false, "+", "", " 揚圧力",
         "   Ｕ"},
        {w.SlabLdComposite, true, w.SlabLdUplift.MaxOrd, 400 * f, false, "+", "", "合成荷重",
         "Ｗ=Ｄ\\D0+ΔＲ+Ｕ"},
        {w.SlabLdDesign, true, w.SlabLdComposite.MaxOrd, 850 * f, false, "+S", "", "設計荷重",
         "   Ｗ"},
    };
    DrawPanels(lf, panels);
    return figures::FinishSlabLoadFigure(lf);
}

}  // namespace loads

namespace loads {

int WritePermanentLoadComb(int dirNo) {
    if (!ArgInRange("方向", dirNo, 0, 1, dirNo) || !RoomCountFits()) return -1;
    const core::WorkData& w = D().Work;
    const core::PresentationData& pr = D().Pres;
    const bool limitState = D().Opt.DesignMethodSw == 1;
    const bool h19 = limitState && D().Opt.H19Flg == 1;
    Page p;
    p.Template(1, "3行.pfm");
    p.Text(0, h19 ? "  永続状態" : "  常  時");
    p.Text(1, h19 ? "  荷重の組み合わせ" : "  荷重の組み合わせ(設計荷重)");
    QuayLoadBlocks(p, dirNo, pr.NormalCaseName + " D0", 1, D().Inp.SurchRoom, 4);
    ConversionNote(p, w.SlabLdDesignCalm,
                   (limitState ? std::string("終局時") : pr.NormalCaseName) + kShapeNote, dirNo);
    if (limitState) ConversionNote(p, w.SlabLdReactWave, std::string("使用時") + kShapeNote, dirNo);
    if (p.Write() != 0) return -1;

    figures::SlabLoadFigure lf;
    const std::string name = "KK底KJo" + std::to_string(dirNo) + ".pzk";
    // The sketch and the panels are those of the section across the face
    // line, the only one a quay-wall page is written for.
    if (StartFigure(lf, name, 0, w.SlabFigScale) != 0) return -1;
    const double f = lf.f;
    const double k = lf.S * f;
    const double g = QuayGap(f);
    figures::WriteFigTitle(lf, 300, h19 ? "永続状態" : "荷重図");
    figures::DrawFigSection(lf);
    figures::AdvanceFigY(lf, std::fabs(w.SlabLdDead.MinOrd) * k + 200 * f);
    figures::DrawFigPanel(lf, "", w.SlabLdDead, "  自重", "積載荷重", "   Ｄ", "");
    figures::AdvanceFigY(lf, 500 * f);
    figures::DrawFigPanel(lf, "", w.SlabLdReactCalm, pr.NormalCaseName, "底版反力", "   Ｄ\\D0", "");
    figures::AdvanceFigY(lf, w.SlabLdReactCalm.MaxOrd * k + 400 * f);
    figures::DrawFigPanel(lf, "", w.SlabLdHydro, "", " 静水圧", "   Ｆ", "");
    figures::AdvanceFigY(lf, std::fabs(w.SlabLdSurcharge.MinOrd) * k + w.LoadWork[21] * k + g);
    figures::DrawFigPanel(lf, "", w.SlabLdSurcharge, "", "上載荷重", "   Ｗ", "");
    figures::AdvanceFigY(lf, 200 * f);

    const core::FactorData& c = D().Fac;
    const std::string a1 = limitState ? "合成荷重" : "";
    const std::string a2 = limitState ? " 終局時" : "合成荷重";
    const std::string a3 = limitState ? (h19 ? "永続状態" : "設計荷重") : "";
    const std::string a4 = limitState ? " 終局時" : "設計荷重";
    auto formula1 = [&](double gd, double gd0) {
        return limitState ? " " + FactorText(gd) + "D+" + FactorText(gd0) + "D\\D0" : std::string();
    };
    auto formula2 = [&](double gf, double gw) {
        return limitState ? "+" + FactorText(gf) + "F+" + FactorText(gw) + "W" : std::string();
    };
    std::string t1 = formula1(c.GammaFQwNormSlabDeadUlt, c.GammaFQwNormSlabReactUlt);
    std::string t2 = formula2(c.GammaFQwNormSlabHydroUlt, c.GammaFQwNormSlabSurchUlt);
    std::string t3 = formula1(c.GammaFQwNormSlabDeadSvc, c.GammaFQwNormSlabReactSvc);
    std::string t4 = formula2(c.GammaFQwNormSlabHydroSvc, c.GammaFQwNormSlabSurchSvc);
    // A composite panel (when the load has a break) carries the formula;
    // the design panel under it then carries none.
    auto pair = [&](const core::SlabLoadRec& composite, const core::SlabLoadRec& design,
                    const std::string& compositeState, const std::string& designState,
                    double compositeGap, std::string& ta, std::string& tb) {
        if (composite.BreakSegNo >= 0) {
            figures::AdvanceFigY(lf, std::max(compositeGap, std::fabs(composite.MinOrd) * k));
            figures::DrawFigPanel(lf, "", composite, a1, compositeState, ta, tb);
            figures::AdvanceFigY(lf, composite.MaxOrd * k + 300 * f);
            ta.clear();
            tb.clear();
        }
        figures::AdvanceFigY(lf, std::max(g, std::fabs(design.MinOrd) * k));
        figures::DrawFigPanel(lf, "", design, a3, designState, ta, tb);
    };
    pair(w.SlabLdDesignCalm, w.SlabLdReactDelta, a2, a4, 300 * f, t1, t2);
    if (limitState) {
        figures::AdvanceFigY(lf, w.SlabLdReactDelta.MaxOrd * k + 300 * f);
        pair(w.SlabLdReactWave, w.SlabLdUplift, " 使用時", " 使用時", g, t3, t4);
    }
    return figures::FinishSlabLoadFigure(lf);
}

int WriteSeismicLoadComb(int dirNo, int levelNo) {
    if (!ArgInRange("地震レベル", levelNo, 0, 1, dirNo) || !RoomCountFits()) return -1;
    const core::WorkData& w = D().Work;
    const bool limitState = D().Opt.DesignMethodSw == 1;
    const std::string C = SeismicName(levelNo);
    // Level 1 (or the only seismic state) and level 2 have records of their
    // own: the reaction R', the composite load X and the design load Y.
    const core::SlabLoadRec& react = levelNo != 0 ? w.SlabLdReactQuake : w.SlabLdPermanent;
    const core::SlabLoadRec& composite = levelNo != 0 ? w.SlabLdCompositeQuake : w.SlabLdReactVar;
    const core::SlabLoadRec& design = levelNo != 0 ? w.SlabLdDesignQuake : w.SlabLdComposite;
    Page p;
    p.Template(1, "4行.pfm");
    p.Text(1, "  " + C);
    p.Text(2, "  荷重の組み合わせ(設計荷重)");
    QuayLoadBlocks(p, dirNo, "地震時 R'", levelNo + 2, D().Inp.SurchRoomQuake, 5);
    ConversionNote(p, composite, C + kShapeNote, dirNo);
    if (!limitState) {
        p.Template(0, "2行.pfm");
        p.Text(0, "    設計荷重");
        p.Text(1, "      荷重は短期荷重と考え長期荷重(P=P/1.5)に換算したものを設計荷重とする");
    }
    if (p.Write() != 0) return -1;

    figures::SlabLoadFigure lf;
    const std::string name = "KK底KJi" + std::to_string(dirNo) + std::to_string(levelNo) + ".pzk";
    if (StartFigure(lf, name, 0, w.SlabFigScale) != 0) return -1;
    const double f = lf.f;
    const double k = lf.S * f;
    const double g = QuayGap(f);
    figures::WriteFigTitle(lf, 300, "荷重図");
    figures::DrawFigSection(lf);
    figures::AdvanceFigY(lf, std::fabs(w.SlabLdDead.MinOrd) * k + g);
    figures::DrawFigPanel(lf, "", w.SlabLdDead, "  自重", "積載荷重", "   Ｄ", "");
    figures::AdvanceFigY(lf, 4 * g);
    figures::DrawFigPanel(lf, "", react, " " + C, "底版反力", "   Ｒ’", "");
    figures::AdvanceFigY(lf, react.MaxOrd * k + 2 * g);
    figures::DrawFigPanel(lf, "", w.SlabLdHydro, "", " 静水圧", "   Ｆ", "");
    figures::AdvanceFigY(lf, std::fabs(w.SlabLdSurchargeQuake.MinOrd) * k + w.LoadWork[21] * k + g);
    figures::DrawFigPanel(lf, "", w.SlabLdSurchargeQuake, "", "上載荷重", "   Ｗ’", "");
    // LoadWork(23) is a level difference left by the side-wall earth-pressure
    // section of the same report (0 when it has not run); the figure has
    // always left this room for it.
    figures::AdvanceFigY(lf, w.LoadWork[23] * k + g);
    figures::AdvanceFigY(lf, 1.5 * g);

    const core::FactorData& c = D().Fac;
    std::string t1, t2;
    if (limitState) {
        t1 = " " + FactorText(c.GammaFQwEqSlabDeadUlt) + "D+" + FactorText(c.GammaFQwEqSlabReactUlt) + "R'";
        t2 = "+" + FactorText(c.GammaFQwEqSlabHydroUlt) + "F+" + FactorText(c.GammaFQwEqSlabSurchUlt) + "W'";
    }
    if (composite.BreakSegNo >= 0) {
        figures::AdvanceFigY(lf, std::max(g, std::fabs(composite.MinOrd) * k));
        figures::DrawFigPanel(lf, "", composite, "合成荷重", " " + C, t1, t2);
        figures::AdvanceFigY(lf, composite.MaxOrd * k + g);
        t1.clear();
        t2.clear();
    }
    if (levelNo == 0 && !limitState) t1 = "(長期荷重に換算)";
    figures::AdvanceFigY(lf, std::max(g, std::fabs(design.MinOrd) * k));
    figures::DrawFigPanel(lf, "", design, "設計荷重", " " + C, t1, t2);
    return figures::FinishSlabLoadFigure(lf);
}

int WriteFatigueLoadComb(int fatCaseNo, int dirNo) {
    if (!ArgInRange("疲労ケース", fatCaseNo, -15, 15, dirNo)) return -1;
    const core::WorkData& w = D().Work;
    const core::FatInputRec& fi = D().Inp.FatInput[dirNo];
    const FatigueState st = FatigueValues(fatCaseNo, dirNo);
    const bool wave = fatCaseNo != 0;
    const std::string sides[2] = {SideName(0), SideName(1)};
    FootLoads live;
    live.given = true;
    for (int i = 1; i <= 4; ++i) live.at[i] = fi.FootSurch[i];

    Page p;
    SelfWeightBlock(p, true, fi.Surch);
    FootingBlock(p, dirNo, sides, live);
    const std::string water = "M.W.L";
    HydrostaticBlock(p, &water, fi.TideLevel);
    ReactionBlock(p, fatCaseNo == 0 ? "静穏時" : fatCaseNo > 0 ? "波の山" : "波の谷", sides,
                  &st.react, false);
    if (wave) UpliftBlock(p, st.uplift);
    ConversionNote(p, w.SlabLdComposite, kCompositeNote, dirNo);
    if (p.Write() != 0) return -1;

    std::vector<const core::SlabLoadRec*> drawn = {&w.SlabLdDead, &w.SlabLdHydro,
                                                   &w.SlabLdReactWave, &w.SlabLdComposite,
                                                   &w.SlabLdDesign};
    if (wave) drawn.push_back(&w.SlabLdUplift);
    figures::SlabLoadFigure lf;
    const std::string name =
        "KHTei" + std::to_string(fatCaseNo) + std::to_string(dirNo) + ".pzk";
    if (StartFigure(lf, name, dirNo, FatigueScale(dirNo, drawn)) != 0) return -1;
    const double f = lf.f;
    const double k = lf.S * f;
    const double s5 = core::FigRound(500 * f);
    figures::WriteFigTitle(lf, 300, "荷重図");
    figures::DrawFigSection(lf);
    figures::AdvanceFigY(lf, std::fabs(w.SlabLdDead.MinOrd) * k + 200 * f);
    figures::DrawFigPanel(lf, "-", w.SlabLdDead, "  自重", "積載荷重", "   Ｄ ", "");
    figures::AdvanceFigY(lf, s5);
    figures::DrawFigPanel(lf, "", w.SlabLdHydro, "", " 静水圧", "   Ｆ", "");
    figures::AdvanceFigY(lf, w.LoadWork[21] * k + s5);
    figures::DrawFigPanel(lf, "+", w.SlabLdReactWave, "", "底版反力", "   Ｒ ", "");
    figures::AdvanceFigY(lf, w.SlabLdReactWave.MaxOrd * k + 400 * f);
    if (wave) {
        figures::DrawFigPanel(lf, "+", w.SlabLdUplift, "", " 揚圧力", "   Ｕ ", "");
        figures::AdvanceFigY(lf, w.SlabLdUplift.MaxOrd * k + s5);
    }
    figures::AdvanceFigY(lf, std::fabs(w.SlabLdComposite.MinOrd) * k);
    figures::DrawFigPanel(lf, "+", w.SlabLdComposite, "", " 合成荷重", "Ｗ'=Ｄ+Ｆ+Ｒ+Ｕ", "");
    figures::AdvanceFigY(lf, w.SlabLdComposite.MaxOrd * k + std::fabs(w.SlabLdDesign.MinOrd) * k +
                                 400 * f);
    figures::DrawFigPanel(lf, "+", w.SlabLdDesign, "", " 設計荷重", "   Ｗ ", "");
    return figures::FinishSlabLoadFigure(lf);
}

}  // namespace loads
