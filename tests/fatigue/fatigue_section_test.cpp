// The fatigue section body: screening, rank check and judgements.
#include "fatigue/fatigue_section.h"

#include <gtest/gtest.h>

#include "fatigue_section_fixture.h"

namespace {

using fatiguetest::FatigueSectionTest;

TEST_F(FatigueSectionTest, Smoke) {
    const char* sc = getenv("SCALE");
    SetWaves(sc ? atof(sc) : 1.0);
    const char* as = getenv("AS");
    if (as) { auto& r = core::D().Res; for (auto& a : r.BarAs) for (auto& b2 : a) for (auto& c : b2) for (auto& e : c) e = atof(as); }
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    const auto& r = core::D().Res;
    for (int m = 0; m <= 11; ++m) std::cout << m << " " << Main(m, 0) << Sub(m, 0) << " C" << r.FatRank[m].Conc.Cnt << " B" << r.FatRank[m].Bar.Cnt << " S" << r.FatRank[m].Shear.Cnt << " " << r.FatRank[m].Conc.Life[1] << " " << r.FatRank[m].Bar.Life[1] << " " << r.FatRank[m].Shear.Life[1] << "\n";
    EXPECT_TRUE(BodyIsClean());
}

}  // namespace
