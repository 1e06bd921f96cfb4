/*
 * Moves the fatigue inputs between the screen and `core::D().Inp.FatInput[index]`: index 0 is the
 * standard direction on pages 0 and 1, and index 1 is the head direction on pages 2 and 3.
 * `BuildFatiguePages` creates the frames, controls and captions from the tables below, then builds
 * the two grids with their floating edit boxes and lays them out with `InitFatGrid`. Rank 1 of
 * each record comes from the boxes of the maximum-wave page, found through `kPage`. Ranks 2 to 15
 * come from grid columns 2 to 15. `GetFatInput` stores these values and `SetFatInput` shows them,
 * and each first commits an edit still open in its grid. `FatGrid` finds a grid only after
 * `BuildGrid` has registered it.
 */
#include "ui/screens/fatigue_screens.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <array>
#include <utility>

#include "core/design_data.h"
#include "core/format.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"
#include "ui/screens/colours.h"
#include "ui/screens/controls.h"
#include "ui/screens/factor_tables.h"
#include "ui/screens/fatigue_grid.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/number_boxes.h"
#include "ui/screens/pressure_profiles.h"

namespace screens {

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;

// The note placed under each grid as labels 299 and 300. `kPointNote` goes under the point boxes,
// and `kCycleTip` becomes the tooltip of the two cycle boxes.
constexpr const char* kGridNote =
    "入力方法 ※1)HDは左から降順に詰める ※2）波力の削除は波力位置に『-999』 列の削除は反力幅に『0』を入力 "
    "※3) 削除は計算/保存時に反映されます";
constexpr const char* kPointNote = "※ 入力した強度を解除する場合は位置にスペースか-999を入力してください";
constexpr const char* kCycleTip = "出現回数n(単位：1000回)を入力してください";

// Page 0 in three columns: the wave-pressure points; the level, uplift and
// reaction boxes with the option group under them, whose long captions
// would widen the narrow third column of the surcharges past the window.
const FrameDef kFrames[] = {
    // name                 parent     caption                     row col rows cols
    {"FrameFatWave(0)",     "FFF(25)", "波の山 波圧強度",          0,  0,  4,   1},
    {"FrameFatLevel(0)",    "FFF(25)", "",                         0,  1},
    {"FrameFatUplift(0)",   "FFF(25)", "揚圧力(kN/m2)",            1,  1},
    {"FrameFatReact(0)",    "FFF(25)", "底版反力(kN/m2)",          2,  1},
    {"FrameFatSurch",       "FFF(25)", "積載荷重(kN/m2)",          0,  2,  2,   1},
    {"FrameFatLoad",        "FFF(25)", "疲労限界に使用する外力",   3,  1},
    {"FrameFatPoints",      "FFF(25)", "",                         2,  2},
    {"FrameFatWave(1)",     "FFF(82)", "波の山 波圧強度",          0,  0,  3,   1},
    {"FrameFatLevel(1)",    "FFF(82)", "",                         0,  1},
    {"FrameFatUplift(1)",   "FFF(82)", "揚圧力(kN/m2)",            1,  1},
    {"FrameFatReact(1)",    "FFF(82)", "底版反力(kN/m2)",          2,  1},
};

// The captions of the ten point rows, separated by '|', for the first `HiT` range of each wave
// frame.
const char* const kPointRows = "1|2|3|4|5|6|7|8|9|10";

// The `HiT` ranges made here are 0 to 34 and 41 to 60. Indices 35 to 40 are never created, so
// `AttachHiTRules` skips them.
const ControlDef kControls[] = {
    // name     first last kind                 captions                         mask frame              row col
    // Page 0: the maximum wave of the standard direction.
    {"HiT",     1,    10,  Kind::NameBox,       kPointRows,                      "", "FrameFatWave(0)",  1,  0},
    {"HiT",     11,   20,  Kind::NameBox,       "",                              "", "FrameFatWave(0)",  1,  1},
    {"HiT",     30,   31,  Kind::NameBox,       "疲労時の設計潮位(m)|HD最大(m)", "", "FrameFatLevel(0)", 0,  0},
    {"HiT",     0,    0,   Kind::NameBox,       "n(単位：1000回)",               "", "FrameFatLevel(0)", 2,  0},
    {"HiT",     25,   26,  Kind::NameBox,       "波の山|波の谷",                 "", "FrameFatUplift(0)", 0, 0},
    {"Lbl",     72,   72,  Kind::Label,         "港外側",                        "", "FrameFatReact(0)", 0,  1},
    {"Lbl",     71,   71,  Kind::Label,         "港内側",                        "", "FrameFatReact(0)", 0,  2},
    {"T反外",   24,   26,  Kind::NumberBox,     "静穏時|波の山|波の谷",          "", "FrameFatReact(0)", 1,  0},
    {"T反内",   24,   26,  Kind::NumberBox,     "",                              "", "FrameFatReact(0)", 1,  1},
    {"T反幅",   24,   26,  Kind::NumberBox,     "",                              "", "FrameFatReact(0)", 1,  2},
    {"HiT",     27,   27,  Kind::NameBox,       "隔室",                          "", "FrameFatSurch",    0,  0},
    {"HiT",     21,   24,  Kind::NameBox,       "港外先端|港外付根|港内付根|港内先端", "", "FrameFatSurch", 2, 0},
    {"OHirou",  1,    2,   Kind::OptionButton,
     "使用時の設計荷重を使用する|疲労限界タブ(現タブ)の入力値から求める",                "", "FrameFatLoad", 0,  0},
    {"cmd検討点", -1, -1,  Kind::CommandButton, "詳細",                          "", "FrameFatPoints",   0,  1},
    // Page 2: the maximum wave of the head direction.
    {"HiT",     41,   50,  Kind::NameBox,       kPointRows,                      "", "FrameFatWave(1)",  1,  0},
    {"HiT",     51,   60,  Kind::NameBox,       "",                              "", "FrameFatWave(1)",  1,  1},
    {"HiT",     33,   34,  Kind::NameBox,       "疲労時の設計潮位(m)|HD最大(m)", "", "FrameFatLevel(1)", 0,  0},
    {"HiT",     32,   32,  Kind::NameBox,       "n(単位：1000回)",               "", "FrameFatLevel(1)", 2,  0},
    {"HiT",     28,   29,  Kind::NameBox,       "波の山|波の谷",                 "", "FrameFatUplift(1)", 0, 0},
    {"T反外",   27,   29,  Kind::NumberBox,     "静穏時|波の山|波の谷",          "", "FrameFatReact(1)", 1,  0},
    {"T反内",   27,   29,  Kind::NumberBox,     "",                              "", "FrameFatReact(1)", 1,  1},
    {"T反幅",   27,   29,  Kind::NumberBox,     "",                              "", "FrameFatReact(1)", 1,  2},
    // Pages 1 and 3: the notes below the grids.
    {"Lbl",     299,  299, Kind::Label,         kGridNote,                       "", "FFF(24)",          1,  0},
    {"Lbl",     300,  300, Kind::Label,         kGridNote,                       "", "FFF(83)",          1,  0},
};

// The captions at row 11 span three columns under the point boxes, which start at row 1. The
// uplift notes span two columns under the two uplift boxes.
const CaptionDef kCaptions[] = {
    {"FrameFatWave(0)", "位置(m)", 0, 1},
    {"FrameFatWave(0)", "作用力(kN/m2)", 0, 2},
    {"FrameFatWave(0)", kPointNote, 11, 0, 1, 3},
    {"FrameFatUplift(0)", "※上向き荷重 ＋、下向き荷重 －", 2, 0, 1, 2},
    {"FrameFatReact(0)", "幅(m)", 0, 3},
    {"FrameFatSurch", "フーチング", 1, 0, 1, 2},
    {"FrameFatPoints", "検討点の設定", 0, 0},
    {"FrameFatWave(1)", "位置(m)", 0, 1},
    {"FrameFatWave(1)", "作用力(kN/m2)", 0, 2},
    {"FrameFatWave(1)", kPointNote, 11, 0, 1, 3},
    {"FrameFatUplift(1)", "※上向き荷重 ＋、下向き荷重 －", 2, 0, 1, 2},
    {"FrameFatReact(1)", "堤頭側", 0, 1},
    {"FrameFatReact(1)", "堤幹側", 0, 2},
    {"FrameFatReact(1)", "幅(m)", 0, 3},
};

// The boxes of a direction's maximum-wave page.
struct PageBoxes {
    int tide, hd, cycles;            // HiT
    int crestUplift, troughUplift;   // HiT
    int firstPos, firstPress;        // HiT of point 1
    // These are box indices shared by `T反外`, `T反内` and `T反幅`. For example, page 0's crest value 25
    // addresses `T反外`(25), `T反内`(25) and `T反幅`(25).
    int calm, crest, trough;         // T反外, T反内, T反幅
};
// Entry 0 is page 0 and entry 1 is page 2. On entry 1, point k has its position in `HiT`(41+k-1)
// and its pressure in `HiT`(51+k-1), so point 10 uses 50 and 60.
const PageBoxes kPage[2] = {
    {30, 31, 0, 25, 26, 1, 11, 24, 25, 26},
    {33, 34, 32, 28, 29, 41, 51, 27, 28, 29},
};

// Grid rows.
constexpr int kGridRows = 30;
// Column 0 holds the marks and column 1 the titles, both fixed. Columns 2 to 15 are the ranks.
// Column 16 is read-only through the editor's rule in `BuildGrid`, and neither store nor show
// touches it.
constexpr int kGridCols = 17;
// `kFirstRank` and `kLastRank` are both grid columns and indices into the rank arrays of
// `FatInputRec`, so rank r lives in column r.
constexpr int kFirstRank = 2;
constexpr int kLastRank = 15;
// Rows 0 to 19 hold the ten points: point k has its position at row 2k-2 and its force at row
// 2k-1. Rows 20 to 23 are the crest values, 24 and 25 the cycles and HD, and 26 to 29 the trough
// values.
constexpr int kRowUplift = 20, kRowReact1 = 21, kRowReact2 = 22, kRowWidth = 23, kRowCycles = 24,
              kRowHD = 25, kRowTroughUplift = 26, kRowTroughReact1 = 27, kRowTroughReact2 = 28,
              kRowTroughWidth = 29;
// Grid widths in twips: the fixed columns and the rank columns.
constexpr int kWidthCol0 = 350, kWidthCol1 = 1800, kWidthRank = 850;
// The grid's design size, which `BuildGrid` converts to pixels with `TwipsToPixels`.
constexpr int kGridWidth = 11745, kGridHeight = 6255;

constexpr double kUnit3 = 0.001;
// A rank whose crest width rounds to this or less counts as deleted in `StoreRank`, so typing 0 in
// the width row removes the column's data on the next store.
constexpr double kWidthEpsilon = 0.0000001;

// ---- Values of texts --------------------------------------------------------

double LoadUnit() {
    // Falls back to 0.001 when the stored load rounding unit is zero or negative, so `RoundValue`
    // never gets a zero unit from here.
    const double u = core::D().Pres.LoadRoundUnit;
    return u > 0 ? u : kUnit3;
}
double Round3(const std::string& text) { return core::RoundValue(core::Val(text), kUnit3, core::RoundProject); }
double RoundL(const std::string& text) { return core::RoundValue(core::Val(text), LoadUnit(), core::RoundProject); }
// -999 marks a point with no position. Both show functions test for it with < -990, which leaves a
// margin for rounding.
double PointPos(const std::string& text) { return IsAbsentPointText(text) ? -999 : Round3(text); }
std::string Shown(double v) { return core::Format(v, "0.000"); }

// A reaction pair from its first and second side: (larger, smaller, side
// of the larger).
void StorePair(double first, double second, double& max, double& min, std::int16_t& side) {
    if (second > first) {
        max = second;
        min = first;
        side = 1;
    } else {
        max = first;
        min = second;
        side = 2;
    }
}
// The values of the first and the second side.
std::pair<double, double> ShownPair(double max, double min, std::int16_t side) {
    // This undoes `StorePair`. Side 1 with max 5 and min 3 gives (3, 5), so each value returns to
    // the side it was typed on.
    return side == 1 ? std::pair{min, max} : std::pair{max, min};
}

// ---- Controls ---------------------------------------------------------------

QLineEdit& Box(InputScreens& screens, const char* name, int index) {
    return screens.Controls().Get<QLineEdit>(name, index);
}
std::string BoxText(InputScreens& screens, const char* name, int index) {
    return FromQ(Box(screens, name, index).text());
}
void SetBox(InputScreens& screens, const char* name, int index, const std::string& text) {
    Box(screens, name, index).setText(ToQ(text));
}

// The rounding unit of a grid row, as the commit of an edit uses it: the
// load unit follows the option on screen, not yet the stored one.
double GridRowUnit(InputScreens& screens, int row) {
    // Positions are the even rows below 20. They use 0.001, as do the two width rows, cycles and
    // HD. The forces, uplifts and reactions use 0.01 when `OKetaK`(2) is checked, so row 7, the
    // force of point 4, rounds to 0.01 then.
    const bool position = row < 20 && row % 2 == 0;
    if (position || row == kRowWidth || row == kRowTroughWidth || row == kRowCycles || row == kRowHD)
        return kUnit3;
    return screens.Controls().Get<QRadioButton>("OKetaK", 2).isChecked() ? 0.01 : kUnit3;
}

void CommitGridEdit(InputScreens& screens, int index) {
    // The editor is null until `AttachEditor` runs, and `Commit` does nothing when no edit is
    // open, so this call can be made at any time.
    if (CellEditor* editor = FatGrid(screens, index).Editor()) editor->Commit();
}

std::string CircledNumber(int k) {
    static const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
    // Returns an empty text outside 1 to 10, so a title then carries no number.
    return k >= 1 && k <= 10 ? kCircled[k - 1] : "";
}

// The title of a grid row in column 1.
std::string RowTitle(int row, const std::string& firstSide, const std::string& secondSide) {
    if (row < 20) {
        // Row 5 gives k = 5/2+1 = 3. Row 5 is odd, so it gets the force title of point ③.
        const std::string k = CircledNumber(row / 2 + 1);
        return row % 2 == 0 ? k + "波力位置(m)" : k + "波力作用力(kN/m2)";
    }
    switch (row) {
        case kRowUplift:
        case kRowTroughUplift: return "揚圧力(kN/m2)";
        case kRowReact1:
        case kRowTroughReact1: return "反力" + firstSide + "(kN/m2)";
        case kRowReact2:
        case kRowTroughReact2: return "反力" + secondSide + "(kN/m2)";
        case kRowWidth:
        case kRowTroughWidth: return "反力幅(m)";
        case kRowCycles: return "n(単位：1000回)";
        case kRowHD: return "HD(m)";
        default: return "";
    }
}

// The side words of a grid: the wall names for the standard direction,
// fixed words for the head direction.
std::pair<std::string, std::string> SideWords(InputScreens& screens, int index) {
    // The head direction uses fixed words. The standard direction reads the wall names from
    // `txtSName`(4) and `txtSName`(5), as `FatigueSetup` does for labels 72 and 71.
    if (index != 0) return {"堤頭側", "堤幹側"};
    return {BoxText(screens, "txtSName", 4), BoxText(screens, "txtSName", 5)};
}

void SetReactionTitles(InputScreens& screens, int index) {
    FlexGrid& grid = FatGrid(screens, index);
    const auto [first, second] = SideWords(screens, index);
    for (int row : {kRowReact1, kRowReact2, kRowTroughReact1, kRowTroughReact2})
        grid.SetTextMatrix(row, 1, RowTitle(row, first, second));
}

// mnuInput_Click(6): the head-side pages, the side names of the reaction
// columns and the reaction rows of the standard grid.
void FatigueSetup(InputScreens& screens) {
    // Pages 2 and 3, the head direction, are offered only while `O函`(1) is checked. Pages 0 and 1
    // are always offered.
    const bool head = screens.Controls().Get<QRadioButton>("O函", 1).isChecked();
    screens.OfferPage(6, 0, true);
    screens.OfferPage(6, 1, true);
    screens.OfferPage(6, 2, head);
    screens.OfferPage(6, 3, head);
    ControlRegistry& reg = screens.Controls();
    reg.Get<QLabel>("Lbl", 72).setText(reg.Get<QLineEdit>("txtSName", 4).text());
    reg.Get<QLabel>("Lbl", 71).setText(reg.Get<QLineEdit>("txtSName", 5).text());
    // Only the reaction titles of grid 0 depend on the wall names, so only they are rewritten
    // here.
    CommitGridEdit(screens, 0);
    SetReactionTitles(screens, 0);
}

// ---- Building ---------------------------------------------------------------

void BuildGrid(InputScreens& screens, int index) {
    // Grid 0 goes on page frame `FFF(24)` and grid 1 on `FFF(83)`. Each grid takes layout cell (0,
    // 0), above the note that the control table placed at row 1.
    const char* page = index == 0 ? "FFF(24)" : "FFF(83)";
    QWidget& frame = screens.Controls().Widget(page);
    auto* grid = new FlexGrid(kGridRows, kGridCols, 2, &frame);
    // Its design size, or as much of it as the page has room for beside and
    // above the note under it: the grid scrolls its rows and rank columns
    // itself, so the page needs no scrolling and the note stays in view.
    const QSize design(static_cast<int>(TwipsToPixels(kGridWidth)), static_cast<int>(TwipsToPixels(kGridHeight)));
    // The grid may shrink to half its design size and no further, and it never grows past the
    // design size.
    grid->setMinimumSize(design / 2);
    grid->setMaximumSize(design);
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The grid is registered as `FLG_V`(index), the name `FatGrid` looks up.
    screens.Controls().Add(ElementName("FLG_V", index), grid);
    static_cast<QGridLayout*>(frame.layout())->addWidget(grid, 0, 0);
    // The edit box floats over the grid, in the grid's frame.
    auto* box = new QLineEdit(&frame);
    screens.Controls().Add(ElementName("txtEdit", index), box);
    // The rounding unit is read through `GridRowUnit` at each commit, so a change of the option
    // applies to the next edit. Only the last column, 16, refuses editing.
    CellEditor& editor = grid->AttachEditor(
        box, [&screens](int row) { return GridRowUnit(screens, row); },
        [](int, int col) { return col == kGridCols - 1; });
    editor.onNote = [&screens](const std::string& note, QWidget* at, const QRect& cell) {
        screens.ShowNote(note, at, cell);
    };
    // When the view takes the focus back, as on a click into the grid, a text left in the floating
    // box is committed before anything else happens.
    screens.Focus().OnGotFocus(grid->View(), [&screens, index] { CommitGridEdit(screens, index); });
}

void AttachHiTRules(InputScreens& screens) {
    // Each `HiT` box 0 to 60 except 35 to 40 is capped at 90 pixels wide. When a box loses the
    // focus, its text is rewritten with `HiTLeaveText` for its index.
    for (int i = 0; i <= 60; ++i) {
        if (i >= 35 && i <= 40) continue;
        QLineEdit* box = &Box(screens, "HiT", i);
        box->setMaximumWidth(90);
        screens.Focus().OnLostFocus(
            box, [&screens, box, i] { ShowLeftText(screens, *box, HiTLeaveText(i, FromQ(box->text()))); });
    }
    Box(screens, "HiT", 0).setToolTip(ToQ(kCycleTip));
    Box(screens, "HiT", 32).setToolTip(ToQ(kCycleTip));
    // All six reaction indices, 24 to 29, are capped for each of the three names, covering both
    // pages.
    for (const char* name : {"T反外", "T反内", "T反幅"}) {
        for (int i = 24; i <= 29; ++i) Box(screens, name, i).setMaximumWidth(90);
    }
}

// ---- Store and show of one direction ----------------------------------------

void StoreRank(FlexGrid& grid, core::FatInputRec& f, int r) {
    // `r` is both the grid column read and the rank index written.
    const auto cell = [&grid, r](int row) { return grid.TextMatrix(row, r); };
    const double width = Round3(cell(kRowWidth));
    // The crest width alone decides whether a rank is kept. The trough width is only copied and
    // can be zero in a kept rank.
    if (width > kWidthEpsilon) {
        f.Cycles[r] = Round3(cell(kRowCycles));
        f.HD[r] = Round3(cell(kRowHD));
        for (int k = 1; k <= 10; ++k) {
            // Point k reads rows 2k-2 and 2k-1. For example, k = 1 reads rows 0 and 1, and k = 10
            // reads rows 18 and 19.
            f.WavePos[r][k] = PointPos(cell(2 * k - 2));
            f.WaveForce[r][k] = RoundL(cell(2 * k - 1));
        }
        f.CrestUplift[r] = RoundL(cell(kRowUplift));
        StorePair(RoundL(cell(kRowReact1)), RoundL(cell(kRowReact2)), f.CrestReact1[r], f.CrestReact2[r],
                  f.CrestSide[r]);
        f.CrestWidth[r] = width;
        f.TroughUplift[r] = RoundL(cell(kRowTroughUplift));
        StorePair(RoundL(cell(kRowTroughReact1)), RoundL(cell(kRowTroughReact2)), f.TroughReact1[r],
                  f.TroughReact2[r], f.TroughSide[r]);
        f.TroughWidth[r] = Round3(cell(kRowTroughWidth));
        return;
    }
    // Deleted: the rank holds nothing.
    f.Cycles[r] = 0;
    f.HD[r] = 0;
    for (int k = 1; k <= 10; ++k) {
        f.WavePos[r][k] = -999;
        f.WaveForce[r][k] = 0;
    }
    f.CrestUplift[r] = f.CrestReact1[r] = f.CrestReact2[r] = f.CrestWidth[r] = 0;
    f.CrestSide[r] = 1;
    f.TroughUplift[r] = f.TroughReact1[r] = f.TroughReact2[r] = f.TroughWidth[r] = 0;
    f.TroughSide[r] = 1;
}

void ShowRank(FlexGrid& grid, const core::FatInputRec& f, int r) {
    const auto set = [&grid, r](int row, const std::string& text) { grid.SetTextMatrix(row, r, text); };
    // A deleted rank stores a crest width of exactly 0, so this exact comparison finds it and the
    // column shows empty.
    if (f.CrestWidth[r] == 0) {
        for (int row = 0; row < kGridRows; ++row) set(row, "");
        return;
    }
    set(kRowCycles, Shown(f.Cycles[r]));
    set(kRowHD, Shown(f.HD[r]));
    for (int k = 1; k <= 10; ++k) {
        // An absent point hides both its position and its force, even though its force was stored
        // as a number.
        const bool absent = f.WavePos[r][k] < -990;
        set(2 * k - 2, absent ? "" : Shown(f.WavePos[r][k]));
        set(2 * k - 1, absent ? "" : Shown(f.WaveForce[r][k]));
    }
    set(kRowUplift, Shown(f.CrestUplift[r]));
    const auto [c1, c2] = ShownPair(f.CrestReact1[r], f.CrestReact2[r], f.CrestSide[r]);
    set(kRowReact1, Shown(c1));
    set(kRowReact2, Shown(c2));
    set(kRowWidth, Shown(f.CrestWidth[r]));
    set(kRowTroughUplift, Shown(f.TroughUplift[r]));
    const auto [t1, t2] = ShownPair(f.TroughReact1[r], f.TroughReact2[r], f.TroughSide[r]);
    set(kRowTroughReact1, Shown(t1));
    set(kRowTroughReact2, Shown(t2));
    set(kRowTroughWidth, Shown(f.TroughWidth[r]));
}

// Writes only the first-side and second-side boxes. The caller writes the width box with the same
// index.
void ShowPair(InputScreens& screens, int box, double max, double min, std::int16_t side) {
    const auto [first, second] = ShownPair(max, min, side);
    SetBox(screens, "T反外", box, Shown(first));
    SetBox(screens, "T反内", box, Shown(second));
}

}  // namespace

// Valid only after `BuildGrid` has added `FLG_V`(index) to the registry.
FlexGrid& FatGrid(InputScreens& screens, int index) {
    return screens.Controls().Get<FlexGrid>("FLG_V", index);
}

// The position boxes of the pressure profiles empty such a text.
bool IsAbsentPointText(const std::string& text) { return PointPositionText(text).empty(); }

// Positions, boxes 1 to 10 and 41 to 50, go through `PointPositionText`. Boxes 21 to 39 are shown
// with three decimals. For example, surcharge box 27 with "2.5" gives `Shown`(2.5). Any other box,
// such as cycles box 0 or the pressures 11 to 20, goes through `PointValueText`.
std::string HiTLeaveText(int index, const std::string& typed) {
    const bool position = (index >= 1 && index <= 10) || (index >= 41 && index <= 50);
    if (position) return PointPositionText(typed);
    if (index >= 21 && index <= 39) return Shown(core::Val(typed));
    return PointValueText(typed);
}

void BuildFatiguePages(InputScreens& screens) {
    // The frames must exist before the controls and captions are placed in them. The grids need
    // the page frames' layouts, and `AttachHiTRules` needs the `HiT` and reaction boxes.
    BuildFrames(screens, kFrames);
    BuildControls(screens, kControls);
    BuildCaptions(screens, kCaptions);
    for (int i : {299, 300}) screens.Controls().Get<QLabel>("Lbl", i).setWordWrap(true);
    // The point tables are the tallest part of their pages: rows close
    // together, and room for the note under them in a narrow frame.
    for (int i = 0; i <= 1; ++i) {
        QWidget& wave = screens.Controls().Widget(ElementName("FrameFatWave", i));
        static_cast<QGridLayout*>(wave.layout())->setVerticalSpacing(2);
        for (QLabel* note : wave.findChildren<QLabel*>()) {
            // Only word-wrapped labels in the wave frames, such as the point note, get a minimum
            // height of three lines.
            if (note->wordWrap()) note->setMinimumHeight(3 * note->fontMetrics().lineSpacing());
        }
    }
    BuildGrid(screens, 0);
    BuildGrid(screens, 1);
    AttachHiTRules(screens);
    screens.Hooks().FatigueSetup = [&screens] { FatigueSetup(screens); };
    // Laid out as the window loads; the standard grid's reaction rows are
    // named again from the wall names whenever the group is chosen.
    InitFatGrid(screens, 0);
    InitFatGrid(screens, 1);
}

void InitFatGrid(InputScreens& screens, int index) {
    FlexGrid& grid = FatGrid(screens, index);
    // Drawing is held off while about 150 cells are filled, then turned back on at the end.
    grid.setUpdatesEnabled(false);
    const QColor mark = VbColor(0xC0FFFF);
    for (int row = 0; row < kGridRows; ++row) grid.SetCellCentred(row, 0);
    grid.SetTextMatrix(0, 0, "");
    for (int row = 0; row < kGridRows; ++row) {
        // Rows 0 to 23 get one mark and rows 26 to 29 the other. Rows 24 and 25 get neither text
        // nor colour, so `MergeEqualCells` makes two mark blocks with the cycle and HD rows
        // outside them.
        if (row <= kRowWidth || row >= kRowTroughUplift) {
            grid.SetTextMatrix(row, 0, row <= kRowWidth ? "山" : "谷");
            grid.SetCellBackColor(row, 0, mark);
        }
    }
    const auto [first, second] = SideWords(screens, index);
    for (int row = 0; row < kGridRows; ++row) {
        grid.SetTextMatrix(row, 1, RowTitle(row, first, second));
        if (row <= kRowWidth) grid.SetCellBackColor(row, 1, VbColor(0xFFFF80));
        if (row >= kRowTroughUplift) grid.SetCellBackColor(row, 1, VbColor(0x80FF80));
    }
    grid.SetTextMatrix(kRowCycles, 0, "");
    grid.SetTextMatrix(kRowHD, 0, "");
    grid.MergeEqualCells(0);
    // The titles and the values keep their columns at least as wide as
    // they need. A rank column holds the widest value of its rows: the
    // cycle count, with the digits of the box of the maximum wave.
    grid.SetColWidth(0, kWidthCol0);
    grid.SetColWidth(1, kWidthCol1);
    // Every rank column gets the same width floor, taken from the cycles box of page 0 for both
    // grids.
    const std::string widestValue = WidestNumberText("HiT", kPage[0].cycles, "0.000");
    for (int c = 2; c < kGridCols; ++c) {
        grid.SetColWidth(c, kWidthRank);
        grid.WidenColumn(c, widestValue);
    }
    grid.setUpdatesEnabled(true);
}

void GetFatInput(InputScreens& screens, int index) {
    // Indices other than 0 and 1 store nothing.
    if (index < 0 || index > 1) return;
    // Commits first so that a text still in the floating box reaches its cell before the ranks are
    // read.
    CommitGridEdit(screens, index);
    core::FatInputRec& f = core::D().Inp.FatInput[index];
    const PageBoxes& b = kPage[index];
    const auto hit = [&screens](int i) { return BoxText(screens, "HiT", i); };
    f.TideLevel = Round3(hit(b.tide));
    f.HD[1] = Round3(hit(b.hd));
    f.Cycles[1] = Round3(hit(b.cycles));
    if (index == 0) {
        f.Surch = RoundL(hit(27));
        for (int k = 1; k <= 4; ++k) f.FootSurch[k] = RoundL(hit(20 + k));
    } else {
        // The head direction has no surcharge box and copies the standard record's value. Calling
        // `GetFatInput`(0) before `GetFatInput`(1) makes that copy current.
        f.Surch = core::D().Inp.FatInput[0].Surch;
    }
    const auto pair = [&screens](int box, double& max, double& min, std::int16_t& side) {
        // `T反外` is read as the first side and `T反内` as the second, so `ShowPair` puts each value
        // back in the box it came from.
        StorePair(RoundL(BoxText(screens, "T反外", box)), RoundL(BoxText(screens, "T反内", box)), max, min, side);
    };
    pair(b.calm, f.React1, f.React2, f.ReactSide);
    f.ReactWidth = Round3(BoxText(screens, "T反幅", b.calm));
    pair(b.crest, f.CrestReact1[1], f.CrestReact2[1], f.CrestSide[1]);
    f.CrestWidth[1] = Round3(BoxText(screens, "T反幅", b.crest));
    f.CrestUplift[1] = RoundL(hit(b.crestUplift));
    for (int k = 1; k <= 10; ++k) {
        f.WavePos[1][k] = PointPos(hit(b.firstPos + k - 1));
        f.WaveForce[1][k] = RoundL(hit(b.firstPress + k - 1));
    }
    pair(b.trough, f.TroughReact1[1], f.TroughReact2[1], f.TroughSide[1]);
    f.TroughWidth[1] = Round3(BoxText(screens, "T反幅", b.trough));
    f.TroughUplift[1] = RoundL(hit(b.troughUplift));
    FlexGrid& grid = FatGrid(screens, index);
    // Columns 2 to 15 are stored. Rank 1 was filled from the boxes above.
    for (int r = kFirstRank; r <= kLastRank; ++r) StoreRank(grid, f, r);
}

void SetFatInput(InputScreens& screens, int index) {
    if (index < 0 || index > 1) return;
    // An edit left open belongs to the values shown before.
    CommitGridEdit(screens, index);
    const core::FatInputRec& f = core::D().Inp.FatInput[index];
    const PageBoxes& b = kPage[index];
    const auto hit = [&screens](int i, const std::string& text) { SetBox(screens, "HiT", i, text); };
    hit(b.tide, Shown(f.TideLevel));
    hit(b.hd, Shown(f.HD[1]));
    hit(b.cycles, Shown(f.Cycles[1]));
    // Only the standard direction shows the surcharge boxes, `HiT` 27 and 21 to 24. The head
    // record's copied value is never shown.
    if (index == 0) {
        hit(27, Shown(f.Surch));
        for (int k = 1; k <= 4; ++k) hit(20 + k, Shown(f.FootSurch[k]));
    }
    ShowPair(screens, b.calm, f.React1, f.React2, f.ReactSide);
    SetBox(screens, "T反幅", b.calm, Shown(f.ReactWidth));
    ShowPair(screens, b.crest, f.CrestReact1[1], f.CrestReact2[1], f.CrestSide[1]);
    SetBox(screens, "T反幅", b.crest, Shown(f.CrestWidth[1]));
    hit(b.crestUplift, Shown(f.CrestUplift[1]));
    for (int k = 1; k <= 10; ++k) {
        const bool absent = f.WavePos[1][k] < -990;
        hit(b.firstPos + k - 1, absent ? "" : Shown(f.WavePos[1][k]));
        hit(b.firstPress + k - 1, absent ? "" : Shown(f.WaveForce[1][k]));
    }
    ShowPair(screens, b.trough, f.TroughReact1[1], f.TroughReact2[1], f.TroughSide[1]);
    SetBox(screens, "T反幅", b.trough, Shown(f.TroughWidth[1]));
    hit(b.troughUplift, Shown(f.TroughUplift[1]));
    FlexGrid& grid = FatGrid(screens, index);
    // Every rank from 2 to 15 is rewritten, and a deleted rank empties its whole column, so no
    // value from the record shown before is left.
    for (int r = kFirstRank; r <= kLastRank; ++r) ShowRank(grid, f, r);
}

}  // namespace screens
