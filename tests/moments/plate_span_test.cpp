/*
 * Checks two plate-moment helpers against fixed inputs. GetWallSpan reads the level and
 * centre-line spans that SetSpans stores in the shared design data, so that set-up must run first.
 * ChkGridMoment reports whether any moment grid holds a moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/design_data.h"
#include "moments/plate_span.h"
#include "moments_fixture.h"

namespace {

class PlateSpanTest : public testsupport::MomentsTest {
protected:
    // Centre-line spans as the set-up derives them: along the face line end
    // 5.2 and centre 4.9; across it front end 4.6, centre 4.3, rear end 4.8.
    void SetSpans() {
        // Every wall's x span comes from Level[4]; y comes from one of these dims, chosen by part
        // and RoomCompareSw.
        auto& dims = core::D().Inp.Dims;
        dims[21] = 5.2;
        dims[23] = 4.9;
        dims[22] = 4.6;
        dims[24] = 4.3;
        dims[26] = 4.8;
        core::D().Inp.Level[4] = 12.35;
    }
};

TEST_F(PlateSpanTest, WallSpans) {
    SetSpans();
    struct Row {
        int part, compare;
        double spanY;
    };
    const Row rows[] = {
        {0, 0, 4.8}, {3, 0, 4.8}, {1, 0, 5.2}, {2, 0, 5.2}, {7, 0, 5.2},
        {0, 1, 4.3}, {3, 1, 4.3}, {1, 1, 4.9}, {2, 1, 4.9},
    };
    for (const auto& r : rows) {
        // Packs part and compare into one number, so part 3 with compare 1 traces as 31.
        SCOPED_TRACE(r.part * 10 + r.compare);
        core::D().Opt.RoomCompareSw = static_cast<std::int16_t>(r.compare);
        double x = 0, y = 0;
        moments::GetWallSpan(x, y, r.part);
        EXPECT_EQ(x, 12.35);
        EXPECT_EQ(y, r.spanY);
    }
}

TEST_F(PlateSpanTest, GridMomentTest) {
    struct Row {
        const char* what;
        int point, row, comp;
        double value;
        int count;
        int expected;
    };
    const Row rows[] = {
        {"empty", 1, 1, 0, 0, 3, 0},
        {"5e-7 counts as empty", 4, 2, 0, 5e-7, 3, 0},
        {"1e-6 is a moment", 4, 2, 1, -1e-6, 3, 1},
        {"point 0 is never read", 0, 2, 0, 7, 3, 0},
        {"row 0 is never read", 3, 0, 1, 7, 3, 0},
        {"point 9 and row 5 are read", 9, 5, 1, 2, 3, 1},
        {"count 0", 9, 5, 1, 2, 0, 0},
        {"negative count", 9, 5, 1, 2, -1, 0},
        {"count beyond the grids given", 9, 5, 1, 2, 12, 1},
    };
    // A moment here is a magnitude of at least 1e-6 at points 1..9 and rows 1..5 of the first
    // count grids. A count past the vector's size reads only the grids given.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<core::MomentGridRec> grids(3);
        auto& c = grids[2].Cell[r.point][r.row];
        (r.comp == 0 ? c.MX : c.MY) = r.value;
        EXPECT_EQ(moments::ChkGridMoment(grids, r.count), r.expected);
    }
    // This grid's moment lies outside a count of 2.
    std::vector<core::MomentGridRec> grids(3);
    grids[2].Cell[1][1].MX = 1;
    EXPECT_EQ(moments::ChkGridMoment(grids, 2), 0);  // only the first two
}

}  // namespace
