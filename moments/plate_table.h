// Coefficient tables of the plate moments: the lookup for a plate's side
// ratio, the working grid filled from one table or two, and the split of a
// linearly varying load.
//
// Table kinds: 1 and 2 a plate fixed on three edges and free on one, 6 and
// 8 divisions; 3, 4 and 5 a plate fixed on four edges, 4, 6 and 8
// divisions. Load kinds: 1 uniform, 2 triangular.
#pragma once

#include "rebar/khyo_file.h"

namespace moments {

// The side ratios of the tables, which the table loader checks are all
// present.
using rebar::kPlateRatioCount;
using rebar::kPlateRatios;
using rebar::kQuarteredRatioCount;

// Splits a load varying linearly from a at one edge to b at the other into
// a uniform part uni = a and a triangular part tri, zero at the a edge
// (negative when the load falls towards b). Loads below 0.001 count as 0.
// Result: -1 no load, 1 uniform part only, 2 triangular part only, 3 both.
int SplitTrapezoidLoad(double a, double b, double& tri, double& uni);

// The tables for side ratio lambda, table kind and load kind in
// `PlateCoef`: ratioLo = ratioHi the ratio of the one table used (the
// nearest with LambdaSw 1, the end of the list outside it), or the two
// ratios around lambda for proportional interpolation (LambdaSw 2);
// indexLo and indexHi their positions. Kinds 4 and 5 use the quartered
// tables (kind 3, ratios to 3.0) unless FourEdgeSw is 3 or 5.
// When no table matches, a message names the plate, the ratio and the load,
// both indexes are 0 and the result is -1; otherwise 0.
int FindCoefTables(double lambda, double& ratioLo, double& ratioHi, int tableKind, int loadKind,
                   int& indexLo, int& indexHi);

// Rebuilds MomWork(0) from the tables found: coefficients of rows 1 to 3 at
// points 1 to 9 (interpolated at lambda and rounded to 0.0001 when the two
// ratios differ) and the moments coefficient × pl2 rounded to
// MomRoundUnit. For the four-edge plate of plateType ±4 with FourEdgeSw 2
// or 4 the quartered table is spread to the 6 (tableKind 4) or 8
// (tableKind 5) divisions of the plate. Labels stay empty.
void FillMomentGrid(int plateType, double lambda, double ratioLo, double ratioHi, int indexLo, int indexHi,
                    double pl2, int tableKind);

}  // namespace moments
