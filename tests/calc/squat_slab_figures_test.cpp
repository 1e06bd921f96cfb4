// The bottom-slab load figures of squat caissons: the quay wall of
// quay_wall.dov cut down to rooms 3.1 m wide between a front wall of 0.5 m
// and a rear wall of 0.45 m (one room: 4.05 m between the outer faces) on a
// thick slab. The input check accepts every one of them: the slab is no
// thicker than the caisson is high (top +3.0, bottom -12.5: up to 15.5 m,
// whatever the width), and the haunch is shorter than the rooms.
//
// The frame of such a section (figures/slab/slab_panel.cpp) draws the heights
// of slab, haunches and footings at a smaller scale than its lengths where
// they would otherwise rise into the room names, the dimension line and off
// the top of the page: the top of the slab stays 10 units below the base
// line of the room names (y 678), the room floor and the footings 10 below
// the top of the wall stubs (y 500).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/viewer/figure_scene.h"
#include "end_to_end_fixture.h"

namespace {

using core::D;

class SquatSlabFigures : public calctest::EndToEnd {
protected:
    // One or two rooms 3.1 m wide across the face line on a slab `slab`
    // thick (0: as thick as the caisson is high), with haunches `haunch`,
    // with or without the footings of the project (1.2 m wide, 0.8 m at the
    // tip, 1.1 m at the root), as the screens would store them.
    void OpenSquatQuayWall(int rooms, double slab, double haunch = 0.2, bool footing = true) {
        Open("quay_wall.dov");
        core::InputData& in = D().Inp;
        in.RoomCnt = {0, 1, static_cast<std::int16_t>(rooms)};
        in.Dims[2] = 3.1;
        in.Dims[5] = haunch;
        in.Dims[13] = slab > 0 ? slab : in.Level[2] - in.Level[3];
        if (!footing) {
            in.Footing[0].Kind = 0;
            for (int i = 1; i <= 4; ++i)
                for (int j = 1; j <= 5; ++j) in.Surcharge[i][j][0] = 0;
        }
    }
};

// The frame of every section figure, worked out by hand as in the frame
// tests of the figures. Footings 1.2 m, section 6.45 m, S = 465.116 units
// per metre: outer faces x = 1058 and 2942, inner faces 1291 and 2733, the
// haunches end 93 further in. At S the slab top would stand at
// 1000 - 1.4 S = 349, above the room names; the heights are drawn at
// V = 312 / 1.4 = 222.857 instead (slab top 1000 - 312 = 688, 10 below the
// names at 678): room floor [1000 - 1.6 V] = [643.43] = 643, slab top
// [643 + 0.2 V] = [687.57] = 688, footing tips 1000 - [0.8 V] = 1000 - 178,
// footing roots 1000 - [1.1 V] = 1000 - 245. The walls keep their top at
// 500, the extension lines their place (350 to 490).
TEST_F(SquatSlabFigures, KeepTheRoomInsideTheWallsAndThePage) {
    OpenSquatQuayWall(1, 1.4);
    ASSERT_EQ(Run(1), 0);
    const std::vector<std::string> outline = {
        "L 1058 500 1058 755 0 1", "L 1058 755 1058 755 0 1", "L 1058 755 500 822 0 1",
        "L 500 1000 500 822 0 1",  "L 500 1000 3500 1000 0 1", "L 3500 822 3500 1000 0 1",
        "L 3500 822 2942 755 0 1", "L 2942 755 2942 755 0 1", "L 2942 755 2942 500 0 1",
        "L 1291 500 1291 643 0 1", "L 1384 688 1291 643 0 1", "L 1384 688 2640 688 0 1",
        "L 2733 643 2640 688 0 1", "L 2733 643 2733 500 0 1",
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
        // The dimension texts keep the true lengths: footings, half walls,
        // the span between the wall centre lines 0.25 + 3.1 + 0.225.
        for (const char* text : {"1.200", "0.250", "3.575", "0.225"}) {
            EXPECT_TRUE(calctest::Contains(lines, {text})) << text;
        }
    }
    // The design load, the seismic and the wave figures of the quay wall.
    EXPECT_EQ(figures, 3);
    ExpectSoundOutputs();
}

// The lines of the section frame in a figure, as the viewer reads them.
struct Frame {
    std::vector<viewer::FigureCommand> outline;  // 9 + 5 per room
    int dimensionY = 0;                          // the dimension line
    std::vector<int> nameY;                      // base line of each room name
    std::vector<std::string> texts;              // every text of the figure
};

const char* const kRoomNames[] = {"A室", "B室"};

Frame ReadFrame(const viewer::Figure& f, int rooms) {
    Frame fr;
    size_t i = 0;
    while (i < f.commands.size() && f.commands[i].letter != 'L') ++i;
    for (; i < f.commands.size() && fr.outline.size() < 9u + 5u * rooms; ++i) {
        fr.outline.push_back(f.commands[i]);
    }
    for (const viewer::FigureCommand& c : f.commands) {
        if (c.letter == 'Y' && c.args[6] == 2 && fr.dimensionY == 0) fr.dimensionY = c.args[1];
        if (c.letter != 'K') continue;
        fr.texts.push_back(c.text);
        for (int room = 0; room < rooms; ++room) {
            if (c.text == kRoomNames[room]) fr.nameY.push_back(c.args[1]);
        }
    }
    return fr;
}

// Every squat section the input check accepts, up to the slab as thick as
// the caisson is high: each of its bottom-slab figures keeps every line and
// text inside the page (4600 x 6500 units), the outline of slab, haunches
// and footings below the dimension line, each room floor below the
// dimension line and each room name above the top of the slab, and the
// dimension texts give the true spans between the wall centre lines (one
// room: 0.25 + 3.1 + 0.225; two rooms with a partition of 0.3:
// 0.25 + 3.1 + 0.15 and 0.15 + 3.1 + 0.225).
TEST_F(SquatSlabFigures, StayInsideThePageForEverySlabTheInputCheckAccepts) {
    const struct {
        const char* what;
        int rooms;
        double slab;  // 0: as thick as the caisson is high
        double haunch;
        bool footing;
    } rows[] = {
        {"one room, no footing, slab 1.4", 1, 1.4, 0.2, false},
        {"one room, no footing, no haunch, slab 1.4", 1, 1.4, 0, false},
        {"one room, no footing, slab 15.5", 1, 0, 0.2, false},
        {"one room, no footing, no haunch, slab 15.5", 1, 0, 0, false},
        {"one room, footings, slab 15.5", 1, 0, 0.2, true},
        {"one room, footings, no haunch, slab 4.0", 1, 4.0, 0, true},
        {"two rooms, no footing, slab 1.4", 2, 1.4, 0.2, false},
        {"two rooms, no footing, slab 15.5", 2, 0, 0.2, false},
        {"two rooms, footings, no haunch, slab 15.5", 2, 0, 0, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // A slab as thick as the caisson is high leaves the partition wall
        // without height, and its bars overflow.
        calctest::GoOnPastOverflows os;
        os.SetNow(2024, 3, 15, 14, 5, 9);
        OpenSquatQuayWall(r.rooms, r.slab, r.haunch, r.footing);
        ASSERT_LE(D().Inp.Dims[13], D().Inp.Level[2] - D().Inp.Level[3]);
        ASSERT_EQ(Run(1), 0);
        const std::vector<std::string> spans = r.rooms == 1
                                                   ? std::vector<std::string>{"3.575"}
                                                   : std::vector<std::string>{"3.500", "3.475"};
        int figures = 0;
        for (const std::string& name : dir_.Names()) {
            if (name.rfind("KK底", 0) != 0) continue;
            SCOPED_TRACE(name);
            ++figures;
            const viewer::Figure f = viewer::LoadFigure(dir_ / name);
            ASSERT_TRUE(f.errors.empty());
            const viewer::FigureScene scene = viewer::BuildScene(f);
            EXPECT_GE(scene.left, 0);
            EXPECT_GE(scene.top, 0);
            EXPECT_LE(scene.right, f.sizeAcross * 100);
            EXPECT_LE(scene.bottom, f.sizeDown * 100);

            const Frame fr = ReadFrame(f, r.rooms);
            ASSERT_EQ(fr.outline.size(), 9u + 5u * r.rooms);
            ASSERT_EQ(fr.nameY.size(), static_cast<size_t>(r.rooms));
            for (const viewer::FigureCommand& c : fr.outline) {
                EXPECT_EQ(c.letter, 'L');
                EXPECT_GT(c.args[1], fr.dimensionY);
                EXPECT_GT(c.args[3], fr.dimensionY);
            }
            for (int room = 0; room < r.rooms; ++room) {
                // The inner wall face down to the floor, then the haunch
                // from the slab top up to the floor.
                const viewer::FigureCommand& face = fr.outline[9 + 5 * room];
                const viewer::FigureCommand& haunch = fr.outline[10 + 5 * room];
                EXPECT_GT(face.args[3], fr.dimensionY);
                EXPECT_GT(haunch.args[1], fr.nameY[room]);
            }
            for (const std::string& s : spans) {
                EXPECT_NE(std::find(fr.texts.begin(), fr.texts.end(), s), fr.texts.end()) << s;
            }
        }
        EXPECT_EQ(figures, 3);
    }
}

}  // namespace

