// Synthetic project and companion files of older format versions, written
// line by line from the documented layouts of those versions (not by the
// program's writer), with values that show where each one lands.
//
// Value patterns (checked by the tests):
//   Level(i) 1..3 = 20 + i, Level(i) 10..15 = i + 0.5, Dims(i) = i / 100,
//   WallThick 0.41, 0.42, 0.43, RoomCnt 3 and 2, FillK0 0.45,
//   UnitWt(i) = 20 + i, surcharge row j in file order 10j + 1 .. 10j + 4,
//   WaveP(g, d).Value(k) = 100g + k + 1000d, Pos the negative of it,
//   EarthP(c).Value(k) = 50c + k, Pos the negative,
//   SlabReaction(r, d) = width r + 0.5 + d, values 10r and r, side 1 + r mod 2,
//   Uplift(r, d) = (3 + d) r, UpliftInner(r, d) = (5 + d) r,
//   load and safety factors: the n-th factor item of the file = 1 + n / 1000.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/textfile.h"

namespace testsupport {

// Builds, line by line, a project file of version v as a list of texts; each field is a code the
// tests vary, and every other item is a fixed text placed in Lines.
struct OldProject {
    int v = 40;
    // Line 4 to 10 codes (the others are fixed below)
    std::int16_t facility = 2;
    std::int32_t haunch = 995391;
    std::int16_t oldWaveCol = 2;
    std::int16_t rebarStd = 0;
    double threshold = 0.5;
    std::int16_t h19 = 1;
    std::int16_t waveHeightSw = 1;
    std::int16_t footShearSw = 2;
    std::int16_t waveHeightFatSw = 0;
    std::int16_t markSw = 2;
    std::int16_t momDiv = 8;
    std::int16_t barMax = 6;  // as the file holds it (mm before version 20)
    std::int16_t barMin = 2;
    double footingWidth = 1.5;
    std::vector<std::string> tide = {};  // line 11 items; empty = 1,0 alternating

    std::vector<std::string> Lines() const;
};

// Numbers go through the program's own plain-number formatter, so the texts match what the program
// writes and reads.
inline std::string N(double v) { return core::FormatPlainNumber(v); }

// Items are joined by commas without quoting, so a text item must carry its own quotes; {"a", "b"}
// gives a,b and an empty list an empty line.
inline std::string Join(const std::vector<std::string>& items) {
    std::string s;
    for (size_t i = 0; i < items.size(); ++i) s += (i ? "," : "") + items[i];
    return s;
}

// The order of the add calls is the file's order: moving or dropping one block shifts every line
// after it, and each version check must name the first version that holds its block.
inline std::vector<std::string> OldProject::Lines() const {
    std::vector<std::string> L;
    auto add = [&](const std::vector<std::string>& items) { L.push_back(Join(items)); };

    L.push_back(std::to_string(v));
    if (v >= 32) L.push_back("\"業務\"");
    if (v >= 24) {
        // Eight wall, sea-land and head-trunk names from version 24, and a ninth from 25.
        std::vector<std::string> names = {"\"N0\"", "\"N1\"", "\"N2\"", "\"N3\"",
                                          "\"S0\"", "\"S1\"", "\"H0\"", "\"H1\""};
        if (v >= 25) names.push_back("\"N4\"");
        add(names);
    }
    // Four lines of ten codes; only facility, haunch and oldWaveCol vary, the rest are fixed.
    add({"1", std::to_string(facility), "2", "3", std::to_string(haunch), "2", "1", "2", "3", "2"});
    add({"2", "3", "2", "3", "2", "1", std::to_string(oldWaveCol), "2", "2", "1"});
    add({"2", "1", "3", "2", "2", "2", "2", "2", "1", "2"});
    add({"2", "1", "2", "3", "2", "2", "2", "1", "1", "2"});
    if (v >= 17) {
        add({"1", "1", "1", "2", std::to_string(rebarStd), N(threshold), "1", "1",
             std::to_string(h19), std::to_string(waveHeightSw)});
    }
    if (v >= 28) {
        add({std::to_string(footShearSw), "1", "1", "1", "0.75", "2", "1", "1",
             std::to_string(waveHeightFatSw), "1"});
    }
    if (v >= 32) add({std::to_string(markSw), "1", "", "", "", "", "", "", "", ""});
    if (v >= 19) {
        std::vector<std::string> t = tide;
        if (t.empty()) {
            // Even i gives "1" and odd i "0", so the line starts 1,0,1,0.
            for (int i = 0; i < (v >= 21 ? 16 : 8); ++i) t.push_back(i % 2 ? "0" : "1");
        }
        add(t);
    }
    add({"21", "22", "23"});
    add({N(0.01), N(0.02), N(0.03), N(0.04)});
    {
        // Dims(5), then Dims(11) only before version 34, Dims(12..20) as i / 100, Dims(36) from 11
        // and Dims(38) from 16; version 40 gives 0.05, 0.12 ... 0.2, 0.36, 0.38, twelve items.
        std::vector<std::string> dims = {N(0.05)};
        if (v < 34) dims.push_back(N(0.11));
        for (int i = 12; i <= 20; ++i) dims.push_back(N(i / 100.0));
        if (v >= 11) dims.push_back(N(0.36));
        if (v >= 16) dims.push_back(N(0.38));
        add(dims);
    }
    if (v >= 34) add({"0.41", "0.42", "0.43"});
    add({"3", "2"});
    {
        std::vector<std::string> lv;
        // Tide levels 10.5 to 15.5, then from version 16 the quoted name of the arbitrary tide.
        for (int i = 10; i <= 15; ++i) lv.push_back(N(i + 0.5));
        if (v >= 16) lv.push_back("\"任意\"");
        add(lv);
    }
    {
        std::vector<std::string> f;
        // The footing kind exists from version 16 and comes first when present.
        if (v >= 16) f.push_back("2");
        for (const std::string& s : {N(footingWidth), N(0.6), N(0.9), N(0.11)}) f.push_back(s);
        if (v >= 5) f.push_back(N(0.12));
        if (v >= 12) f.push_back(N(0.13));
        add(f);
    }
    // Row j holds 10j + 1 to 10j + 4, so a value tells which row it came from: row 3 reads
    // 31,32,33,34.
    auto surchargeRow = [&](int j) {
        add({std::to_string(10 * j + 1), std::to_string(10 * j + 2), std::to_string(10 * j + 3),
             std::to_string(10 * j + 4)});
    };
    // Versions from 16 hold rows 1 to 5, 14 and 15 rows 1, 2, 4 and 5, 4 to 13 rows 1, 4 and 5,
    // and older ones row 1 alone.
    if (v >= 16) {
        for (int j = 1; j <= 5; ++j) surchargeRow(j);
    } else if (v >= 14) {
        for (int j : {1, 2, 4, 5}) surchargeRow(j);
    } else if (v >= 4) {
        for (int j : {1, 4, 5}) surchargeRow(j);
    } else {
        surchargeRow(1);
    }
    add({"0.45"});
    {
        // Unit weights: ten from version 16, eight from 11, seven from 6, otherwise six; version
        // 12 writes 21 to 28.
        const int n = v >= 16 ? 10 : v >= 11 ? 8 : v >= 6 ? 7 : 6;
        std::vector<std::string> w;
        for (int i = 1; i <= n; ++i) w.push_back(std::to_string(20 + i));
        add(w);
    }
    // From version 33 two wall surcharge lines and eight room lines, before it a single pair.
    if (v >= 33) {
        add({"1", "2"});
        add({"3", "4"});
        for (int i = 0; i <= 7; ++i) add({std::to_string(i + 10), std::to_string(i + 20)});
    } else {
        add({"7", "8"});
    }
    if (v >= 16) {
        add({"31", "32", "33"});
    } else if (v >= 14) {
        add({"31", "32"});
    } else {
        add({"31"});
    }
    if (v >= 35) add({"3", "4.5"});
    if (v >= 37) add({"5", "6.5"});
    add({std::to_string(momDiv)});
    // Versions up to 2 carry a third item on the bar-size line.
    if (v <= 2) {
        add({std::to_string(barMax), std::to_string(barMin), "99"});
    } else {
        add({std::to_string(barMax), std::to_string(barMin)});
    }
    if (v >= 21) {
        add({"0.5", "1.5", "2.5", "3.5", "10.5", "11.5", "12.5", "13.5"});
    } else if (v >= 18) {
        add({"1", "2", "3", "4", "5", "6"});
    } else {
        add({"1.5", "2.5"});
    }
    if (v >= 28) {
        std::vector<std::string> w;
        for (int i = 1; i <= 24; ++i) w.push_back(N(i / 10.0));
        add(w);
    }
    // Ten values value + 1 .. value + 10 on one line and their negatives on the next: profile(300)
    // writes 301..310, then -301..-310.
    auto profile = [&](int value) {
        std::vector<std::string> a, b;
        for (int k = 1; k <= 10; ++k) {
            a.push_back(std::to_string(value + k));
            b.push_back(std::to_string(-(value + k)));
        }
        add(a);
        add(b);
    };
    // True for r = 1, 2, 5, 6, 9, 10 and so on; before version 16 only those groups and rows are
    // written, so of groups 1 to 8 only 1, 2, 5 and 6 appear.
    auto oldRow = [](int r) { return r % 4 == 1 || r % 4 == 2; };
    for (int g = 1; g <= 8; ++g) {
        if (v >= 16 || oldRow(g)) profile(100 * g);
    }
    // Direction 1 of the wave pressures, from version 21, offset by 1000.
    if (v >= 21) {
        for (int g = 1; g <= 8; ++g) profile(100 * g + 1000);
    }
    if (v >= 13) {
        for (int c = 1; c <= 4; ++c) profile(50 * c);
    }
    // Row r of direction d: width r + 0.5 + d, values 10r and r, side 1 + r mod 2; r = 3, d = 0
    // gives 3.5,30,3,2.
    auto reactions = [&](int d) {
        for (int r = 1; r <= 20; ++r) {
            if (v < 16 && !oldRow(r)) continue;
            add({N(r + 0.5 + d), std::to_string(10 * r), std::to_string(r),
                 std::to_string(1 + r % 2)});
        }
    };
    // Each uplift line is factor × r followed by two empty items: factor 3, row 4 gives 12,,.
    auto uplifts = [&](int factor) {
        for (int r = 1; r <= 16; ++r) {
            if (v < 16 && !oldRow(r)) continue;
            add({std::to_string(factor * r), "", ""});
        }
    };
    // Direction 0 of reactions and uplifts is written for every version, direction 1 of each from
    // version 22, and from 26 a flag line and both directions of the inner uplifts.
    reactions(0);
    if (v >= 22) reactions(1);
    uplifts(3);
    if (v >= 22) uplifts(4);
    if (v >= 26) {
        add({"1"});
        uplifts(5);
        uplifts(6);
    }
    // Six items from version 29, only the first two in version 28, none before.
    if (v >= 29) {
        add({"-12.5", "0.15", "1", "0", "1", "0"});
    } else if (v == 28) {
        add({"-12.5", "0.15"});
    }
    add({"180", "8", "0.8"});
    {
        // Fuk from version 2 and three shrinkage strains from version 14 sit among fixed items.
        std::vector<std::string> m = {"390"};
        if (v >= 2) m.push_back("560");
        for (const char* s : {"24", "0.005", "0.0045"}) m.push_back(s);
        if (v >= 14) {
            for (const char* s : {"0.00015", "0.0002", "0.00025"}) m.push_back(s);
        }
        m.push_back("200");
        m.push_back("25");
        add(m);
    }
    // Factor lines: items per line, in file order.
    {
        // Items on each factor line in file order; n counts every factor item written, so the n-th
        // is 1 + n / 1000 and the first line reads 1.001,1.002.
        std::vector<int> perLine = {2, 2, 2, 2, 2, 2, 1, 1, 1, 1};
        if (v >= 27) perLine.insert(perLine.end(), {1, 1, 1});
        perLine.insert(perLine.end(), {2, 2, 2, 2});                      // quay walls
        perLine.insert(perLine.end(), {2, 2, 2, 2, 2, 3, 3, 2, 2, 3, 2,  // breakwaters
                                       3, 3, 2, 2, 2, 2, 2, 2});
        perLine.push_back(6);
        // The last full factor line has eight items from version 10, six before.
        perLine.push_back(v >= 10 ? 8 : 6);
        int n = 0;
        for (int count : perLine) {
            std::vector<std::string> f;
            for (int i = 0; i < count; ++i) f.push_back(N(1 + ++n / 1000.0));
            add(f);
        }
        // The closing factor line: four more factors and four empty items.
        std::vector<std::string> f;
        for (int i = 0; i < 4; ++i) f.push_back(N(1 + ++n / 1000.0));
        for (int i = 0; i < 4; ++i) f.push_back("");
        add(f);
    }
    // For direction d: a head line, a surcharge line when surch is true, then for ranks 1 to 15
    // four lines each (ten position-force pairs, crest, cycles, trough), 61 or 62 lines in all.
    auto fatigue = [&](int d, bool surch) {
        add({N(1.25 + d), std::to_string(100 - 20 * d), std::to_string(50 - 10 * d),
             std::to_string(10 + 2 * d), std::to_string(2 - d)});
        if (surch) add({"7", "1", "2", "3", "4"});
        for (int r = 1; r <= 15; ++r) {
            std::vector<std::string> a;
            for (int k = 1; k <= 10; ++k) {
                // Position r + k / 4 + d and force 3k + r + d: rank 1, k = 1, d = 0 gives 1.25 and
                // 4.
                a.push_back(N(r + k / 4.0 + d));
                a.push_back(std::to_string(3 * k + r + d));
            }
            add(a);
            add({std::to_string(2 * r), std::to_string(10 * r), std::to_string(5 * r),
                 std::to_string(r + d), "1"});
            add({std::to_string(100 * r), N(10 - r * 0.5)});
            add({std::to_string(3 * r), std::to_string(11 * r), std::to_string(4 * r), N(r + 0.5),
                 "2"});
        }
    };
    fatigue(0, v >= 14);
    if (v >= 14) {
        // The check-point lines are already text and bypass add.
        for (const char* s : {"1,1", "1,2", "2,3", "2,4", "3,5", "3,6", "4,7", "4,8"}) {
            L.push_back(s);
        }
    }
    if (v >= 16) {
        add({"2", "3", "1.2", "1.5", "100", "0.2", "150"});
        add({"9", "1", "8", "2", "7", "3"});
    }
    // The second fatigue direction from version 23, with no surcharge line of its own.
    if (v >= 23) fatigue(1, false);
    // Version 40 adds the effective-cover flag, four cover pairs, an empty pair and the end mark.
    if (v >= 40) {
        add({"1"});
        add({"1.5", "2.5"});
        add({"1.25", "2.25"});
        add({"1.75", "2.75"});
        add({"0.5", "3"});
        add({"", ""});
        add({"2007"});
    }
    return L;
}

// A companion file of version v: BarAs(p, s, m, t) = 1000t + m + s / 10 +
// p / 100, BarDia1 = 10 + p, BarDia2 = 10 + s, BarStateFlg = m; the old
// blocks before version 16 hold lines that would not read as numbers.
inline std::vector<std::string> OldCompanion(int v) {
    std::vector<std::string> L = {"1,1"};
    // Highest member index, so the loops below cover n + 1 members: 41 before version 10, 53 up to
    // 22, 83 after.
    const int n = v < 10 ? 40 : v <= 22 ? 52 : 82;
    // Member m of table t: a header line, then for sections 1 to 5 three lines of nine items
    // (areas, first diameters, second diameters), sixteen lines per member; t = 0, m = 2, s = 3, p
    // = 4 gives the area 2.34.
    auto info = [&](int t, int last) {
        for (int m = 0; m <= last; ++m) {
            L.push_back("\"部材情報\",0," + std::to_string(m));
            for (int s = 1; s <= 5; ++s) {
                std::vector<std::string> as, d1, d2;
                for (int p = 1; p <= 9; ++p) {
                    as.push_back(N(1000 * t + m + s / 10.0 + p / 100.0));
                    d1.push_back(std::to_string(10 + p));
                    d2.push_back(std::to_string(10 + s));
                }
                L.push_back(Join(as));
                L.push_back(Join(d1));
                L.push_back(Join(d2));
            }
        }
    };
    // A start line, then for each member a header and five lines of nine copies of its index.
    auto state = [&](int last) {
        L.push_back("\"状態部分開始\"");
        for (int m = 0; m <= last; ++m) {
            L.push_back("\"部材状態\"," + std::to_string(m));
            for (int s = 1; s <= 5; ++s) {
                L.push_back(Join(std::vector<std::string>(9, std::to_string(m))));
            }
        }
    };
    info(0, n);
    // Versions up to 15 carry 2 × (n + 1) × 16 lines that are not numbers: version 12 has n = 52
    // and so 1696 of them.
    if (v <= 15) {
        for (int i = 0; i < 2 * (n + 1) * 16; ++i) L.push_back("\"old\",x,y");
    }
    // The state block from version 3, the footing shear lines from 9, and from 23 a second table
    // (t = 1) with its own state block, both for members 0 to 82.
    if (v >= 3) state(n);
    if (v >= 9) {
        L.push_back("\"フーチングのせん断補強筋に関して\"");
        L.push_back("13,125,3,60");
        L.push_back("19,175,4,30");
    }
    if (v >= 23) {
        info(1, 82);
        state(82);
    }
    return L;
}

}  // namespace testsupport
