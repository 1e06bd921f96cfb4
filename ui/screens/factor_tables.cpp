/*
 * Builds the three factor pages of ST4 and wires their handlers. The tables kFrames, kControls and
 * kCaptions are placed by BuildFrames, BuildControls and BuildCaptions. BuildTableLabels then adds
 * one label per load factor into boxed grid cells, locating each through kKkCells or kBkCells. The
 * selected label's index lives in the shared design data (Work.SelKkNo, Work.SelBkNo): LabelClick
 * writes it and ChangeClick reads it, so "変更" acts on the label clicked last. The safety-factor
 * boxes undo an entry not above zero from one shared remembered text. cmdKS1_Click resets the
 * whole factor set in core and redisplays it through ShowFactorSet.
 */
#include "ui/screens/factor_tables.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "core/design_data.h"
#include "core/format.h"
#include "core/textfile.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "ui/screens/colours.h"
#include "ui/screens/controls.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/number_boxes.h"

namespace screens {

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;

// Shown by ChangeClick and by the safety-factor boxes whenever a value not above zero is rejected;
// kInputError is the title of that message box.
constexpr const char* kInvalidValue = "０以下の値は無効です！";
constexpr const char* kInputError = "入力エラー";

// The page frames of the three pages: ST4 has none of its own.
const char* const kPageFrames[] = {"FrameFactorPage(0)", "FrameFactorPage(1)", "FrameFactorPage(2)"};

// Each frame names its parent, so a parent's entry comes before its children. FrameKkEdit and
// FrameBkEdit sit at row 1, column 1, spanning two rows, beside the two notes that kCaptions puts
// at rows 1 and 2, column 0 of FFF(42) and FFF(43).
const FrameDef kFrames[] = {
    // name              parent                caption                                    row col rows cols
    {"FFF(42)",          "FrameFactorPage(0)", "荷重の組合せと荷重係数(γｆ)－係船岸",     0,  0,  1,   2},
    {"FrameKkTable",     "FFF(42)",            "",                                        0,  0,  1,   2},
    {"FrameKkEdit",      "FFF(42)",            "",                                        1,  1,  2,   1},
    {"FrameFactorReset", "FrameFactorPage(0)", "",                                        1,  0},
    {"FFF(43)",          "FrameFactorPage(1)", "荷重の組合せと荷重係数(γｆ)－防波堤",     0,  0},
    {"FrameBkTable",     "FFF(43)",            "",                                        0,  0,  1,   2},
    {"FrameBkEdit",      "FFF(43)",            "",                                        1,  1,  2,   1},
    {"FFF(48)",          "FrameFactorPage(2)", "構造物係数(γi)",                          0,  0},
    {"FFF(46)",          "FrameFactorPage(2)", "部材係数(γb)",                            0,  1},
    {"FFF(50)",          "FrameFactorPage(2)", "材料係数（γm）",                          1,  0},
};

// The first..last range gives the indices created, and "|" splits the captions, one per index
// (cmdKS1 0..1 gets two buttons). The indices of txt_ks1 are spread over three frames: structure
// factors 6..9, member factors 0..5, 16 and 17, and material factors 10..15. Lbl(352) is the note
// that BuildFactorPages fills.
const ControlDef kControls[] = {
    // name     first last kind                  captions          mask frame            row col
    {"T係係",   -1,   -1,  Kind::TextBox,        "荷重係数の設定", "", "FrameKkEdit",    0,  0},
    {"b_kk",    -1,   -1,  Kind::CommandButton,  "変更",           "", "FrameKkEdit",    0,  2},
    {"T防係",   -1,   -1,  Kind::TextBox,        "荷重係数の設定", "", "FrameBkEdit",    0,  0},
    {"b_bk",    -1,   -1,  Kind::CommandButton,  "変更",           "", "FrameBkEdit",    0,  2},
    {"cmdKS1",  0,    1,   Kind::CommandButton,
     "安全係数の初期化(H11基準)|安全係数の初期化(H19基準)",                "", "FrameFactorReset", 0, 0},
    {"Lbl",     352,  352, Kind::Label,          "",               "", "FrameFactorPage(0)", 1, 1},
    // Structure factors γi.
    {"txt_ks1", 6,    9,   Kind::NameBox,
     "終局限界 地震時|終局限界 その他|使用限界|疲労限界",                     "", "FFF(48)", 0,  0},
    // Member factors γb: bending, shear of the concrete, shear of the bars.
    {"txt_ks1", 0,    0,   Kind::NameBox,        "終局限界 常時",  "", "FFF(46)",        2,  0},
    {"txt_ks1", 1,    1,   Kind::NameBox,        "",               "", "FFF(46)",        2,  1},
    {"txt_ks1", 16,   16,  Kind::NameBox,        "",               "", "FFF(46)",        2,  2},
    {"txt_ks1", 2,    2,   Kind::NameBox,        "終局限界 地震時", "", "FFF(46)",       3,  0},
    {"txt_ks1", 3,    3,   Kind::NameBox,        "",               "", "FFF(46)",        3,  1},
    {"txt_ks1", 17,   17,  Kind::NameBox,        "",               "", "FFF(46)",        3,  2},
    {"txt_ks1", 4,    5,   Kind::NameBox,        "使用限界|疲労限界", "", "FFF(46)",     4,  0},
    // Material factors γc and γs.
    {"txt_ks1", 10,   10,  Kind::NameBox,        "終局限界",       "", "FFF(50)",        1,  0},
    {"txt_ks1", 11,   11,  Kind::NameBox,        "",               "", "FFF(50)",        1,  1},
    {"txt_ks1", 12,   12,  Kind::NameBox,        "使用限界",       "", "FFF(50)",        2,  0},
    {"txt_ks1", 13,   13,  Kind::NameBox,        "",               "", "FFF(50)",        2,  1},
    {"txt_ks1", 14,   14,  Kind::NameBox,        "疲労限界",       "", "FFF(50)",        3,  0},
    {"txt_ks1", 15,   15,  Kind::NameBox,        "",               "", "FFF(50)",        3,  1},
};

// Headings of the tables; the value cells start at grid row 2, column 2.
const CaptionDef kCaptions[] = {
    // Quay walls.
    {"FrameKkTable", "状態", 0, 0, 2, 1},
    {"FrameKkTable", "部材", 0, 1, 2, 1},
    {"FrameKkTable", "自重", 0, 2, 2, 1},
    {"FrameKkTable", "静水圧", 0, 3, 2, 1},
    {"FrameKkTable", "内部水圧", 0, 4, 2, 1},
    {"FrameKkTable", "内部土圧", 0, 5, 2, 1},
    {"FrameKkTable", "永久荷重\n底版反力", 0, 6, 2, 1},
    {"FrameKkTable", "上載荷重", 0, 7, 2, 1},
    {"FrameKkTable", "地震時の\n底版反力", 0, 8, 2, 1},
    {"FrameKkTable", "施工荷重時", 0, 9, 1, 2},
    {"FrameKkTable", "据付時", 1, 9},
    {"FrameKkTable", "静水時", 1, 10},
    {"FrameKkTable", "動水圧", 0, 11, 2, 1},
    {"FrameKkTable", "常時", 2, 0, 2, 1},
    {"FrameKkTable", "地震時", 4, 0, 2, 1},
    {"FrameKkTable", "施工時", 6, 0, 3, 1},
    {"FrameKkTable", "底版（上載荷重は底版反力分含）", 2, 1},
    {"FrameKkTable", "側壁", 3, 1},
    {"FrameKkTable", "底版（上載荷重は地震時の値）", 4, 1},
    {"FrameKkTable", "側壁", 5, 1},
    {"FrameKkTable", "底版（浮遊時）", 6, 1},
    {"FrameKkTable", "側壁（浮遊時）", 7, 1},
    {"FrameKkTable", "隔壁（据付時）", 8, 1},
    {"FFF(42)", "()なし、終局時、（）使用時", 1, 0},
    {"FFF(42)", "※常時－側壁は係数２の値を使用します", 2, 0},
    // Breakwaters.
    {"FrameBkTable", "状態", 0, 0, 2, 1},
    {"FrameBkTable", "部材", 0, 1, 2, 1},
    {"FrameBkTable", "自重", 0, 2, 2, 1},
    {"FrameBkTable", "静水圧", 0, 3, 2, 1},
    {"FrameBkTable", "内部土圧", 0, 4, 2, 1},
    {"FrameBkTable", "常時\n底版反力", 0, 5, 2, 1},
    {"FrameBkTable", "常時\n内部水圧", 0, 6, 2, 1},
    {"FrameBkTable", "揚圧力", 0, 7, 2, 1},
    {"FrameBkTable", "底版反力\n変動分", 0, 8, 2, 1},
    {"FrameBkTable", "内部水圧\n変動分", 0, 9, 2, 1},
    {"FrameBkTable", "波力", 0, 10, 2, 1},
    {"FrameBkTable", "隔室間\n静水圧差", 0, 11, 2, 1},
    {"FrameBkTable", "常時", 2, 0, 2, 1},
    {"FrameBkTable", "波力作用時", 4, 0, 3, 1},
    {"FrameBkTable", "施工時", 7, 0, 3, 1},
    {"FrameBkTable", "（底版）", 2, 1},
    {"FrameBkTable", "（側壁）", 3, 1},
    {"FrameBkTable", "（底版）", 4, 1},
    {"FrameBkTable", "（側壁）", 5, 1, 2, 1},
    {"FrameBkTable", "（底版）浮遊時", 7, 1},
    {"FrameBkTable", "（側壁）浮遊時", 8, 1},
    {"FrameBkTable", "（隔壁）据付時", 9, 1},
    {"FFF(43)", "()なし、終局時、（）使用時、[]終局時向きを考慮する場合(底版)", 1, 0},
    {"FFF(43)", "※地震時－側壁は係数１の値を使用します", 2, 0},
    // Safety factors.
    {"FFF(46)", "曲げ", 0, 1, 2, 1},
    {"FFF(46)", "せん断", 0, 2, 1, 2},
    {"FFF(46)", "コンクリート", 1, 2},
    {"FFF(46)", "補強筋", 1, 3},
    {"FFF(50)", "コンクリート(γc)", 0, 1},
    {"FFF(50)", "鉄筋(γs)", 0, 2},
};

// The cell (member row, value column) of every label of a table, by index.
struct Cell {
    int row;
    int col;
};
// Entry i places label l_kk(i); consecutive indices share a cell, so 0 and 1 both stack in member
// row 0, value column 0. Every row must stay below kKk.memberRows (7) and every column below
// kValueCols (10).
const Cell kKkCells[] = {
    {0, 0}, {0, 0}, {0, 1}, {0, 1}, {0, 4}, {0, 4}, {0, 5}, {0, 5}, {1, 2}, {1, 2},  // 0..9
    {1, 3}, {1, 3}, {2, 0}, {2, 0}, {2, 1}, {2, 1}, {2, 5}, {2, 5}, {2, 6}, {2, 6},  // 10..19
    {4, 0}, {4, 0}, {4, 8}, {4, 8}, {5, 8}, {5, 8}, {6, 7}, {6, 7}, {3, 2}, {3, 2},  // 20..29
    {3, 3}, {3, 3}, {3, 9}, {3, 9},                                                  // 30..33
};
// Some breakwater cells stack three labels, such as indices 10, 11 and 12 at {2, 0}. Every row
// must stay below kBk.memberRows (8).
const Cell kBkCells[] = {
    {0, 0}, {0, 0}, {0, 1}, {0, 1}, {0, 3}, {0, 3}, {1, 2}, {1, 2}, {1, 4}, {1, 4},  // 0..9
    {2, 0}, {2, 0}, {2, 0}, {2, 1}, {2, 1}, {2, 1}, {2, 3}, {2, 3}, {2, 3}, {2, 5},  // 10..19
    {2, 5}, {2, 5}, {2, 6}, {2, 6}, {2, 6}, {3, 2}, {3, 2}, {3, 8}, {3, 8}, {4, 2},  // 20..29
    {4, 2}, {4, 4}, {4, 4}, {4, 7}, {4, 7}, {5, 0}, {5, 0}, {5, 1}, {5, 1}, {6, 1},  // 30..39
    {6, 1}, {7, 9}, {7, 9},                                                          // 40..42
};

// One load-factor table with its edit box, change button and selection.
struct LoadTable {
    const char* label;      // "l_kk"
    const char* frame;      // the frame of the table's grid
    const char* editBox;    // "T係係"
    const char* button;     // "b_kk"
    // Only the breakwater table sets this. On the quay-wall table, ChangeClick turns a "[" caption
    // into the plain form.
    bool brackets;          // its captions may begin with "["
    // Indexed by label number. Its size is also the range against which a stored selection is
    // checked.
    std::span<const Cell> cells;
    // Number of value rows built, starting at grid row kFirstValueRow. Every row in cells must be
    // smaller.
    int memberRows;
    // The WorkData member that holds the selected label index. A negative or out-of-range value
    // means that no label is selected.
    std::int16_t core::WorkData::*selected;
};
// Seven member rows fill grid rows 2..8, matching the quay-wall row titles that kCaptions puts at
// rows 2..8.
const LoadTable kKk = {"l_kk", "FrameKkTable", "T係係", "b_kk", false, kKkCells, 7, &core::WorkData::SelKkNo};
// Eight member rows fill grid rows 2..9, matching the breakwater row titles at rows 2..9.
const LoadTable kBk = {"l_bk", "FrameBkTable", "T防係", "b_bk", true, kBkCells, 8, &core::WorkData::SelBkNo};
// Value columns occupy grid columns 2..11, under the headings that kCaptions puts at columns
// 2..11.
constexpr int kValueCols = 10;
constexpr int kFirstValueRow = 2;
constexpr int kFirstValueCol = 2;

// Linear search of the core factor table by control name and index. A null result means the label
// shows no factor, and BuildTableLabels then captions it "(-)".
const core::FactorDef* FactorOf(const std::string& control, int index) {
    for (const core::FactorDef& f : core::FactorTable()) {
        if (control == f.Control && index == f.ControlIndex) return &f;
    }
    return nullptr;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Finds the label that BuildTableLabels registered under the table's label name and this index.
QLabel& LabelOf(InputScreens& screens, const LoadTable& t, int index) {
    return screens.Controls().Get<QLabel>(t.label, index);
}

// The edit box filled from a label, as a click does it.
void FillEditBox(InputScreens& screens, const LoadTable& t, int index) {
    // The bracket form is dropped first, so a caption "(1.0)" fills the box with 1.0 shown with
    // one decimal.
    const double v = LoadFactorValue(FromQ(LabelOf(screens, t, index).text()));
    screens.Controls().Get<QLineEdit>(t.editBox).setText(ToQ(core::Format(v, "0.0")));
}

void LabelClick(InputScreens& screens, const LoadTable& t, int index) {
    // A click on a label that cannot be selected changes neither the colours nor the stored
    // selection.
    if (!IsSelectableFactorLabel(t.label, index)) return;
    std::int16_t& sel = core::D().Work.*t.selected;
    // The range check keeps the initial -1, or a value stored for another layout, from indexing
    // past the labels when the old selection is turned back to black.
    if (sel >= 0 && sel < static_cast<int>(t.cells.size()))
        SetForeColor(&LabelOf(screens, t, sel), QColor(0, 0, 0));
    SetForeColor(&LabelOf(screens, t, index), QColor(255, 0, 0));
    // Stored in the shared work data rather than in this file, so ChangeClick and later clicks see
    // the same selection.
    sel = static_cast<std::int16_t>(index);
    FillEditBox(screens, t, index);
}

void ChangeClick(InputScreens& screens, const LoadTable& t) {
    const int sel = core::D().Work.*t.selected;
    // Nothing happens without a valid, selectable selection, whatever the edit box holds.
    if (sel < 0 || sel >= static_cast<int>(t.cells.size()) || !IsSelectableFactorLabel(t.label, sel))
        return;
    const double v = core::Val(FromQ(screens.Controls().Get<QLineEdit>(t.editBox).text()));
    QLabel& label = LabelOf(screens, t, sel);
    // Only a positive value is written. Anything else falls through to the message below.
    if (v > 0) {
        const QString c = label.text();
        const std::string value = core::Format(v, "0.0");
        // The form comes from the label's current caption, not from the factor's name. For
        // example, with "(1.0)" selected and 1.2 typed, the label becomes "(1.2)".
        if (c.startsWith('(')) {
            label.setText(ToQ("(" + value + ")"));
        } else if (t.brackets && c.startsWith('[')) {
            label.setText(ToQ("[" + value + "]"));
        } else {
            label.setText(ToQ(value));
        }
        // Entering the value the label already shows does not mark the project as edited.
        if (label.text() != c) screens.MarkEdited();
        return;
    }
    plat::MsgBox(kInvalidValue, plat::MB_OK | plat::MB_ICONEXCLAMATION, kInputError);
    // The typed text is discarded: the box shows the selected label's value again.
    FillEditBox(screens, t, sel);
}

// A click on a label of a table: labels have no click of their own.
class LabelClicks : public QObject {
public:
    // Parented to its label, so the filter is deleted along with it. The table reference points at
    // kKk or kBk, which live as long as the program.
    LabelClicks(InputScreens& screens, const LoadTable& table, int index, QObject* parent)
        : QObject(parent), screens_(screens), table_(table), index_(index) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A left-button release stands for the click. The base class result is returned, so the
        // label still receives the event.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            LabelClick(screens_, table_, index_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    InputScreens& screens_;
    const LoadTable& table_;
    int index_;
};

QFrame* BoxedCell(QWidget* parent) {
    auto* cell = new QFrame(parent);
    cell->setFrameStyle(QFrame::Box | QFrame::Plain);
    return cell;
}

// The value cells of a table with their labels, in index order within a
// cell (ultimate, with direction, serviceability). Design captions: the
// H19 defaults; the screen transfer shows the project's factors.
void BuildTableLabels(InputScreens& screens, const LoadTable& t) {
    QWidget& frame = screens.Controls().Widget(t.frame);
    auto* grid = static_cast<QGridLayout*>(frame.layout());
    grid->setSpacing(0);
    // Every cell of memberRows × kValueCols is created, even those left empty, so the boxed cells
    // form a complete table.
    std::vector<std::vector<QFrame*>> cells(t.memberRows, std::vector<QFrame*>(kValueCols, nullptr));
    for (int r = 0; r < t.memberRows; ++r) {
        for (int c = 0; c < kValueCols; ++c) {
            cells[r][c] = BoxedCell(&frame);
            auto* stack = new QVBoxLayout(cells[r][c]);
            stack->setContentsMargins(4, 1, 4, 1);
            stack->setSpacing(0);
            grid->addWidget(cells[r][c], kFirstValueRow + r, kFirstValueCol + c);
        }
    }
    for (int i = 0; i < static_cast<int>(t.cells.size()); ++i) {
        // The cell comes from the table's Cell list. A row or column outside the built grid would
        // index past this vector.
        QFrame* cell = cells[t.cells[i].row][t.cells[i].col];
        const core::FactorDef* f = FactorOf(t.label, i);
        // A label starts from the factor's H19 default in its own caption form. A label without a
        // factor shows "(-)".
        auto* label = new QLabel(ToQ(f ? LoadFactorCaption(*f, f->H19) : "(-)"), cell);
        label->setAlignment(Qt::AlignCenter);
        // Registered under its element name so that LabelOf, ChangeClick and ShowFactorSet can
        // find it later.
        screens.Controls().Add(ElementName(t.label, i), label);
        cell->layout()->addWidget(label);
        // Only selectable labels get the hand cursor and a click filter. The others, including
        // l_kk 28, 30 and 32, are disabled.
        if (IsSelectableFactorLabel(t.label, i)) {
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(new LabelClicks(screens, t, i, label));
        } else {
            label->setEnabled(false);  // shown, never selected
        }
    }
}

// The box that last gained the focus remembers its text; leaving a box
// with a value not above zero puts that text back.
void AttachSafetyFactorBoxes(InputScreens& screens) {
    // A single string serves all eighteen boxes. Each got-focus overwrites it, so it always holds
    // the text of the box being left.
    auto remembered = std::make_shared<std::string>();
    for (int i = 0; i <= 17; ++i) {
        auto* box = &screens.Controls().Get<QLineEdit>("txt_ks1", i);
        screens.Focus().OnGotFocus(box, [box, remembered] { *remembered = FromQ(box->text()); });
        screens.Focus().OnLostFocus(box, [&screens, box, remembered] {
            const std::string text = FromQ(box->text());
            if (core::Val(text) <= 0) {
                // The remembered text is reformatted to two decimals and replaces the rejected
                // entry.
                box->setText(ToQ(core::Format(core::Val(*remembered), "0.00")));
                // The message is queued through FocusRules::AfterFocusChange instead of being
                // shown inside the lost-focus handler.
                FocusRules::AfterFocusChange([] {
                    plat::MsgBox(kInvalidValue, plat::MB_OK | plat::MB_ICONEXCLAMATION, kInputError);
                });
                return;
            }
            // An accepted value is reformatted to two decimals, so "1.1" becomes "1.10".
            ShowLeftText(screens, *box, core::Format(core::Val(text), "0.00"));
        });
    }
}

void ConnectButtons(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    // screens.Area() is the context object, so Qt drops these connections when that widget is
    // destroyed.
    QObject::connect(&reg.Get<QPushButton>("b_kk"), &QPushButton::clicked, screens.Area(),
                     [&screens] { b_kk_Click(screens); });
    QObject::connect(&reg.Get<QPushButton>("b_bk"), &QPushButton::clicked, screens.Area(),
                     [&screens] { b_bk_Click(screens); });
    // Both reset buttons share the tooltip. The captured index tells cmdKS1_Click which reset to
    // run.
    for (int i = 0; i <= 1; ++i) {
        auto& button = reg.Get<QPushButton>("cmdKS1", i);
        button.setToolTip(ToQ("γf－係船岸のすべての係数をインストール時の状態に戻します"));
        QObject::connect(&button, &QPushButton::clicked, screens.Area(),
                         [&screens, i] { cmdKS1_Click(screens, i); });
    }
}

// Every label and box of the factor set rewritten from the shared data.
void ShowFactorSet(InputScreens& screens) {
    // Each FactorDef's member pointer is read from D().Fac. Entries for txt_ks1 go to boxes with
    // two decimals; all others go to labels in their caption form. The selection colours are left
    // as they are.
    const core::FactorData& fac = core::D().Fac;
    for (const core::FactorDef& f : core::FactorTable()) {
        const double v = fac.*(f.Member);
        if (std::string(f.Control) == "txt_ks1") {
            screens.Controls().Get<QLineEdit>(f.Control, f.ControlIndex).setText(ToQ(core::Format(v, "0.00")));
        } else {
            screens.Controls().Get<QLabel>(f.Control, f.ControlIndex).setText(ToQ(LoadFactorCaption(f, v)));
        }
    }
}

}  // namespace

void BuildCaptions(InputScreens& screens, std::span<const CaptionDef> captions) {
    for (const CaptionDef& c : captions) {
        // A caption naming an unregistered frame is reported through ControlRegistry::Fail and
        // skipped, and the remaining captions are still built.
        if (!screens.Controls().Has(c.frame)) {
            ControlRegistry::Fail(std::string("caption in unknown frame ") + c.frame);
            continue;
        }
        QWidget& frame = screens.Controls().Widget(c.frame);
        auto* label = new QLabel(ToQ(c.text), &frame);
        MarkNote(label);
        // Only notes that begin with "※" wrap, since they run wider than their column.
        if (label->text().startsWith(QStringLiteral("※"))) label->setWordWrap(true);
        // Captions inside a table are boxed like its cells.
        if (std::string(c.frame).starts_with("FrameKkTable") || std::string(c.frame).starts_with("FrameBkTable")) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setAlignment(Qt::AlignCenter);
            label->setContentsMargins(3, 1, 3, 1);
        }
        if (c.colSpan > 1) label->setAlignment(Qt::AlignCenter);
        // rowSpan and colSpan default to 1 in CaptionDef, so an entry without them fills one cell.
        static_cast<QGridLayout*>(frame.layout())->addWidget(label, c.row, c.col, c.rowSpan, c.colSpan);
    }
}

std::string LoadFactorCaption(const core::FactorDef& factor, double value) {
    // The form is chosen by the suffix of the factor's Name, not by any current caption. For
    // example, 0.9 on a factor ending in "UltDir" gives "[0.9]", and on one ending in "Svc" gives
    // "(0.9)".
    const std::string v = core::Format(value, "0.0");
    const std::string name = factor.Name;
    if (EndsWith(name, "UltDir")) return "[" + v + "]";
    if (EndsWith(name, "Svc")) return "(" + v + ")";
    return v;
}

double LoadFactorValue(const std::string& caption) {
    // Only the opening bracket is removed. The closing one is left in the string passed to
    // core::Val.
    if (!caption.empty() && (caption[0] == '(' || caption[0] == '[')) return core::Val(caption.substr(1));
    return core::Val(caption);
}

bool IsSelectableFactorLabel(const std::string& table, int index) {
    // These three quay-wall indices are refused by number alone. Index 28 of l_bk is still
    // selectable if it has a factor.
    if (table == "l_kk" && (index == 28 || index == 30 || index == 32)) return false;
    return FactorOf(table, index) != nullptr;
}

std::string FactorNoteCaption() {
    static const char* const kLines[] = {
        "    防波堤－底版－揚圧力　　 1.3[0.7]→1.2[0.8]",
        "    防波堤－側壁－波力　　　 1.3→1.2",
        "　 部材係数(γb)",
        "　  曲げ常時[地震時] 　　　　 1.15[1,0]→1.1[1.1]",
        "　  せん断ｺﾝｸﾘｰﾄ常時[地震時]　1.3[1.15]→1.3[1.3]",
        "　  せん断補強筋常時[地震時]　1.15[1.0]→1.1[1.1]",
    };
    // The heading line is not padded. Each later line gets 28 spaces in front and a "\r" after it,
    // which BuildFactorPages turns into line feeds.
    std::string text = "※H11基準とH19基準との変更点　荷重係数(γf)\r";
    for (const char* line : kLines) text += std::string(28, ' ') + line + "\r";
    return text;
}

void BuildFactorPages(InputScreens& screens) {
    // Each page frame is registered under its kPageFrames name before BuildFrames runs, because
    // kFrames names those frames as parents.
    for (int p = 0; p <= 2; ++p) {
        auto* frame = new QFrame(screens.Page(4, p));
        frame->setFrameShape(QFrame::NoFrame);
        auto* grid = new QGridLayout(frame);
        grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        screens.Controls().Add(kPageFrames[p], frame);
        static_cast<QGridLayout*>(screens.Page(4, p)->layout())->addWidget(frame, 0, 0);
    }
    BuildFrames(screens, kFrames);
    BuildControls(screens, kControls);
    BuildCaptions(screens, kCaptions);
    // Runs after BuildFrames, since it places labels in the FrameKkTable and FrameBkTable grids.
    // It runs before the handlers, which look the labels up.
    BuildTableLabels(screens, kKk);
    BuildTableLabels(screens, kBk);
    AttachSafetyFactorBoxes(screens);
    ConnectButtons(screens);
    // A label breaks its lines at line feeds.
    auto& note = screens.Controls().Get<QLabel>("Lbl", 352);
    note.setText(ToQ(FactorNoteCaption()).replace('\r', '\n'));
    MarkNote(&note);
    for (const char* box : {"T係係", "T防係"}) screens.Controls().Widget(box).setMaximumWidth(80);
    // All eighteen safety-factor boxes, indices 0..17, are capped at the same width as the two
    // edit boxes.
    for (int i = 0; i <= 17; ++i) screens.Controls().Widget(ElementName("txt_ks1", i)).setMaximumWidth(80);
}

void l_kk_Click(InputScreens& screens, int index) { LabelClick(screens, kKk, index); }
void l_bk_Click(InputScreens& screens, int index) { LabelClick(screens, kBk, index); }
void b_kk_Click(InputScreens& screens) { ChangeClick(screens, kKk); }
void b_bk_Click(InputScreens& screens) { ChangeClick(screens, kBk); }

void cmdKS1_Click(InputScreens& screens, int index) {
    const std::string prompt = index == 0 ? "安全係数をH11基準に基づいて初期化します"
                                          : "安全係数をH19基準に基づいて初期化します";
    // Cancel leaves the factors, the screen and the edited mark as they are.
    if (plat::MsgBox(prompt, plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION, "係数") != plat::ID_OK) return;
    core::DesignData& d = core::D();
    // The factor set and GammaCl are snapshot before the reset, because InitSafetyFactor may
    // change either one. Comparing the two decides whether the project counts as edited.
    const core::FactorData before = d.Fac;
    const double gammaClBefore = d.Inp.ChlorideSet.GammaCl;
    core::InitSafetyFactor(static_cast<std::int16_t>(index));
    // The project no longer holds the factors the calculation will use: the
    // engineer's edit, though the screens now agree with the data.
    if (!(d.Fac == before) || d.Inp.ChlorideSet.GammaCl != gammaClBefore) screens.MarkEdited();
    // The screen is redrawn even when nothing changed, so every label and box shows the factor set
    // now held in the data.
    ShowFactorSet(screens);
}

}  // namespace screens
