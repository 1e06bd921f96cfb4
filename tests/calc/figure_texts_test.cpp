// No text of a report figure prints over another, in every sample project.
// Before texts were kept apart, the samples' own figures held 28 such pairs:
// levels 0.25 m and less apart on the side-wall figures ("＋1.250" on
// "＋1.500", "＋0.800" on "＋0.900", "－3.100" on "－3.250"), end values
// inside the load-combination captions of the combined-load figures
// (KBW10, 20, 30, 110), values side by side on the footing and slab pages
// (KHTei10, KK底EZ0, KB底Bo終1, KK底KJo0).
#include <gtest/gtest.h>

#include "end_to_end_fixture.h"

namespace {

class FigureTexts : public calctest::EndToEnd {};

TEST_F(FigureTexts, NoTextOfAnySampleFigurePrintsOverAnother) {
    const struct {
        const char* project;
        int figures;  // at least this many figures are looked at
    } samples[] = {
        {"quay_wall.dov", 60},           {"quay_wall_2x2.dov", 60},
        {"quay_wall_lsd.dov", 100},      {"quay_wall_lsd_h11.dov", 100},
        {"breakwater_head.dov", 180},    {"breakwater_head_asd.dov", 110},
        {"breakwater_head_lsd.dov", 190},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.project);
        Open(s.project);
        ASSERT_EQ(Run(1), 0);
        EXPECT_GE(ExpectNoOverprintedTexts(), s.figures);
    }
}

}  // namespace
