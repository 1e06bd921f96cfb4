// Gravity-type import files (".ksn") written by hand from the layout the
// import expects: a quay wall and a breakwater in the newest layout, every
// value distinct. The gravity-type program is not ours, so these stand in
// for the files it writes.
#pragma once

#include <string>
#include <vector>

namespace testsupport::gravity {

using Lines = std::vector<std::string>;

inline void Add(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

// A quay wall in the newest layout ("#1"), every value distinct. The values
// the import must produce are worked out by hand in the tests below.
inline Lines QuayWall() {
    return {
        "#1,0",
        "\"岸壁テスト\"",
        "\"discarded line\"",
        "9,-0.1,0.8",                 // skipped, L.W.L, R.W.L
        "2,9,9",                      // footing code 2
        "9,0.5,0.3",                  // wall and partition thickness
        "9,9,9",
        "3.5,18.0,-15.0,0.8,0.4",     // crown, height, bottom, slab, haunch
        "1.5,1.0,0.6",                // footing width, tip height, third value
        "3,4.5,4.0,4.5",              // perpendicular rooms
        "5,3.9,3.8,3.7,3.8,3.9",      // parallel rooms
        "2",                          // fill layers
        "\"蓋コンクリート\"",
        "0.5,23.0,9,9",
        "\"中詰砂\"",
        "15.2,18.0,9,10.0",
        "12.5",                       // draught
        "1.0,22.5",                   // ballast 1
        "120.5,80.25,6.0,1",          // reaction row 1: code 1 -> Side 2
        "70,95,5.5,4",                // reaction row 2: code 4 -> Side 1
    };
}

// One load, fatigue or calm record opening: caption and seven items.
inline Lines Opening(const std::string& caption, const std::string& items) {
    return {"\"" + caption + "\"", items};
}

// The breakwater's load records; `wave` gives a, b, c and the wave heights.
inline Lines BreakwaterLoads() {
    Lines l;
    Add(l, Opening("L1", "0,0,0,1.5,9,6.0,8.0"));   // row 1, case 1, H.W.L 1.5
    Add(l, {"300,150,10,1", "2", "1.5,50", "-16,30", "40,9,9"});
    Add(l, Opening("L2", "0,1,1,0.2,9,5.5,7.5"));   // row 6, no case, L.W.L 0.2
    Add(l, {"200,250,9,4", "1", "0.2,10", "20,9,9"});
    Add(l, Opening("L3", "1,2,0,0.9,9,4.0,5.0"));   // row 11, case 7, arbitrary 0.9
    Add(l, {"180,120,8,2", "2", "0.9,35", "-16,20", "25,9,9"});
    Add(l, Opening("L4", "2,0,0,1.5,9,0,0"));       // row 17, calm
    Add(l, {"160,160,7,3", "0", "\"uplift line not read\""});
    return l;
}

// Fatigue pairs: one with crest and trough data, then `plain` pairs whose
// records carry no data.
inline Lines FatiguePairs(int plain) {
    Lines l;
    Add(l, Opening("F1c", "3,0,0,1.0,9,9,3.2"));
    Add(l, {"210,190,9.5,1", "1", "1.0,22", "12,9,9"});
    Add(l, Opening("F1t", "3,0,1,1.0,9,9,3.2"));
    Add(l, {"170,200,8.5,5", "2", "\"trough 1\"", "\"trough 2\"", "-5,9,9"});
    for (int k = 2; k <= plain + 1; ++k) {
        Add(l, Opening("Fc", "9,0,0,1.0,9,9," + std::to_string(k) + ".5"));
        Add(l, Opening("Ft", "9,0,1,1.0,9,9,0"));
    }
    return l;
}

inline Lines Calm() {
    Lines l = Opening("calm", "4,0,0,0.75,9,9,9");
    Add(l, {"150,170,9.8,2", "\"calm 1\"", "\"calm 2\""});
    return l;
}

// A breakwater of the limit-state method in the newest layout.
inline Lines Breakwater(const std::string& counts = "4,4", int plainPairs = 1) {
    Lines l = {
        "#1,1,0",
        "\"防波堤テスト\"",
        "\"discarded line\"",
        "9,9,9",
        "5,9,9",                      // footing code 5: no footing
        "9,0.6,0.4",
        "9,9,9",
        "4.0,20.0,-16.0,1.0,0.5",
        "2.0,1.5,0.5",
        "2,5.0,5.0",
        "4,4.0,4.2,4.2,4.0",
        "1",
        "\"中詰砂\"",
        "16.0,19.0,9,10.5",
        "14.0",
        "0.8,21.0",
        counts,
    };
    Add(l, BreakwaterLoads());
    Add(l, FatiguePairs(plainPairs));
    Add(l, Calm());
    return l;
}

}  // namespace testsupport::gravity
