// The check phase of the limit-state member design: the order of the
// locations, its conditions, the early stop and the refused inputs.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "design_lsd/member_search.h"
#include "rebar/layout.h"
#include "section_fixture.h"

namespace {

using Visit = std::pair<int, int>;  // (location, direction)

// Visits recorded by the hook during DesignMemberChecksG, in call order. It is cleared in SetUp
// and before each run, so a comparison sees only one run.
std::vector<Visit> gVisits;

// Installed as the check-visit hook. Appending keeps the call order, so comparing the vectors with
// EXPECT_EQ checks the order as well as the set of locations.
void RecordVisit(int location, int direction) { gVisits.emplace_back(location, direction); }

// Inclusive run of locations sharing one direction. For example, Range(51, 58, 1) gives the eight
// pairs (51,1) to (58,1), Range(0, 0) gives the single pair (0,0), and last < first gives an empty
// vector.
std::vector<Visit> Range(int first, int last, int direction = 0) {
    std::vector<Visit> v;
    for (int loc = first; loc <= last; ++loc) v.emplace_back(loc, direction);
    return v;
}

// Joins the parts in the order given, so an expected sequence reads in the same order as the
// visits.
std::vector<Visit> Concat(std::initializer_list<std::vector<Visit>> parts) {
    std::vector<Visit> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

class CheckPhaseTest : public lsdtest::SectionTest {
protected:
    // Cover 7 cm is stored for both tables of every location 0..82, and depth 40 cm for points
    // 1..9 and sections 1..5.
    void SetUp() override {
        SectionTest::SetUp();
        core::DesignData& d = core::D();
        d.Opt.H19Flg = 0;
        d.Opt.ChlorideSw = 1;
        d.Opt.BarDiaSw = 0;
        d.Opt.MomDivCnt = 6;
        d.Opt.CoverSw = 0;
        rebar::MakeBarPosNames();
        // Every cell of every location: depth 40 cm, no moments, cover 7 cm.
        // Each takes D13 and passes every check.
        for (int loc = 0; loc <= 82; ++loc) {
            for (int t = 0; t <= 1; ++t) {
                d.Res.CrackCover[loc][t] = 7.0;
                for (int p = 1; p <= 9; ++p) {
                    for (int s = 1; s <= 5; ++s) SetDepth(p, s, loc, 40.0, t);
                }
            }
        }
        // The record is emptied before the hook is set, so a test starts with no visits.
        gVisits.clear();
        design_lsd::SetCheckVisitHook(&RecordVisit);
    }
    // Removing the hook keeps RecordVisit from being called after this fixture is gone.
    void TearDown() override { design_lsd::SetCheckVisitHook(nullptr); }

    // A head caisson whose head side sees another wave: layout pattern > 1.
    static void MakeAsymmetricHeadCaisson() {
        // Wave heights 5.0 and 3.0 at entries 0 and 3 of row 0 make the two values differ.
        core::DesignData& d = core::D();
        d.Opt.HeadCaissonFlg = 1;
        d.Inp.WaveHeight[0][0] = 5.0;
        d.Inp.WaveHeight[0][3] = 3.0;
    }
};

// SetUp does not run between cases, so each case resets every field it varies, the head flag and
// waves included. Each run must return 0, produce exactly the expected visit sequence and show no
// message box.
TEST_F(CheckPhaseTest, VisitsTheLocationsInOrderUnderTheirConditions) {
    struct Case {
        const char* name;
        int rooms1, rooms2;
        bool asymmetricHead;
        int omitHeadSlab;
        int footingKind;
        std::vector<Visit> expected;
    };
    // The first case visits 20 locations. The second adds 25..32, 13..16, 21..24, the partitions
    // 43..46, slab 55..62, direction 1 over 51..58 and the footing location 0 last. The third,
    // with the head slab omitted, drops direction 1 and keeps only 51..54 of the slab.
    const std::vector<Case> cases = {
        {"one room each way, layout <= 1, no footing", 1, 1, false, 0, 0,
         Concat({Range(1, 4), Range(5, 8), Range(9, 12), Range(17, 20), Range(51, 54)})},
        {"head caisson with its own waves, partitions, both slab directions, footing", 2, 3, true, 0,
         1,
         Concat({Range(1, 4), Range(5, 8), Range(25, 28), Range(29, 32), Range(9, 12), Range(13, 16),
                 Range(17, 20), Range(21, 24), Range(43, 46), Range(51, 62), Range(51, 58, 1),
                 Range(0, 0)})},
        {"head caisson whose head-direction slab is omitted", 2, 1, true, 1, 3,
         Concat({Range(1, 4), Range(5, 8), Range(25, 28), Range(29, 32), Range(9, 12), Range(13, 16),
                 Range(17, 20), Range(21, 24), Range(43, 46), Range(51, 54), Range(0, 0)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::DesignData& d = core::D();
        d.Inp.RoomCnt[1] = static_cast<std::int16_t>(c.rooms1);
        d.Inp.RoomCnt[2] = static_cast<std::int16_t>(c.rooms2);
        // Undoes the previous case's head caisson before this case sets its own.
        d.Opt.HeadCaissonFlg = 0;
        d.Inp.WaveHeight[0][0] = d.Inp.WaveHeight[0][3] = 0.0;
        if (c.asymmetricHead) MakeAsymmetricHeadCaisson();
        d.Opt.OmitHeadSlabFlg = static_cast<std::int16_t>(c.omitHeadSlab);
        d.Inp.Footing[0].Kind = static_cast<std::int16_t>(c.footingKind);
        gVisits.clear();
        EXPECT_EQ(design_lsd::DesignMemberChecksG(1), 0);
        EXPECT_EQ(gVisits, c.expected);
        EXPECT_TRUE(os.msgBoxes.empty());
    }
}

TEST_F(CheckPhaseTest, AStopAtLocationOneLeavesEveryLaterCellUntouched) {
    // d 1000, Md 1500 at (1,2): AsReq 5529 > D25+D25; the question is declined.
    SetDepth(1, 2, 1, 100.0);
    SetMoment(1, 2, 1, 1, 1500.0);
    // Answering No to the queued question is what makes the run stop and return -1.
    os.QueueMsgBox(plat::ID_NO);
    EXPECT_EQ(design_lsd::DesignMemberChecksG(1), -1);
    // Only location 1 is visited, so nothing after the stop is reached.
    EXPECT_EQ(gVisits, Range(1, 1));
    const core::ResultData& r = core::D().Res;
    // Cell (1,1) comes before the failing cell (1,2) and is designed. Cells (1,2) and (1,3) keep
    // the 0 from the fixture.
    EXPECT_EQ(r.BarDia1[1][1][1][0], 13) << "the cell before the stop is designed";
    EXPECT_EQ(r.BarDia1[1][2][1][0], 0);
    EXPECT_EQ(r.BarDia1[1][3][1][0], 0);
    EXPECT_EQ(r.CrackW[1][1][1][0], 0.0) << "the serviceability search did not run";
    EXPECT_EQ(r.BarDia1[1][1][5][0], 0);
    EXPECT_EQ(r.BarDia1[1][1][51][0], 0);
}

TEST_F(CheckPhaseTest, InputsThatWouldDivideByZeroAreRefusedBeforeAnyCell) {
    struct Case {
        const char* name;
        void (*set)();
        std::string message;
    };
    const Case cases[] = {
        {"Clim 0 with the chloride check",
         [] {
             core::D().Opt.ChlorideSw = 2;
             core::ChlorideSetRec& cl = core::D().Inp.ChlorideSet;
             cl.Clim = 0.0;
             cl.DesignLife = 100.0;
             cl.Dk = 0.5;
             cl.D0 = 200.0;
         },
         "鋼材腐食発生限界濃度Climが0以下のため計算できません。"},
        {"D0 0 with the chloride check",
         [] {
             core::D().Opt.ChlorideSw = 2;
             core::ChlorideSetRec& cl = core::D().Inp.ChlorideSet;
             cl.Clim = 1.2;
             cl.DesignLife = 100.0;
             cl.Dk = 0.5;
             cl.D0 = 0.0;
         },
         "ひび割れの影響を表す定数D0が0以下のため計算できません。"},
        {"fyk 0", [] { core::D().Inp.Fyk = 0.0; }, "鉄筋の降伏強度fykが0以下のため計算できません。"},
        {"Ec negative", [] { core::D().Inp.Ec = -28.0; },
         "コンクリートのヤング係数Ecが0以下のため計算できません。"},
        {"γs 0", [] { core::D().Fac.GammaSUlt = 0.0; },
         "材料係数γs（終局限界）が0以下のため計算できません。"},
        {"γb seismic 0", [] { core::D().Fac.GammaBBendUltEq = 0.0; },
         "部材係数γb（曲げ・終局限界地震時）が0以下のため計算できません。"},
        {"negative shrinkage of the slab", [] { core::D().Inp.ShrinkStrain[2] = -1e-6; },
         "収縮ひずみε'csd（底版・フーチング）が0以下のため計算できません。"},
        {"inner crack-width coefficient 0", [] { core::D().Inp.WlimCoefIn = 0.0; },
         "許容ひび割れ幅の係数（内側）が0以下のため計算できません。"},
        {"shear γb of the bars with a footing",
         [] {
             core::D().Inp.Footing[0].Kind = 1;
             core::D().Fac.GammaBShearBarUlt = 0.0;
         },
         "部材係数γb（せん断補強鉄筋・終局限界）が0以下のため計算できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rerunning SetUp restores the defaults changed by the previous case, clears the visits
        // and reinstalls the hook.
        SetUp();
        c.set();
        core::ResultData& r = core::D().Res;
        // Nonzero seeds make the equality checks catch any write, clearing included, because a
        // cleared array would otherwise equal the zeroed one.
        r.BarAs[1][1][1][0] = 4.44;
        r.MudRatio[1][1][1][1][0] = 0.55;
        r.CrackW[1][1][51][0] = 0.0066;
        const auto barAs = r.BarAs;
        const auto mudRatio = r.MudRatio;
        const auto crackW = r.CrackW;
        // The single OK answer carries the text of the message each refused input must show.
        os.QueueMsgBox(plat::ID_OK, c.message);
        EXPECT_EQ(design_lsd::DesignMemberChecksG(1), -1);
        // No visit means the input was refused before any location was checked.
        EXPECT_TRUE(gVisits.empty());
        EXPECT_TRUE(r.BarAs == barAs);
        EXPECT_TRUE(r.MudRatio == mudRatio);
        EXPECT_TRUE(r.CrackW == crackW);
    }
}

// Only a negative strain is refused, as in the -1e-6 case; zero for every member kind runs to the
// end.
TEST_F(CheckPhaseTest, ShrinkageOfZeroIsAccepted) {
    core::D().Inp.ShrinkStrain = {0.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(design_lsd::DesignMemberChecksG(1), 0);
}

TEST_F(CheckPhaseTest, TwoRunsInARowGiveIdenticalArrays) {
    core::DesignData& d = core::D();
    d.Inp.RoomCnt[1] = 2;
    d.Inp.RoomCnt[2] = 2;
    MakeAsymmetricHeadCaisson();
    d.Inp.Footing[0].Kind = 1;
    // Pull-out forces are placed on records 1 and 4, and record 4 is put in state 3. The second
    // run starts from whatever the first run left in these records.
    d.Work.MemberForce[1].T = 300.0;
    d.Work.MemberForce[4].T = 200.0;
    d.Work.MemberForce[4].State = 3;
    // Moments that make the searches choose and raise.
    for (int loc : {1, 44, 52, 0}) {
        for (int p = 1; p <= 7; ++p) {
            for (int s = 1; s <= 3; ++s) {
                SetMoment(p, s, loc, 1, 60.0 + 10.0 * p);
                SetMoment(p, s, loc, 2, 40.0 + 5.0 * s);
                SetMoment(p, s, loc, 3, 20.0 * s);
            }
        }
    }
    ASSERT_EQ(design_lsd::DesignMemberChecksG(1), 0);
    // On the heap: the result arrays are too large for the stack.
    const auto firstCopy = std::make_unique<core::ResultData>(d.Res);
    const core::ResultData& first = *firstCopy;
    // Ratio and Tud of the pull-out records are copied before the second run can overwrite them.
    const auto pullFirst = d.Work.MemberForce;
    ASSERT_EQ(design_lsd::DesignMemberChecksG(1), 0);
    const core::ResultData& r = d.Res;
    EXPECT_TRUE(r.BarStateFlg == first.BarStateFlg);
    EXPECT_TRUE(r.BarDia1 == first.BarDia1);
    EXPECT_TRUE(r.BarDia2 == first.BarDia2);
    EXPECT_TRUE(r.BarAs == first.BarAs);
    EXPECT_TRUE(r.BarPitch == first.BarPitch);
    EXPECT_TRUE(r.ReqAs == first.ReqAs);
    EXPECT_TRUE(r.Mud == first.Mud);
    EXPECT_TRUE(r.MudRatio == first.MudRatio);
    EXPECT_TRUE(r.CrackW == first.CrackW);
    EXPECT_TRUE(r.SigmaSe == first.SigmaSe);
    EXPECT_TRUE(r.CrackWlim == first.CrackWlim);
    // Records 1..4 must repeat their Ratio and Tud exactly.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(d.Work.MemberForce[k].Ratio, pullFirst[k].Ratio) << k;
        EXPECT_EQ(d.Work.MemberForce[k].Tud, pullFirst[k].Tud) << k;
    }
    // The moments did make the searches work.
    int raised = 0;
    for (int p = 1; p <= 5; ++p) {
        for (int s = 1; s <= 3; ++s) raised += r.BarStateFlg[p][s][52][0];
    }
    EXPECT_GT(raised, 0);
}

}  // namespace
