// The rules command without the window: the order of the rule step, the
// two passes and BatchSw.
#include "calc/rules_calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_fixture.h"

namespace {

using calctest::CalcTest;
using calctest::Rec;
using core::D;

// What the passes and the rule step saw.
struct Log {
    // Each entry joins the pass index and BatchSw as the pass found them on entry, so "2:2" means
    // pass 2 ran with BatchSw 2.
    std::vector<std::string> passes;  // "index:BatchSw"
    std::vector<int> rules;
    // The passes are numbered 1 and 2, so the default 0 matches neither and no pass stops.
    int failPass = 0;  // the pass that stops
};

// Logs each call, and sets BatchSw to -1 when the index equals failPass; that is how a pass tells
// RunRulesCalculation it stopped. The lambda holds log by reference, so log must outlive it.
calc::PassFn RecordingPass(Log& log) {
    return [&log](int index) {
        core::StateData& s = D().State;
        log.passes.push_back(std::to_string(index) + ":" + std::to_string(s.BatchSw));
        if (index == log.failPass) s.BatchSw = -1;
    };
}

// Checks that the rule step runs with table 0 while BatchSw is still 1, which places it after the
// first pass and before the second.
calc::RuleFn RecordingRule(Log& log) {
    return [&log](int loc, int table) {
        EXPECT_EQ(table, 0);
        EXPECT_EQ(D().State.BatchSw, 1);
        log.rules.push_back(loc);
    };
}

std::vector<int> Expected(std::vector<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The fixed locations that open the inner and outer halves of the order; the room-dependent slab
// locations follow each half.
const std::vector<int> kInner{1, 5, 9, 13, 17, 21, 25, 29, 3, 7, 11, 15, 19, 23, 27, 31, 43, 45, 44, 46};
const std::vector<int> kOuter{2, 6, 10, 14, 18, 22, 26, 30, 4, 8, 12, 16, 20, 24, 28, 32};

}  // namespace

// For n rooms the upper slab runs twice in steps of 4, first from 53 and then from 51. With 2
// rooms that gives 53, 57, 51, 55, and with 0 rooms it adds nothing.
TEST_F(CalcTest, TheRulesFollowTheFixedOrderOverTheRoomsAcrossTheFaceLine) {
    const struct {
        int rooms;
        std::vector<int> slabUpper, slabLower;
    } cases[] = {
        {2, {53, 57, 51, 55}, {54, 58, 52, 56}},
        {1, {53, 51}, {54, 52}},
        {3, {53, 57, 61, 51, 55, 59}, {54, 58, 62, 52, 56, 60}},
        {0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rooms);
        D().Inp.RoomCnt[2] = static_cast<std::int16_t>(c.rooms);
        Log log;
        EXPECT_EQ(calc::RunRulesCalculation(RecordingPass(log), RecordingRule(log)), 0);
        EXPECT_EQ(log.rules, Expected({kInner, c.slabUpper, kOuter, c.slabLower}));
        // The first pass runs with BatchSw 1 and the second with BatchSw 2, and the command leaves
        // BatchSw at 0 afterwards.
        EXPECT_EQ(log.passes, (std::vector<std::string>{"1:1", "2:2"}));
        EXPECT_EQ(D().State.BatchSw, 0);
    }
}

// The room count is read afresh before each run over the rooms.
TEST_F(CalcTest, TheRoomCountIsReadBeforeEachRunOverTheRooms) {
    D().Inp.RoomCnt[2] = 2;
    Log log;
    calc::RuleFn rule = [&log](int loc, int) {
        log.rules.push_back(loc);
        // The count becomes 3 in the middle of the first upper run (53, 57). The second upper run
        // (51, 55, 59) and both lower runs already use 3, which shows the count is read afresh
        // before each run.
        if (loc == 57) D().Inp.RoomCnt[2] = 3;
    };
    calc::RunRulesCalculation(RecordingPass(log), rule);
    EXPECT_EQ(log.rules, Expected({kInner, {53, 57, 51, 55, 59}, kOuter, {54, 58, 62, 52, 56, 60}}));
}

TEST_F(CalcTest, AFirstPassThatStopsEndsTheCommand) {
    Log log;
    log.failPass = 1;
    // When the first pass stops, the command returns -1 before the rule step and the second pass,
    // and it still resets BatchSw to 0.
    EXPECT_EQ(calc::RunRulesCalculation(RecordingPass(log), RecordingRule(log)), -1);
    EXPECT_EQ(log.passes, std::vector<std::string>{"1:1"});
    EXPECT_TRUE(log.rules.empty());
    EXPECT_EQ(D().State.BatchSw, 0);
}

TEST_F(CalcTest, ASecondPassThatStopsStillLeavesBatchSwZero) {
    Log log;
    log.failPass = 2;
    // Pass 2 stops after the rules have run; the result is -1, but BatchSw still ends at 0.
    EXPECT_EQ(calc::RunRulesCalculation(RecordingPass(log), RecordingRule(log)), -1);
    EXPECT_EQ(log.passes, (std::vector<std::string>{"1:1", "2:2"}));
    EXPECT_EQ(D().State.BatchSw, 0);
}

// With the driver as the passes: the first pass chooses the bars, the
// second keeps them and leaves the moment files alone.
TEST_F(CalcTest, TheDriverRunsAnAutomaticThenAModifiedPass) {
    std::vector<int> rules;
    bool momentFilesInSecondPass = true;
    // Because the rule removes both moment files, any moment file found at DesignMemberKyo(2)
    // would have been written by the second pass.
    Rec().inside = [&](const std::string& name) {
        if (name == "DesignMemberKyo(2)")
            momentFilesInSecondPass = dir.Exists("MoSoku.csv") || dir.Exists("MoTei.csv");
    };
    auto pass = [&](int index) { Run(index); };
    auto rule = [&](int loc, int) {
        rules.push_back(loc);
        std::filesystem::remove(dir / "MoSoku.csv");
        std::filesystem::remove(dir / "MoTei.csv");
    };
    ASSERT_EQ(calc::RunRulesCalculation(pass, rule), 0);
    EXPECT_EQ(Rec().calls, (std::vector<std::string>{"WriteK1Kyo", "WriteK2Kyo", "WriteK3Kyo",
                                                     "DesignMemberKyo(1)", "WriteK1Kyo", "WriteK2Kyo",
                                                     "WriteK3Kyo", "DesignMemberKyo(2)"}));
    EXPECT_FALSE(rules.empty());
    EXPECT_FALSE(momentFilesInSecondPass);
    EXPECT_EQ(D().State.BatchSw, 0);
    // A successful command leaves ResultFlg at 1.
    EXPECT_EQ(D().State.ResultFlg, 1);
}
