// The rules command (自動配筋ルール付加) without the window: an automatic
// pass, the rule arrangement of every rebar location, then a modified pass
// with the arranged bars.
//
// BatchSw tells the passes which pass they are: 1 the automatic pass (no
// closing message), 2 the modified pass (no questions, no moment files);
// a pass that stops sets it to -1. The command always leaves it 0.
#pragma once

#include <functional>
#include <vector>

namespace calc {

// Runs one calculation pass with the index (1 automatic, 2 modified): the
// main window's calculation command, or the driver itself.
using PassFn = std::function<void(int index)>;
// The rule step of one rebar location in a direction table.
using RuleFn = std::function<void(int loc, int table)>;

// The rebar locations in the order the rule step takes them, with
// n = RoomCnt(2) read afresh before each run over the bottom-slab rooms:
// the inner side-wall bars, the partition walls, the upper slab bars of the
// other direction (53 + 4r), then of the own direction (51 + 4r), the outer
// side-wall bars, the lower slab bars (54 + 4r, then 52 + 4r). `rule` is
// called with direction table 0 for each.
void ApplyRulesInOrder(const RuleFn& rule);

// The command: 0 when both passes ran through, -1 when a pass stopped (it
// has shown why). When the first pass stops, no rule is applied and no
// second pass runs.
int RunRulesCalculation(const PassFn& runPass, const RuleFn& rule);

}  // namespace calc
