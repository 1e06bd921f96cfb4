/*
 * Builds the two caisson-dimension pages from the frame and control tables, places the section and
 * plan sketches, and works out the overall bottom-slab widths from the texts the boxes show.
 * BuildDimensionPages runs once: frames before controls, then starting texts and list items, then
 * the sketches, and only then the mark handlers and the list connections, whose handlers reach
 * Pic1 and Pic3 by name. TeiSi2 reads every value straight from the controls on each call, so the
 * width labels follow whatever the boxes show when ShowOverallSlabWidths runs. ScreenControlValues
 * gives the calculation set-up the same readings through TextOf and ListIndexOf.
 */
#include "ui/screens/dimensions.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

#include "core/format.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"
#include "ui/screens/controls.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/plan_sketch.h"
#include "ui/screens/section_sketch.h"

namespace screens {

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;

// The frames of both pages. The frames the old layout leaves unnamed are
// named after what they hold.
const FrameDef kFrames[] = {
    // name            parent          caption                  row col rows cols
    {"FrameDimLevel",     "F2(0)",        "標高(m)",               0,  0},
    {"FrameDimFooting",   "F2(0)",        "フーチング",            1,  0},
    {"FrameF",            "FrameDimFooting", "",                   1,  0,  1,   2},
    {"FrameDimFNotes",    "FrameF",       "",                      4,  0,  1,   2},
    {"FrameDimThick",     "F2(0)",        "厚さ(m)",               0,  1},
    {"FrameDimCover",     "F2(0)",        "かぶり(純かぶり)(cm)",  1,  1},
    {"FrameDimRooms",     "F2(1)",        "室数",                  0,  0},
    {"FrameDimEndRoom",   "F2(1)",        "端室(m)",               1,  0},
    {"FFF(13)",           "F2(1)",        "中央室(m)",             2,  0},
    {"FrameDimWalls",     "F2(1)",        "",                      0,  1,  3,   1},
    {"FrameDimWidths",    "F2(1)",        "",                      3,  2},
};

// Labels named in the old layout sit in their own row before their box.
const ControlDef kControls[] = {
    // name      first last kind              captions                       mask     frame           row col
    // Page 0: levels, thicknesses, covers, footing.
    {"Txt",      2,   2,   Kind::NumberBox,   "天端高",                      "",      "FrameDimLevel"},
    {"T4",       -1,  -1,  Kind::NumberBox,   "ｹｰｿﾝ上端",                    "0.000", "FrameDimLevel"},
    {"T5",       -1,  -1,  Kind::NumberBox,   "ｹｰｿﾝ下端",                    "0.000", "FrameDimLevel"},
    {"Lbl",      208, 208, Kind::Label,       "ふた",                        "",      "FrameDimThick", 0, 0},
    {"T72",      -1,  -1,  Kind::NumberBox,   "",                            "0.000", "FrameDimThick", 0, 0},
    {"Lbl",      207, 207, Kind::Label,       "中詰砂",                      "",      "FrameDimThick", 1, 0},
    {"T71",      -1,  -1,  Kind::NumberBox,   "",                            "0.000", "FrameDimThick", 1, 0},
    {"Lbl",      205, 205, Kind::Label,       "ﾊﾞﾗｽﾄ材１",                   "",      "FrameDimThick", 2, 0},
    {"T70",      -1,  -1,  Kind::NumberBox,   "",                            "0.000", "FrameDimThick", 2, 0},
    {"Lbl",      206, 206, Kind::Label,       "ﾊﾞﾗｽﾄ材２",                   "",      "FrameDimThick", 3, 0},
    {"T74",      -1,  -1,  Kind::NumberBox,   "",                            "0.000", "FrameDimThick", 3, 0},
    {"T13",      -1,  -1,  Kind::NumberBox,   "底版",                        "0.000", "FrameDimThick", 4, 0},
    {"Label18",  -1,  -1,  Kind::Label,       "摩擦増大マット",              "",      "FrameDimThick", 5, 0},
    {"T73",      -1,  -1,  Kind::NumberBox,   "",                            "0.000", "FrameDimThick", 5, 0},
    {"Tか",      0,   5,   Kind::NumberBox,
     "側壁外側|側壁内側|底版下側|底版上側|ﾌｰﾁﾝｸﾞ下側|ﾌｰﾁﾝｸﾞ上側",                "",      "FrameDimCover"},
    {"Cbo_F",    -1,  -1,  Kind::ComboBox,    "",                            "",      "FrameDimFooting", 0, 0},
    {"T14",      -1,  -1,  Kind::NumberBox,   "幅(m)",                       "0.000", "FrameF", 0, 0},
    {"T15",      -1,  -1,  Kind::NumberBox,   "先端高(m)",                   "0.000", "FrameF", 1, 0},
    {"T16",      -1,  -1,  Kind::NumberBox,   "付根高(m)",                   "0.000", "FrameF", 2, 0},
    {"T17",      -1,  -1,  Kind::NumberBox,   "ﾌｰﾁﾝｸﾞﾊﾝﾁ(m)",                 "0.000", "FrameF", 3, 0},
    {"LblFootingNote", 0, 1, Kind::Label,
     "※付根＝先端なら水平形状|※ﾌｰﾁﾝｸﾞﾊﾝﾁは水平形状のみ有効",                  "",      "FrameDimFNotes"},
    // Page 1: rooms, spans, haunch, walls, widths.
    {"cbo_T1",   -1,  -1,  Kind::ComboBox,    "法線平行方向",                "",      "FrameDimRooms"},
    {"cbo_T2",   -1,  -1,  Kind::ComboBox,    "法線直角方向",                "",      "FrameDimRooms"},
    {"Lbl",      55,  55,  Kind::Label,       "法線平行方向",                "",      "FrameDimEndRoom", 0, 0},
    {"T6",       -1,  -1,  Kind::NumberBox,   "",                            "0.000", "FrameDimEndRoom", 0, 0},
    {"Lbl",      56,  56,  Kind::Label,       "法線直角方向",                "",      "FrameDimEndRoom", 1, 0},
    {"T7",       -1,  -1,  Kind::NumberBox,   "",                            "0.000", "FrameDimEndRoom", 1, 0},
    {"Lbl",      57,  57,  Kind::Label,       "法線平行方向",                "",      "FFF(13)", 0, 0},
    {"T8",       -1,  -1,  Kind::NumberBox,   "",                            "0.000", "FFF(13)", 0, 0},
    {"Lbl",      58,  58,  Kind::Label,       "法線直角方向",                "",      "FFF(13)", 1, 0},
    {"T9",       -1,  -1,  Kind::NumberBox,   "",                            "0.000", "FFF(13)", 1, 0},
    {"T10",      -1,  -1,  Kind::NumberBox,   "ﾊﾝﾁ長さ(m)",                  "0.000", "FrameDimWalls"},
    {"T11",      0,   2,   Kind::NumberBox,   "前壁厚(m)|後壁厚(m)|側壁厚(m)", "0.000", "FrameDimWalls"},
    {"T12",      -1,  -1,  Kind::NumberBox,   "隔壁厚(m)",                   "0.000", "FrameDimWalls"},
    {"Lbl",      226, 226, Kind::Label,       "底版全体幅(m)",               "",      "FrameDimWidths"},
    {"Lbl",      370, 371, Kind::Label,       "法線平行方向|法線直角方向",   "",      "FrameDimWidths"},
};

// The texts the form starts with, before the project data are shown.
const char* const kStartsWithZeroPointZero[] = {"T6", "T7", "T8", "T9", "T10", "T11(0)", "T11(1)",
                                                "T11(2)", "T12"};
// The layer thicknesses start as "0" while the spans, haunch, walls and partitions above start as
// "0.0"; the form shows these until project data replace them.
const char* const kStartsWithZero[] = {"T70", "T71", "T72", "T73", "T74"};

// The list positions 0..3 are the footing type numbers that TeiSi2, FootingType and the outline
// table compare against: 1 footings on both sides, 2 seaward only, 3 landward only.
const char* const kFootingTypes[] = {"なし", "両側", "港外側(海側)のみ", "港内側(陸側)のみ"};

// A number box is wide enough for "-1234.567".
constexpr int kBoxWidth = 80;

// The width labels and the direction each shows.
struct WidthLabel {
    // The index handed to ElementName("Lbl", ...) to find the label.
    int lbl;
    // Handed to TeiSi2: 1 is perpendicular to the face line, 0 parallel.
    int direction;
    // Put before the formatted width, so Lbl(370) reads "法線平行方向 12.700m".
    const char* prefix;
};
const WidthLabel kWidthLabels[] = {
    {370, 0, "法線平行方向 "},
    {371, 1, "法線直角方向 "},
};

// The text a box or list shows; "" for a control that is not on the
// screens (yet).
std::string TextOf(ControlRegistry& reg, const std::string& name) {
    // A name not yet registered gives "" without reaching Widget, so widths can be asked for while
    // the pages are still being built.
    if (!reg.Has(name)) return "";
    QWidget& w = reg.Widget(name);
    // A line box is tried before a list; any other widget, such as a label, gives "".
    if (auto* box = qobject_cast<QLineEdit*>(&w)) return FromQ(box->text());
    if (auto* list = qobject_cast<QComboBox*>(&w)) return FromQ(list->currentText());
    return "";
}

// -1 both for a name that is not registered and for a control that is not a list, the same value
// QComboBox gives with no current item.
int ListIndexOf(ControlRegistry& reg, const std::string& name) {
    if (!reg.Has(name)) return -1;
    auto* list = qobject_cast<QComboBox*>(&reg.Widget(name));
    return list ? list->currentIndex() : -1;
}

// A length typed in a box, rounded to 0.001 m by the project's rule.
double Length(ControlRegistry& reg, const std::string& name) {
    // The text goes through core::Val first, so the rounding acts on the number, in steps of
    // 0.001.
    return core::RoundValue(core::Val(TextOf(reg, name)), 0.001, 0);
}

// Rows close together; a frame inside a frame without a margin of its own.
void TightenFrames(ControlRegistry& reg) {
    for (const FrameDef& f : kFrames) {
        // A frame whose layout is not a grid is left as it is.
        auto* grid = qobject_cast<QGridLayout*>(reg.Widget(f.name).layout());
        if (!grid) continue;
        grid->setVerticalSpacing(3);
        // Only frames nested in another frame lose their margins, so FrameF (inside
        // FrameDimFooting) and FrameDimFNotes (inside FrameF) sit flush, while the frames placed
        // directly on the two pages keep theirs.
        if (f.parent != std::string("F2(0)") && f.parent != std::string("F2(1)"))
            grid->setContentsMargins(0, 0, 0, 0);
    }
}

void BuildLists(ControlRegistry& reg) {
    for (const char* name : {"cbo_T1", "cbo_T2"}) {
        auto& rooms = reg.Get<QComboBox>(name);
        // Items 0..7 carry the texts "1".."8"; RoomCount, TeiSi2 and ST2ClickSteps read the text,
        // not the position.
        for (int n = 1; n <= 8; ++n) rooms.addItem(QString::number(n));
        // Position 2 starts both directions at three rooms.
        rooms.setCurrentIndex(2);
    }
    auto& footing = reg.Get<QComboBox>("Cbo_F");
    for (const char* item : kFootingTypes) footing.addItem(ToQ(item));
    // The footing list starts at "なし", type 0.
    footing.setCurrentIndex(0);
}

void BuildSketches(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    // The page frame is the Qt parent of the sketch; the registry name lets the mark handlers and
    // Cbo_F_Click find it.
    auto* pic1 = new SectionSketch(&reg.Widget("F2(0)"));
    reg.Add("Pic1", pic1);
    // Each sketch spans the rows of the frames beside it; a row below and a
    // column to the right take the spare room, so the frames keep their
    // own sizes in a larger window.
    auto* page0 = static_cast<QGridLayout*>(reg.Widget("F2(0)").layout());
    // Column 2, after the frames in columns 0 and 1, spanning rows 0..2 and held at the top of
    // that span.
    page0->addWidget(pic1, 0, 2, 3, 1, Qt::AlignTop);
    page0->setRowStretch(2, 1);
    page0->setColumnStretch(3, 1);
    auto* pic3 = new PlanSketch(&reg.Widget("F2(1)"));
    reg.Add("Pic3", pic3);
    auto* page1 = static_cast<QGridLayout*>(reg.Widget("F2(1)").layout());
    page1->addWidget(pic3, 0, 2, 3, 1, Qt::AlignTop);
    // Row 4 rather than 2 because FrameDimWidths occupies row 3 on this page.
    page1->setRowStretch(4, 1);
    page1->setColumnStretch(3, 1);
}

// ST2_Click after its frames: the centre-room frame while either direction
// has three rooms or more, and the widths.
void ST2ClickSteps(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    // Example: cbo_T1 "2" and cbo_T2 "3" shows FFF(13); both "2" hides it. With both counts at 2
    // or fewer, TeiSi2 uses the single-room formula or multiplies c by n - 2 = 0, so the hidden T8
    // and T9 texts never enter the widths.
    const bool centre = core::Val(TextOf(reg, "cbo_T1")) >= 3 || core::Val(TextOf(reg, "cbo_T2")) >= 3;
    reg.Widget("FFF(13)").setVisible(centre);
    ShowOverallSlabWidths(screens);
}

}  // namespace

void BuildDimensionPages(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    BuildFrames(screens, kFrames);
    BuildControls(screens, kControls);
    TightenFrames(reg);
    for (const std::string& name : reg.Names()) {
        auto* box = qobject_cast<QLineEdit*>(&reg.Widget(name));
        if (!box) continue;
        for (QWidget* p = box; p; p = p->parentWidget()) {
            if (p == &reg.Widget("F2(0)") || p == &reg.Widget("F2(1)")) {
                // Only line boxes whose parent chain reaches one of the two pages get the fixed
                // width; registered boxes on other pages keep theirs.
                box->setFixedWidth(kBoxWidth);
                break;
            }
        }
    }
    for (const char* name : kStartsWithZeroPointZero) reg.Get<QLineEdit>(name).setText("0.0");
    for (const char* name : kStartsWithZero) reg.Get<QLineEdit>(name).setText("0");
    // The lists are filled and set before their signals are connected below, so filling them does
    // not paint; the explicit calls after the connections draw the starting state.
    BuildLists(reg);
    BuildSketches(screens);
    // After BuildSketches, since the handlers look up Pic1 and Pic3 by name when a box gains or
    // loses the focus.
    ConnectDimensionMarks(screens);
    // The sketch follows the room counts as soon as they change.
    for (const char* name : {"cbo_T1", "cbo_T2"}) {
        // With Pic3 as the context object, the connection goes when the sketch is destroyed.
        QObject::connect(&reg.Get<QComboBox>(name), &QComboBox::currentIndexChanged,
                         &reg.Widget("Pic3"), [&screens] { Pic3_Paint(screens); });
    }
    QObject::connect(&reg.Get<QComboBox>("Cbo_F"), &QComboBox::currentIndexChanged,
                     &reg.Widget("Pic1"), [&screens] { Cbo_F_Click(screens); });
    // Draws the starting footing type 0: FrameF hidden and the LineF items 0 and 1 white, the two
    // wall faces down to the bottom.
    Cbo_F_Click(screens);
    Pic3_Paint(screens);
    // The tab argument the hook passes is ignored.
    screens.Hooks().ST2ClickSteps = [&screens](int) { ST2ClickSteps(screens); };
}

double TeiSi2(InputScreens& screens, int direction) {
    ControlRegistry& reg = screens.Controls();
    const bool across = direction == 1;
    // The room count comes from the list text, rounded to a whole number.
    const int n = static_cast<int>(std::nearbyint(core::Val(TextOf(reg, across ? "cbo_T2" : "cbo_T1"))));
    const double e = Length(reg, across ? "T7" : "T6");
    const double c = Length(reg, across ? "T9" : "T8");
    // Perpendicular to the face line the front and back walls T11(0) and T11(1) bound the slab;
    // parallel to it the side wall T11(2) stands at both ends.
    const double ta = Length(reg, across ? "T11(0)" : "T11(2)");
    const double tb = Length(reg, across ? "T11(1)" : "T11(2)");
    const double p = Length(reg, "T12");
    double fa = 0;
    double fb = 0;
    if (across) {
        // A position outside 1..3, such as -1 from ListIndexOf, adds no footing on either side.
        const int type = ListIndexOf(reg, "Cbo_F");
        const double f = Length(reg, "T14");
        fa = (type == 1 || type == 2) ? f : 0;
        fb = (type == 1 || type == 3) ? f : 0;
    }
    // The centre line of the last wall, from the outer edge of the front
    // footing; the spans are clear spans.
    double l = fa + ta + e + tb / 2;
    // Example, direction 0 with n = 3, e = 4.0, c = 3.5, walls 0.4 and partitions 0.2: 0.4 + 8.0 +
    // 3.5 + 0.4 + 0.2 = 12.5.
    if (n >= 2) l = fa + ta + 2 * e + (n - 2) * c + (n - 1) * p + tb / 2;
    l = core::RoundValue(l, 0.001, 0);
    // Continuing: 12.5 + 0 + 0.2 = 12.7. Direction 1 with one room, e = 4.0, walls 0.45 and no
    // footing: 0.45 + 4.0 + 0.225 = 4.675, then 4.675 + 0.225 = 4.9.
    return core::RoundValue(l + fb + tb / 2, 0.001, 0);
}

void ShowOverallSlabWidths(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    for (const WidthLabel& w : kWidthLabels) {
        const std::string name = ElementName("Lbl", w.lbl);
        if (!reg.Has(name)) continue;
        // Recomputed for each label, so both labels follow the boxes as they stand now.
        const double width = TeiSi2(screens, w.direction);
        reg.Get<QLabel>(name).setText(ToQ(w.prefix + core::Format(width, "0.000") + "m"));
    }
}

std::string ScreenControlValues::ControlText(const std::string& name) const {
    return TextOf(screens_.Controls(), name);
}

int ScreenControlValues::ControlListIndex(const std::string& name) const {
    return ListIndexOf(screens_.Controls(), name);
}

bool ScreenControlValues::OptionSelected(const std::string& name) const {
    ControlRegistry& reg = screens_.Controls();
    // Names outside the registry go to the base class's answer.
    if (!reg.Has(name)) return rebar::ScreenValues::OptionSelected(name);
    auto* option = qobject_cast<QAbstractButton*>(&reg.Widget(name));
    // A registered control that is not a button reads as not selected.
    return option && option->isChecked();
}

}  // namespace screens
