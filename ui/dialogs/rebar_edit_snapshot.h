// What the rebar editor puts back when it is cancelled: every value that
// the editor, its clicks and the cell checks it runs can write for one rebar
// location and direction table, taken when the editor opens.
//
// The editor edits the shared result arrays in place, so Cancel restores
// this snapshot exactly and runs no check again. It covers the per-cell
// arrays of the location (bars, state flags, every result), its allowable
// crack width, the partition pull-out records and stresses, the footing
// shear records and the footing shear reinforcement.
#pragma once

#include <vector>

#include "core/design_data.h"

namespace ui {

class RebarEditSnapshot {
public:
    // Takes the values of location `loc` in direction table `table`.
    void Take(int loc, int table);
    // Writes them back into the shared design data.
    void Restore();

private:
    // The values of one check cell (point 0 .. 9, section 0 .. 5).
    struct Cell {
        std::int16_t flg = 0, dia1 = 0, dia2 = 0;
        double pitch = 0, as = 0, leverArm = 0, sigmaCd = 0, crackW = 0, sigmaSe = 0;
        double pw = 0, asdA = 0, asdB = 0;
        core::ChlorideResRec chloride;
        core::Arr<double, 3> reqAs{}, mud{}, mudRatio{};
    };
    // Copies one cell between the shared data and `c` (save: into `c`).
    static void CopyCell(Cell& c, int p, int s, int loc, int t, bool save);
    void CopyAll(bool save);

    int loc_ = 0;
    int table_ = 0;
    std::vector<Cell> cells_;
    double crackWlim_ = 0;
    core::Arr<core::PullOutRec, 4> memberForce_{};
    core::Arr<double, 4> asdChkC_{};
    core::Arr3<core::FootShearChkRec, 2, 2, 4> reqRebar_{};
    core::Arr<core::FootShearRebarRec, 2> footShearRebar_{};
};

}  // namespace ui
