#include "loads/slab_load_pages.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/design_data.h"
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
            }
        }
        return 0;
    }

private:
    enum class Kind { Template, Text, Num };
    struct Line {
        Kind kind;
        int id;
        std::string text;
        int width = 0, decimals = 0;
        double value = 0;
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
// each layer, the live load of the tide row and their total.
void SelfWeightBlock(Page& p, int j) {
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
    if (j > 0) p.Num(9, 8, 3, in.DesignCond.RoomSurch[j]);
    p.Num(10, 8, LoadDec(), std::fabs(D().Work.LoadWork[20]));
}

// 2. The footings' own weight and live load at their tips and roots, sea
// side (tip, root) before land side (root, tip).
void FootingBlock(Page& p, int j, int dirNo) {
    const core::InputData& in = D().Inp;
    const core::FootingRec& ft = in.Footing[dirNo];
    if (ft.Kind == 0) return;
    p.Template(0, "3行.pfm");
    p.Text(1, "    自重－フーチング");
    p.Text(2, "      自重＋積載荷重");
    struct Point {
        const char* where;
        bool tip;
        int surch, work;
    };
    static const Point kSides[2][2] = {{{"先端", true, 1, 30}, {"付根", false, 2, 31}},
                                       {{"付根", false, 3, 32}, {"先端", true, 4, 33}}};
    for (int side = 0; side < 2; ++side) {
        if (ft.Width[side] <= 0.0001) continue;
        const Point* pts = kSides[side];
        p.Template(0, "完底2.pfm");
        for (int k = 0; k < 2; ++k) p.Text(k, SideName(side) + pts[k].where);
        for (int k = 0; k < 2; ++k) {
            p.Num(4 + k, 7, 3, pts[k].tip ? ft.TipHeight[side] : ft.RootHeight[side]);
        }
        p.Num(6, 6, 2, in.DesignCond.UnitWt[1]);
        p.Num(7, 6, 2, in.DesignCond.UnitWt[5]);
        if (j == 0) continue;
        for (int k = 0; k < 2; ++k) p.Num(8 + k, 8, 3, in.Surcharge[pts[k].surch][j][dirNo]);
        for (int k = 0; k < 2; ++k) {
            p.Num(12 + k, 8, LoadDec(),
                  std::fabs(D().Work.LoadWork[pts[k].work]) + in.Surcharge[pts[k].surch][j][dirNo]);
        }
    }
}

// 3. Hydrostatic pressure on the bottom: the water level of the tide row,
// the caisson bottom, the unit weight of sea water and the pressure.
void HydrostaticBlock(Page& p, int j) {
    const core::InputData& in = D().Inp;
    p.Template(0, "完底3.pfm");
    if (j > 0) {
        static const int kLevel[] = {0, 12, 13, 11};
        const std::string name = j == 1 ? "H.W.L" : j == 2 ? "L.W.L" : in.DesignCond.TideName;
        p.Text(0, name + "時");
        p.Text(1, name);
        p.Num(2, 7, 3, in.Level[kLevel[j]]);
    }
    p.Num(3, 7, 3, in.Level[3]);
    p.Num(4, 6, 2, in.DesignCond.UnitWt[5]);
    p.Num(5, 8, LoadDec(), D().Work.LoadWork[21]);
}

// 4. A bottom reaction row: the value at the inner end of the loaded width
// comes first when the row is loaded from the far (inner) edge.
void ReactionBlock(Page& p, const std::string& label, int row, int dirNo, bool withValues) {
    p.Template(0, "完底4.pfm");
    p.Text(10, label);
    p.Text(0, SideName(0));
    p.Text(1, SideName(1));
    if (!withValues) return;
    const core::SlabReactionRec& r = D().Inp.SlabReaction[row][dirNo];
    const bool innerFirst = r.Side == 1;
    p.Num(2, 7, LoadDec(), innerFirst ? r.Value2 : r.Value1);
    p.Num(3, 7, LoadDec(), innerFirst ? r.Value1 : r.Value2);
    p.Num(4, 7, 3, r.Width);
}

// 5. Uplift of the case.
void UpliftBlock(Page& p, int caseNo, int dirNo) {
    p.Template(0, "完底7.pfm");
    p.Num(0, 8, LoadDec(), D().Inp.Uplift[caseNo][dirNo]);
}

// 6. The note that an irregular load is converted, when it has a break.
bool ConversionNote(Page& p, const core::SlabLoadRec& rec, const char* text) {
    if (rec.BreakSegNo < 0) return false;
    p.Template(0, "1行.pfm");
    p.Text(0, std::string(4, ' ') + text);
    return true;
}

// The page, then the conversion lines of a copy of rec when it has a break.
int WritePage(const Page& p, bool convert, const core::SlabLoadRec& rec, int dirNo) {
    if (p.Write() != 0) return -1;
    if (convert) {
        core::SlabLoadRec copy = rec;
        WriteSlabLoadVar(copy, copy.BreakSegNo, 1, dirNo);
    }
    return 0;
}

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

}  // namespace

int WriteSlabLoadComb(int caseNo, int dirNo) {
    if (!CaseInRange(caseNo, dirNo, kLastWaveCase)) return -1;
    const int j = TideIndex(caseNo);
    const core::WorkData& w = D().Work;
    Page p;
    Head(p, "4行.pfm", 1, WaveCaption(caseNo), "  荷重の組み合わせ(設計荷重)");
    ReactionBlock(p, "R", caseNo, dirNo, true);
    UpliftBlock(p, caseNo, dirNo);
    HydrostaticBlock(p, j);
    SelfWeightBlock(p, j);
    FootingBlock(p, j, dirNo);
    const bool convert = ConversionNote(
        p, w.SlabLdComposite, "合成荷重の不規則な形状を等分布荷重および三角形分布荷重に換算する");
    if (WritePage(p, convert, w.SlabLdComposite, dirNo) != 0) return -1;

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
    if (WritePage(p, false, w.SlabLdPermanent, dirNo) != 0) return -1;

    const double f = 1.0;
    const double g = figures::FigRound(500 * f);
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
    const bool convert = ConversionNote(
        p, w.SlabLdReactVar, "ΔＲの不規則な形状を等分布荷重および三角形分布荷重に換算する");
    if (WritePage(p, convert, w.SlabLdReactVar, dirNo) != 0) return -1;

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
    figures::WriteFigTitle(lf, figures::FigRound(100 * f + 200), "荷重の組み合わせ(設計荷重)");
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
