#include "rebar/eff_depth.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/rounding.h"
#include "platform/platform.h"

namespace rebar {

namespace {

// A location of one direction table.
struct Loc {
    int loc;
    int table;
};

// Distances from the clear cover to the centre of the first layer (a0) and
// from there to the centre of the second layer (a1), cm.
struct CoverAdd {
    double a0;
    double a1;
};

// The dimensions the calculation needs, in cm.
struct SectionCm {
    double front, rear, side;      // wall thicknesses
    double haunch;                 // wall and slab haunch
    double partition;              // partition thickness
    double slab;                   // bottom-slab thickness
    double coverOut, coverIn;      // clear covers of the side walls
    double coverLow, coverUp;      // clear covers of the bottom slab
    double footWidth[2], footTip[2], footRoot[2], footHaunch[2];
    double footCoverLow, footCoverUp;
};

SectionCm ToCm(const core::InputData& in) {
    SectionCm c{};
    c.front = in.WallThick.Front * 100.0;
    c.rear = in.WallThick.Rear * 100.0;
    c.side = in.WallThick.Side * 100.0;
    c.haunch = in.Dims[5] * 100.0;
    c.partition = in.Dims[12] * 100.0;
    c.slab = in.Dims[13] * 100.0;
    c.coverOut = in.Dims[14] * 100.0;
    c.coverIn = in.Dims[15] * 100.0;
    c.coverLow = in.Dims[16] * 100.0;
    c.coverUp = in.Dims[17] * 100.0;
    const core::FootingRec& f = in.Footing[0];
    for (int s = 0; s <= 1; ++s) {
        c.footWidth[s] = f.Width[s] * 100.0;
        c.footTip[s] = f.TipHeight[s] * 100.0;
        c.footRoot[s] = f.RootHeight[s] * 100.0;
        c.footHaunch[s] = f.Haunch[s] * 100.0;
    }
    c.footCoverLow = f.CoverLow * 100.0;
    c.footCoverUp = f.CoverUp * 100.0;
    return c;
}

// A third of a haunch, cut down to 0.1 cm.
double HaunchThird(double haunchCm) {
    return core::RoundValue(haunchCm / 3.0, 0.1, core::RoundDown);
}

// Side-wall groups of four locations f .. f + 3 (horizontal inner, horizontal
// outer, vertical inner, vertical outer) and the wall each belongs to.
constexpr int kWallGroups[] = {1, 5, 9, 13, 17, 21, 25, 29};

double WallThickOfGroup(int f, const SectionCm& c) {
    if (f >= 9 && f <= 13) return c.front;
    if (f >= 17 && f <= 21) return c.rear;
    return c.side;
}

// Whether the slab's second layer carries the bars of the section's own
// direction (locations 51 + 4k, 52 + 4k) in direction table t.
bool SlabOwnIsSecond(int t) {
    const bool orderParallelFirst = core::D().Opt.SlabBarOrderSw == 2;
    return orderParallelFirst != (t == 1);
}

// Bit masks of rows and points.
constexpr unsigned Set(std::initializer_list<int> xs) {
    unsigned m = 0;
    for (int x : xs) m |= 1u << x;
    return m;
}
constexpr unsigned kP2to9 = Set({2, 3, 4, 5, 6, 7, 8, 9});

// Locations that a haunch check box touches.
enum class Target {
    None,
    WallOuterHoriz,  // f + 1
    WallOuterVert,   // f + 3
    WallHoriz,       // f, f + 1
    WallVert,        // f + 2, f + 3
    PartHoriz,       // 43, 45
    PartVert,        // 44, 46
    SlabOtherLower,  // 54 + 4k, both tables
    SlabOwnLower,    // 52 + 4k, both tables
    SlabOther,       // 53 + 4k, 54 + 4k, both tables
    SlabOwn,         // 51 + 4k, 52 + 4k, both tables
    FootBend,        // footing lower bars, bending (point 2 of rows 1 and 2)
    FootShear,       // footing lower bars, shear (point 4 of rows 1 and 2)
};

std::vector<Loc> Locations(Target target) {
    std::vector<Loc> v;
    auto walls = [&v](std::initializer_list<int> offsets) {
        for (int f : kWallGroups)
            for (int o : offsets) v.push_back({f + o, 0});
    };
    auto slab = [&v](std::initializer_list<int> firsts) {
        for (int k = 0; k <= 7; ++k)
            for (int t = 0; t <= 1; ++t)
                for (int first : firsts) v.push_back({first + 4 * k, t});
    };
    switch (target) {
        case Target::WallOuterHoriz: walls({1}); break;
        case Target::WallOuterVert: walls({3}); break;
        case Target::WallHoriz: walls({0, 1}); break;
        case Target::WallVert: walls({2, 3}); break;
        case Target::PartHoriz: v = {{43, 0}, {45, 0}}; break;
        case Target::PartVert: v = {{44, 0}, {46, 0}}; break;
        case Target::SlabOtherLower: slab({54}); break;
        case Target::SlabOwnLower: slab({52}); break;
        case Target::SlabOther: slab({53, 54}); break;
        case Target::SlabOwn: slab({51, 52}); break;
        case Target::FootBend:
        case Target::FootShear: v = {{0, 0}}; break;
        case Target::None: break;
    }
    return v;
}

// One haunch check box: the effective depths it raises by a third of the
// haunch, and the thicknesses that get the same addition.
struct HaunchRule {
    int bit;
    Target depth;
    unsigned rows;
    unsigned points;
    Target thick;
    unsigned thickRows;  // at the same points
};

const HaunchRule kHaunchRules[] = {
    {0, Target::WallOuterHoriz, Set({1, 2, 4}), Set({1}), Target::WallHoriz, Set({1, 2, 4})},
    {1, Target::WallOuterHoriz, Set({3, 5}), Set({1}), Target::WallHoriz, Set({3, 5})},
    {2, Target::WallOuterHoriz, Set({3, 5}), kP2to9, Target::WallHoriz, Set({3, 5})},
    {3, Target::WallOuterVert, Set({1, 2}), Set({1}), Target::WallVert, Set({1, 2, 4})},
    {4, Target::WallOuterVert, Set({3}), Set({1}), Target::WallVert, Set({3, 5})},
    {5, Target::WallOuterVert, Set({3}), kP2to9, Target::WallVert, Set({3, 5})},
    {6, Target::PartHoriz, Set({1, 2}), Set({1}), Target::None, 0},
    {7, Target::PartHoriz, Set({3}), Set({1}), Target::None, 0},
    {8, Target::PartHoriz, Set({3}), kP2to9, Target::None, 0},
    {9, Target::PartVert, Set({1, 2}), Set({1}), Target::None, 0},
    {10, Target::PartVert, Set({3}), Set({1}), Target::None, 0},
    {11, Target::PartVert, Set({3}), kP2to9, Target::None, 0},
    {12, Target::SlabOtherLower, Set({1, 2, 4}), Set({1, 5}), Target::SlabOther, Set({1, 2, 4})},
    {13, Target::SlabOtherLower, Set({3}), Set({2, 3, 4}), Target::SlabOther, Set({3})},
    {14, Target::FootBend, Set({1, 2}), Set({2}), Target::None, 0},
    {15, Target::FootShear, Set({1, 2}), Set({4}), Target::None, 0},
    {16, Target::SlabOtherLower, Set({3, 5}), Set({1, 5}), Target::SlabOther, Set({3, 5})},
    {17, Target::SlabOwnLower, Set({1, 2, 4}), Set({1, 5}), Target::SlabOwn, Set({1, 2, 4})},
    {18, Target::SlabOwnLower, Set({3, 5}), Set({1, 5}), Target::SlabOwn, Set({3, 5})},
    {19, Target::SlabOwnLower, Set({3}), Set({2, 3, 4}), Target::SlabOwn, Set({3})},
};

// Adds `amount` to table `a` at the locations, rows and points given; the
// footing rows 1 and 2 add the allowance of their own side instead.
void AddHaunch(core::CellArr<double>& a, Target target, unsigned rows, unsigned points,
               double amount, const double footAmount[2]) {
    for (const Loc& l : Locations(target))
        for (int p = 1; p <= 9; ++p) {
            if (!(points & (1u << p))) continue;
            for (int r = 1; r <= 5; ++r) {
                if (!(rows & (1u << r))) continue;
                const bool foot = target == Target::FootBend || target == Target::FootShear;
                a[p][r][l.loc][l.table] += foot ? footAmount[r - 1] : amount;
            }
        }
}

// Sets every check point 1..9 and row 1..5 of a location to `value`.
void SetAllCells(core::CellArr<double>& a, int loc, int t, double value) {
    for (int p = 1; p <= 9; ++p)
        for (int r = 1; r <= 5; ++r) a[p][r][loc][t] = value;
}

}  // namespace

int CalcEffDepth() {
    core::DesignData& d = core::D();
    const core::InputData& in = d.Inp;
    const core::OptionData& opt = d.Opt;
    core::CellArr<double>& eff = d.Res.EffDepth;
    core::CellArr<double>& thick = d.Res.EffDepthFat;
    auto& crack = d.Res.CrackCover;

    for (int p = 1; p <= 9; ++p)
        for (int r = 1; r <= 5; ++r)
            for (int m = 0; m <= 82; ++m)
                for (int t = 0; t <= 1; ++t) eff[p][r][m][t] = 1.0;

    const SectionCm c = ToCm(in);
    const double hw = HaunchThird(c.haunch);
    const double hf[2] = {HaunchThird(c.footHaunch[0]), HaunchThird(c.footHaunch[1])};

    const bool own = opt.UseEffCoverFlg == 1;
    const CoverAdd wallIn = own ? CoverAdd{in.EffCoverWallIn[0], in.EffCoverWallIn[1]} : CoverAdd{1.0, 2.0};
    const CoverAdd wallOut = own ? CoverAdd{in.EffCoverWallOut[0], in.EffCoverWallOut[1]} : CoverAdd{1.0, 2.0};
    const CoverAdd slabUp = own ? CoverAdd{in.EffCoverSlabUp[0], in.EffCoverSlabUp[1]} : CoverAdd{1.0, 2.0};
    const CoverAdd slabLow = own ? CoverAdd{in.EffCoverSlabLow[0], in.EffCoverSlabLow[1]} : CoverAdd{1.0, 2.0};
    const bool minCovers = opt.CoverSw == 2;

    // Side walls: horizontal bars in the first layer, vertical in the second.
    for (int f : kWallGroups) {
        const double tw = WallThickOfGroup(f, c);
        const double inner1 = tw - (c.coverIn + wallIn.a0);
        const double outer1 = tw - (c.coverOut + wallOut.a0);
        SetAllCells(eff, f, 0, inner1);
        SetAllCells(eff, f + 1, 0, outer1);
        SetAllCells(eff, f + 2, 0, inner1 - wallIn.a1);
        SetAllCells(eff, f + 3, 0, outer1 - wallOut.a1);
        for (int o = 0; o <= 3; ++o) SetAllCells(thick, f + o, 0, tw);
        crack[f][0] = minCovers ? 5.0 : c.coverIn;
        crack[f + 1][0] = minCovers ? 7.0 : c.coverOut;
        crack[f + 2][0] = minCovers ? 7.0 : c.coverIn + 2.0 * wallIn.a0;
        crack[f + 3][0] = minCovers ? 9.0 : c.coverOut + 2.0 * wallOut.a0;
    }

    // Partitions: half the thickness, only where partitions exist; the crack
    // cover always.
    for (int m = 43; m <= 46; ++m) {
        if (in.RoomCnt[1] > 1 || in.RoomCnt[2] > 1) SetAllCells(eff, m, 0, c.partition / 2.0);
        crack[m][0] = c.partition / 2.0;
    }

    // Bottom slab, all eight rooms in both direction tables.
    const double up1 = c.slab - (c.coverUp + slabUp.a0);
    const double low1 = c.slab - (c.coverLow + slabLow.a0);
    const double up2 = up1 - slabUp.a1;
    const double low2 = low1 - slabLow.a1;
    const double crackUp1 = minCovers ? 5.0 : c.coverUp;
    const double crackLow1 = minCovers ? 7.0 : c.coverLow;
    const double crackUp2 = minCovers ? 7.0 : c.coverUp + 2.0 * slabUp.a0;
    const double crackLow2 = minCovers ? 9.0 : c.coverLow + 2.0 * slabLow.a0;
    for (int t = 0; t <= 1; ++t) {
        const bool ownSecond = SlabOwnIsSecond(t);
        for (int k = 0; k <= 7; ++k) {
            const int b = 51 + 4 * k;
            SetAllCells(eff, b, t, ownSecond ? up2 : up1);
            SetAllCells(eff, b + 1, t, ownSecond ? low2 : low1);
            SetAllCells(eff, b + 2, t, ownSecond ? up1 : up2);
            SetAllCells(eff, b + 3, t, ownSecond ? low1 : low2);
            crack[b][t] = ownSecond ? crackUp2 : crackUp1;
            crack[b + 1][t] = ownSecond ? crackLow2 : crackLow1;
            crack[b + 2][t] = ownSecond ? crackUp1 : crackUp2;
            crack[b + 3][t] = ownSecond ? crackLow1 : crackLow2;
            for (int o = 0; o <= 3; ++o) SetAllCells(thick, b + o, t, c.slab);
        }
    }

    // Footing: row 1 the sea side, row 2 the land side; points 1/2 upper and
    // lower bars at the wall face, 3/4 at the shear section.
    if (in.Footing[0].Kind != 0) {
        for (int s = 0; s <= 1; ++s) {
            if (!(c.footWidth[s] > 0.0001)) continue;
            const double root = c.footRoot[s];
            double rootShear = root;
            if (opt.FootShearSecSw != 1) {
                // Height of the tapered footing at root height / 2 from the wall face.
                rootShear = core::RoundValue(
                    root - (root - c.footTip[s]) * ((root / 2.0) / c.footWidth[s]), 0.1,
                    core::RoundProject);
            }
            eff[1][s + 1][0][0] = root - (c.footCoverUp + 1.0);
            eff[2][s + 1][0][0] = root - (c.footCoverLow + 1.0);
            eff[3][s + 1][0][0] = rootShear - (c.footCoverUp + 1.0);
            eff[4][s + 1][0][0] = rootShear - (c.footCoverLow + 1.0);
        }
    }
    for (int s = 0; s <= 1; ++s) {
        thick[1][s + 1][0][0] = c.footRoot[s];
        thick[2][s + 1][0][0] = c.footRoot[s];
    }

    // A third of the haunch where the check boxes ask for it.
    for (const HaunchRule& h : kHaunchRules) {
        if (!(opt.HaunchBits & (1 << h.bit))) continue;
        AddHaunch(eff, h.depth, h.rows, h.points, hw, hf);
        AddHaunch(thick, h.thick, h.thickRows, h.points, hw, hf);
    }

    // The first shortfall, in the order point, row, location, table.
    for (int p = 1; p <= 9; ++p)
        for (int r = 1; r <= 5; ++r)
            for (int m = 0; m <= 82; ++m)
                for (int t = 0; t <= 1; ++t) {
                    if (eff[p][r][m][t] >= 1.0) continue;
                    const std::string& name =
                        t == 0 ? d.Tbl.RebarLocName[m] : d.Tbl.RebarLocNameHead[m];
                    plat::MsgBox(name + "\r" + "有効厚が足りません！", plat::MB_ICONEXCLAMATION);
                    return -1;
                }
    return 0;
}

}  // namespace rebar
