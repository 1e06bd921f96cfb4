/*
 * Draws the bottom-slab design-load figures. Each public function checks its arguments and
 * collects the load records to show as Panel rows, each with its captions and a drawn flag. It
 * then starts a figure (reference line, titles, section sketch), stacks the drawn panels downwards
 * and closes it. A panel's vertical place comes only from the running y that AdvanceFigY moves, so
 * the order of rows is the order on the page, and each advance depends on the bands of the panels
 * around it. Records are read through Case by case number and direction and are never changed.
 */
#include "figures/slab/slab_design_figures.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "figures/slab/slab_load_figure.h"
#include "platform/platform.h"

namespace figures {

namespace {

using core::D;

// The same threshold judges |MinOrd|, MaxOrd and the floating-stage entry of DesignLoadTbl; a
// value of exactly 0.0001 still counts as empty.
constexpr double kEmpty = 0.0001;  // a load at most this large is no load

bool InRange(const char* what, int value, int low, int high, int dirNo) {
    // The direction is checked together with the value, so a bad dirNo is refused here, with a
    // message, before any reference line or file is made.
    if (value >= low && value <= high && (dirNo == 0 || dirNo == 1)) return true;
    plat::MsgBox(std::string("底版設計荷重図：") + what + " " + std::to_string(value) + "、方向 " +
                     std::to_string(dirNo) + " は扱えません",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return false;
}

const core::SlabLoadRec& Case(int caseNo, int dirNo) {
    const core::WorkData& w = D().Work;
    // caseNo is used directly as the index, so the case numbers listed in the header are the array
    // positions.
    return dirNo == 0 ? w.SlabLoadPerp[caseNo] : w.SlabLoadPara[caseNo];
}

// Downward is judged by the size of MinOrd and upward by a positive MaxOrd, so a negative MaxOrd
// counts as no upward load.
bool HasDownward(const core::SlabLoadRec& r) { return std::fabs(r.MinOrd) > kEmpty; }
bool HasUpward(const core::SlabLoadRec& r) { return r.MaxOrd > kEmpty; }

// The floating stage is checked when its ultimate bottom-slab load was
// recorded; the serviceability panels go by the same entry.
bool FloatingChecked() {
    return D().Opt.H19Flg == 1 && D().Opt.DesignMethodSw == 1 && D().Work.DesignLoadTbl[3] > kEmpty;
}

// The parts appear in the figure of the state unless a part figure of
// their own follows it.
bool PartsInStateFigure() {
    // Both a tide name and FacilitySw 2 are needed; with either missing, only SlabLoadCompSw 3
    // keeps the parts out.
    const bool arbitraryBreakwater =
        !D().Inp.DesignCond.TideName.empty() && D().Opt.FacilitySw == 2;
    return !arbitraryBreakwater && D().Opt.SlabLoadCompSw != 3;
}

// Fourth caption of the first piece: " その１" only when a second follows.
std::string FirstPiece(bool secondExists) { return secondExists ? " その１" : ""; }

// drawn false rows are skipped by every loop; rec points into the design data and is not owned.
struct Panel {
    bool drawn;
    const core::SlabLoadRec* rec;
    std::string c1, c2, c3, c4;
};

// Band of rec above (A) and below (B) its base line.
double Above(const SlabLoadFigure& lf, const core::SlabLoadRec& r) {
    // Example: MinOrd -3 with S 100 and f 0.5 gives a band of 150.
    return std::fabs(r.MinOrd) * lf.S * lf.f;
}
double Below(const SlabLoadFigure& lf, const core::SlabLoadRec& r) {
    return r.MaxOrd * lf.S * lf.f;
}

void Draw(SlabLoadFigure& lf, const Panel& p) {
    // Every panel of these figures is drawn in mode "+".
    DrawFigPanel(lf, "+", *p.rec, p.c1, p.c2, p.c3, p.c4);
}

// Starts a figure with its titles and the section sketch; -1 when it
// cannot be made.
int Start(SlabLoadFigure& lf, const std::string& name, int dirNo,
          const std::vector<std::string>& titles) {
    if (StartSlabLoadFigure(lf, name, 65, dirNo, D().Work.SlabFigScale) != 0) return -1;
    // Close is still called so that the failure handling runs (message, section dropped) and -1
    // comes back.
    if (!lf.fig.CheckScale(lf.S, "底版に作用する荷重")) return lf.fig.Close();
    // Titles stand at y 200, 300 and so on, above the sketch.
    for (size_t i = 0; i < titles.size(); ++i) WriteFigTitle(lf, 200 + 100 * i, titles[i]);
    // Resets the running y, so the sketch and first panel do not depend on how many titles there
    // are.
    DrawFigSection(lf);
    return 0;
}

// Floating and permanent figures: each drawn panel is preceded by its
// upper band and 400 f, and followed by its lower band.
int DrawSpacedFigure(SlabLoadFigure& lf, const std::vector<Panel>& panels) {
    for (const Panel& p : panels) {
        if (!p.drawn) continue;
        // Example: with f 1 and an upper band of 150, the y moves 550 before the panel.
        AdvanceFigY(lf, Above(lf, *p.rec) + 400 * lf.f);
        Draw(lf, p);
        AdvanceFigY(lf, Below(lf, *p.rec));
    }
    return FinishSlabLoadFigure(lf);
}

}  // namespace

int DrawSlabDesignLoad(int stateNo, int dirNo) {
    if (!InRange("状態", stateNo, 1, 2, dirNo)) return -1;
    const core::OptionData& o = D().Opt;
    const std::string& tide = D().Inp.DesignCond.TideName;
    // Offset to the serviceability cases: stateNo 2 gives c 8, so crest H.W.L reads case 9, trough
    // H.W.L case 13 and floating case 16.
    const int c = 8 * (stateNo - 1);
    // stateNo 1 reads TideChkFlg[1..3] and stateNo 2 reads [5..7]. The calm rows always read
    // [1..3], and only under DesignMethodSw 0 with CalmCheckSw 1.
    const int flag0 = stateNo == 1 ? 1 : 5;
    auto checked = [&](int i) { return D().Inp.TideChkFlg[flag0 + i][dirNo] == 1; };
    auto calm = [&](int i) {
        return o.DesignMethodSw == 0 && o.CalmCheckSw == 1 &&
               D().Inp.TideChkFlg[1 + i][dirNo] == 1;
    };
    // The tide name is both the condition for the third level's rows and their caption.
    const bool hasTide = !tide.empty();
    const std::vector<Panel> rows = {
        {FloatingChecked(), &Case(8 + c, dirNo), "", "浮遊時", "", ""},
        {calm(0), &Case(17, dirNo), "", "静穏時", "H.W.L", ""},
        {calm(1), &Case(18, dirNo), "", "静穏時", "L.W.L", ""},
        {hasTide && calm(2), &Case(19, dirNo), "", "静穏時", tide, ""},
        {checked(0), &Case(1 + c, dirNo), "", "波の山", "H.W.L", ""},
        {checked(1), &Case(2 + c, dirNo), "", "波の山", "L.W.L", ""},
        {hasTide && checked(2), &Case(3 + c, dirNo), "", "波の山", tide, ""},
        {checked(0), &Case(5 + c, dirNo), "", "波の谷", "H.W.L", ""},
        {checked(1), &Case(6 + c, dirNo), "", "波の谷", "L.W.L", ""},
        {hasTide && checked(2), &Case(7 + c, dirNo), "", "波の谷", tide, ""},
    };

    SlabLoadFigure lf;
    const std::string state = stateNo == 1 ? "終局時" : "使用時";
    std::vector<std::string> titles = {"設計荷重"};
    // The second title appears only when DesignMethodSw is not 0.
    if (o.DesignMethodSw != 0) titles.push_back(state + "(設計荷重)");
    // Example: stateNo 2, dirNo 1 gives "KB底Bo使1.pzk".
    const std::string name =
        std::string(stateNo == 1 ? "KB底Bo終" : "KB底Bo使") + std::to_string(dirNo) + ".pzk";
    if (Start(lf, name, dirNo, titles) != 0) return -1;
    const double t = core::FigRound(D().Pres.FigTextSize * lf.f);
    // f enters twice, once through t: with f 0.5 and FigTextSize 50, t is 25 and g is
    // FigRound(37.5).
    const double g = core::FigRound(3 * t * lf.f);
    AdvanceFigY(lf, g);
    // Room above a panel: its upper band, at least the gap.
    auto before = [&](const core::SlabLoadRec& r) {
        const double a = Above(lf, r);
        // Example: an upper band of 200 with g 150 moves y by 200; a band of 100 still moves it by
        // 150.
        AdvanceFigY(lf, a > g ? a : g);
    };
    for (const Panel& p : rows) {
        if (!p.drawn) continue;
        before(*p.rec);
        Draw(lf, p);
        AdvanceFigY(lf, Below(lf, *p.rec) + g);
    }
    if (PartsInStateFigure()) {
        // Only the first pieces are shown, from the group numbered like the state: stateNo 1 uses
        // cases 23 and 21, stateNo 2 cases 27 and 25.
        const int part = 4 * (stateNo - 1);
        before(Case(part + 23, dirNo));
        Draw(lf, {true, &Case(part + 23, dirNo), "", " 下向き", "設計荷重", ""});
        // A fixed 500 f separates the two parts, without the downward part's lower band; nothing
        // is advanced after the upward part.
        AdvanceFigY(lf, 500 * lf.f);
        Draw(lf, {true, &Case(part + 21, dirNo), "", " 上向き", "設計荷重", ""});
    }
    return FinishSlabLoadFigure(lf);
}

int DrawSlabLoadPart(int partNo, int dirNo) {
    if (!InRange("荷重区分", partNo, 1, 3, dirNo)) return -1;
    // Example: partNo 3 reads cases 29 to 32.
    const int b = 4 * (partNo - 1);
    const core::SlabLoadRec& down1 = Case(b + 23, dirNo);
    const core::SlabLoadRec& down2 = Case(b + 24, dirNo);
    const core::SlabLoadRec& up1 = Case(b + 21, dirNo);
    const core::SlabLoadRec& up2 = Case(b + 22, dirNo);

    SlabLoadFigure lf;
    // Example: partNo 2, dirNo 0 gives "KK底20.pzk".
    const std::string name = "KK底" + std::to_string(partNo) + std::to_string(dirNo) + ".pzk";
    if (Start(lf, name, dirNo, {"設計荷重"}) != 0) return -1;
    const double s = core::FigRound(700 * lf.f);
    AdvanceFigY(lf, s);
    // The first pieces are drawn even when empty; no room is kept above the
    // downward pieces beyond the step.
    Draw(lf, {true, &down1, "", " 下向き", "設計荷重", FirstPiece(HasDownward(down2))});
    AdvanceFigY(lf, s);
    if (HasDownward(down2)) {
        Draw(lf, {true, &down2, "", " 下向き", "設計荷重", " その２"});
        AdvanceFigY(lf, s);
    }
    Draw(lf, {true, &up1, "", " 上向き", "設計荷重", FirstPiece(HasUpward(up2))});
    // Only the first upward piece keeps its lower band below it; the other steps are s alone.
    AdvanceFigY(lf, Below(lf, up1) + s);
    if (HasUpward(up2)) Draw(lf, {true, &up2, "", " 上向き", "設計荷重", " その２"});
    return FinishSlabLoadFigure(lf);
}

int DrawFloatPermLoad(int dirNo) {
    // dirNo is checked both as the value and as the direction.
    if (!InRange("方向", dirNo, 0, 1, dirNo)) return -1;
    const core::WorkData& w = D().Work;
    const bool floating = FloatingChecked();
    // Parts of group `first` (21 ultimate, 25 crack width), each piece drawn
    // only when it holds a load.
    auto parts = [&](int first, const std::string& state, std::vector<Panel>& rows) {
        const core::SlabLoadRec& up1 = Case(first, dirNo);
        const core::SlabLoadRec& up2 = Case(first + 1, dirNo);
        const core::SlabLoadRec& down1 = Case(first + 2, dirNo);
        const core::SlabLoadRec& down2 = Case(first + 3, dirNo);
        rows.push_back({HasDownward(down1), &down1, "設計荷重", state, "下向き",
                        FirstPiece(HasDownward(down2))});
        rows.push_back({HasDownward(down2), &down2, "設計荷重", state, "下向き", " その２"});
        rows.push_back({HasUpward(up1), &up1, "設計荷重", state, "上向き",
                        FirstPiece(HasUpward(up2))});
        rows.push_back({HasUpward(up2), &up2, "設計荷重", state, "上向き", " その２"});
    };
    // Page order: ultimate floating, permanent, ultimate parts 21 to 24, serviceability floating
    // (16), uplift, then crack-width parts 25 to 28.
    std::vector<Panel> rows = {
        {floating, &Case(8, dirNo), "", "終局時", "浮遊時", ""},
        {true, &w.SlabLdReactDelta, "", "終局時", "永続状態", ""},
    };
    parts(21, "終局時", rows);
    rows.push_back({floating, &Case(16, dirNo), "", "使用時", "浮遊時", ""});
    rows.push_back({true, &w.SlabLdUplift, "", "設計荷重", "使用時(圧縮応力)", ""});
    parts(25, "使用時(ひび割れ)", rows);

    SlabLoadFigure lf;
    const std::string name = "KK底EZ" + std::to_string(dirNo) + ".pzk";
    if (Start(lf, name, dirNo, {"設計荷重", "浮遊時、永続状態"}) != 0) return -1;
    return DrawSpacedFigure(lf, rows);
}

int DrawServiceLoad(int dirNo) {
    if (!InRange("方向", dirNo, 0, 1, dirNo)) return -1;
    const std::string& tide = D().Inp.DesignCond.TideName;
    // The calm-sea part group, from case 33.
    const core::SlabLoadRec& up1 = Case(33, dirNo);
    const core::SlabLoadRec& up2 = Case(34, dirNo);
    const core::SlabLoadRec& down1 = Case(35, dirNo);
    const core::SlabLoadRec& down2 = Case(36, dirNo);
    // The calm H.W.L and L.W.L loads are always drawn here; the arbitrary level is drawn only when
    // a tide name is given.
    const std::vector<Panel> rows = {
        {true, &Case(17, dirNo), "", "静穏時", "H.W.L", ""},
        {true, &Case(18, dirNo), "", "静穏時", "L.W.L", ""},
        {!tide.empty(), &Case(19, dirNo), "", "静穏時", tide, ""},
        {HasDownward(down1), &down1, "", " 下向き", "設計荷重", FirstPiece(HasDownward(down2))},
        {HasDownward(down2), &down2, "", " 下向き", "設計荷重", " その２"},
        {HasUpward(up1), &up1, "", " 上向き", "設計荷重", FirstPiece(HasUpward(up2))},
        {HasUpward(up2), &up2, "", " 上向き", "設計荷重", " その２"},
    };
    SlabLoadFigure lf;
    const std::string name = "K3底" + std::to_string(dirNo) + ".pzk";
    if (Start(lf, name, dirNo, {"設計荷重", "使用時(圧縮応力)"}) != 0) return -1;
    return DrawSpacedFigure(lf, rows);
}

}  // namespace figures
