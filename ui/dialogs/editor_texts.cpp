/*
 * Turns numbers and bar-choice texts into editor texts: non-finite values become the dash text,
 * and a chosen bar pair is looked up by area in the combination table of the project's pitch
 * class.
 */
#include "ui/dialogs/editor_texts.h"

#include <cmath>

#include "core/design_data.h"
#include "core/format.h"
#include "core/textfile.h"
#include "platform/platform.h"
#include "rebar/bar_select.h"

namespace ui {

std::string Plain(double v) { return std::isfinite(v) ? core::GeneralNumber(v) : core::kNoValueDash; }

std::string Masked(double v, const char* mask) {
    return std::isfinite(v) ? core::Format(v, mask) : core::kNoValueDash;
}

int BarTextDia(const std::string& text, std::size_t skip) {
    // A text no longer than its prefix, such as "D" with skip 1 or "" with skip 2, gives 0.
    if (text.size() <= skip) return 0;
    return static_cast<int>(std::lround(core::LeadingNumber(text.substr(skip))));
}

bool CheckBarPair(const std::string& kin1, const std::string& kin2) {
    const int dia1 = BarTextDia(kin1, 1);
    const int dia2 = BarTextDia(kin2, 2);
    if (rebar::GetBarArea(dia1, dia2, core::D().Opt.RebarPitchSw) > 0.0) return true;
    plat::MsgBox(kin1 + kin2 + "は鉄筋の組合せ表にありません。");
    return false;
}

}  // namespace ui
