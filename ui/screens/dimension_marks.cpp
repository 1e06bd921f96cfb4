// The sketch marks of the caisson-dimension boxes, the plan sketch paint
// and the footing outline.
//
// The marks hang on the focus events after the number-box rule of the box,
// so entering a box selects its text before the mark shows, and leaving it
// reformats the text before the mark goes and the widths are refreshed.
#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/textfile.h"
#include "platform/qt/qt_platform.h"
#include "ui/screens/controls.h"
#include "ui/screens/dimensions.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/plan_sketch.h"
#include "ui/screens/section_sketch.h"

namespace screens {

namespace {

using plat::qt::FromQ;

constexpr int kBlack = 0;
constexpr int kLightGrey = 7;
constexpr int kLightGreen = 10;
constexpr int kLightMagenta = 13;
constexpr int kYellow = 14;
constexpr int kWhite = 15;

// ---- plan sketch ------------------------------------------------------

int RoomCount(InputScreens& screens, const char* list) {
    const auto& combo = screens.Controls().Get<QComboBox>(list);
    return static_cast<int>(std::lround(core::Val(FromQ(combo.currentText()))));
}

SketchFrame CurrentMarkingFrame(InputScreens& screens) {
    return MarkingFrame(RoomCount(screens, "cbo_T2"), RoomCount(screens, "cbo_T1"));
}

PlanSketch& Pic3(InputScreens& screens) { return screens.Controls().Get<PlanSketch>("Pic3"); }

using PlanMarks = std::vector<SketchLine> (*)(const SketchFrame&);

// The boxes that mark the plan sketch: their marks, and whether leaving
// them refreshes the overall widths (the haunch does not enter them).
struct PlanMarkBox {
    const char* name;
    PlanMarks marks;
    bool widths;
};
const PlanMarkBox kPlanMarkBoxes[] = {
    {"T6", [](const SketchFrame& f) { return SpanMarks(6, f); }, true},
    {"T7", [](const SketchFrame& f) { return SpanMarks(7, f); }, true},
    {"T8", [](const SketchFrame& f) { return SpanMarks(8, f); }, true},
    {"T9", [](const SketchFrame& f) { return SpanMarks(9, f); }, true},
    {"T10", HaunchMarks, false},
    {"T11(0)", [](const SketchFrame& f) { return WallMarks(0, f); }, true},
    {"T11(1)", [](const SketchFrame& f) { return WallMarks(1, f); }, true},
    {"T11(2)", [](const SketchFrame& f) { return WallMarks(2, f); }, true},
    {"T12", PartitionMarks, true},
};

// A single room has no partition wall: T12 then neither marks nor, on
// leaving, repaints or refreshes anything.
bool NoPartition(const PlanMarkBox& box, const SketchFrame& f) {
    return std::string(box.name) == "T12" && f.nc == 1 && f.nr == 1;
}

void PlanBox_GotFocus(InputScreens& screens, const PlanMarkBox& box) {
    const SketchFrame f = CurrentMarkingFrame(screens);
    if (NoPartition(box, f)) return;
    Pic3(screens).ShowMarks(box.marks(f));
}

void PlanBox_LostFocus(InputScreens& screens, const PlanMarkBox& box) {
    const SketchFrame f = CurrentMarkingFrame(screens);
    if (NoPartition(box, f)) return;
    Pic3(screens).RemoveMarks();
    Pic3_Paint(screens);
    if (box.widths) ShowOverallSlabWidths(screens);
}

// ---- section sketch ---------------------------------------------------

// Items first..last of a line array, and the colour they rest in.
struct LineRange {
    const char* array;
    int first;
    int last;
    int rest = kBlack;
};

// The footing items of T14, T15 and T16 in their own array, by type.
std::vector<LineRange> FootingItems(const char* array, int type) {
    switch (type) {
        case 1: return {{array, 0, 9}};
        case 2: return {{array, 0, 4}};
        case 3: return {{array, 5, 9}};
        default: return {{array, 0, 0}};
    }
}

// The friction mat under the slab and the footings of the type.
std::vector<LineRange> MatItems(int type) {
    switch (type) {
        case 0: return {{"Line114", 0, 2}};
        case 1: return {{"Line114", 2, 6}};
        case 2: return {{"Line114", 1, 2}, {"Line114", 5, 6}};
        case 3: return {{"Line114", 0, 0}, {"Line114", 2, 4}};
        default: return {};
    }
}

// The bottom level; without a footing on the left it runs on to the wall
// face along the hidden footing bottom LineF(4).
std::vector<LineRange> BottomLevelItems(int type) {
    if (type == 0 || type == 3) return {{"Line102", 0, 0}, {"LineF", 4, 4}};
    return {{"Line102", 0, 0}};
}

// The boxes that mark the section sketch, their mark colour and their
// items for a footing type (read anew by each handler).
struct SectionMarkBox {
    const char* name;
    int colour;
    std::vector<LineRange> (*items)(int type);
};
const SectionMarkBox kSectionMarkBoxes[] = {
    {"Txt(2)", kYellow, [](int) { return std::vector<LineRange>{{"Line100", 0, 0}}; }},
    {"T4", kYellow, [](int) { return std::vector<LineRange>{{"Line101", 0, 0}}; }},
    {"T5", kYellow, BottomLevelItems},
    {"T13", kYellow, [](int) { return std::vector<LineRange>{{"Line107", 0, 11}}; }},
    {"T14", kYellow, [](int type) { return FootingItems("Line108", type); }},
    {"T15", kYellow, [](int type) { return FootingItems("Line109", type); }},
    {"T16", kYellow, [](int type) { return FootingItems("Line110", type); }},
    {"T72", kYellow, [](int) { return std::vector<LineRange>{{"Line113", 0, 11}}; }},
    // The top of the fill under the lid is part of the outline; once marked
    // it rests light grey.
    {"T71", kLightMagenta,
     [](int) {
         return std::vector<LineRange>{
             {"Line0", 13, 13, kLightGrey}, {"Line0", 17, 17, kLightGrey}, {"Line112", 0, 19}};
     }},
    {"T70", kLightGreen, [](int) { return std::vector<LineRange>{{"Line112", 20, 33}}; }},
    {"T74", kLightGreen,
     [](int) {
         return std::vector<LineRange>{{"Line112", 9, 10}, {"Line112", 20, 21}, {"Line112", 34, 43}};
     }},
    {"T73", kYellow, MatItems},
};

int FootingType(InputScreens& screens) { return screens.Controls().Get<QComboBox>("Cbo_F").currentIndex(); }

SectionSketch& Pic1(InputScreens& screens) { return screens.Controls().Get<SectionSketch>("Pic1"); }

// The footing outline by type: FrameF shown, and the LineF items shown
// (bit i for item i); the others are hidden.
struct FootingOutline {
    bool frame;
    unsigned shown;
};
const FootingOutline kFootingOutlines[] = {
    {false, 0b00000011},  // none: both wall faces down to the bottom
    {true, 0b11111100},   // both sides
    {true, 0b00011110},   // seaward (left) only, right wall face down
    {true, 0b11100001},   // landward (right) only, left wall face down
};

// The footing outline of the type on show; the record of the type, or
// nullptr for a list position out of range (which changes nothing).
const FootingOutline* DrawFootingOutline(InputScreens& screens) {
    const int type = FootingType(screens);
    if (type < 0 || type >= static_cast<int>(std::size(kFootingOutlines))) return nullptr;
    const FootingOutline& o = kFootingOutlines[type];
    for (int i = 0; i < 8; ++i) Pic1(screens).SetColour("LineF", i, i, (o.shown >> i) & 1u ? kWhite : kBlack);
    return &o;
}

// The items a box marked are kept until it is left: the footing type may
// change in between (a project opened from the menu while the box has the
// focus), and leaving then rests exactly what was marked, and draws the
// footing outline of the new type again.
using MarkedItems = std::shared_ptr<std::vector<LineRange>>;

void SectionBox_GotFocus(InputScreens& screens, const SectionMarkBox& box, const MarkedItems& marked) {
    *marked = box.items(FootingType(screens));
    for (const LineRange& r : *marked) Pic1(screens).SetColour(r.array, r.first, r.last, box.colour);
}

void SectionBox_LostFocus(InputScreens& screens, const MarkedItems& marked) {
    bool outline = false;
    for (const LineRange& r : *marked) {
        Pic1(screens).SetColour(r.array, r.first, r.last, r.rest);
        outline = outline || std::string(r.array) == "LineF";
    }
    marked->clear();
    if (outline) DrawFootingOutline(screens);
}

}  // namespace

void Pic3_Paint(InputScreens& screens) {
    Pic3(screens).SetPicture(PlanSketchLines(RoomCount(screens, "cbo_T2"), RoomCount(screens, "cbo_T1")));
}

void Cbo_F_Click(InputScreens& screens) {
    if (const FootingOutline* o = DrawFootingOutline(screens))
        screens.Controls().Widget("FrameF").setVisible(o->frame);
}

void ConnectDimensionMarks(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    FocusRules& focus = screens.Focus();
    for (const PlanMarkBox& box : kPlanMarkBoxes) {
        QWidget* w = &reg.Widget(box.name);
        focus.OnGotFocus(w, [&screens, &box] { PlanBox_GotFocus(screens, box); });
        focus.OnLostFocus(w, [&screens, &box] { PlanBox_LostFocus(screens, box); });
    }
    for (const SectionMarkBox& box : kSectionMarkBoxes) {
        QWidget* w = &reg.Widget(box.name);
        const auto marked = std::make_shared<std::vector<LineRange>>();
        focus.OnGotFocus(w, [&screens, &box, marked] { SectionBox_GotFocus(screens, box, marked); });
        focus.OnLostFocus(w, [&screens, marked] { SectionBox_LostFocus(screens, marked); });
    }
}

}  // namespace screens
