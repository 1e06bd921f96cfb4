#include "app/fatigue_transfer.h"

#include <cmath>
#include <cstdint>

#include "core/design_data.h"
#include "ui/screens/fatigue_grid.h"
#include "ui/screens/fatigue_screens.h"
#include "ui/screens/input_framework.h"

namespace app {

namespace {

bool Differs(double a, double b) { return std::fabs(a - b) >= 1e-6; }

// The show leaves a point at -990 or below empty; the store reads an empty
// point as -999.
bool PointAbsent(double pos) { return pos <= -990; }

// A pair stored with a side code 1 or 2 and two different values shows its
// larger value in the box of that side; the store finds it there again.
bool SideDiffers(std::int16_t read, std::int16_t stored, double max, double min) {
    return (stored == 1 || stored == 2) && Differs(max, min) && read != stored;
}

bool RankDiffers(const core::FatInputRec& a, const core::FatInputRec& s, int r) {
    // A rank the store deletes (width not above 1e-7) on both sides is the
    // same deleted rank, whatever its other values.
    if (r >= 2 && !(s.CrestWidth[r] > 0.0000001) && !(a.CrestWidth[r] > 0.0000001)) return false;
    const double* pairs[][2] = {
        {&a.Cycles[r], &s.Cycles[r]},
        {&a.HD[r], &s.HD[r]},
        {&a.CrestUplift[r], &s.CrestUplift[r]},
        {&a.CrestReact1[r], &s.CrestReact1[r]},
        {&a.CrestReact2[r], &s.CrestReact2[r]},
        {&a.CrestWidth[r], &s.CrestWidth[r]},
        {&a.TroughUplift[r], &s.TroughUplift[r]},
        {&a.TroughReact1[r], &s.TroughReact1[r]},
        {&a.TroughReact2[r], &s.TroughReact2[r]},
        {&a.TroughWidth[r], &s.TroughWidth[r]},
    };
    for (const auto& p : pairs)
        if (Differs(*p[0], *p[1])) return true;
    for (int k = 1; k <= 10; ++k) {
        const bool absent = PointAbsent(s.WavePos[r][k]);
        if (absent != PointAbsent(a.WavePos[r][k])) return true;
        if (absent) continue;
        if (Differs(a.WavePos[r][k], s.WavePos[r][k]) || Differs(a.WaveForce[r][k], s.WaveForce[r][k])) return true;
    }
    return SideDiffers(a.CrestSide[r], s.CrestSide[r], s.CrestReact1[r], s.CrestReact2[r]) ||
           SideDiffers(a.TroughSide[r], s.TroughSide[r], s.TroughReact1[r], s.TroughReact2[r]);
}

}  // namespace

bool FatInputDiffers(const core::FatInputRec& a, const core::FatInputRec& s) {
    for (int r = 1; r <= 15; ++r)
        if (RankDiffers(a, s, r)) return true;
    const double* pairs[][2] = {
        {&a.TideLevel, &s.TideLevel}, {&a.React1, &s.React1},         {&a.React2, &s.React2},
        {&a.ReactWidth, &s.ReactWidth}, {&a.Surch, &s.Surch},
    };
    for (const auto& p : pairs)
        if (Differs(*p[0], *p[1])) return true;
    for (int i = 1; i <= 4; ++i)
        if (Differs(a.FootSurch[i], s.FootSurch[i])) return true;
    return SideDiffers(a.ReactSide, s.ReactSide, s.React1, s.React2);
}

int StoreFatigueTab(screens::InputScreens& screens, bool compare) {
    auto& fat = core::D().Inp.FatInput;
    const auto stored = fat;
    screens::GetFatInput(screens, 0);
    screens::GetFatInput(screens, 1);
    if (!compare) return 0;
    const bool differs = FatInputDiffers(fat[0], stored[0]) || FatInputDiffers(fat[1], stored[1]);
    fat = stored;
    return differs ? 1 : 0;
}

void ShowFatigueTab(screens::InputScreens& screens) {
    screens::SetFatInput(screens, 0);
    screens::SetFatInput(screens, 1);
}

std::string FatGridText(screens::InputScreens& screens, int dir, int row, int col) {
    return screens::FatGrid(screens, dir).TextMatrix(row, col);
}

}  // namespace app
