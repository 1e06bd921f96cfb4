/*
 * Answers the calculation set-up's questions about the main window's controls from the shared
 * design data instead of live controls. A table maps each length text box to the InputData field
 * it shows, and ControlText prints that field with the "0.000" format. The room-count combo boxes
 * give RoomCnt as a whole number, and the footing combo gives the first footing's Kind as its list
 * position. Option buttons are answered by comparing the facility and moment-division settings. An
 * unknown name gives "", -1 or false.
 */
#include "rebar/screen_values.h"

#include "core/design_data.h"
#include "core/format.h"

namespace rebar {

namespace {

// The lengths of the dimension tab and where the shared data keep them.
struct LengthControl {
    const char* name;
    double (*value)(const core::InputData& in);
};

// The three T11 boxes show the front, rear and side wall thicknesses, and T14 shows Width(2) of
// the first footing. A name missing from this table falls through to the combo-box names in
// ControlText.
const LengthControl kLengthControls[] = {
    {"T6", [](const core::InputData& in) { return in.Dims[1]; }},
    {"T7", [](const core::InputData& in) { return in.Dims[2]; }},
    {"T8", [](const core::InputData& in) { return in.Dims[3]; }},
    {"T9", [](const core::InputData& in) { return in.Dims[4]; }},
    {"T11(0)", [](const core::InputData& in) { return in.WallThick.Front; }},
    {"T11(1)", [](const core::InputData& in) { return in.WallThick.Rear; }},
    {"T11(2)", [](const core::InputData& in) { return in.WallThick.Side; }},
    {"T12", [](const core::InputData& in) { return in.Dims[12]; }},
    {"T14", [](const core::InputData& in) { return in.Footing[0].Width[2]; }},
};

}  // namespace

std::string DataScreenValues::ControlText(const std::string& name) const {
    const core::InputData& in = core::D().Inp;
    for (const LengthControl& c : kLengthControls)
        if (name == c.name) return core::Format(c.value(in), "0.000");
    if (name == "cbo_T1") return std::to_string(in.RoomCnt[1]);
    if (name == "cbo_T2") return std::to_string(in.RoomCnt[2]);
    return "";
}

int DataScreenValues::ControlListIndex(const std::string& name) const {
    if (name == "Cbo_F") return core::D().Inp.Footing[0].Kind;
    return -1;
}

// This is the base-class answer, and DataScreenValues keeps it, so headless runs read OptionData
// here. "oM(1)" and "oM(2)" are true only for exactly 6 or 8 divisions, so any other count selects
// neither button.
bool ScreenValues::OptionSelected(const std::string& name) const {
    const core::OptionData& o = core::D().Opt;
    if (name == "O係防(1)") return o.FacilitySw == 1;
    if (name == "O係防(2)") return o.FacilitySw == 2;
    if (name == "oM(1)") return o.MomDivCnt == 6;
    if (name == "oM(2)") return o.MomDivCnt == 8;
    return false;
}

}  // namespace rebar
