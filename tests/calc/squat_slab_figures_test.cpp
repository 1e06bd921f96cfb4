// The bottom-slab load figures of a squat caisson: the quay wall of
// quay_wall.dov cut down to one room 3.1 m wide (4.05 m between the outer
// faces of its walls) on a slab 1.4 m thick. With the footings of 1.2 m the
// section is 6.45 m long and drawn at 3000 / 6.45 = 465.116 units per metre,
// so the room floor, where the haunches of 0.2 m begin, stands
// (1.4 + 0.2) x 465.116 = 744 units above the underside: higher than the
// 500 units of the ordinary wall stubs. The input check accepts the caisson
// (the slab is thinner than the caisson is high, the haunch shorter than
// the room).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "end_to_end_fixture.h"

namespace {

class SquatSlabFigures : public calctest::EndToEnd {
protected:
    void OpenSquatQuayWall() {
        Open("quay_wall.dov");
        core::InputData& in = core::D().Inp;
        in.RoomCnt = {0, 1, 1};
        in.Dims[2] = 3.1;
        in.Dims[13] = 1.4;
    }
};

// The frame of every section figure, worked out by hand as in the frame
// tests of the figures (x: outer faces 1058 and 2942, inner faces 1291 and
// 2733; y: footing tips 628, footing roots 1000 - [1.1 S] = 488, room floor
// [1000 - 1.6 S] = 256, slab top 256 + 93 = 349). The walls end 10 above the
// floor, at 246, instead of at 500 below it; the rest of the frame keeps its
// place.
TEST_F(SquatSlabFigures, KeepTheRoomInsideTheWallsAndThePage) {
    OpenSquatQuayWall();
    ASSERT_EQ(Run(1), 0);
    const std::vector<std::string> outline = {
        "L 1058 246 1058 488 0 1", "L 1058 488 1058 488 0 1", "L 1058 488 500 628 0 1",
        "L 500 1000 500 628 0 1",  "L 500 1000 3500 1000 0 1", "L 3500 628 3500 1000 0 1",
        "L 3500 628 2942 488 0 1", "L 2942 488 2942 488 0 1", "L 2942 488 2942 246 0 1",
        "L 1291 246 1291 256 0 1", "L 1384 349 1291 256 0 1", "L 1384 349 2640 349 0 1",
        "L 2733 256 2640 349 0 1", "L 2733 256 2733 246 0 1",
    };
    int figures = 0;
    for (const std::string& name : dir_.Names()) {
        if (name.rfind("KK底", 0) != 0) continue;
        SCOPED_TRACE(name);
        ++figures;
        const std::vector<std::string> lines = Lines(name);
        size_t first = 0;
        while (first < lines.size() && lines[first].rfind("L ", 0) != 0) ++first;
        ASSERT_LE(first + outline.size(), lines.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + first, lines.begin() + first + outline.size()),
                  outline);
        EXPECT_TRUE(calctest::Contains(lines, {"L 1058 350 1058 490 0 1"}));
    }
    // The design load, the seismic and the wave figures of the quay wall.
    EXPECT_EQ(figures, 3);
    ExpectSoundOutputs();
}

}  // namespace
