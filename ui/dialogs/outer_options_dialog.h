// frm枠外オプション "枠外オプション": the rule of the automatic arrangement
// (two diameters at most two sizes apart) and the additions to the covers
// from which the effective depths are computed.
#pragma once

#include <array>

#include "ui/dialogs/dialog_kit.h"

class QCheckBox;

namespace ui {

class frm枠外オプション : public DetailDialog {
public:
    explicit frm枠外オプション(QWidget* owner);

    void cmd_ok_Click();

private:
    void Form_Load();

    QCheckBox* chkEffCover_ = nullptr;
    // [row][index]: rows side wall outer, side wall inner, slab lower, slab upper.
    std::array<std::array<NumberBox*, 2>, 4> boxes_{};
    OptionGroup auto_;
};

// Shows frm枠外オプション modally over `owner`; OK stores the options. True when
// OK changed a stored value.
bool Showfrm枠外オプション(QWidget* owner);

}  // namespace ui
