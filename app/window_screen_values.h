// The controls of the main window as the calculation reads them before it
// has stored the screens: texts, list positions and selected options by
// control name, straight from the input screens.
#pragma once

#include <string>

#include "rebar/screen_values.h"

namespace screens {
class ControlRegistry;
}

namespace app {

struct WindowScreenValues : rebar::ScreenValues {
    explicit WindowScreenValues(screens::ControlRegistry& reg) : reg_(&reg) {}
    // The text of a text box or of a combo box's selected item.
    std::string ControlText(const std::string& name) const override;
    int ControlListIndex(const std::string& name) const override;
    bool OptionSelected(const std::string& name) const override;

private:
    screens::ControlRegistry* reg_;
};

}  // namespace app
