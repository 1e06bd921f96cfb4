#include "ui/screens/rebar_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/design_data.h"
#include "core/textfile.h"
#include "core/threshold.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "rebar/check_status.h"
#include "rebar/layout.h"
#include "ui/screens/colours.h"
#include "ui/screens/controls.h"
#include "ui/screens/design_options.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/status_colors.h"

namespace screens {

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;

constexpr int kGroups = 12;
constexpr int kHeadOffset = 40;  // button = location + 40 × table

const char* const kChangedMessage = "計算後にデータが変更されています。\r修正無効モードになります。";

// ---- Layout ------------------------------------------------------------------

const FrameDef kFrames[] = {
    // name                 parent             caption            row col rows cols
    {"FrameSideWall",       "fra_ts(0)",       "側壁",            0,  0,  1,   2},
    {"FramePartition",      "fra_ts(0)",       "隔壁",            1,  0},
    {"FrameFooting",        "fra_ts(0)",       "フーチング",      1,  1},
    {"FrameThreshold",      "fra_ts(0)",       "",                2,  0,  1,   2},
    {"FrameThresholdNote",  "fra_ts(0)",       "",                3,  0,  1,   2},
    {"FFF(78)",             "FrameRebarEdit2", "底版",            0,  0},
    {"FFF(79)",             "FrameRebarEdit2", "底版－堤頭方向",  1,  0},
};

// The grid of a frame with location buttons: the row labels in column 0,
// the eight button columns 1..8, the group controls from column 10 on.
constexpr int kMainCol = 10;
constexpr int kSubCol = 11;
constexpr int kDoubleCol = 12;
constexpr int kApplyCol = 13;
constexpr int kRevertCol = 14;
constexpr int kAllCols = 15;

// The frames holding groups: their first group, the grid row of their
// first button row and the row of the headers above the group controls.
struct GroupFrame {
    const char* frame;
    int firstGroup;
    int firstRow;
};
const GroupFrame kGroupFrames[] = {
    {"FrameSideWall", 0, 3},
    {"FFF(78)", 4, 1},
    {"FFF(79)", 8, 1},
};

// Texts without a name of their own.
struct Caption {
    const char* frame;
    const char* text;
    int row;
    int col;
    int colSpan = 1;
};
const Caption kCaptions[] = {
    {"FrameSideWall", "水平方向", 3, 0},
    {"FrameSideWall", "鉛直方向", 5, 0},
    {"FrameSideWall", "←方向一括", 2, kMainCol, 2},
    {"FrameSideWall", "倍ピッチ", 2, kDoubleCol},
    {"FramePartition", "直角方向", 0, 0},
    {"FramePartition", "平行方向", 0, 1},
    {"FFF(78)", "法直方向", 1, 0},
    {"FFF(78)", "法平方向", 3, 0},
    {"FFF(78)", "←方向一括", 0, kMainCol, 2},
    {"FFF(78)", "倍ピッチ", 0, kDoubleCol},
    {"FFF(79)", "法平方向", 1, 0},
    {"FFF(79)", "法直方向", 3, 0},
    {"FFF(79)", "←方向一括", 0, kMainCol, 2},
    {"FFF(79)", "倍ピッチ", 0, kDoubleCol},
    {"FFF(79)", "※堤頭側が１室", 5, 0, kAllCols},
};

const char* const kWallButtons = "内側鉄筋|外側鉄筋|内側鉄筋|外側鉄筋";
const char* const kSlabButtons = "上側鉄筋|下側鉄筋|上側鉄筋|下側鉄筋";
const char* const kRoomsStandard[8] = {"A室", "B室", "C室", "D室", "E室", "F室", "G室", "H室"};
const char* const kRoomsHead[8] = {"１室", "２室", "３室", "４室", "５室", "６室", "７室", "８室"};

// The three labels above each wall column, for a head caisson and for a
// standard one. Columns 4, 6, 7 and 8 hold the trunk-side walls of a head
// caisson whose two sides are designed apart.
struct WallColumn {
    const char* head[3];
    const char* standard[3];
    bool split;
};
const WallColumn kWallColumns[8] = {
    {{"側壁", "堤頭側", "(港外側)"}, {"側壁", "", "(港外側)"}, false},
    {{"側壁", "堤頭側", "(港内側)"}, {"側壁", "", "(港内側)"}, false},
    {{"前壁", "", "(堤頭側)"}, {"前壁", "", ""}, false},
    {{"前壁", "", "(堤幹側)"}, {"", "", ""}, true},
    {{"後壁", "", "(堤頭側)"}, {"後壁", "", ""}, false},
    {{"後壁", "", "(堤幹側)"}, {"", "", ""}, true},
    {{"側壁", "堤幹側", "(港外側)"}, {"", "", ""}, true},
    {{"側壁", "堤幹側", "(港内側)"}, {"", "", ""}, true},
};

std::string Join(const char* const (&texts)[3]) {
    return std::string(texts[0]) + "|" + texts[1] + "|" + texts[2];
}

// The control rows of the pages. The captions of joined label rows are kept
// in `texts` so that the rows can point at them.
struct PageTables {
    std::vector<std::string> texts;
    std::vector<ControlDef> rows;
};

void AddWallColumns(PageTables& t) {
    t.texts.reserve(8);
    for (int c = 1; c <= 8; ++c) {
        t.texts.push_back(Join(kWallColumns[c - 1].head));
        t.rows.push_back({"Lbl_sk", 3 * c - 3, 3 * c - 1, Kind::Label, t.texts.back().c_str(), "",
                          "FrameSideWall", 0, c});
        t.rows.push_back({"cmd_TS", 4 * c - 3, 4 * c, Kind::CommandButton, kWallButtons, "",
                          "FrameSideWall", 3, c});
    }
}

void AddRooms(PageTables& t, const char* frame, int firstLabel, int firstButton,
              const char* const (&rooms)[8]) {
    for (int r = 0; r < 8; ++r) {
        t.rows.push_back({"Lbl_sk", firstLabel + r, firstLabel + r, Kind::Label, rooms[r], "", frame, 0, r + 1});
        t.rows.push_back({"cmd_TS", firstButton + 4 * r, firstButton + 4 * r + 3, Kind::CommandButton,
                          kSlabButtons, "", frame, 1, r + 1});
    }
}

void AddGroupControls(PageTables& t, const GroupFrame& f) {
    const int g = f.firstGroup;
    const int last = g + 3;
    // A list's caption goes left of it: with none, the list sits one
    // column right of the caption's column.
    t.rows.push_back({"Cmb主", g, last, Kind::ComboBox, "", "", f.frame, f.firstRow, kMainCol - 1});
    t.rows.push_back({"Cmb副", g, last, Kind::ComboBox, "", "", f.frame, f.firstRow, kSubCol - 1});
    t.rows.push_back({"chkBai", g, last, Kind::CheckBox, "", "", f.frame, f.firstRow, kDoubleCol});
    t.rows.push_back({"Cmd反映", g, last, Kind::CommandButton, "反映|反映|反映|反映", "", f.frame, f.firstRow,
                      kApplyCol});
    t.rows.push_back({"Cmd戻す", g, last, Kind::CommandButton, "戻す|戻す|戻す|戻す", "", f.frame, f.firstRow,
                      kRevertCol});
}

PageTables MakeControlTables() {
    PageTables t;
    AddWallColumns(t);
    t.rows.push_back({"cmd_TS", 43, 44, Kind::CommandButton, "水平鉄筋|鉛直鉄筋", "", "FramePartition", 1, 0});
    t.rows.push_back({"cmd_TS", 45, 46, Kind::CommandButton, "水平鉄筋|鉛直鉄筋", "", "FramePartition", 1, 1});
    t.rows.push_back({"cmd_TS", 0, 0, Kind::CommandButton, "上下鉄筋", "", "FrameFooting", 0, 0});
    t.rows.push_back({"Lbl", 271, 271, Kind::Label, "しきい値(%)", "", "FrameThreshold", 0, 0});
    t.rows.push_back({"txtしきい値", -1, -1, Kind::TextBox, "", "", "FrameThreshold", 0, 0});
    t.rows.push_back({"cmdSikiiTi", -1, -1, Kind::CommandButton, "しきい値を反映", "", "FrameThreshold", 0, 2});
    t.rows.push_back({"Lbl", 36, 36, Kind::Label,
                      "※しきい値(%)：チェック用のしきい値を入力します。許容値＝許容値xしきい値(%)で"
                      "OUTの箇所を緑色で表示します。計算結果には影響しません。",
                      "", "FrameThresholdNote", 0, 0});
    AddRooms(t, "FFF(78)", 24, 51, kRoomsStandard);
    AddRooms(t, "FFF(79)", 32, 91, kRoomsHead);
    t.rows.push_back({"Lbl", 10, 10, Kind::Label, "※港外側（海側）がＡ室", "", "FFF(78)", 5, 0});
    for (const GroupFrame& f : kGroupFrames) AddGroupControls(t, f);
    return t;
}

// A control that stands alone in its grid row spreads over `cols` columns.
void SpanColumns(QWidget& w, int cols) {
    auto* grid = qobject_cast<QGridLayout*>(w.parentWidget()->layout());
    const int at = grid ? grid->indexOf(&w) : -1;
    if (at < 0) return;
    int row = 0, col = 0, rows = 0, span = 0;
    grid->getItemPosition(at, &row, &col, &rows, &span);
    grid->removeWidget(&w);
    grid->addWidget(&w, row, col, 1, cols);
}

void AddCaptions(ControlRegistry& reg) {
    for (const Caption& c : kCaptions) {
        QWidget& frame = reg.Widget(c.frame);
        auto* label = new QLabel(ToQ(c.text), &frame);
        MarkNote(label);
        static_cast<QGridLayout*>(frame.layout())->addWidget(label, c.row, c.col, 1, c.colSpan);
    }
}

// ---- The screen's own state ----------------------------------------------------

// The bars of the locations from before their group's latest apply, and
// whether the screen is in the modification-disabled mode. The state flags
// are kept here as well: the rebar editor overwrites the shared
// BarStateFlgBak whenever it opens, and a revert must give back the
// diameters and the flags of one and the same arrangement.
class RebarEditState : public QObject {
public:
    explicit RebarEditState(QObject* parent) : QObject(parent) { setObjectName("RebarEditState"); }

    core::CellArr<std::int16_t> dia1{};
    core::CellArr<std::int16_t> dia2{};
    core::CellArr<std::int16_t> flags{};
    core::Arr2<bool, 82, 1> saved{};  // (location, table): a backup exists
    bool disabled = false;
};

RebarEditState& State(InputScreens& screens) {
    auto* s = static_cast<RebarEditState*>(
        screens.Area()->findChild<QObject*>("RebarEditState", Qt::FindDirectChildrenOnly));
    if (!s) s = new RebarEditState(screens.Area());
    return *s;
}

// ---- Locations -------------------------------------------------------------------

QPushButton& LocButton(InputScreens& screens, int index) {
    return screens.Controls().Get<QPushButton>("cmd_TS", index);
}

// Every button index of the screen.
std::vector<int> AllButtons() {
    std::vector<int> all;
    for (int i = 0; i <= 32; ++i) all.push_back(i);
    for (int i = 43; i <= 46; ++i) all.push_back(i);
    for (int i = 51; i <= 82; ++i) all.push_back(i);
    for (int i = 91; i <= 122; ++i) all.push_back(i);
    return all;
}

int Rooms(int n) { return std::clamp(n, 1, 8); }

int GroupTable(int g) { return g >= 8 ? 1 : 0; }

// The locations of group g in table GroupTable(g): a button row of every
// wall column, or one bar layer of every room of the direction.
std::vector<int> GroupLocations(int g) {
    std::vector<int> locs;
    if (g < 4) {
        for (int b = g + 1; b <= g + 29; b += 4) locs.push_back(b);
        return locs;
    }
    const int t = GroupTable(g);
    const int n = Rooms(rebar::GetRoomCnt(t));
    for (int b = g + 47 - 4 * t; b <= 4 * n + 50; b += 4) locs.push_back(b);
    return locs;
}

// The check points and sections a location's bars are held in.
template <class F>
void ForEachCell(F f) {
    for (int p = 1; p <= 9; ++p) {
        for (int s = 1; s <= 5; ++s) f(p, s);
    }
}

void BackupLocBars(RebarEditState& st, int b, int t) {
    const core::ResultData& r = core::D().Res;
    ForEachCell([&](int p, int s) {
        st.dia1[p][s][b][t] = r.BarDia1[p][s][b][t];
        st.dia2[p][s][b][t] = r.BarDia2[p][s][b][t];
        st.flags[p][s][b][t] = r.BarStateFlg[p][s][b][t];
    });
    st.saved[b][t] = true;
}

void RestoreLocBars(const RebarEditState& st, int b, int t) {
    core::ResultData& r = core::D().Res;
    ForEachCell([&](int p, int s) {
        r.BarDia1[p][s][b][t] = st.dia1[p][s][b][t];
        r.BarDia2[p][s][b][t] = st.dia2[p][s][b][t];
        r.BarStateFlg[p][s][b][t] = st.flags[p][s][b][t];
    });
}

// Double pitch sets bit 2; without it only the serviceability bit 1 stays.
void SetLocBars(int b, int t, int dia1, int dia2, int doublePitch) {
    core::ResultData& r = core::D().Res;
    ForEachCell([&](int p, int s) {
        r.BarDia1[p][s][b][t] = static_cast<std::int16_t>(dia1);
        r.BarDia2[p][s][b][t] = static_cast<std::int16_t>(dia2);
        auto& flag = r.BarStateFlg[p][s][b][t];
        flag = static_cast<std::int16_t>(doublePitch == 1 ? (flag | 2) : (flag & 1));
    });
}

// Re-checks a location with its bars and colours its button.
void Recheck(QPushButton& button, int b, int t) {
    SetStatusColor(rebar::GetPosStatus(b, t, 1), button);
}

// ---- Group controls --------------------------------------------------------------

// The whole number a list item shows; "なし" and nothing give 0.
int SelectedDia(const QComboBox& combo) {
    return static_cast<int>(std::trunc(core::Val(FromQ(combo.currentText()))));
}

// An apply needs a main and a second bar; a list without a selection (the
// lower bar-size limit above the upper one leaves the main list empty)
// gives none, so the apply waits.
void UpdateApply(InputScreens& screens, int g) {
    ControlRegistry& reg = screens.Controls();
    const bool chosen = reg.Get<QComboBox>("Cmb主", g).currentIndex() >= 0 &&
                        reg.Get<QComboBox>("Cmb副", g).currentIndex() >= 0;
    reg.Widget(ElementName("Cmd反映", g)).setEnabled(chosen && !State(screens).disabled);
}

int FindDia(const QComboBox& combo, int dia) {
    for (int i = 0; i < combo.count(); ++i) {
        if (std::trunc(core::Val(FromQ(combo.itemText(i)))) == dia) return i;
    }
    return -1;
}

// The lists of group g between the bar-size limits of the screen, at the
// group's last applied selection.
void SetGroupLists(InputScreens& screens, int g) {
    ControlRegistry& reg = screens.Controls();
    const core::GroupSelRec& sel = core::D().Work.GroupSel[g];
    const int lower = reg.Get<QComboBox>("Combo2").currentIndex();
    const int upper = reg.Get<QComboBox>("Combo1").currentIndex();
    reg.Get<QCheckBox>("chkBai", g).setChecked(sel.DoublePitch == 1);
    auto& main = reg.Get<QComboBox>("Cmb主", g);
    auto& sub = reg.Get<QComboBox>("Cmb副", g);
    SetComboSubDash(lower, upper, main, 0);
    SetComboSubDash(lower, upper, sub, 1);
    const int m = FindDia(main, sel.MainDia);
    main.setCurrentIndex(m >= 0 ? m : (main.count() > 0 ? 0 : -1));
    if (sel.SubDia == 0 && sub.count() > 0) {
        sub.setCurrentIndex(sub.count() - 1);
    } else {
        sub.setCurrentIndex(FindDia(sub, sel.SubDia));
    }
    UpdateApply(screens, g);
}

// ---- Set-up steps ------------------------------------------------------------------

void SetWallColumns(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    const core::DesignData& d = core::D();
    const bool head = d.Opt.HeadCaissonFlg != 0;
    // A head caisson whose sides are designed alike has no trunk-side
    // locations: its split columns are hidden like a standard caisson's.
    const bool split = head && rebar::GetLayoutPattern(0) >= 2;
    for (int c = 1; c <= 8; ++c) {
        const WallColumn& col = kWallColumns[c - 1];
        const bool shown = !col.split || split;
        // A hidden column takes no room, not even the spacing beside it.
        for (int k = 0; k < 3; ++k) {
            const char* text = head && shown ? col.head[k] : col.standard[k];
            reg.Get<QLabel>("Lbl_sk", 3 * c - 3 + k).setText(ToQ(text));
            reg.Widget(ElementName("Lbl_sk", 3 * c - 3 + k)).setVisible(shown);
        }
        for (int i = 4 * c - 3; i <= 4 * c; ++i) LocButton(screens, i).setVisible(shown);
    }
}

void SetRooms(InputScreens& screens, int firstLabel, int firstButton, int rooms) {
    ControlRegistry& reg = screens.Controls();
    for (int r = 0; r < 8; ++r) {
        const bool shown = r < rooms;
        reg.Widget(ElementName("Lbl_sk", firstLabel + r)).setVisible(shown);
        for (int i = firstButton + 4 * r; i <= firstButton + 4 * r + 3; ++i)
            LocButton(screens, i).setVisible(shown);
    }
}

void SetActionsEnabled(InputScreens& screens, bool enabled) {
    ControlRegistry& reg = screens.Controls();
    for (int g = 0; g < kGroups; ++g) {
        reg.Widget(ElementName("Cmd反映", g)).setEnabled(enabled);
        reg.Widget(ElementName("Cmd戻す", g)).setEnabled(enabled);
    }
    reg.Widget("cmdSikiiTi").setEnabled(enabled);
}

// A changed threshold is the engineer's edit.
void ApplyThresholdBox(InputScreens& screens) {
    if (core::ApplyThresholdText(FromQ(screens.Controls().Get<QLineEdit>("txtしきい値").text())))
        screens.MarkEdited();
}

// Whether an input screen differs from the shared data. The change check
// of the screen transfer answers; without one nothing differs.
bool ScreensDiffer(InputScreens& screens) {
    return screens.Hooks().ScreensDiffer && screens.Hooks().ScreensDiffer();
}

// ---- Editor hand-over ------------------------------------------------------------

bool IsOneOf(int index, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

// Spans the editor shows of a horizontal wall bar: the rooms along the wall,
// at most three (end, centre, end).
int SpanCount(int rooms) { return rooms == 1 || rooms == 2 ? rooms : 3; }

void SetHandOver(int index) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    w.MemberNo = static_cast<std::int16_t>(index);
    w.MemberTblNo = 0;
    w.EditCellCnt = 1;
    w.EditDivCnt = 4;
    const std::int16_t div = d.Opt.MomDivCnt;
    if (index == 0) return;
    if (IsOneOf(index, {1, 2, 5, 6, 25, 26, 29, 30})) {
        w.EditCellCnt = static_cast<std::int16_t>(SpanCount(d.Inp.RoomCnt[2]));
        w.EditDivCnt = div;
    } else if (IsOneOf(index, {9, 10, 13, 14, 17, 18, 21, 22})) {
        w.EditCellCnt = static_cast<std::int16_t>(SpanCount(d.Inp.RoomCnt[1]));
        w.EditDivCnt = div;
    } else if ((index >= 1 && index <= 32) || (index >= 43 && index <= 46)) {
        w.EditCellCnt = 0;
        w.EditDivCnt = div;
    } else if (index >= 51 && index <= 82) {
        w.EditCellCnt = 0;
    } else if (index >= 91 && index <= 122) {
        w.MemberNo = static_cast<std::int16_t>(index - kHeadOffset);
        w.MemberTblNo = 1;
        w.EditCellCnt = 0;
    }
}

void Connect(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    QObject* ctx = screens.Area();
    for (int i : AllButtons()) {
        QObject::connect(&LocButton(screens, i), &QPushButton::clicked, ctx,
                         [&screens, i] { cmd_TS_Click(screens, i); });
    }
    QObject::connect(&reg.Get<QPushButton>("cmdSikiiTi"), &QPushButton::clicked, ctx,
                     [&screens] { cmdSikiiTi_Click(screens); });
    for (int g = 0; g < kGroups; ++g) {
        QObject::connect(&reg.Get<QPushButton>("Cmd反映", g), &QPushButton::clicked, ctx,
                         [&screens, g] { Cmd反映_Click(screens, g); });
        QObject::connect(&reg.Get<QPushButton>("Cmd戻す", g), &QPushButton::clicked, ctx,
                         [&screens, g] { Cmd戻す_Click(screens, g); });
        for (const char* list : {"Cmb主", "Cmb副"}) {
            QObject::connect(&reg.Get<QComboBox>(list, g), &QComboBox::currentIndexChanged, ctx,
                             [&screens, g] { UpdateApply(screens, g); });
        }
    }
}

}  // namespace

void BuildRebarEditPages(InputScreens& screens) {
    BuildFrames(screens, kFrames);
    const PageTables tables = MakeControlTables();
    BuildControls(screens, tables.rows);
    ControlRegistry& reg = screens.Controls();
    AddCaptions(reg);
    // The threshold row keeps its controls at their size on the left; the
    // note below breaks into lines no wider than the wall frame.
    static_cast<QGridLayout*>(reg.Widget("FrameThreshold").layout())->setColumnStretch(3, 1);
    auto& note = reg.Get<QLabel>("Lbl", 36);
    note.setWordWrap(true);
    note.setMinimumWidth(640);
    // A grid does not ask a wrapped label for its height: reserve it.
    note.setMinimumHeight(note.heightForWidth(640));
    SpanColumns(reg.Widget("Lbl(10)"), kAllCols);
    reg.Widget("txtしきい値").setMaximumWidth(60);
    // The group controls stay narrow, so that the button columns keep the
    // width of the frame.
    for (int g = 0; g < kGroups; ++g) {
        for (const char* list : {"Cmb主", "Cmb副"}) {
            auto& combo = reg.Get<QComboBox>(list, g);
            combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo.setMinimumContentsLength(3);
            combo.setMaximumWidth(combo.minimumSizeHint().width());
        }
        for (const char* button : {"Cmd反映", "Cmd戻す"}) reg.Widget(ElementName(button, g)).setMaximumWidth(46);
        QWidget& box = reg.Widget(ElementName("chkBai", g));
        box.parentWidget()->layout()->setAlignment(&box, Qt::AlignHCenter);
    }
    State(screens);
    Connect(screens);
}

void mnuHEdit_Click(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    const core::DesignData& d = core::D();
    RebarEditState& st = State(screens);
    // 1. Only this group, on its first page.
    for (int n : {1, 2, 3, 4, 6}) screens.Group(n)->hide();
    screens.Group(5)->setCurrentIndex(0);
    reg.Widget("fra_ts(0)").show();
    // 2. The head-direction slab.
    reg.Widget("FFF(79)").setVisible(d.Opt.HeadCaissonFlg == 1 && d.Opt.OmitHeadSlabFlg != 1);
    // 3., 4. Every button enabled, in the face colour.
    st.disabled = false;
    for (int i : AllButtons()) {
        QPushButton& b = LocButton(screens, i);
        b.setEnabled(true);
        SetStatusColor(rebar::kStatusPass, b);
    }
    SetActionsEnabled(screens, true);
    // 5. - 8. What the caisson has.
    SetWallColumns(screens);
    for (int i : {43, 44}) LocButton(screens, i).setEnabled(d.Inp.RoomCnt[1] != 1);
    for (int i : {45, 46}) LocButton(screens, i).setEnabled(d.Inp.RoomCnt[2] != 1);
    SetRooms(screens, 24, 51, Rooms(d.Inp.RoomCnt[2]));
    SetRooms(screens, 32, 91, Rooms(d.Inp.RoomCnt[1]));
    LocButton(screens, 0).setEnabled(d.Inp.Footing[0].Kind != 0);
    // 9. The group lists.
    for (int g = 0; g < kGroups; ++g) SetGroupLists(screens, g);
    // 10.
    screens.Group(5)->show();
    // 11. - 13. The colours, unless the inputs changed since the
    // calculation: then nothing here may act on the results.
    ApplyThresholdBox(screens);
    if (ScreensDiffer(screens)) {
        plat::MsgBox(kChangedMessage, plat::MB_ICONEXCLAMATION);
        st.disabled = true;
        for (int i : AllButtons()) LocButton(screens, i).setEnabled(false);
        SetActionsEnabled(screens, false);
        return;
    }
    SetAllStatusColor(*screens.Group(5));
    for (int g = 0; g < kGroups; ++g)
        reg.Widget(ElementName("Cmd戻す", g)).setEnabled(d.Work.GroupEditFlg[g] == 1);
}

void cmd_TS_Click(InputScreens& screens, int index) {
    ApplyThresholdBox(screens);
    SetHandOver(index);
    if (screens.Hooks().OpenRebarEditor) screens.Hooks().OpenRebarEditor();
}

void cmdSikiiTi_Click(InputScreens& screens) {
    ApplyThresholdBox(screens);
    SetAllStatusColor(*screens.Group(5));
}

void Cmd反映_Click(InputScreens& screens, int g) {
    if (g < 0 || g >= kGroups) return;
    ControlRegistry& reg = screens.Controls();
    auto& main = reg.Get<QComboBox>("Cmb主", g);
    auto& sub = reg.Get<QComboBox>("Cmb副", g);
    if (main.currentIndex() < 0 || sub.currentIndex() < 0) return;
    core::DesignData& d = core::D();
    RebarEditState& st = State(screens);
    const int t = GroupTable(g);
    const int mainDia = SelectedDia(main);
    const int subDia = SelectedDia(sub);
    const int dbl = reg.Get<QCheckBox>("chkBai", g).isChecked() ? 1 : 0;
    d.Work.GroupSel[g] = {static_cast<std::int16_t>(dbl), static_cast<std::int16_t>(mainDia),
                          static_cast<std::int16_t>(subDia)};
    for (int b : GroupLocations(g)) {
        QPushButton& button = LocButton(screens, b + kHeadOffset * t);
        if (button.isHidden()) continue;
        BackupLocBars(st, b, t);
        SetLocBars(b, t, mainDia, subDia, dbl);
        Recheck(button, b, t);
    }
    d.Work.GroupEditFlg[g] = 1;
    d.State.EditFlg = 1;  // the bars the companion file saves have changed
    reg.Widget(ElementName("Cmd戻す", g)).setEnabled(true);
}

void Cmd戻す_Click(InputScreens& screens, int g) {
    if (g < 0 || g >= kGroups) return;
    const RebarEditState& st = State(screens);
    const int t = GroupTable(g);
    for (int b : GroupLocations(g)) {
        QPushButton& button = LocButton(screens, b + kHeadOffset * t);
        if (button.isHidden() || !st.saved[b][t]) continue;
        RestoreLocBars(st, b, t);
        Recheck(button, b, t);
    }
    core::D().State.EditFlg = 1;
}

}  // namespace screens
