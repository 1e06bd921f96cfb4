// frm検討点 "検討点の詳細": the eight check points of the fatigue
// verification, a section (Ⅰ, Ⅱ, Ⅲ) and a point for each member (side wall,
// bottom slab), bending direction (MX, MY) and place (span, support).
#pragma once

#include <array>

#include "ui/dialogs/dialog_kit.h"

class QComboBox;

namespace rebar {
struct ScreenValues;
}

namespace ui {

class frm検討点 : public DetailDialog {
public:
    // `screen`: the main window, whose moment-division buttons oM(1) "６"
    // and oM(2) "８" decide how many points the side-wall lists offer.
    frm検討点(QWidget* owner, const rebar::ScreenValues& screen);

    void cmdOK_Click();
    void cmdSyoki_Click();

private:
    void Form_Load();
    void ShowCheckPoints();

    bool eightDivisions_;
    std::array<QComboBox*, 8> cmbK_{};
    std::array<QComboBox*, 8> cmbJ_{};
};

// Shows frm検討点 modally over `owner`; OK stores the points. True when
// OK changed a stored value.
bool Showfrm検討点(QWidget* owner, const rebar::ScreenValues& screen);

}  // namespace ui
