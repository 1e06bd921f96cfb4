// The stress and life pages against expected lines worked out by hand from
// the page layouts (golden/make_goldens.py holds the derivation and the same
// fixture values as below).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "fatigue/cycle_count_text.h"
#include "fatigue/fatigue_foot_pages.h"
#include "fatigue/fatigue_strength.h"
#include "fatigue/fatigue_stress_pages.h"
#include "fatigue_life_fixture.h"
#include "support/golden_lines.h"

namespace {

using Lines = std::vector<std::string>;

// Fixture whose static helpers fill core::D().Res with the moment, stress and life records that
// the page writers read. A test calls a helper before the writer, and Body() then holds what was
// written to the open report.
class StressPagesTest : public testsupport::FatigueTest {
protected:
    // Room Ａ of the standard direction.
    static void SetUpRoom() {
        auto& r = core::D().Res;
        // Point and section numbers by check point c and position p. Row and column 0 are zero and
        // never read. For example, c = 2, p = 2 gives point 9 and section 3, stored in column 2 of
        // ChkPtPoint and ChkPtSection.
        const int pts[3][3][2] = {{}, {{}, {5, 2}, {1, 2}}, {{}, {5, 1}, {9, 3}}};
        for (int c = 1; c <= 2; ++c) {
            for (int p = 1; p <= 2; ++p) {
                r.ChkPtPoint[c][p][2] = static_cast<std::int16_t>(pts[c][p][0]);
                r.ChkPtSection[c][p][2] = static_cast<std::int16_t>(pts[c][p][1]);
            }
        }
        for (int k = 1; k <= 4; ++k) {
            for (int p = 1; p <= 2; ++p) {
                core::FatMomResRec& R = r.FatMomRes[k][p];
                R.As[1] = 12.67;
                R.AsC[1] = 6.33;
                R.D[1] = 52.0;
                R.DC[1] = 8.0;
                for (int s = 1; s <= 3; ++s) {
                    // For k = 3, p = 2, s = 1 this gives v = 32.25. Since k > 2 it is stored as
                    // -32.25, so records 1..2 carry positive moments and 3..4 negative ones. Mom
                    // repeats FatMomDesign.
                    const double v = 10 * k + p + s / 4.0;
                    r.FatMomDesign[k][p][s] = k <= 2 ? v : -v;
                    R.Mom[s] = r.FatMomDesign[k][p][s];
                    R.P[s] = 0.002437;
                    R.PC[s] = 0.001217;
                    R.K[s] = 0.2 + 0.01 * s;
                    // For k = 1, p = 2, s = 3: SigC 1.23, SigCF 0.73, SigS1 123, SigS2 -61.5.
                    // Every printed value is distinct and can be traced back to its indices.
                    R.SigC[s] = k + p / 10.0 + s / 100.0;
                    R.SigCF[s] = k + p / 10.0 + s / 100.0 - 0.5;
                    R.SigS1[s] = 100 * k + 10 * p + s;
                    R.SigS2[s] = -(100 * k + 10 * p + s) / 2.0;
                }
            }
        }
        // Lives sit on and around 2×10^6 (2e6, 2000001, 1.9e6), at -1, and at extremes (1, 2e-200,
        // 7.77e12). Index 0 of each row stays 0 and is never read.
        const double lives[3][3][5] = {{},
                                       {{}, {0, 2e6, 3.4567e7, -1, 1}, {0, 1e10, 2000001, 2e6, 123456789}},
                                       {{}, {0, 9999.6, 5.5e5, 7.77e12, -1}, {0, 1, 2e-200, 4.2e6, 1.9e6}}};
        for (int i = 1; i <= 2; ++i) {
            for (int j = 1; j <= 2; ++j) {
                core::FatLifeRec& L = r.FatLife[i][j];
                for (int m = 1; m <= 4; ++m) {
                    // For i = 2, j = 1, m = 3: SigR 21.3 and SigP -2.13. Only slots 3 and 4 of Phi
                    // and Alpha are set below.
                    L.SigR[m] = 10 * i + j + m / 10.0;
                    L.SigP[m] = -(i + j / 10.0 + m / 100.0);
                    L.Life[m] = lives[i][j][m];
                }
                L.Phi[3] = i == 1 ? 22.2 : 25.4;
                L.Phi[4] = i == 1 ? 19.1 : 22.2;
                L.Alpha[3] = i == 1 ? 0.743 : 0.734;
                L.Alpha[4] = i == 1 ? 0.753 : 0.743;
            }
        }
    }
    // The outer footing.
    static void SetUpOuterFooting() {
        auto& r = core::D().Res;
        for (int i = 1; i <= 3; ++i) {
            r.FatShearUpper[1][1][i] = -(10 * i + 0.5);
            r.FatShearUpper[2][1][i] = 5 * i + 0.25;
            r.FatShearLower[1][1][i] = -(i + 0.75);
            r.FatShearLower[2][1][i] = 2 * i;
        }
        for (int face = 1; face <= 2; ++face) {
            core::FatMomResRec& R = r.FatMomRes[face][1];
            // sg gives face 1 negative stresses and face 2 positive ones, so both signs reach the
            // page.
            const double sg = face == 1 ? -1 : 1;
            R.As[1] = face == 1 ? 12.67 : 6.33;
            R.AsC[1] = face == 1 ? 6.33 : 12.67;
            R.D[1] = face == 1 ? 72.0 : 73.5;
            R.DC[1] = 11.0;
            for (int L = 1; L <= 3; ++L) {
                R.Mom[L] = r.FatShearUpper[face][1][L];
                R.P[L] = 0.00176;
                R.PC[L] = 0.000879;
                R.K[L] = 0.15 + 0.01 * L;
                R.SigC[L] = sg * (L + 0.5);
                R.SigCF[L] = sg * (L + 0.5) * 0.75;
                R.SigS1[L] = sg * (10 * L + 1);  // the lower bars
                R.SigS2[L] = sg * (20 * L + 2);  // the upper bars
            }
        }
        core::FatLifeRec& F = r.FatLife[1][1];
        // Lives 2e6, 2.5e6, -1 and 1.5e5 for bars 1..4. Slot 0 is unused.
        const double lives[5] = {0, 2e6, 2.5e6, -1, 1.5e5};
        for (int b = 1; b <= 4; ++b) {
            F.SigR[b] = b + 0.5;
            F.SigP[b] = -b / 4.0;
            F.Life[b] = lives[b];
        }
        F.Phi[3] = 22.2;
        F.Phi[4] = 19.1;
        F.Alpha[3] = 0.743;
        F.Alpha[4] = 0.753;
    }
};

TEST_F(StressPagesTest, RoomPagesGolden) {
    SetUpRoom();
    fatigue::WriteFatigueStressPages(1, 0);
    EXPECT_EQ(Body(), testsupport::GoldenLines("fatigue", "room_stress_pages.txt"));
    ExpectFiniteBody();
}

TEST_F(StressPagesTest, OuterFootingPagesGolden) {
    SetUpOuterFooting();
    // The force page is written before the life page, and the golden file expects their lines in
    // this order.
    fatigue::WriteFatFootForce(0);
    fatigue::WriteFatFootLife(0);
    EXPECT_EQ(Body(), testsupport::GoldenLines("fatigue", "foot_pages_outer.txt"));
    ExpectFiniteBody();
}

TEST_F(StressPagesTest, LifeTexts) {
    struct Row {
        double life;
        const char* text;
        const char* mark;
    };
    // 2e6 and 2000000.5 print the same text but take different marks. -1 prints dashes and takes
    // the mark passed as the second argument.
    const Row rows[] = {
        {2e6, " 2.000×10$U6$Z", "≦"},
        {2000000.5, " 2.000×10$U6$Z", "＞"},
        {1, " 1.000×10$U0$Z", "≦"},
        {1e10, " 1.000×10$U10$Z", "＞"},
        {-1, "  ----×10$U--$Z ", "≦"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.life);
        EXPECT_EQ(fatigue::CountText(r.life), r.text);
        // The stress pages mark a member without a life "≦".
        EXPECT_EQ(fatigue::LifeMark(r.life, "≦"), r.mark);
    }
}

// fud follows fuk on both bar pages: 490 / 1.05 = 466.7 -> 467,
// 500 / 1.05 = 476.2 -> 476.
TEST_F(StressPagesTest, FudFollowsFuk) {
    for (double fuk : {490.0, 500.0}) {
        SCOPED_TRACE(fuk);
        core::D().Inp.Fuk = fuk;
        // Abandoning and reopening the report clears Body(), so each pass of the loop counts only
        // its own lines.
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K5.pdt", "疲労限界状態の検討"), 0);
        fatigue::WriteFatFootLife(0);
        // The footing's life page is written from whatever Res holds before SetUpRoom, and that
        // page still shows fud.
        SetUpRoom();
        fatigue::WriteFatigueStressPages(1, 0);
        const std::string expected = fuk == 490 ? "50  467" : "50  476";
        int found = 0;
        for (const std::string& line : Body()) found += line == expected ? 1 : 0;
        EXPECT_EQ(found, 3);  // the footing's bar page and the room's two
    }
}

TEST_F(StressPagesTest, WallAndHeadLabels) {
    SetUpRoom();
    auto& r = core::D().Res;
    // Column 1 of the check-point tables gets point c + p and section 1. For example, c = 2, p = 2
    // gives point 4, which body[9] shows as the raw row.
    for (int c = 1; c <= 2; ++c) {
        for (int p = 1; p <= 2; ++p) {
            r.ChkPtPoint[c][p][1] = static_cast<std::int16_t>(c + p);
            r.ChkPtSection[c][p][1] = 1;
        }
    }
    fatigue::WriteFatigueStressPages(11, 0);
    Lines body = Body();
    EXPECT_EQ(body[3], "30  鉛直方向");
    EXPECT_EQ(body[5], "90  i)内側");
    EXPECT_EQ(body[6], "20  Ⅰ 2");
    EXPECT_EQ(body[9], "23  Ⅰ 4");  // the raw row, not the corner row of the bars
    // The report is reopened so that the indices of the second call's lines start again at 0.
    core::CurrentReport().Abandon();
    ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K5.pdt", "疲労限界状態の検討"), 0);
    fatigue::WriteFatigueStressPages(1, 1);
    body = Body();
    EXPECT_EQ(body[3], "30  法線平行方向");
    EXPECT_EQ(body[4], "31  法線直角方向");
}

}  // namespace
