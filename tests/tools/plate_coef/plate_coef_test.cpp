// The plate coefficient generator against plate theory and published plate
// solutions, and the committed table file against the generator.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>
#include <regex>
#include <string>
#include <vector>

#include "core/textfile.h"
#include "moments/plate_table.h"
#include "tools/plate_coef/coef_tables.h"
#include "tools/plate_coef/plate_solver.h"

namespace {

using plate_coef::CoefTable;
using plate_coef::GenerateOptions;

const std::filesystem::path kTableFile = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables" / "Khyo.new";

// One line of the table file: kind, ratio, load kind and nine coefficients.
struct FileLine {
    int kind = 0;
    double ratio = 0;
    int loadKind = 0;
    double c[9] = {};
    std::string text;
};

std::vector<FileLine> ReadTableFile() {
    std::vector<FileLine> lines;
    core::TextReader in;
    if (!in.Open(kTableFile)) return lines;
    std::string text;
    while (!in.Eof() && in.ReadLine(text)) {
        FileLine l;
        l.text = text;
        std::vector<double> v;
        size_t start = 0;
        while (true) {
            const size_t comma = text.find(',', start);
            v.push_back(core::LeadingNumber(text.substr(start, comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (v.size() != 12) return {};
        l.kind = static_cast<int>(v[0]);
        l.ratio = v[1];
        l.loadKind = static_cast<int>(v[2]);
        for (int k = 0; k < 9; ++k) l.c[k] = v[3 + k];
        lines.push_back(l);
    }
    return lines;
}

std::vector<CoefTable> ReadTables() {
    const std::vector<FileLine> lines = ReadTableFile();
    std::vector<CoefTable> tables;
    for (size_t i = 0; i + 6 <= lines.size(); i += 6) {
        CoefTable t;
        t.kind = lines[i].kind;
        t.ratio = lines[i].ratio;
        t.loadKind = lines[i].loadKind;
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 9; ++k) {
                t.coefX[r][k] = lines[i + r].c[k];
                t.coefY[r][k] = lines[i + 3 + r].c[k];
            }
        }
        tables.push_back(t);
    }
    return tables;
}

const CoefTable* FindTable(const std::vector<CoefTable>& tables, int kind, double ratio, int loadKind) {
    for (const CoefTable& t : tables) {
        if (t.kind == kind && std::fabs(t.ratio - ratio) < 1e-9 && t.loadKind == loadKind) return &t;
    }
    return nullptr;
}

int Divisions(int kind) { return kind == 3 ? 4 : (kind == 2 || kind == 5) ? 8 : 6; }

// Rounding to four decimals can move a product by up to half a unit of the
// last decimal on each side.
constexpr double kRoundSlack = 0.6e-4 + 1e-9;

// ---------------------------------------------------------------------------
// Published and closed-form values
// ---------------------------------------------------------------------------

// Moments of the computed (unrounded) tables at single points. `x` selects
// the X moment, row 1..3 and point 1..n+1 as in the file.
struct KnownValue {
    const char* what;
    bool freeEdge;
    double ratio;
    double nu;
    int kind;
    int loadKind;
    bool x;
    int row;
    int point;
    double expected;
    double tolerance;
};

const KnownValue kKnownValues[] = {
    // Clamped square, uniform load: edge-middle moment -0.0513 qa^2 for any
    // Poisson's ratio (Timoshenko & Woinowsky-Krieger, Table 35); centre
    // moment 0.0229 qa^2 at nu = 0.3 (converged series, Taylor & Govindjee
    // 2004: 0.02291; older tables print 0.0231), (1 + 0.2) / (1 + 0.3) of it
    // at nu = 0.2.
    {"square edge, nu 0.3", false, 1.0, 0.3, 3, 1, true, 1, 1, -0.05133, 0.00003},
    {"square edge, nu 0.2", false, 1.0, 0.2, 3, 1, true, 1, 1, -0.05133, 0.00003},
    {"square edge seen along Y", false, 1.0, 0.2, 5, 1, false, 3, 5, -0.05133, 0.00003},
    {"square centre, nu 0.3", false, 1.0, 0.3, 3, 1, true, 1, 3, 0.02291, 0.00003},
    {"square centre, nu 0.2", false, 1.0, 0.2, 3, 1, true, 1, 3, 0.02291 * 1.2 / 1.3, 0.00003},
    {"square centre Y, nu 0.2", false, 1.0, 0.2, 4, 1, false, 1, 4, 0.02291 * 1.2 / 1.3, 0.00003},
    // Clamped plate b/a = 2, uniform load: middle of a long edge -0.0829 qa^2
    // (Timoshenko & Woinowsky-Krieger, Table 35).
    {"b/a = 2 long edge", false, 0.5, 0.3, 3, 1, true, 1, 1, -0.0829, 0.00005},
    // Long four-edge plate: the clamped strip, -1/12 and +1/24 under the
    // uniform load; -1/30 and -1/20 at the light and the heavy edge under
    // the triangular load.
    {"strip uniform, edge", false, 0.3, 0.2, 4, 1, true, 1, 1, -1.0 / 12, 0.0005},
    {"strip uniform, far edge", false, 0.3, 0.2, 5, 1, true, 1, 9, -1.0 / 12, 0.0005},
    {"strip uniform, mid-span", false, 0.3, 0.2, 3, 1, true, 1, 3, 1.0 / 24, 0.0005},
    {"strip triangular, light edge", false, 0.3, 0.2, 4, 2, true, 1, 1, -1.0 / 30, 0.0005},
    {"strip triangular, heavy edge", false, 0.3, 0.2, 4, 2, true, 1, 7, -1.0 / 20, 0.0005},
};

TEST(PlateCoefKnownValues, AgreeWithPublishedAndClosedFormValues) {
    // Each plate is solved once for all the values read from it.
    std::map<std::tuple<bool, double, double>, std::vector<CoefTable>> solved;
    for (const KnownValue& v : kKnownValues) {
        SCOPED_TRACE(v.what);
        std::vector<CoefTable>& tables = solved[{v.freeEdge, v.ratio, v.nu}];
        if (tables.empty()) {
            GenerateOptions o;
            o.nu = v.nu;
            tables = plate_coef::TablesForRatio(v.freeEdge, v.ratio, o);
        }
        const CoefTable* t = nullptr;
        for (const CoefTable& c : tables) {
            if (c.kind == v.kind && c.loadKind == v.loadKind) t = &c;
        }
        ASSERT_NE(t, nullptr);
        const double got = v.x ? t->coefX[v.row - 1][v.point - 1] : t->coefY[v.row - 1][v.point - 1];
        EXPECT_NEAR(got, v.expected, v.tolerance);
    }
}

// The three-edge plate of a low, long wall acts as a cantilever from its
// foot: the foot moment tends to -1/2 (uniform) and -1/6 (triangular, full
// at the foot) of q times the height squared, and the moment across the
// free top vanishes.
TEST(PlateCoefKnownValues, LowThreeEdgePlateTendsToCantilever) {
    struct Case {
        double ratio;
        double uniformFoot, triangularFoot, tolerance;
    };
    const Case cases[] = {
        {0.05, -0.5, -1.0 / 6, 0.0005},
        {0.1, -0.5, -1.0 / 6, 0.002},
    };
    double previousGap = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        plate_coef::PlateProblem p;
        p.lx = c.ratio;
        p.ly = 1.0;
        p.freeEdgeAtLx = true;
        p.nu = 0.2;
        // Long thin plate: elements longer across than along the height.
        const std::vector<plate_coef::LinearLoad> loads = {{1.0, 1.0}, {1.0, 0.0}};
        const auto coarse = plate_coef::SolvePlate(p, loads, 24, 12);
        const auto fine = plate_coef::SolvePlate(p, loads, 48, 24);
        ASSERT_EQ(coarse.size(), 2u);
        ASSERT_EQ(fine.size(), 2u);
        const double scale = 1.0 / (c.ratio * c.ratio);
        const auto uni = plate_coef::Extrapolate(plate_coef::Sample(coarse[0], 6), plate_coef::Sample(fine[0], 6));
        const auto tri = plate_coef::Extrapolate(plate_coef::Sample(coarse[1], 6), plate_coef::Sample(fine[1], 6));
        EXPECT_NEAR(uni.mx[0][0] * scale, c.uniformFoot, c.tolerance);
        EXPECT_NEAR(tri.mx[0][0] * scale, c.triangularFoot, c.tolerance);
        EXPECT_NEAR(uni.mx[0][6] * scale, 0.0, 1e-5);
        EXPECT_NEAR(tri.mx[0][6] * scale, 0.0, 1e-5);
        const double gap = std::fabs(uni.mx[0][0] * scale + 0.5);
        if (previousGap > 0) {
            EXPECT_LT(previousGap, gap);  // lower walls come closer
        }
        previousGap = gap;
    }
}

// The mesh sampling and extrapolation of the solver itself.
TEST(PlateSolver, RefusesMeshesWithoutTheSamplingLines) {
    plate_coef::PlateProblem p;
    EXPECT_TRUE(plate_coef::SolvePlate(p, {{1, 1}}, 24, 3).empty());  // odd: no quarter line
    EXPECT_TRUE(plate_coef::SolvePlate(p, {{1, 1}}, 0, 4).empty());
    p.lx = 0;
    EXPECT_TRUE(plate_coef::SolvePlate(p, {{1, 1}}, 24, 4).empty());
    plate_coef::MomentField f;
    f.nx = 24;
    f.nyHalf = 4;
    EXPECT_EQ(plate_coef::Sample(f, 5).divisions, 0);  // 5 does not divide 24
}

TEST(PlateSolver, MeshPutsEveryDivisionPointOnANode) {
    const double ratios[] = {0.3, 0.75, 1.0, 2.25, 5.0};
    for (double r : ratios) {
        SCOPED_TRACE(r);
        const plate_coef::MeshSize m = plate_coef::ChooseMesh(r, 1.0, 48, 1);
        const plate_coef::MeshSize f = plate_coef::ChooseMesh(r, 1.0, 48, 2);
        EXPECT_EQ(m.nx % 24, 0);
        EXPECT_EQ(m.nyHalf % 2, 0);
        EXPECT_EQ(f.nx, 2 * m.nx);
        EXPECT_EQ(f.nyHalf, 2 * m.nyHalf);
        // Elements no larger than the shorter span over the density.
        EXPECT_LE(r / m.nx, std::min(r, 1.0) / 48 + 1e-12);
        EXPECT_LE(0.5 / m.nyHalf, std::min(r, 1.0) / 48 + 1e-12);
    }
}

// ---------------------------------------------------------------------------
// The committed file
// ---------------------------------------------------------------------------

TEST(KhyoFile, HoldsEveryKindRatioAndLoadInOrder) {
    const std::vector<FileLine> lines = ReadTableFile();
    ASSERT_EQ(lines.size(), 194u * 6);
    const std::vector<CoefTable> tables = ReadTables();
    size_t i = 0;
    for (const plate_coef::TableKindInfo& k : plate_coef::kTableKinds) {
        for (int r = 0; r < k.ratioCount; ++r) {
            for (int load = 1; load <= 2; ++load, ++i) {
                ASSERT_LT(i, tables.size());
                EXPECT_EQ(tables[i].kind, k.kind);
                EXPECT_DOUBLE_EQ(tables[i].ratio, moments::kPlateRatios[r]);
                EXPECT_EQ(tables[i].loadKind, load);
                // All six lines of a table carry the same head.
                for (int l = 1; l < 6; ++l) {
                    EXPECT_EQ(lines[6 * i + l].text.substr(0, lines[6 * i + l].text.find(",", 3)),
                              lines[6 * i].text.substr(0, lines[6 * i].text.find(",", 3)));
                }
            }
        }
    }
    // Kind, ratio with two decimals, load kind, then nine coefficients with
    // four decimals; zero is never written "-0.0000".
    const std::regex layout(R"([1-5],\d\.\d\d,[12](,-?\d\.\d{4}){9})");
    for (const FileLine& l : lines) {
        EXPECT_TRUE(std::regex_match(l.text, layout)) << l.text;
        EXPECT_EQ(l.text.find("-0.0000"), std::string::npos) << l.text;
    }
}

TEST(KhyoFile, PointsBeyondTheLastDivisionAreZero) {
    for (const CoefTable& t : ReadTables()) {
        for (int r = 0; r < 3; ++r) {
            for (int k = Divisions(t.kind) + 1; k < 9; ++k) {
                EXPECT_EQ(t.coefX[r][k], 0.0);
                EXPECT_EQ(t.coefY[r][k], 0.0);
            }
        }
    }
}

// Along a clamped edge the plate keeps its straight line, so the moment
// about the edge's normal is nu times the moment across the edge: on row 3
// MX = nu MY, at point 1 (and at point n + 1 of a four-edge plate)
// MY = nu MX; where two clamped edges meet, and where the free edge meets a
// clamped one, both moments vanish; across the free edge MX vanishes.
TEST(KhyoFile, PlateTheoryIdentitiesHoldOnEveryEdge) {
    const double nu = 0.2;
    const std::vector<CoefTable> tables = ReadTables();
    ASSERT_EQ(tables.size(), 194u);
    for (const CoefTable& t : tables) {
        SCOPED_TRACE("kind " + std::to_string(t.kind) + " ratio " + std::to_string(t.ratio) + " load " +
                     std::to_string(t.loadKind));
        const int n = Divisions(t.kind);
        const bool freeEdge = t.kind <= 2;
        for (int k = 0; k <= n; ++k) {
            EXPECT_NEAR(t.coefX[2][k], nu * t.coefY[2][k], kRoundSlack) << "point " << k + 1;
        }
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(t.coefY[r][0], nu * t.coefX[r][0], kRoundSlack) << "row " << r + 1;
            if (freeEdge) {
                if (r < 2) {
                    EXPECT_EQ(t.coefX[r][n], 0.0) << "row " << r + 1;
                }
            } else {
                EXPECT_NEAR(t.coefY[r][n], nu * t.coefX[r][n], kRoundSlack) << "row " << r + 1;
            }
        }
        EXPECT_EQ(t.coefX[2][0], 0.0);
        EXPECT_EQ(t.coefY[2][0], 0.0);
        EXPECT_EQ(t.coefX[2][n], 0.0);
        EXPECT_EQ(t.coefY[2][n], 0.0);
        // Clamped edges hog, the middle of the plate sags.
        EXPECT_LT(t.coefX[0][0], 0.0);
        EXPECT_LT(t.coefY[2][n / 2], 0.0);
        if (!freeEdge) {
            EXPECT_GT(t.coefY[0][n / 2], 0.0);
        }
    }
}

// Kinds 3, 4 and 5 sample one plate at 4, 6 and 8 divisions, kinds 1 and 2
// one plate at 6 and 8: points at the same place hold the same value.
TEST(KhyoFile, TablesOfOnePlateAgreeWhereTheirPointsMeet) {
    struct Pair {
        int kindA, kindB;
    };
    const Pair pairs[] = {{3, 4}, {3, 5}, {4, 5}, {1, 2}};
    const std::vector<CoefTable> tables = ReadTables();
    int compared = 0;
    for (const Pair& p : pairs) {
        const int na = Divisions(p.kindA), nb = Divisions(p.kindB);
        for (double ratio : moments::kPlateRatios) {
            for (int load = 1; load <= 2; ++load) {
                const CoefTable* a = FindTable(tables, p.kindA, ratio, load);
                const CoefTable* b = FindTable(tables, p.kindB, ratio, load);
                if (!a || !b) continue;
                for (int ka = 0; ka <= na; ++ka) {
                    if ((ka * nb) % na != 0) continue;
                    const int kb = ka * nb / na;
                    for (int r = 0; r < 3; ++r) {
                        EXPECT_EQ(a->coefX[r][ka], b->coefX[r][kb]);
                        EXPECT_EQ(a->coefY[r][ka], b->coefY[r][kb]);
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 0);
}

// A four-edge plate turned by a quarter turn is the plate of the inverse
// ratio under the same uniform load: its X moments along the middle line
// are the Y moments across it.
TEST(KhyoFile, TurnedFourEdgePlateGivesTheSameMoments) {
    const std::vector<CoefTable> tables = ReadTables();
    const CoefTable* half = FindTable(tables, 3, 0.5, 1);
    const CoefTable* twice = FindTable(tables, 3, 2.0, 1);
    const CoefTable* square = FindTable(tables, 3, 1.0, 1);
    ASSERT_TRUE(half && twice && square);
    // The two are solved on different half plates, so the last decimal may differ.
    const double slack = 0.0001 + 1e-9;
    EXPECT_NEAR(half->coefX[0][2], twice->coefY[0][2], slack);  // centre
    EXPECT_NEAR(half->coefY[0][2], twice->coefX[0][2], slack);
    EXPECT_NEAR(half->coefX[0][0], twice->coefY[2][2], slack);  // middle of the long edges
    EXPECT_NEAR(half->coefY[2][2], twice->coefX[0][0], slack);  // middle of the short edges
    EXPECT_NEAR(square->coefX[0][0], square->coefY[2][2], slack);
    EXPECT_NEAR(square->coefX[1][2], square->coefY[0][1], slack);  // (1/2, 1/4) and (1/4, 1/2)
}

// The committed file is what the generator writes now, and a mesh half as
// fine already lands within the tolerance of the written coefficients.
TEST(KhyoFile, RegeneratedTablesMatchAndHaveConverged) {
    GenerateOptions o;
    const std::vector<CoefTable> tables = plate_coef::GenerateTables(o);
    const std::vector<FileLine> lines = ReadTableFile();
    ASSERT_EQ(tables.size() * 6, lines.size());
    for (size_t i = 0; i < tables.size(); ++i) {
        const std::vector<std::string> fresh = plate_coef::FormatTable(tables[i]);
        for (int l = 0; l < 6; ++l) {
            const FileLine& f = lines[6 * i + l];
            EXPECT_EQ(fresh[l].substr(0, fresh[l].find(',', 3)), f.text.substr(0, f.text.find(',', 3)));
            for (int k = 0; k < 9; ++k) {
                const double v = l < 3 ? tables[i].coefX[l][k] : tables[i].coefY[l - 3][k];
                EXPECT_NEAR(v, f.c[k], 0.0001) << f.text;
            }
        }
    }

    o.density /= 2;
    o.densityLowThreeEdge /= 2;
    const std::vector<CoefTable> coarse = plate_coef::GenerateTables(o);
    ASSERT_EQ(coarse.size(), tables.size());
    double largest = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 9; ++k) {
                largest = std::max(largest, std::fabs(coarse[i].coefX[r][k] - tables[i].coefX[r][k]));
                largest = std::max(largest, std::fabs(coarse[i].coefY[r][k] - tables[i].coefY[r][k]));
            }
        }
    }
    EXPECT_LT(largest, 0.0001);
}

}  // namespace
