// Conversion of a bottom-slab segment with a break point into linear
// diagrams, and its report block. Every expected value below is worked out
// by hand from the segment's ordinates and lengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "loads/slab_load_blocks.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

// Notes the conversion writes on the "1行" template for a convex segment, as the table expects
// them. With no sign change, kUni goes with option 1 (and option 2 when the break is in the
// middle), kNear with option 2 near an end, and kIgn with option 3.
constexpr const char* kUni = "凸部分の等分布荷重とする";
constexpr const char* kNear = "凸部分を近い方の作用点に振る";
constexpr const char* kIgn = "凸部分を無視する";
// The kTri notes are expected when one end has the opposite sign to the break point, and the kTrap
// notes when the break point is opposite to both ends. kTriMid appears only for option 2 with the
// break in the middle and one end opposite. For the same case with the break opposite to both
// ends, the table expects kTrapUni instead.
constexpr const char* kTriUni = "凸部分は等分布荷重、反対側は三角形荷重とする";
constexpr const char* kTriNear = "凸部分を近い方の作用点に振る、反対側は三角形荷重とする";
constexpr const char* kTriMid = "凸部分の等分布荷重とする､反対側は三角形荷重とする";
constexpr const char* kTriIgn = "凸部分を無視する、両側で向きが逆の三角形荷重とする";
constexpr const char* kTrapUni = "凸部分は等分布荷重、反対側は左右を結ぶ台形荷重とする";
constexpr const char* kTrapNear = "凸部分を近い方の作用点に振る、反対側は左右を結ぶ台形荷重とする";

// Segments of the test section (3 rooms, a footing on the first end only):
// 0 the footing, 2 a room, 4 the last end part without a footing.
constexpr int kFooting = 0;
// With three rooms, segment 2 is a room, so the room's convex option applies to it; kFooting takes
// the footing's option instead.
constexpr int kRoom = 2;
// For every kBareEnd row the table expects neither a note nor a block, and the end ordinates P0
// and P1 stay as the main ordinates.
constexpr int kBareEnd = 4;

// One row of the conversion table: the segment and its ordinates and lengths, the options to set,
// and everything expected afterwards. That covers the main and alternative ordinates, the returned
// value and the first report line.
struct ConvCase {
    const char* what;
    int seg;
    // P0, Pb and P1 are the ordinates at the start, break and end, and a0 and a1 are the lengths
    // before and after the break. For example, a0 = 1 and a1 = 3 give a segment 4 long with its
    // break 1 from the start.
    double P0, Pb, P1, a0, a1;
    int convSw;  // SlabConvSw
    int opt;     // convex option of the segment's kind
    // The main ordinates replace Ord; the alternative pair is checked only when hasAlt is set, and
    // must be zero otherwise.
    double main0, main1;
    bool hasAlt;
    double alt0, alt1;
    // The returned value is nonzero in this table only for the uniform rule with one end of
    // opposite sign. It is the distance from the break to the zero, signed negative toward the
    // start. For example, Pb = 20, P1 = -10 and a1 = 3 give 20 / 30 × 3 = 2.0.
    double result;
    const char* note;      // "1行" note, nullptr when none
    const char* firstTpl;  // first template of the block, nullptr when none
};

// Every case of the conversion: the sign classes with and without a convex
// part, each convex-part option, both conversion rules.
const ConvCase kCases[] = {
    // No sign change.
    {"same, trapezoid", kRoom, 30, 20, 0, 1, 3, 0, 1, 30, -2.5, false, 0, 0, 0, nullptr, "完底変1.pfm"},
    {"same, uniform, L' < L/2", kRoom, 30, 20, 0, 1, 3, 1, 1, 13.75, 13.75, false, 0, 0, 0, nullptr, "完底変3-B.pfm"},
    {"same, uniform, L' >= L/2 keeps the largest", kRoom, 30, 20, 0, 3, 1, 1, 1, 30, 30, false, 0, 0, 0, nullptr, "完底変3-A.pfm"},
    {"same, equal ends: uniform keeps P1", kRoom, 10, 5, 10, 1, 3, 1, 1, 10, 10, false, 0, 0, 0, nullptr, "完底変3-A.pfm"},
    {"same, equal ends: trapezoid keeps P0", kRoom, 10, 5, 10, 1, 3, 0, 1, 10, 5, false, 0, 0, 0, nullptr, "完底変1.pfm"},
    {"same, downward, trapezoid", kRoom, -30, -20, 0, 1, 3, 0, 1, -30, 2.5, false, 0, 0, 0, nullptr, "完底変1.pfm"},
    {"same, convex, option 1", kRoom, 10, 40, 20, 1, 3, 0, 1, 40, 40, false, 0, 0, 0, kUni, nullptr},
    {"same, convex, option 2 near the start", kRoom, 10, 40, 20, 1, 3, 0, 2, 40, 20, false, 0, 0, 0, kNear, nullptr},
    {"same, convex, option 2 in the middle", kRoom, 10, 40, 20, 2, 2, 0, 2, 40, 40, false, 0, 0, 0, kUni, nullptr},
    {"same, convex, option 2 near the end", kRoom, 10, 40, 20, 3, 1, 0, 2, 10, 40, false, 0, 0, 0, kNear, nullptr},
    {"same, convex, option 3", kRoom, 10, 40, 20, 1, 3, 0, 3, 10, 20, false, 0, 0, 0, kIgn, nullptr},
    {"same, convex, option 4 converts as usual", kRoom, 10, 40, 20, 1, 3, 0, 4, 37.5, 20, false, 0, 0, 0, nullptr, "完底変1.pfm"},
    {"same, convex, end part without footing", kBareEnd, 10, 40, 20, 1, 3, 0, 1, 10, 20, false, 0, 0, 0, nullptr, nullptr},
    {"same, convex, footing option", kFooting, 10, 40, 20, 1, 3, 0, 1, 40, 40, false, 0, 0, 0, kUni, nullptr},

    // Opposite sign at the start, not convex.
    {"start opposite, uniform, L' = L/2", kRoom, -10, 20, 20, 1, 1, 1, 1, 20, 20, true, -10, 0, -0.667, nullptr, "完底変3-A.pfm"},
    {"start opposite, uniform, L' < L/2", kRoom, -10, 20, 30, 3, 1, 1, 1, 11.25, 11.25, true, -10, 0, -2.0, nullptr, "完底変3-C.pfm"},
    {"start opposite, uniform, downward", kRoom, 10, -20, -30, 3, 1, 1, 1, 10, 0, true, -11.25, -11.25, -2.0, nullptr, "完底変3-C.pfm"},
    {"start opposite, trapezoid", kRoom, -10, 20, 30, 3, 1, 0, 1, -2.5, 30, true, -10, 0, 0, nullptr, "完底変2.pfm"},
    {"start opposite, trapezoid, downward", kRoom, 10, -20, -30, 3, 1, 0, 1, 10, 0, true, 2.5, -30, 0, nullptr, "完底変2.pfm"},
    // Opposite sign at the end, not convex.
    {"end opposite, uniform", kRoom, 30, 20, -10, 1, 3, 1, 1, 11.25, 11.25, true, 0, -10, 2.0, nullptr, "完底変3-C.pfm"},
    {"end opposite, trapezoid", kRoom, 30, 20, -10, 1, 3, 0, 1, 30, -2.5, true, 0, -10, 0, nullptr, "完底変2.pfm"},
    {"end opposite, uniform, downward", kRoom, -30, -20, 10, 1, 3, 1, 1, 0, 10, true, -11.25, -11.25, 2.0, nullptr, "完底変3-C.pfm"},

    // Opposite sign at the start, convex.
    {"start opposite, convex 1, Pb up", kRoom, -10, 40, 20, 1, 3, 0, 1, 40, 40, true, -10, 0, 0, kTriUni, nullptr},
    {"start opposite, convex 1, Pb down", kRoom, 10, -40, -20, 1, 3, 0, 1, 10, 0, true, -40, -40, 0, kTriUni, nullptr},
    {"start opposite, convex 2, Pb up, near start", kRoom, -10, 40, 20, 1, 3, 0, 2, 40, 0, true, 0, 0, 0, kTriNear, nullptr},
    {"start opposite, convex 2, Pb up, middle", kRoom, -10, 40, 20, 2, 2, 0, 2, 40, 40, true, 0, 40, 0, kTriMid, nullptr},
    {"start opposite, convex 2, Pb up, near end", kRoom, -10, 40, 20, 3, 1, 0, 2, 0, 40, true, 0, 0, 0, kTriNear, nullptr},
    {"start opposite, convex 2, Pb down, near start", kRoom, 10, -40, -20, 1, 3, 0, 2, 0, -20, true, -40, 0, 0, kTriNear, nullptr},
    {"start opposite, convex 2, Pb down, middle", kRoom, 10, -40, -20, 2, 2, 0, 2, 0, -20, true, -40, -40, 0, kTriMid, nullptr},
    {"start opposite, convex 2, Pb down, near end", kRoom, 10, -40, -20, 3, 1, 0, 2, 10, 0, true, 0, -40, 0, kTriNear, nullptr},
    {"start opposite, convex 3, P0 up", kRoom, 10, -40, -20, 1, 3, 0, 3, 10, 0, true, 0, -20, 0, kTriIgn, nullptr},
    {"start opposite, convex 3, P0 down", kRoom, -10, 40, 20, 1, 3, 0, 3, 0, 20, true, -10, 0, 0, kTriIgn, nullptr},
    {"start opposite, convex, end part without footing", kBareEnd, -10, 40, 20, 1, 3, 0, 1, -10, 20, true, 0, 0, 0, nullptr, nullptr},
    // Opposite sign at the end, convex.
    {"end opposite, convex 1, Pb up", kRoom, 20, 40, -10, 1, 3, 0, 1, 40, 40, true, 0, -10, 0, kTriUni, nullptr},
    {"end opposite, convex 1, Pb down", kRoom, -20, -40, 10, 1, 3, 0, 1, 0, 10, true, -40, -40, 0, kTriUni, nullptr},
    {"end opposite, convex 2, Pb up, near start", kRoom, 20, 40, -10, 1, 3, 0, 2, 40, 0, true, 0, 0, 0, kTriNear, nullptr},
    {"end opposite, convex 3, P0 up", kRoom, 20, 40, -10, 1, 3, 0, 3, 20, 0, true, 0, -10, 0, kTriIgn, nullptr},

    // The break point opposite to both ends.
    {"break opposite, option 1, Pb up", kRoom, -10, 20, -5, 1, 3, 0, 1, 20, 20, true, -10, -5, 0, kTrapUni, nullptr},
    {"break opposite, option 4 as 1", kRoom, -10, 20, -5, 1, 3, 0, 4, 20, 20, true, -10, -5, 0, kTrapUni, nullptr},
    {"break opposite, option 2, Pb up, middle", kRoom, -10, 20, -5, 2, 2, 0, 2, 20, 20, true, -10, -5, 0, kTrapUni, nullptr},
    {"break opposite, option 2, Pb up, near start", kRoom, -10, 20, -5, 1, 3, 0, 2, 20, 0, true, -10, -5, 0, kTrapNear, nullptr},
    {"break opposite, option 2, Pb up, near end", kRoom, -10, 20, -5, 3, 1, 0, 2, 0, 20, true, -10, -5, 0, kTrapNear, nullptr},
    {"break opposite, option 1, Pb down", kRoom, 10, -20, 5, 1, 3, 0, 1, 10, 5, true, -20, -20, 0, kTrapUni, nullptr},
    {"break opposite, option 2, Pb down, near start", kRoom, 10, -20, 5, 1, 3, 0, 2, 10, 5, true, -20, 0, 0, kTrapNear, nullptr},
    {"break opposite, option 2, Pb down, middle", kRoom, 10, -20, 5, 2, 2, 0, 2, 10, 5, true, -20, -20, 0, kTrapUni, nullptr},
    {"break opposite, option 2, Pb down, near end", kRoom, 10, -20, 5, 3, 1, 0, 2, 10, 5, true, 0, -20, 0, kTrapNear, nullptr},
    {"break opposite, option 3", kRoom, 10, -20, 5, 1, 3, 0, 3, 10, 5, false, 0, 0, 0, kIgn, nullptr},
    {"break opposite, end part without footing", kBareEnd, 10, -20, 5, 1, 3, 0, 1, 10, 5, false, 0, 0, 0, nullptr, nullptr},
};

// Every test starts from reset global design data and builds the three-room section that the
// segment constants above describe.
class SlabBlocksTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::DesignData& d = core::D();
        d.Inp.RoomCnt[2] = 3;
        d.Inp.Footing[0].Kind = 2;
        d.Inp.Footing[0].Width = {1.0, 0.0, 1.0};
    }

    // A record whose segment `seg` runs from 2.0 over the break point to the
    // end, with the ordinates of the case; the other segments blank.
    static core::SlabLoadRec MakeRecord(int seg, double P0, double Pb, double P1, double a0,
                                        double a1) {
        core::SlabLoadRec r;
        for (auto& s : r.Seg) {
            // Every segment starts with XBreak at -10000, the value the tests expect for "no
            // break". Blank segments therefore never look as if they had a break point.
            s.XBreak = -10000;
            s.CaseLabel = ":";
        }
        // BreakSegNo points the conversion at the one segment with a break, and DesigSegNo starts
        // at -10000 until the conversion designates a segment.
        r.BreakSegNo = static_cast<std::int16_t>(seg);
        r.DesigSegNo = -10000;
        core::SlabLoadSegRec& s = r.Seg[seg];
        s.XFrom = 2.0;
        // Coordinates are absolute: a0 = 1 and a1 = 3 put XFrom at 2.0, XBreak at 3.0 and XTo at
        // 6.0.
        s.XBreak = 2.0 + a0;
        s.XTo = 2.0 + a0 + a1;
        s.Ord = {P0, P1};
        s.OrdBreak = Pb;
        return r;
    }

    // Writes all three options on every row, so no setting carries over from the previous row of
    // the loop.
    static void SetOptions(const ConvCase& c) {
        core::DesignData& d = core::D();
        d.Opt.SlabConvSw = static_cast<std::int16_t>(c.convSw);
        // The option of the other kind is set apart, so a case that reads
        // the wrong one fails.
        const std::int16_t other = c.opt == 3 ? 1 : 3;
        // Only the option of the segment's own kind receives c.opt, so a kBareEnd row sees
        // neither. For example, opt 3 on kRoom sets SlabConvexSw to 3 and FootConvexSw to 1.
        d.Opt.SlabConvexSw = c.seg == kRoom ? static_cast<std::int16_t>(c.opt) : other;
        d.Opt.FootConvexSw = c.seg == kFooting ? static_cast<std::int16_t>(c.opt) : other;
    }

    testsupport::Scripted os_;
    // Gives the report tests a directory to open their report file in.
    testsupport::TempDir dir_;
};

// Runs each row on a fresh record with no report written. It checks that the break is cleared
// afterwards (XBreak, OrdBreak and BreakSegNo reset), and that DesigSegNo names the segment only
// when an alternative diagram is expected.
TEST_F(SlabBlocksTest, ConversionTable) {
    for (const ConvCase& c : kCases) {
        SCOPED_TRACE(c.what);
        SetOptions(c);
        core::SlabLoadRec r = MakeRecord(c.seg, c.P0, c.Pb, c.P1, c.a0, c.a1);
        // A third argument of -1 writes nothing, while 1 writes to the open report; the report
        // test below compares the two.
        const double result = loads::WriteSlabLoadVar(r, c.seg, -1, 0);
        const core::SlabLoadSegRec& s = r.Seg[c.seg];
        EXPECT_NEAR(s.Ord[0], c.main0, 1e-9);
        EXPECT_NEAR(s.Ord[1], c.main1, 1e-9);
        EXPECT_NEAR(result, c.result, 1e-9);
        EXPECT_EQ(s.XBreak, -10000.0);
        EXPECT_EQ(s.OrdBreak, 0.0);
        EXPECT_EQ(r.BreakSegNo, -10000);
        if (c.hasAlt) {
            EXPECT_EQ(r.DesigSegNo, c.seg);
            EXPECT_NEAR(s.OrdAlt[0], c.alt0, 1e-9);
            EXPECT_NEAR(s.OrdAlt[1], c.alt1, 1e-9);
        } else {
            EXPECT_EQ(r.DesigSegNo, -10000);
            EXPECT_EQ(s.OrdAlt[0], 0.0);
            EXPECT_EQ(s.OrdAlt[1], 0.0);
        }
    }
}

// With a report open the conversion writes its note or block, and changes
// the record exactly as without one.
TEST_F(SlabBlocksTest, ConversionTableReportLines) {
    core::ReportFile& rep = core::CurrentReport();
    for (const ConvCase& c : kCases) {
        SCOPED_TRACE(c.what);
        SetOptions(c);
        // Open itself leaves two lines in the report, which is why the body is read from index 2
        // and `before` must be 2.
        ASSERT_EQ(rep.Open(dir_.path(), "K2.pdt", "設計荷重"), 0);
        core::SlabLoadRec quiet = MakeRecord(c.seg, c.P0, c.Pb, c.P1, c.a0, c.a1);
        // The copy is taken before either call, so both conversions start from the same record.
        core::SlabLoadRec written = quiet;
        const double r1 = loads::WriteSlabLoadVar(quiet, c.seg, -1, 0);
        const std::size_t before = rep.Lines().size();
        EXPECT_EQ(before, 2u) << "nothing written without a file";
        const double r2 = loads::WriteSlabLoadVar(written, c.seg, 1, 0);
        // Exact equality holds because both calls convert the same record with the same options;
        // writing must not change any result.
        EXPECT_EQ(r1, r2);
        EXPECT_EQ(written.Seg[c.seg].Ord, quiet.Seg[c.seg].Ord);
        EXPECT_EQ(written.Seg[c.seg].OrdAlt, quiet.Seg[c.seg].OrdAlt);
        EXPECT_EQ(written.DesigSegNo, quiet.DesigSegNo);
        std::vector<std::string> body(rep.Lines().begin() + 2, rep.Lines().end());
        if (c.note != nullptr) {
            ASSERT_EQ(body.size(), 2u);
            EXPECT_EQ(body[0], "$0  1行.pfm");
            EXPECT_EQ(body[1], std::string("00        ") + c.note);
        } else if (c.firstTpl != nullptr) {
            ASSERT_FALSE(body.empty());
            EXPECT_EQ(body[0], std::string("$0  ") + c.firstTpl);
        } else {
            EXPECT_TRUE(body.empty());
        }
        // Discarding the report lets the next row reopen it with only the two opening lines.
        rep.Abandon();
    }
}

// The fields of each block, as the report templates expect them.
struct BlockCase {
    const char* what;
    double P0, Pb, P1, a0, a1;
    int convSw;
    std::vector<std::string> lines;
};

// Each block lists its fields in order, and the numbers follow from the areas. For "uniform, no
// sign change": A0 = (30 + 20) / 2 × 1 = 25 and A1 = 20 / 2 × 3 = 30, so the sum is 55 and W = 55
// / 4 = 13.75.
TEST_F(SlabBlocksTest, BlockFields) {
    const BlockCase cases[] = {
        {"uniform, no sign change", 30, 20, 0, 1, 3, 1,
         {"$0  完底変3-B.pfm", "70     1.000", "71     4.000", "00    30.000", "01   + ",
          "02    20.000", "03     1.000", "04     25.00", "05    20.000", "06   + ",
          "07     0.000", "08     3.000", "09     30.00", "10     55.00", "12     55.00",
          "13     4.000", "15     13.75"}},
        {"trapezoid, no sign change", 30, 20, 0, 1, 3, 0,
         {"$0  完底変1.pfm", "00    30.000", "01   + ", "02    20.000", "03     1.000",
          "04     25.00", "05    20.000", "06   + ", "07     0.000", "08     3.000",
          "09     30.00", "10     55.00", "11     30.00", "12     55.00", "13     4.000",
          "14     30.00", "15     -2.50"}},
        {"uniform, opposite sign at the start", -10, 20, 30, 3, 1, 1,
         {"$0  完底変3-C.pfm", "70     1.000", "71     4.000", "00    20.000", "03     2.000",
          "04     20.00", "05    20.000", "06   + ", "07    30.000", "08     1.000",
          "09     25.00", "10     45.00", "12     45.00", "13     4.000", "15     11.25",
          "$0  完底変3-D.pfm", "16    -10.00"}},
        {"uniform, opposite sign at the end", 30, 20, -10, 1, 3, 1,
         {"$0  完底変3-C.pfm", "70     1.000", "71     4.000", "00    20.000", "03     2.000",
          "04     20.00", "05    20.000", "06   + ", "07    30.000", "08     1.000",
          "09     25.00", "10     45.00", "12     45.00", "13     4.000", "15     11.25",
          "$0  完底変3-D.pfm", "16    -10.00"}},
        {"trapezoid, opposite sign at the start, downward", 10, -20, -30, 3, 1, 0,
         {"$0  完底変2.pfm", "00     0.000", "01   - ", "02    20.000", "03     3.000",
          "04    -30.00", "05   -20.000", "06   - ", "07    30.000", "08     1.000",
          "09    -25.00", "10    -55.00", "11    -30.00", "12  (  -55.00)", "13     4.000",
          "14  (  -30.00)", "15      2.50", "16     10.00"}},
        {"trapezoid, opposite sign at the end", 30, 20, -10, 1, 3, 0,
         {"$0  完底変2.pfm", "00    30.000", "01   + ", "02    20.000", "03     1.000",
          "04     25.00", "05    20.000", "06   + ", "07     0.000", "08     3.000",
          "09     30.00", "10     55.00", "11     30.00", "12     55.00", "13     4.000",
          "14     30.00", "15     -2.50", "16    -10.00"}},
    };
    // SlabConvexSw is set once because no row here is convex, so the convex option never decides a
    // block.
    core::D().Opt.SlabConvexSw = 1;
    core::ReportFile& rep = core::CurrentReport();
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        core::D().Opt.SlabConvSw = static_cast<std::int16_t>(c.convSw);
        ASSERT_EQ(rep.Open(dir_.path(), "K2.pdt", "設計荷重"), 0);
        core::SlabLoadRec r = MakeRecord(kRoom, c.P0, c.Pb, c.P1, c.a0, c.a1);
        loads::WriteSlabLoadVar(r, kRoom, 1, 0);
        const std::vector<std::string> body(rep.Lines().begin() + 2, rep.Lines().end());
        EXPECT_EQ(body, c.lines);
        rep.Abandon();
    }
}

// The expected values fit |a| / (|a| + |b|) × length, the distance from the first point to where a
// straight line from a to b crosses zero. For example, 20 and -10 over 1 give 0.667, and the
// result is 0 when both ends are 0.
TEST_F(SlabBlocksTest, ZeroCrossLength) {
    struct Case {
        double a, b, length, expected;
    };
    const Case cases[] = {
        {20, -10, 1, 0.667},   // 20 / 30 of the length
        {-20, 10, 3, 2.0},     // magnitudes only
        {0, 0, 5, 0.0},        // nothing to cross
        {0, 10, 4, 0.0},       // the zero is at the point itself
        {10, 0, 4, 4.0},       // the zero is at the far point
    };
    for (const Case& c : cases)
        EXPECT_NEAR(loads::GetZeroCrossLen(c.a, c.b, c.length), c.expected, 1e-12)
            << c.a << " " << c.b;
}

// A segment without a break point inside it is left as it is.
TEST_F(SlabBlocksTest, NoBreakInsideLeavesTheSegment) {
    // An XBreak equal to XFrom leaves no length before the break. The conversion then returns 0
    // and keeps both the ordinates and BreakSegNo as they were.
    core::SlabLoadRec r = MakeRecord(kRoom, 10, 5, 20, 1, 3);
    r.Seg[kRoom].XBreak = r.Seg[kRoom].XFrom;
    const core::SlabLoadRec before = r;
    EXPECT_EQ(loads::WriteSlabLoadVar(r, kRoom, -1, 0), 0.0);
    EXPECT_EQ(r.Seg[kRoom].Ord, before.Seg[kRoom].Ord);
    EXPECT_EQ(r.BreakSegNo, before.BreakSegNo);
}

}  // namespace
