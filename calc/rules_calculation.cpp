/*
 * Drives the rules command: a first pass, the rule step over every rebar location in a fixed
 * order, then a second pass. BatchSw tells each pass which one it is and carries a stop back as
 * -1.
 */
#include "calc/rules_calculation.h"

#include <initializer_list>

#include "core/design_data.h"

namespace calc {

namespace {

void Locations(const RuleFn& rule, std::initializer_list<int> locs) {
    for (int loc : locs) rule(loc, 0);
}

// Bottom-slab locations first + 4r over the rooms across the face line.
void SlabRooms(const RuleFn& rule, int first) {
    const int n = core::D().Inp.RoomCnt[2];
    // Rooms beyond the eighth are never visited; with first 53 and RoomCnt[2] = 3, the locations
    // are 53, 57 and 61.
    for (int r = 0; r < n && r < 8; ++r) rule(first + 4 * r, 0);
}

}  // namespace

void ApplyRulesInOrder(const RuleFn& rule) {
    Locations(rule, {1, 5, 9, 13, 17, 21, 25, 29, 3, 7, 11, 15, 19, 23, 27, 31, 43, 45, 44, 46});
    SlabRooms(rule, 53);
    SlabRooms(rule, 51);
    Locations(rule, {2, 6, 10, 14, 18, 22, 26, 30, 4, 8, 12, 16, 20, 24, 28, 32});
    SlabRooms(rule, 54);
    SlabRooms(rule, 52);
}

int RunRulesCalculation(const PassFn& runPass, const RuleFn& rule) {
    core::StateData& s = core::D().State;
    s.BatchSw = 1;
    runPass(1);
    if (s.BatchSw == -1) {
        s.BatchSw = 0;
        return -1;
    }
    ApplyRulesInOrder(rule);
    s.BatchSw = 2;
    runPass(2);
    const int result = s.BatchSw == -1 ? -1 : 0;
    s.BatchSw = 0;
    return result;
}

}  // namespace calc
