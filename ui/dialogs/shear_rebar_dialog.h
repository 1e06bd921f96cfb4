// Form3 "せん断補強筋": the shear reinforcement of one footing side,
// FootShearRebar(ShearRecNo + 1), edited from the rebar editor's buttons
// "補強筋の設定".
//
// Limit-state method: diameter, spacing S, angle α and the bar count within
// one spacing; the dialog shows the area Aw of those bars (mm2).
// Allowable-stress method: diameter, spacing and angle; the dialog shows the
// provided area As per metre (mm2) beside the required area Ab that the last
// check of the side left, red when As does not cover Ab.
//
// The record changes only at OK; Cancel, Esc and the close box leave it as
// it was.
#pragma once

#include "ui/dialogs/dialog_kit.h"

#include <array>

class QComboBox;
class QLabel;

namespace ui {

class Form3 : public DetailDialog {
public:
    explicit Form3(QWidget* owner);

    // Fills a list with the diameters of the active bar series, BarDia(0)
    // to BarDia(BarDiaCnt - 1), and "なし" (no shear reinforcement) last,
    // at position BarDiaCnt.
    static void SetComboSub(QComboBox* combo);

    // Stores the boxes into the record and closes. Refused, with a message
    // and the dialog left open on the faulty box: a bar count below 0
    // (limit-state method), a spacing of 0 or less with a diameter chosen.
    void cmd_ok_Click();

private:
    void Form_Load();
    void ShowShearArea();
    bool LimitState() const;
    // The diameter of the list entry that is selected; 0 for "なし".
    int SelectedDia() const;
    // The area of one bar of the selected diameter (mm2); 0 for "なし".
    double SelectedBarArea() const;

    QComboBox* combo1_ = nullptr;
    std::array<NumberBox*, 3> tse_{};  // Tせ(0) spacing, (1) angle, (2) count or As
    QLabel* lse_ = nullptr;            // Lせ: Aw, or the required Ab
    QLabel* note_ = nullptr;           // the stored diameter is not in the active series
    double requiredAb_ = 0;            // Ab (mm2) as Lせ shows it
    bool rewriting_ = false;           // ShowShearArea is rewriting Tせ(2)
};

// Shows Form3 modally over `owner` for record ShearRecNo + 1; true when it
// was closed by OK.
bool ShowForm3(QWidget* owner);

}  // namespace ui
