// Under-designed caissons that the input check accepts, calculated by the
// limit-state method from a sample project with a few fields changed:
//
// - members too thin for their moment, where the required-area quadratic of
//   the ultimate bending check has no real root: the calculation stops with
//   "鉄筋量オーバー計算を終了します(ルート内が負)!" and the cell on the line
//   below it, in the words of the member-design tables (location name,
//   section caption, point; the footing by side and face), and no file of
//   the member design is left;
// - a thin front wall with a deep outer cover, whose serviceability search
//   raises the bars past p·fyd/(1.7·f'cd) = 1, where the bending-capacity
//   formula turns negative: such a cell has no capacity, fails bending and
//   never shows a negative capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/captions.h"
#include "core/design_data.h"
#include "core/rounding.h"
#include "end_to_end_fixture.h"
#include "rebar/check_status.h"
#include "rebar/location_table.h"

namespace {

const std::string kNoRealRoot = "鉄筋量オーバー計算を終了します(ルート内が負)!";

class LsdUnderDesigned : public calctest::EndToEnd {
protected:
    // Outputs of an earlier run, which a stopped run must not leave behind.
    void SeedStaleOutputs() {
        for (const char* name : {"K4.pdt", "K5.pdt", "ChkG4.csv", "Chk_SyousaGenN.csv"})
            dir_.Write(name, "stale");
    }
};

// Bars up to the largest size of the project's bar series.
void AllowEveryBarSize(core::DesignData& d) {
    d.Inp.BarSizeMax = static_cast<std::int16_t>(d.Tbl.BarDiaCnt - 1);
}

// One room each way and 9 m spans without haunches: the plate moments of a
// thin wall grow past what any bar can take. The other walls are made 1.0 m
// thick and every bar size allowed, so that the thin wall is the first
// member whose check gives out.
void OneLargeRoom(core::DesignData& d) {
    d.Inp.RoomCnt[1] = 1;
    d.Inp.RoomCnt[2] = 1;
    for (int i = 1; i <= 4; ++i) d.Inp.Dims[i] = 9.0;
    d.Inp.Dims[5] = 0.0;
    AllowEveryBarSize(d);
}

// The bottom reactions, the wave pressures and the earth pressures of the
// project, every one 30 times what the sample holds; the side walls 0.30 m
// and the front and rear walls 1.0 m, with every bar size allowed, so that
// the side wall is the first member whose check gives out.
void ThinSideWallsUnderEveryOutsideLoadTimes30(core::DesignData& d) {
    EXPECT_EQ(d.Inp.RoomCnt[2], 2) << "two rooms along the side walls";
    for (auto& row : d.Inp.SlabReaction) {
        for (core::SlabReactionRec& r : row) {
            r.Value1 *= 30.0;
            r.Value2 *= 30.0;
        }
    }
    for (auto& wave : d.Inp.WaveP) {
        for (core::PressProfRec& p : wave) {
            for (double& v : p.Value) v *= 30.0;
        }
    }
    for (core::PressProfRec& p : d.Inp.EarthP) {
        for (double& v : p.Value) v *= 30.0;
    }
    d.Inp.WallThick = {1.0, 1.0, 0.30};
    AllowEveryBarSize(d);
}

struct StopCase {
    const char* what;
    const char* project;
    std::function<void(core::DesignData&)> edit;
    const char* place;  // the line below the message
    int point, section, location;
};

// The quadratic D = d² - 4·γb·γi·M/C of a cell, in mm and N·mm, for the
// normal (case 1) or the seismic (case 3) state, worked out from the
// inputs: fyd = Fyk/γs, f'cd = Fck/γc (0.1), C = 1700·f'cd.
double Discriminant(int p, int s, int loc, int kase) {
    const core::DesignData& d = core::D();
    const double fcd = core::RoundValue(d.Inp.Fck / d.Fac.GammaCUlt, 0.1);
    const double C = 1700.0 * fcd;
    const double gb = kase == 3 ? d.Fac.GammaBBendUltEq : d.Fac.GammaBBendUlt;
    const double gi = kase == 3 ? d.Fac.GammaIUltEq : d.Fac.GammaIUlt;
    const double depth = d.Res.EffDepth[p][s][loc][0] * 10.0;
    const double M = d.Work.MomSummary[p][s][loc][kase][0] * 1e6;
    return depth * depth - 4.0 * gb * gi * M / C;
}

// The section is named by a caption the location's member-design tables
// print: Ⅰ, Ⅱ, Ⅲ for the rows of the plate as computed, Ⅰ' and Ⅲ' (ASCII
// apostrophe) for the corner-corrected rows 4 and 5, never by the internal
// row number. A horizontal side-wall location with one room along the wall
// is printed on Ⅰ', Ⅱ, Ⅲ' only, with two on Ⅰ', Ⅱ, Ⅲ, Ⅲ', yet the check
// visits the rows as computed too: a stop at a row the tables leave out
// names the printed row at the same place, Ⅰ' for the middle of the span
// and, with one room, Ⅲ' for the edge at the corner. The footing's sections
// are its sides and its points its faces: it is named as its pages label
// the row.
TEST_F(LsdUnderDesigned, ARequiredAreaWithoutARealRootNamesItsCell) {
    const StopCase cases[] = {
        {"0.30 m rear wall of a 22.6 m high quay wall, H19, one room along it", "quay_wall_lsd.dov",
         [](core::DesignData& d) {
             OneLargeRoom(d);
             d.Inp.Level[3] = d.Inp.Level[1] - 22.6;
             d.Inp.WallThick = {1.0, 0.30, 1.0};
         },
         "法線平行方向側壁港内側－水平方向内側鉄筋、断面Ⅲ'、点3", 3, 3, 17},
        {"0.30 m side wall of an H11 breakwater, one room along it", "breakwater_head_lsd.dov",
         [](core::DesignData& d) {
             OneLargeRoom(d);
             d.Opt.H19Flg = 0;
             d.Inp.WallThick = {1.0, 1.0, 0.30};
         },
         "法線直角方向側壁堤頭側(港外側)－水平方向内側鉄筋、断面Ⅲ'、点3", 3, 3, 1},
        // Two rooms each way, 3 m across and 12 m along the face line, all
        // walls as thin as 0.34 m but the side wall 0.25 m: the corner
        // correction (H11) hands the short side wall much of the large
        // corner moment of the long front wall, so its corrected row Ⅲ'
        // gives out at point 3 while its own rows Ⅰ to Ⅲ still hold.
        {"0.25 m side wall beside a 12 m front wall of an H11 quay wall, corrected corner",
         "quay_wall_lsd_h11.dov",
         [](core::DesignData& d) {
             d.Inp.Dims[1] = 12.0;
             d.Inp.Dims[2] = 3.0;
             d.Inp.Dims[3] = 12.0;
             d.Inp.Dims[4] = 3.0;
             d.Inp.Dims[5] = 0.0;
             AllowEveryBarSize(d);
             d.Inp.Level[3] = d.Inp.Level[1] - 22.6;
             d.Inp.WallThick = {0.34, 0.34, 0.25};
         },
         "法線直角方向側壁海側－水平方向内側鉄筋、断面Ⅲ'、点3", 3, 5, 1},
        // The wave pressure 30 times over bends the side wall inwards within
        // each room: its inner bars give out first at the middle of the
        // span, row Ⅰ as computed, at point 2.
        {"0.30 m side wall of an H19 breakwater, two rooms along it, every outside load 30 times",
         "breakwater_head_lsd.dov", ThinSideWallsUnderEveryOutsideLoadTimes30,
         "法線直角方向側壁堤頭側(港外側)－水平方向内側鉄筋、断面Ⅰ'、点2", 2, 1, 1},
        {"120 cm lower cover in a 135 cm footing", "quay_wall_lsd.dov",
         [](core::DesignData& d) {
             core::FootingRec& f = d.Inp.Footing[0];
             f.RootHeight[2] = 1.35;
             f.TipHeight[2] = 1.35;
             f.CoverLow = 1.20;
         },
         "フーチング上下鉄筋、陸側下", 2, 2, 0},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.project);
        c.edit(core::D());
        SeedStaleOutputs();
        os_.msgBoxes.clear();
        os_.QueueMsgBox(plat::ID_OK, kNoRealRoot + "\r" + c.place);
        EXPECT_EQ(Run(1), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u) << "no other question came first";
        EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION);
        // The named cell is one without a real root, by the inputs alone.
        const double normal = Discriminant(c.point, c.section, c.location, 1);
        const double seismic = Discriminant(c.point, c.section, c.location, 3);
        EXPECT_TRUE(normal < 0.0 || seismic < 0.0) << normal << " / " << seismic;
        // A wall's section caption is one its tables print.
        if (c.location >= 1 && c.location <= 32) {
            std::vector<std::string> printed;
            for (const int s : rebar::TableSections(c.location))
                printed.push_back("、断面" + core::SectionNumeral(s) + "、点");
            EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const std::string& caption) {
                return std::string(c.place).find(caption) != std::string::npos;
            }));
        }
        // It is the first such cell of its location in the order the check
        // visits them (points up, sections up within a point): at the
        // corrected corner the rows as computed still have their roots.
        for (int p = 1; p <= c.point; ++p) {
            for (int s = 1; s <= (p < c.point ? 5 : c.section - 1); ++s) {
                EXPECT_GE(Discriminant(p, s, c.location, 1), 0.0) << "point " << p << " section " << s;
                EXPECT_GE(Discriminant(p, s, c.location, 3), 0.0) << "point " << p << " section " << s;
            }
        }
        for (const char* name : {"K1.pdt", "K2.pdt", "K3.pdt"}) EXPECT_TRUE(dir_.Exists(name)) << name;
        for (const char* name : {"K4.pdt", "K5.pdt", "ChkG4.csv", "Chk_SyousaGenN.csv"})
            EXPECT_FALSE(dir_.Exists(name)) << name;
        EXPECT_EQ(core::D().State.ResultFlg, 0);
        EXPECT_EQ(core::D().State.CalcFlg, 0);
    }
}

// Every number that follows `prefix` on a line of `lines`, read as written.
std::vector<std::string> NumbersAfter(const std::vector<std::string>& lines, const std::regex& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_search(line, m, prefix)) found.push_back(m.suffix());
    }
    return found;
}

bool IsNegativeNumber(const std::string& text) {
    return std::regex_search(text, std::regex(R"(^[\s"]*-\d)"));
}

// A 0.20 m front wall with 12 cm outer cover (d = 7 cm at its outer bars),
// 2.5 m spans and bars up to D41: the compressive-stress raise takes some
// outer cells to bars heavier than the section can balance,
// p·fyd/(1.7·f'cd) > 1 with fyd = 345/1.0 and f'cd = 24/1.3 = 18.5, i.e.
// p > 1.7·18.5/345 = 0.0912: at d = 70 mm more than 6381 mm2 per metre.
TEST_F(LsdUnderDesigned, AnOverReinforcedCellHasNoCapacity) {
    Open("quay_wall_lsd.dov");
    core::InputData& in = core::D().Inp;
    in.WallThick.Front = 0.20;
    in.Dims[14] = 0.12;
    for (int i = 1; i <= 4; ++i) in.Dims[i] = 2.5;
    AllowEveryBarSize(core::D());
    ASSERT_EQ(Run(1), 0);
    EXPECT_TRUE(os_.msgBoxes.empty());

    const core::DesignData& d = core::D();
    const double fyd = d.Inp.Fyk / d.Fac.GammaSUlt;
    const double fcd = core::RoundValue(d.Inp.Fck / d.Fac.GammaCUlt, 0.1);
    ASSERT_DOUBLE_EQ(fyd, 345.0);
    ASSERT_DOUBLE_EQ(fcd, 18.5);
    int heavy = 0;
    for (int loc = 9; loc <= 12; ++loc) {
        bool locationHeavy = false;
        for (int p = 1; p <= d.Opt.MomDivCnt + 1; ++p) {
            for (int s = 1; s <= 5; ++s) {
                const double depth = d.Res.EffDepth[p][s][loc][0] * 10.0;
                const double as = d.Res.BarAs[p][s][loc][0] * 100.0;
                if (!(depth > 0.0) || as / (depth * 1000.0) * fyd / (1.7 * fcd) <= 1.0) continue;
                SCOPED_TRACE("location " + std::to_string(loc) + " point " + std::to_string(p) +
                             " section " + std::to_string(s));
                ++heavy;
                locationHeavy = true;
                for (int slot : {1, 3}) {
                    EXPECT_TRUE(std::isinf(d.Res.MudRatio[p][s][loc][slot][0]));
                    EXPECT_TRUE(std::isinf(d.Res.Mud[p][s][loc][slot][0])) << d.Res.Mud[p][s][loc][slot][0];
                }
            }
        }
        if (locationHeavy) {
            EXPECT_EQ(rebar::GetPosStatus(loc, 0, 0), rebar::kStatusFail) << loc;
            EXPECT_EQ(rebar::GetStatusColour(rebar::GetPosStatus(loc, 0, 0)), rebar::StatusColour::Red);
        }
    }
    EXPECT_GT(heavy, 0) << "the fixture must raise a cell that far";

    // No report or check file shows a negative capacity. Each scan counts
    // the rows it read, so that a file that is missing, empty or laid out
    // otherwise cannot pass unread. The counts follow from the sample: a
    // quay wall (seismic rows too), 2 rooms each way, 6 divisions (points
    // 7 .. 1), a footing on both sides, one standard direction. Its 16 side-
    // wall locations: the 8 horizontal ones at the corners print sections
    // Ⅰ', Ⅱ, Ⅲ, Ⅲ' (two rooms along), the 8 vertical ones Ⅰ, Ⅱ, Ⅲ: 8·4·7 +
    // 8·3·7 = 392 cells, of which the front wall's 4 locations hold 2·4·7 +
    // 2·3·7 = 98; the 4 partition locations 4·3·7 = 84; the 8 slab
    // locations (2 rooms) 8·3·5 = 120.
    ASSERT_EQ(d.Opt.FacilitySw, 1);
    ASSERT_EQ(d.Inp.RoomCnt[1], 2);
    ASSERT_EQ(d.Inp.RoomCnt[2], 2);
    ASSERT_EQ(d.Opt.MomDivCnt, 6);
    ASSERT_EQ(d.Inp.Footing[0].Kind, 1);
    const int wallCells = 392;
    const int frontWallCells = 98;
    const int partitionCells = 84;
    const int slabCells = 120;

    // Chk_SyousaGenN.csv: one Mud line per cell of every ultimate block,
    // normal and seismic for walls and slab, normal for the partitions.
    int mudLines = 0;
    for (const std::string& v : NumbersAfter(Lines("Chk_SyousaGenN.csv"), std::regex(R"(^Mud\(kN･m\)\s*)"))) {
        ++mudLines;
        EXPECT_FALSE(IsNegativeNumber(v)) << "Chk_SyousaGenN.csv: Mud " << v;
    }
    EXPECT_EQ(mudLines, 2 * wallCells + partitionCells + 2 * slabCells);

    // In K4 the capacity is field 08 of the ultimate rows (the rows of the
    // bending tables, after "G配筋終.pfm"): the normal table of every wall,
    // partition and slab location, the seismic table of every slab location
    // and of the walls that take the dynamic water pressure (the sample
    // leaves it off the front wall, so its locations have no seismic
    // moment and no seismic table), and the footing's item i) with 2 sides
    // · 2 faces in each of its 2 cases.
    ASSERT_NE(d.Inp.DynWallSw[1], 1);
    ASSERT_EQ(d.Inp.DynWallSw[0], 1);
    ASSERT_EQ(d.Inp.DynWallSw[2], 1);
    int ultRows = 0;
    bool ultRow = false;
    for (const std::string& line : Lines("K4.pdt")) {
        if (line.rfind("$", 0) == 0) ultRow = line.find("G配筋終.pfm") != std::string::npos;
        if (ultRow && line.rfind("08  ", 0) == 0) {
            ++ultRows;
            EXPECT_FALSE(IsNegativeNumber(line.substr(4))) << "K4.pdt: " << line;
        }
    }
    EXPECT_EQ(ultRows, wallCells + (wallCells - frontWallCells) + partitionCells + 2 * slabCells +
                           2 * 2 * 2);

    // ChkG4.csv: the Mud column of the ultimate blocks ("Ⅰ'-7","Md","Mud","ratio").
    // A quay wall writes 32 of them: 8 of wall horizontal bars (rows Ⅲ' and
    // Ⅰ', points 7 .. 2: 12 records), 8 of wall vertical bars (rows Ⅲ, Ⅱ,
    // Ⅰ, points 7 .. 1: 21) and 16 of the slab (2 rows by 3 points: 6).
    const std::regex record(R"re(^"[^"]*","[^"]*","([^"]*)","[^"]*"$)re");
    int ultRecords = 0;
    bool ultBlock = false;
    for (const std::string& line : Lines("ChkG4.csv")) {
        if (line.rfind(",", 0) == 0) ultBlock = line.find("\"Mud\"") != std::string::npos;
        std::smatch m;
        if (ultBlock && std::regex_match(line, m, record)) {
            ++ultRecords;
            EXPECT_FALSE(IsNegativeNumber(m[1])) << "ChkG4.csv: " << line;
        }
    }
    EXPECT_EQ(ultRecords, 8 * 12 + 8 * 21 + 16 * 6);
    ExpectSoundOutputs();
}

}  // namespace
