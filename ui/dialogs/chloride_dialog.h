// frm2002 "2002年制定詳細設定": the chloride-ion settings of the 2002
// edition of the concrete standard (ChlorideSet), the coefficients k1 and
// n of the crack-width formula and the choice of K2 (K2InputFlg, K2Value,
// shared with frm2007).
//
// k1 and n are shown as the program uses them (1.00 and 1) in boxes that
// take no input: the project file's reader always puts these values back
// (core::SetFixedCrackCoefficients), and OK stores them, so a calculation
// before a save and one after opening the project again use the same.
#pragma once

#include <array>

#include "ui/dialogs/dialog_kit.h"

namespace ui {

class frm2002 : public DetailDialog {
public:
    explicit frm2002(QWidget* owner);

    // Stores the boxes and closes. A chloride setting (Clim, t, Dk, D0)
    // below 0.00001 would divide the chloride-ion check by zero: it is
    // refused with the message of the input check, nothing is stored and
    // the dialog stays open with the focus on that box.
    void cmdOK_Click();

private:
    void Form_Load();

    std::array<NumberBox*, 6> txtI_{};   // 0, 1, 3, 4, 5 (2 does not exist)
    std::array<NumberBox*, 2> txtW_{};
    std::array<NumberBox*, 6> txtC0_{};
    NumberBox* txtK2_ = nullptr;
    OptionGroup ok2_;
};

// Shows frm2002 modally over `owner`; OK stores the settings. True when
// OK changed a stored value.
bool Showfrm2002(QWidget* owner);

}  // namespace ui
