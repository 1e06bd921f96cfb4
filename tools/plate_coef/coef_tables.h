// The plate bending-moment coefficient tables of the program's file
// "Khyo.new", computed from plate theory.
//
// Table kinds: 1 and 2 a plate clamped on three edges and free on the
// fourth, 6 and 8 divisions; 3, 4 and 5 a plate clamped on four edges, 4, 6
// and 8 divisions. The division points run along the span LX; point 1 lies
// on a clamped edge, point n + 1 on the opposite edge (the free edge of
// kinds 1 and 2). The rows run along LX: row 1 through the middle of LY,
// row 2 at a quarter of LY, row 3 along a clamped edge of LY.
// Load kinds: 1 uniform; 2 triangular, for kinds 1 and 2 full at point 1
// and zero at the free edge, for kinds 3 to 5 zero at point 1 and full at
// point n + 1. A coefficient times the load intensity and the square of the
// shorter span gives the moment per unit width; X moments act along LX,
// Y moments along LY; hogging moments are negative.
#pragma once

#include <string>
#include <vector>

namespace plate_coef {

// The tables of a kind cover the first ratioCount side ratios of the
// program's list (moments::kPlateRatios).
struct TableKindInfo {
    int kind;
    bool freeEdge;  // three edges clamped, the edge of point n + 1 free
    int divisions;
    int ratioCount;
};
extern const TableKindInfo kTableKinds[5];

// One generated table: coefficients of the X and the Y moment of rows 1 to
// 3 (index 0 to 2) at points 1 to 9 (index 0 to 8); points beyond n + 1 are 0.
struct CoefTable {
    int kind = 0;
    double ratio = 0;
    int loadKind = 0;
    double coefX[3][9] = {};
    double coefY[3][9] = {};
};

// Mesh density: elements across the shorter span on the coarser of the two
// meshes whose results are extrapolated. Where the free edge meets a
// clamped edge the moments change steeply; on a three-edge plate lower than
// it is wide (ratio below 1) those corners lie close to the division points
// measured in the span of the coefficients, so such plates take the finer
// mesh. Every other plate has converged to 0.00001 at the coarser one.
struct GenerateOptions {
    double nu = 0.2;  // Poisson's ratio
    int density = 24;
    int densityLowThreeEdge = 48;
    int threads = 2;
};

// All tables in file order: kind 1 to 5, each ratio, load kind 1 then 2.
// Coefficients are the converged values, not yet rounded.
std::vector<CoefTable> GenerateTables(const GenerateOptions& options);

// The tables of one plate of side ratio `ratio` for table kinds with the
// given edge condition (one table per kind of that condition and load kind,
// in the order of GenerateTables).
std::vector<CoefTable> TablesForRatio(bool freeEdge, double ratio, const GenerateOptions& options);

// The six lines of one table in the layout of "Khyo.new": kind, ratio, load
// kind and the nine coefficients of the row, separated by commas,
// coefficients with four decimals (half away from zero, no negative zero);
// rows X1, X2, X3, Y1, Y2, Y3.
std::vector<std::string> FormatTable(const CoefTable& t);

}  // namespace plate_coef
