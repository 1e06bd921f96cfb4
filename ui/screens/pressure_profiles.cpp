/*
 * Ten rows of position and intensity boxes show one stored pressure-profile case at a time, for
 * earth pressure and for wave pressure. Each case option's handler first copies the rows back into
 * the case the work data names as shown, then takes the new case number and fills the rows from
 * the new case. ReadRows and ShowRows convert between the boxes and a PressProfRec. The
 * leave-focus rules rewrite a box's text as soon as the engineer leaves it.
 */
#include "ui/screens/pressure_profiles.h"

#include <QLineEdit>
#include <QRadioButton>

#include <memory>

#include "core/design_data.h"
#include "core/format.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"
#include "ui/screens/fatigue_grid.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/number_boxes.h"

namespace screens {

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;

constexpr int kRows = 10;
// The marker stored for an empty point. ShowRows treats any position below -990 as empty, so -999
// round-trips back to two blank boxes.
constexpr double kEmptyPos = -999;
constexpr double kEmptyBelow = -990;  // a position below it is an empty point

// The boxes of one profile.
struct RowBoxes {
    const char* pos;
    const char* value;
};
constexpr RowBoxes kEarthRows = {"TDI", "TDP"};
constexpr RowBoxes kWaveRows = {"TH2", "TP2"};

std::string BoxText(InputScreens& screens, const char* name, int i) {
    return FromQ(screens.Controls().Get<QLineEdit>(name, i).text());
}

// The intensity box is read only when its position box has text. An intensity typed beside an
// empty position is stored as 0.
core::PressProfRec ReadRows(InputScreens& screens, RowBoxes boxes, bool round) {
    const auto number = [round](const std::string& text) {
        const double v = core::Val(text);
        return round ? core::RoundValue(v, 0.001, core::RoundProject) : v;
    };
    core::PressProfRec r;
    for (int i = 1; i <= kRows; ++i) {
        const std::string pos = BoxText(screens, boxes.pos, i);
        if (pos.empty()) {
            r.Pos[i] = kEmptyPos;
            r.Value[i] = 0;
        } else {
            r.Pos[i] = number(pos);
            r.Value[i] = number(BoxText(screens, boxes.value, i));
        }
    }
    return r;
}

void ShowRows(InputScreens& screens, RowBoxes boxes, const core::PressProfRec& profile) {
    ControlRegistry& reg = screens.Controls();
    for (int i = 1; i <= kRows; ++i) {
        // Example: a stored position of -995 shows two empty boxes; -990 shows "-990.000".
        const bool point = profile.Pos[i] >= kEmptyBelow;
        reg.Get<QLineEdit>(boxes.pos, i).setText(point ? ToQ(core::Format(profile.Pos[i], "0.000")) : "");
        reg.Get<QLineEdit>(boxes.value, i).setText(point ? ToQ(core::Format(profile.Value[i], "0.000")) : "");
    }
}

// The rows into a stored case (points 1..10; element 0 is not used). A
// change of any position or value is the engineer's edit of the case left,
// which the screens no longer show: it stays marked as an edit.
void StoreRows(InputScreens& screens, core::PressProfRec& stored, const core::PressProfRec& rows) {
    bool changed = false;
    for (int i = 1; i <= kRows; ++i) {
        // The comparison runs before the overwrite and compares doubles exactly. Once true, the
        // short-circuit keeps `changed` set for the remaining rows.
        changed = changed || stored.Pos[i] != rows.Pos[i] || stored.Value[i] != rows.Value[i];
        stored.Pos[i] = rows.Pos[i];
        stored.Value[i] = rows.Value[i];
    }
    if (changed) screens.MarkEdited();
}

// A case option runs its switch when it becomes selected (by a click, the
// arrow keys or code) and also when the option already selected is clicked.
void ConnectCaseOption(InputScreens& screens, QRadioButton& option, std::function<void()> handler) {
    // One flag is shared by the three handlers so that a click runs the handler once. For a click
    // on an unselected option: pressed clears the flag, toggled runs the handler and sets the
    // flag, then clicked sees the flag, skips the handler and clears it. For a click on the option
    // already selected, no toggle comes, so clicked runs the handler.
    auto ranForThisClick = std::make_shared<bool>(false);
    QObject::connect(&option, &QRadioButton::pressed, screens.Area(), [ranForThisClick] { *ranForThisClick = false; });
    QObject::connect(&option, &QRadioButton::toggled, screens.Area(), [ranForThisClick, handler](bool on) {
        if (!on) return;
        handler();
        *ranForThisClick = true;
    });
    QObject::connect(&option, &QRadioButton::clicked, screens.Area(), [ranForThisClick, handler] {
        if (!*ranForThisClick) handler();
        *ranForThisClick = false;
    });
}

void ConnectRowBoxes(InputScreens& screens, RowBoxes boxes) {
    ControlRegistry& reg = screens.Controls();
    for (int i = 1; i <= kRows; ++i) {
        auto* pos = &reg.Get<QLineEdit>(boxes.pos, i);
        auto* value = &reg.Get<QLineEdit>(boxes.value, i);
        // Leaving a box replaces its text with the formatted text, e.g. "1.5" becomes "1.500".
        screens.Focus().OnLostFocus(
            pos, [&screens, pos] { ShowLeftText(screens, *pos, PointPositionText(FromQ(pos->text()))); });
        screens.Focus().OnLostFocus(
            value, [&screens, value] { ShowLeftText(screens, *value, PointValueText(FromQ(value->text()))); });
    }
}

}  // namespace

void ConnectPressureProfiles(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    // Earth options are numbered 0..3 and wave options 1..16. `i` is captured by value for each
    // handler.
    for (int i = 0; i <= 3; ++i)
        ConnectCaseOption(screens, reg.Get<QRadioButton>("O_tD", i), [&screens, i] { O_tD_Click(screens, i); });
    for (int i = 1; i <= 16; ++i)
        ConnectCaseOption(screens, reg.Get<QRadioButton>("O_th", i), [&screens, i] { O_th_Click(screens, i); });
    ConnectRowBoxes(screens, kEarthRows);
    ConnectRowBoxes(screens, kWaveRows);
}

void O_tD_Click(InputScreens& screens, int index) {
    if (index < 0 || index > 3) return;
    core::DesignData& d = core::D();
    const int shown = d.Work.EarthCaseNo;
    // When no valid case is shown yet (for example 0), the rows are stored nowhere. The store must
    // come before the new number is set, or the rows would overwrite the new case.
    if (shown >= 1 && shown <= 4) StoreRows(screens, d.Inp.EarthP[shown], ReadEarthRows(screens));
    // The options count from 0 but EarthP counts from 1.
    d.Work.EarthCaseNo = static_cast<std::int16_t>(index + 1);
    ShowEarthRows(screens, d.Inp.EarthP[index + 1]);
}

void O_th_Click(InputScreens& screens, int index) {
    if (index < 1 || index > 16) return;
    core::DesignData& d = core::D();
    const int shown = d.Work.WaveCaseNo;
    if (shown >= 1 && shown <= 16) {
        const WaveCase c = WaveCaseOf(shown);
        StoreRows(screens, d.Inp.WaveP[c.n][c.d], ReadWaveRows(screens));
    }
    d.Work.WaveCaseNo = static_cast<std::int16_t>(index);
    const WaveCase c = WaveCaseOf(index);
    ShowWaveRows(screens, d.Inp.WaveP[c.n][c.d]);
}

core::PressProfRec ReadEarthRows(InputScreens& screens) { return ReadRows(screens, kEarthRows, false); }
core::PressProfRec ReadWaveRows(InputScreens& screens) { return ReadRows(screens, kWaveRows, true); }

void ShowEarthRows(InputScreens& screens, const core::PressProfRec& profile) {
    ShowRows(screens, kEarthRows, profile);
}
void ShowWaveRows(InputScreens& screens, const core::PressProfRec& profile) {
    ShowRows(screens, kWaveRows, profile);
}

// Example: index 11 gives case 3, direction 1; index 8 gives case 8, direction 0.
WaveCase WaveCaseOf(int index) { return index > 8 ? WaveCase{index - 8, 1} : WaveCase{index, 0}; }

std::string PointPositionText(const std::string& typed) {
    if (IsBlankEntry(typed)) return "";
    const double v = core::Val(typed);
    // Example: "-995" gives ""; "-990" gives "-990.000".
    return v < kEmptyBelow ? "" : core::Format(v, "0.000");
}

std::string PointValueText(const std::string& typed) {
    // Only text that is exactly empty stays empty here; blank text goes through Val.
    if (typed.empty()) return "";
    return core::Format(core::Val(typed), "0.000");
}

}  // namespace screens
