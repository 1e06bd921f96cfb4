// The dimension controls of the main window that the calculation set-up
// reads: the section coordinates of the bottom slab are laid out from what
// the screens show.
//
// The main window implements ScreenValues over its controls; a calculation
// run without screens (tests, the headless calculation driver) uses
// DataScreenValues, which shows the shared design data the way the screens
// show them after SetValue, so both give the same coordinates.
#pragma once

#include <string>

namespace rebar {

struct ScreenValues {
    virtual ~ScreenValues() = default;
    // The text of a text box or combo box, by control name: "T6" .. "T9",
    // "T11(0)" .. "T11(2)", "T12", "T14", "cbo_T1", "cbo_T2".
    virtual std::string ControlText(const std::string& name) const = 0;
    // The list position of a combo box, by control name: "Cbo_F".
    virtual int ControlListIndex(const std::string& name) const = 0;
    // Whether an option button is selected, by control name: "O係防(1)"
    // (quay wall), "oM(1)" (6 moment divisions), "oM(2)" (8 divisions).
    // Screens that do not show the button answer from the shared design
    // data, as DataScreenValues does.
    virtual bool OptionSelected(const std::string& name) const;
};

// The controls as the screens would show the current shared design data:
// lengths with three decimals, room counts as whole numbers, the footing
// kind as the list position, the facility and the moment division count as
// their option buttons.
struct DataScreenValues : ScreenValues {
    std::string ControlText(const std::string& name) const override;
    int ControlListIndex(const std::string& name) const override;
};

}  // namespace rebar
