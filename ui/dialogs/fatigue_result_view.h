// Form4 "疲労強度の照査": the fatigue verdicts of the last calculation of a
// breakwater under the limit-state method, one table for the standard
// direction and one for the head direction, each with the verdict under the
// maximum wave ("最大波", FatJudgeMain) and over the single wave heights
// ("各波高", FatJudgeSub). It only shows; it changes nothing.
#pragma once

#include <array>
#include <string>

#include "ui/dialogs/dialog_kit.h"

class QLabel;

namespace core {
struct Variant;
}

namespace ui {

// The text of a verdict: code 0 "OK", 1 "OUT", 2 "---". An element the
// fatigue verification never wrote, or one holding anything but 0, 1 or 2,
// shows "---": a verdict that does not exist must never read as "OK".
std::string FatigueJudgeText(const core::Variant& code);

class Form4 : public DetailDialog {
public:
    explicit Form4(QWidget* owner);

private:
    // The labels of one column, by label index 0..11 (10 is not used).
    using Column = std::array<QLabel*, 12>;

    void Form_Load();
    void FillColumn(int dir, const Column& labels, bool mainWave);

    Column lblH_{}, lblH2_{}, lblH3_{}, lblH4_{};
};

// Shows Form4 modally over `owner`.
void ShowForm4(QWidget* owner);

}  // namespace ui
