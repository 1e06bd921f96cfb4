// Form2 "上載荷重詳細": the surcharges for the side-wall, bottom-slab and
// footing checks, normal (常時) and seismic (地震時) state. They are entered
// only here.
#pragma once

#include <array>

#include "ui/dialogs/dialog_kit.h"

class QGroupBox;
class QLabel;

namespace rebar {
struct ScreenValues;
}

namespace ui {

class Form2 : public DetailDialog {
public:
    // `screen`: the main window, whose room-count list cbo_T2 decides which
    // rooms are shown and whose facility button O係防(1) which boxes are
    // open for input.
    Form2(QWidget* owner, const rebar::ScreenValues& screen);

    void cmd_ok_Click();

private:
    void Form_Load(const rebar::ScreenValues& screen);

    std::array<NumberBox*, 4> txtSJ_{};
    std::array<NumberBox*, 16> txtTJ_{};
    std::array<NumberBox*, 8> txtFJ_{};
    std::array<QLabel*, 8> roomCaption_{};  // Lbl(4) .. Lbl(11)
    QGroupBox* slabFrame_ = nullptr;
    QGroupBox* footingFrame_ = nullptr;
};

// Shows Form2 modally over `owner`; OK stores the surcharges. True when
// OK changed a stored value.
bool ShowForm2(QWidget* owner, const rebar::ScreenValues& screen);

}  // namespace ui
