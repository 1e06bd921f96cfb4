#include "ui/screens/external_forces_pages.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <string>
#include <vector>

#include "platform/qt/qt_platform.h"
#include "ui/screens/colours.h"
#include "ui/screens/controls.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/pressure_picture.h"

namespace screens {

namespace {

using plat::qt::ToQ;

// Labels without a name of their own in the old layout (fixed headings)
// are "Lbl見出し"(n); the headings of the spare rows are "Lbl予備"(n).
constexpr const char* kHeading = "Lbl見出し";
constexpr const char* kSpare = "Lbl予備";

constexpr int kBoxWidth = 58;      // a value box: "-123.456" fits
constexpr int kProfileWidth = 62;  // a profile box
// The reaction boxes take the width of their widest value (number_boxes.h);
// the column headings over them wrap rather than widen their columns. The
// tide headings, which show the name the engineer gave the arbitrary tide
// level, keep one line whatever its length.
constexpr int kReactionWidth = 50;

const char* const kTide[] = {"H.W.L", "L.W.L", "", "予備"};
const char* const kPhase[] = {"波の山", "波の谷"};

const FrameDef kFrames[] = {
    // name        parent   caption                                        row col rows cols
    // Page 0: uplift, standard direction on the left, head direction right.
    {"FG(1)",      "F3(0)", "揚圧力(kN/m2)",                               0,  0},
    {"FG(13)",     "F3(0)", "揚圧力(kN/m2)－堤頭方向",                     0,  1},
    {"FG(2)",      "F3(0)", "使用時の揚圧力(kN/m2)",                       1,  0},
    {"FG(14)",     "F3(0)", "使用時の揚圧力(kN/m2)－堤頭方向",             1,  1},
    {"FFF(67)",    "F3(0)", "揚圧力の作用範囲",                            3,  0},
    {"FFF(91)",    "F3(0)", "揚圧力の形状",                                3,  1},
    // Page 1: the quay-wall form and the breakwater form over it. The
    // breakwater's frames stand two in a row, so that their boxes show
    // four-digit reactions and the page still fits the window's width: the
    // ultimate (or only) and serviceability frames of the standard
    // direction, then those of the head direction, then the calm-sea
    // frames of both (beside the ultimate ones under the allowable-stress
    // method, which has no serviceability frames: ST3_Click places them).
    {"FG(3)",      "F3(4)", "底版反力（kN/m2）",                           0,  0},
    {"FG(4)",      "F3(1)", "底版反力(kN/m2)",                             0,  0},
    {"FG(5)",      "F3(1)", "使用時の底版反力(kN/m2)",                     0,  1},
    {"FG(6)",      "F3(1)", "静穏時の底版反力(kN/m2)",                     2,  0},
    {"FG(10)",     "F3(1)", "底版反力(kN/m2)－堤頭方向",                   1,  0},
    {"FG(11)",     "F3(1)", "使用時の底版反力(kN/m2)－堤頭方向",           1,  1},
    {"FG(12)",     "F3(1)", "静穏時の底版反力(kN/m2)－堤頭方向",           2,  1},
    // Page 2: design wave heights and the wave-pressure detail.
    {"FG(7)",      "F3(2)", "設計波高HD(m)－側壁の内部水圧計算にのみ使用", 0,  0},
    {"FG(19)",     "FG(7)", "設計波高HD(H1/3 or Hmax)(m)",                 0,  0},
    {"FG(20)",     "FG(7)", "Hmax",                                        1,  0},
    {"FG(8)",      "F3(2)", "波圧強度詳細",                                0,  1},
    {"FrameOth",   "FG(8)", "",                                            0,  0},
    {"FrameTH",    "FG(8)", "",                                            0,  1,  2,  1},
    // Page 3: earth pressure.
    {"FG(9)",      "F3(3)", "土圧強度詳細",                                0,  1},
    {"FrameOtD",   "FG(9)", "",                                            0,  0},
    {"FrameTD",    "FG(9)", "",                                            1,  0},
    // Page 4: surcharges.
    {"FFF(5)",     "F3(5)", "積載荷重(kN/m2)",                             0,  0},
    {"FFF(95)",    "F3(5)", "上載荷重(kN/m2)",                             1,  0},
    // Page 5: dynamic water pressure.
    {"FFF(90)",    "F3(6)", "検討する壁",                                  0,  0},
    {"FrameDyn",   "F3(6)", "",                                            1,  0},
};

// The controls whose place is one row of a frame, in table form.
const ControlDef kControls[] = {
    // name       first last kind                 captions                                      mask frame     row col
    {"Lbl",       9,    9,   Kind::Label,         "※壁前面での作用力、上向き荷重 ＋、下向き荷重 －", "", "F3(0)",   2,  0},
    {"OYo",       0,    1,   Kind::OptionButton,  "隔室全体(フーチング除く)|底版全体(フーチング含む)", "", "FFF(67)"},
    {kHeading,    1,    1,   Kind::Label,         "※一般的にはフーチングに揚圧力は作用しません。",  "", "FFF(67)"},
    {"ChkYoDai",  -1,   -1,  Kind::CheckBox,      "揚圧力を台形荷重で考慮する",                  "", "FFF(91)"},
    {kHeading,    2,    3,   Kind::Label,
     "※一般的には台形荷重で考慮する必要はありません|※疲労限界には非対応です",               "", "FFF(91)"},
    // Page 2: the design wave height of each wall, one column per method.
    {"Lbl",       342,  342, Kind::Label,         "終局",                                        "", "FG(19)",  0,  1},
    {"Lbl",       343,  343, Kind::Label,         "使用",                                        "", "FG(19)",  0,  2},
    {"L波高",     0,    3,   Kind::Label,         "",                                            "", "FG(19)",  1,  0},
    {"T波高",     0,    3,   Kind::NumberBox,     "",                                            "", "FG(19)",  1,  0},
    {"T波高",     4,    7,   Kind::NumberBox,     "",                                            "", "FG(19)",  1,  1},
    {"Lbl",       344,  344, Kind::Label,         "",                                            "", "FG(20)",  0,  1},
    {"Lbl",       345,  345, Kind::Label,         "",                                            "", "FG(20)",  0,  2},
    {"Lbl",       346,  349, Kind::Label,         "",                                            "", "FG(20)",  13, 0},
    {"L波高",     4,    15,  Kind::Label,         "",                                            "", "FG(20)",  1,  0},
    {"T波高",     8,    19,  Kind::NumberBox,     "",                                            "", "FG(20)",  1,  0},
    {"T波高",     20,   31,  Kind::NumberBox,     "",                                            "", "FG(20)",  1,  1},
    {"LblHKD",    0,    0,   Kind::Label,         "",                                            "", "FrameOth", 0, 0},
    {"LblHKD",    1,    1,   Kind::Label,         "",                                            "", "FrameOth", 3, 0},
    // Page 3.
    {"O_tD",      0,    1,   Kind::OptionButton,  "常時 上載 なし|常時 上載 あり",               "", "FrameOtD", 0, 0},
    {"O_tD",      2,    3,   Kind::OptionButton,  "地震時 上載 なし|地震時 上載 あり",           "", "FrameOtD", 0, 1},
    // Page 4.
    {kHeading,    4,    4,   Kind::Label,         "隔室",                                        "", "FFF(5)",  0,  1},
    {kHeading,    5,    5,   Kind::Label,         "フーチング",                                  "", "FFF(5)",  0,  4},
    {"Lbl",       124,  124, Kind::Label,         "海側先端",                                    "", "FFF(5)",  1,  4},
    {"Lbl",       123,  123, Kind::Label,         "海側付根",                                    "", "FFF(5)",  1,  5},
    {"Lbl",       122,  122, Kind::Label,         "陸側付根",                                    "", "FFF(5)",  1,  6},
    {"Lbl",       121,  121, Kind::Label,         "陸側先端",                                    "", "FFF(5)",  1,  7},
    {"Lbl",       174,  175, Kind::Label,         "H.W.L|L.W.L",                                 "", "FFF(5)",  2,  0},
    {"lblNName",  0,    0,   Kind::Label,         "",                                            "", "FFF(5)",  4,  0},
    {"Lbl",       188,  188, Kind::Label,         "H.W.L",                                       "", "FFF(5)",  2,  3},
    {"Lbl",       190,  190, Kind::Label,         "L.W.L",                                       "", "FFF(5)",  3,  3},
    {"lblNName",  1,    1,   Kind::Label,         "",                                            "", "FFF(5)",  4,  3},
    {"CmdJyousai", -1,  -1,  Kind::CommandButton, "詳細",                                        "", "FFF(95)"},
    // Page 5.
    {"ChkDoSw",   0,    3,   Kind::CheckBox,      "",                                            "", "FFF(90)"},
    {kHeading,    6,    6,   Kind::Label,         "※チェックの有無に関わらず設計震度が0ならば検討は行いません", "", "FFF(90)"},
    {"txtDo",     0,    0,   Kind::NumberBox,     "水深Hにおける地盤高(m)",                      "", "FrameDyn", 0,  0},
    {"Lbl",       340,  340, Kind::Label,         "",                                            "", "FrameDyn", 1,  0},
    {kHeading,    7,    8,   Kind::Label,
     "※Pdw = 7/8・k・γw・√(H・y)|H = 設計潮位 - 水深Hにおける地盤高",                       "", "FrameDyn", 2,  0},
    {"txtDo",     1,    1,   Kind::NumberBox,     "設計震度 k",                                  "", "FrameDyn", 4,  0},
};
constexpr int kFirstFreeHeading = 20;  // fixed headings of the table above: 1..8

// Labels and boxes placed cell by cell, for the tables whose rows and
// columns do not run in index order.
class Sheet {
public:
    void Label(const char* name, int index, const char* caption, const char* frame, int row, int col,
               int colSpan = 1) {
        defs_.push_back({name, index, index, Kind::Label, caption, "", frame, row, col});
        if (colSpan > 1) spans_.push_back({ElementName(name, index), 1, colSpan});
        last_ = ElementName(name, index);
    }
    // The label placed last centred in its cells.
    void Center() { centred_.push_back(last_); }
    // The label placed last wraps its text within `width` pixels, never
    // below its longest word.
    void Wrap(int width) { wraps_.push_back({last_, width}); }
    // The label placed last spans `rows` rows (a tide heading over its
    // crest and trough rows).
    void Rows(int rows) {
        if (rows > 1) spans_.push_back({last_, rows, 1});
    }
    // A fixed heading; a spare one ("予備") is hidden after building.
    void Heading(const char* caption, const char* frame, int row, int col, int colSpan = 1,
                 bool spare = false) {
        if (spare) {
            const int n = ++spareNo_;
            Label(kSpare, n, caption, frame, row, col, colSpan);
            hidden_.push_back(ElementName(kSpare, n));
        } else {
            Label(kHeading, ++headingNo_, caption, frame, row, col, colSpan);
        }
    }
    void Box(const char* name, int index, const char* frame, int row, int col, Kind kind = Kind::NumberBox,
             int width = kBoxWidth) {
        // With no caption the box takes the column after `col`.
        defs_.push_back({name, index, index, kind, "", "", frame, row, col - 1});
        widths_.push_back({ElementName(name, index), width});
    }
    void Option(const char* name, int index, const char* frame, int row, int col) {
        defs_.push_back({name, index, index, Kind::OptionButton, "", "", frame, row, col});
    }
    void Span(const std::string& name, int rows, int cols) { spans_.push_back({name, rows, cols}); }
    void Hide(const std::string& name) { hidden_.push_back(name); }

    void Build(InputScreens& screens) {
        BuildControls(screens, defs_);
        ControlRegistry& reg = screens.Controls();
        for (const SpanRow& s : spans_) {
            QWidget& w = reg.Widget(s.name);
            auto* grid = qobject_cast<QGridLayout*>(w.parentWidget()->layout());
            int row = 0, col = 0, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(&w), &row, &col, &rs, &cs);
            grid->removeWidget(&w);
            grid->addWidget(&w, row, col, s.rows, s.cols);
        }
        for (const auto& [name, width] : widths_) reg.Widget(name).setFixedWidth(width);
        for (const auto& [name, width] : wraps_) {
            QLabel& label = reg.Get<QLabel>(name);
            label.setWordWrap(true);
            label.setMaximumWidth(width);
        }
        for (const std::string& name : centred_) reg.Get<QLabel>(name).setAlignment(Qt::AlignCenter);
        for (const std::string& name : hidden_) reg.Widget(name).hide();
    }

private:
    struct SpanRow {
        std::string name;
        int rows;
        int cols;
    };
    std::vector<ControlDef> defs_;
    std::vector<SpanRow> spans_;
    std::vector<std::pair<std::string, int>> widths_;
    std::vector<std::pair<std::string, int>> wraps_;
    std::vector<std::string> centred_;
    std::string last_;
    std::vector<std::string> hidden_;
    int headingNo_ = kFirstFreeHeading;
    int spareNo_ = 0;
};

// ---- Page 0: uplift --------------------------------------------------------

struct UpliftFrame {
    const char* frame;
    const char* first;   // T揚 / B揚: seaward or head-side edge
    const char* second;  // T揚2 / B揚2: harbour-side or trunk-side edge
    int base;            // 0 ultimate (or only), 8 serviceability
    int tideName;        // lblNName of the arbitrary row
    int columnLbl[4];    // Lbl over the four columns; 0: the fixed head-direction heading
};
const UpliftFrame kUpliftFrames[] = {
    {"FG(1)", "T揚", "T揚2", 0, 2, {357, 358, 359, 372}},
    {"FG(2)", "T揚", "T揚2", 8, 3, {373, 374, 375, 376}},
    {"FG(13)", "B揚", "B揚2", 0, 7, {0, 0, 0, 0}},
    {"FG(14)", "B揚", "B揚2", 8, 8, {0, 0, 0, 0}},
};

// Two header rows (phase over each pair of columns, then the edge), then
// the tide rows H.W.L, L.W.L, arbitrary, spare; crest columns 1 and 2,
// trough columns 3 and 4.
void UpliftFrameCells(Sheet& s, const UpliftFrame& f) {
    s.Heading(kPhase[0], f.frame, 0, 1, 2);
    s.Center();
    s.Heading(kPhase[1], f.frame, 0, 3, 2);
    s.Center();
    for (int c = 0; c < 4; ++c) {
        if (f.columnLbl[c] != 0) {
            s.Label("Lbl", f.columnLbl[c], "", f.frame, 1, c + 1);
        } else {
            s.Heading(c % 2 == 0 ? "堤頭側" : "堤幹側", f.frame, 1, c + 1);
        }
    }
    for (int k = 0; k < 4; ++k) {
        const int row = 2 + k;
        if (k == 2) {
            s.Label("lblNName", f.tideName, "", f.frame, row, 0);
        } else {
            s.Heading(kTide[k], f.frame, row, 0, 1, k == 3);
        }
        const int i = f.base + k + 1;
        s.Box(f.first, i, f.frame, row, 1);
        s.Box(f.second, i, f.frame, row, 2);
        s.Box(f.first, i + 4, f.frame, row, 3);
        s.Box(f.second, i + 4, f.frame, row, 4);
        if (k == 3) {
            for (const char* name : {f.first, f.second}) {
                s.Hide(ElementName(name, i));
                s.Hide(ElementName(name, i + 4));
            }
        }
    }
}

// ---- Page 1: bottom-slab reaction ----------------------------------------

struct ReactionFrame {
    const char* frame;
    bool head;      // B反外/内/幅, else T反外/内/幅
    int base;       // 0 ultimate (or only), 8 serviceability, 16 calm sea
    int tideName;   // lblNName of the arbitrary rows
    int crestLbl;   // labels of the arbitrary rows' phases; 0: calm sea
    int troughLbl;
    int outerLbl;   // Lbl over the outer and inner columns; 0: fixed headings
    int innerLbl;
};
const ReactionFrame kReactionFrames[] = {
    {"FG(4)", false, 0, 4, 50, 214, 91, 92},
    {"FG(5)", false, 8, 5, 220, 219, 96, 73},
    {"FG(6)", false, 16, 6, 0, 0, 99, 100},
    {"FG(10)", true, 0, 10, 230, 229, 0, 0},
    {"FG(11)", true, 8, 11, 243, 244, 0, 0},
    {"FG(12)", true, 16, 12, 0, 0, 0, 0},
};
const char* const kReactT[] = {"T反外", "T反内", "T反幅"};
const char* const kReactB[] = {"B反外", "B反内", "B反幅"};

void ReactionBoxes(Sheet& s, const char* const (&names)[3], int index, const char* frame, int row, int col,
                   bool spare) {
    for (int c = 0; c < 3; ++c) {
        s.Box(names[c], index, frame, row, col + c, Kind::NumberBox, kReactionWidth);
        if (spare) s.Hide(ElementName(names[c], index));
    }
}

// Per tide level a crest row and a trough row (H.W.L crest 1, trough 5,
// L.W.L 2 and 6, ...), or one row per tide level in the calm-sea frames.
void ReactionFrameCells(Sheet& s, const ReactionFrame& f) {
    const auto& names = f.head ? kReactB : kReactT;
    const bool phases = f.crestLbl != 0;
    const int col = phases ? 2 : 1;
    if (f.outerLbl != 0) {
        s.Label("Lbl", f.outerLbl, "", f.frame, 0, col);
        s.Wrap(kReactionWidth);
        s.Label("Lbl", f.innerLbl, "", f.frame, 0, col + 1);
        s.Wrap(kReactionWidth);
    } else {
        s.Heading("堤頭側", f.frame, 0, col);
        s.Heading("堤幹側", f.frame, 0, col + 1);
    }
    s.Heading("作用幅（m）", f.frame, 0, col + 2);
    s.Wrap(kReactionWidth);
    for (int k = 0; k < 4; ++k) {
        const int row = phases ? 1 + 2 * k : 1 + k;
        const bool spare = k == 3;
        if (k == 2) {
            s.Label("lblNName", f.tideName, "", f.frame, row, 0);
        } else {
            s.Heading(kTide[k], f.frame, row, 0, 1, spare);
        }
        s.Rows(phases ? 2 : 1);
        if (!phases) {
            ReactionBoxes(s, names, f.base + k + 1, f.frame, row, col, spare);
            continue;
        }
        for (int p = 0; p < 2; ++p) {
            if (k == 2) {
                s.Label("Lbl", p == 0 ? f.crestLbl : f.troughLbl, kPhase[p], f.frame, row + p, 1);
            } else {
                s.Heading(kPhase[p], f.frame, row + p, 1, 1, spare);
            }
            ReactionBoxes(s, names, f.base + k + 1 + 4 * p, f.frame, row + p, col, spare);
        }
    }
}

void QuayReactionCells(Sheet& s) {
    const char* frame = "FG(3)";
    s.Heading("海側", frame, 0, 1);
    s.Heading("陸側", frame, 0, 2);
    s.Heading("作用幅（ｍ）", frame, 0, 3);
    s.Heading("常時", frame, 1, 0);
    s.Label("Lbl", 103, "地震時", frame, 2, 0);
    s.Label("Lbl", 337, "", frame, 3, 0);
    for (int i = 21; i <= 23; ++i) ReactionBoxes(s, kReactT, i, frame, i - 20, 1, false);
}

// ---- Pages 2 and 3: the case options and the profile rows -----------------

void ProfileRows(Sheet& s, const char* frame, const char* pos, const char* value) {
    s.Heading("位置(m)", frame, 0, 1);
    s.Heading("作用力(kN/m2)", frame, 0, 2);
    s.Wrap(kProfileWidth + 12);
    static const char* const kRowNo[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (int i = 1; i <= 10; ++i) {
        s.Heading(kRowNo[i - 1], frame, i, 0);
        s.Box(pos, i, frame, i, 1, Kind::NameBox, kProfileWidth);
        s.Box(value, i, frame, i, 2, Kind::NameBox, kProfileWidth);
    }
}

constexpr const char* kClearNote = "※ 入力した強度を解除する場合は位置にスペースか-999を入力してください";

void WaveDetailCells(Sheet& s) {
    // Two blocks of two rows of four: standard direction, then head direction.
    for (int i = 1; i <= 16; ++i) {
        const int block = (i - 1) / 8;
        const int row = 1 + block * 3 + ((i - 1) % 8) / 4;
        s.Option("O_th", i, "FrameOth", row, (i - 1) % 4);
        if (i % 4 == 0) s.Hide(ElementName("O_th", i));
    }
    s.Span("LblHKD(0)", 1, 4);
    s.Span("LblHKD(1)", 1, 4);
    s.Span("Lbl(9)", 1, 2);
    s.Span("Lbl(340)", 1, 2);
    s.Span("Lbl見出し(7)", 1, 2);
    s.Span("Lbl見出し(8)", 1, 2);
    s.Span("Lbl見出し(5)", 1, 4);
    s.Span("Lbl見出し(6)", 1, 2);
    ProfileRows(s, "FrameTH", "TH2", "TP2");
    s.Heading(kClearNote, "FG(8)", 2, 0, 2);
}

void EarthDetailCells(Sheet& s) {
    ProfileRows(s, "FrameTD", "TDI", "TDP");
    s.Heading(kClearNote, "FG(9)", 2, 0);
}

// ---- Page 4: footing surcharge rows ---------------------------------------

void SurchargeCells(Sheet& s) {
    const char* frame = "FFF(5)";
    for (int t = 0; t < 3; ++t) {
        s.Box("T積載", 1 + 10 * t, frame, 2 + t, 1);
        for (int c = 0; c < 4; ++c) s.Box("T積載", 31 + 4 * t + c, frame, 2 + t, 4 + c);
    }
}

// The options of page 2 are drawn as push buttons.
void DrawAsPushButton(QRadioButton& b) {
    b.setStyleSheet(
        "QRadioButton::indicator { width: 0px; height: 0px; border: none; image: none; margin: 0px; }"
        "QRadioButton { spacing: 0px; border: 1px solid #808080; border-radius: 2px; padding: 3px 6px;"
        " background: palette(button); }"
        "QRadioButton:checked { background: #c8c8c8; border: 2px inset #606060; }");
    b.setFocusPolicy(Qt::StrongFocus);  // a click leaves the row box being edited
}

// A picture of our own into a frame's grid.
void AddPicture(InputScreens& screens, const char* name, PressureKind kind, const char* frame, int row,
                int col) {
    auto& parent = screens.Controls().Widget(frame);
    auto* picture = new PressurePicture(kind, &parent);
    if (!screens.Controls().Add(name, picture)) {
        delete picture;
        return;
    }
    qobject_cast<QGridLayout*>(parent.layout())->addWidget(picture, row, col, Qt::AlignTop);
}

// FFF(70) sits above both forms of page 1, for both facilities.
void AddWidthFrame(InputScreens& screens) {
    QWidget* page = screens.Page(3, 1);
    auto* frame = new QFrame(page);
    frame->setFrameShape(QFrame::NoFrame);
    if (!screens.Controls().Add("FFF(70)", frame)) {
        delete frame;
        return;
    }
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    for (const char* form : {"F3(4)", "F3(1)"}) {
        QWidget& f = screens.Controls().Widget(form);
        grid->removeWidget(&f);
        grid->addWidget(&f, 1, 0);
    }
    screens.Controls().Widget("F3(1)").raise();  // the breakwater form lies over the quay-wall form
    grid->addWidget(frame, 0, 0);
    grid->setRowStretch(1, 1);
    auto* inner = new QGridLayout(frame);
    inner->setContentsMargins(8, 2, 8, 0);
    const ControlDef label[] = {{"Lbl底版全体幅", -1, -1, Kind::Label, "", "", "FFF(70)", 0, 0}};
    BuildControls(screens, label);
}

// Compact grids, so that the pages fit the window as it starts.
void Tighten(InputScreens& screens) {
    for (const char* name : {"FG(1)", "FG(2)", "FG(13)", "FG(14)", "FG(3)", "FG(4)", "FG(5)", "FG(6)",
                             "FG(10)", "FG(11)", "FG(12)", "FG(19)", "FG(20)", "FrameOth", "FrameTH",
                             "FrameOtD", "FrameTD", "FFF(5)", "FrameDyn"}) {
        if (auto* grid = qobject_cast<QGridLayout*>(screens.Controls().Widget(name).layout())) {
            grid->setVerticalSpacing(2);
            grid->setHorizontalSpacing(4);
            grid->setContentsMargins(5, 2, 5, 2);
            grid->setColumnStretch(grid->columnCount(), 1);  // spare width to the right
        }
    }
    qobject_cast<QGridLayout*>(screens.Controls().Widget("FFF(5)").layout())->setColumnMinimumWidth(2, 16);
    for (int i = 0; i <= 6; ++i) {
        auto* grid = qobject_cast<QGridLayout*>(screens.Controls().Widget(ElementName("F3", i)).layout());
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setSpacing(3);
        // Spare room below and to the right, so frames keep their size.
        grid->setRowStretch(grid->rowCount(), 1);
        grid->setColumnStretch(grid->columnCount(), 1);
    }
    for (int i = 0; i <= 31; ++i) screens.Controls().Widget(ElementName("T波高", i)).setFixedWidth(kBoxWidth);
    for (int i = 0; i <= 1; ++i) screens.Controls().Widget(ElementName("txtDo", i)).setFixedWidth(kBoxWidth + 20);
    SetForeColor(&screens.Controls().Get<QLabel>(ElementName(kHeading, 8)), VbColor(kNoteBlue));
}

}  // namespace

void BuildExternalForceControls(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    BuildFrames(screens, kFrames);
    AddWidthFrame(screens);
    Sheet sheet;
    for (const UpliftFrame& f : kUpliftFrames) UpliftFrameCells(sheet, f);
    for (const ReactionFrame& f : kReactionFrames) ReactionFrameCells(sheet, f);
    QuayReactionCells(sheet);
    WaveDetailCells(sheet);
    EarthDetailCells(sheet);
    SurchargeCells(sheet);
    BuildControls(screens, kControls);
    sheet.Build(screens);

    for (int i = 1; i <= 16; ++i) DrawAsPushButton(reg.Get<QRadioButton>("O_th", i));
    for (int i = 0; i <= 3; ++i) DrawAsPushButton(reg.Get<QRadioButton>("O_tD", i));
    // The cases shown when the window is created: EarthCaseNo = WaveCaseNo = 1.
    reg.Get<QRadioButton>("O_tD", 0).setChecked(true);
    reg.Get<QRadioButton>("O_th", 1).setChecked(true);
    reg.Widget("FG(20)").hide();
    AddPicture(screens, "Pic波圧", PressureKind::Wave, "FG(8)", 1, 0);
    AddPicture(screens, "Pic6", PressureKind::Earth, "F3(3)", 0, 0);
    Tighten(screens);
}

}  // namespace screens
