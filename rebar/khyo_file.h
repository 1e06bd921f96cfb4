// Loading the plate bending-moment coefficient tables.
#pragma once

#include <string>

#include "core/design_data.h"

namespace rebar {

// The side ratios LX / LY of the tables, r1 to r21: 0.3, 0.4, then 0.5 to
// 5.0 in steps of 0.25. The quartered four-edge tables (kind 3) cover the
// first 13 (up to 3.0).
constexpr int kPlateRatioCount = 21;
constexpr int kQuarteredRatioCount = 13;
extern const double kPlateRatios[kPlateRatioCount];

// Table kinds 1 to 5 (1 and 2 a plate fixed on three edges and free on one,
// 6 and 8 divisions; 3, 4 and 5 a plate fixed on four edges, 4, 6 and 8
// divisions) and load kinds 1 (uniform) and 2 (triangular).
constexpr int kPlateKindCount = 5;
constexpr int kLoadKindCount = 2;
// How many of the side ratios the tables of a kind cover.
int RatioCountOfKind(int kind);

// Position (1 to 200) of the table of `kind`, side ratio `ratio` (within
// 1e-10) and `loadKind` in `tables`; 0 when there is none.
int FindPlateTable(const core::Arr<core::PlateCoefRec, 200>& tables, int kind, double ratio, int loadKind);

// A table as the engineer reads its name in a message: the plate, its kind,
// the side ratio and the load ("四辺固定版(四等分)(種別3)  辺長比 0.30
// 等分布荷重").
std::string PlateTableName(int kind, double ratio, int loadKind);

// Reads "Khyo.new" from the program folder into `PlateCoef`.
//
// The file is a stream of values (commas and line ends both separate them),
// read as lines of twelve: table kind, side ratio, load kind and nine
// coefficients. Six such lines make one table: lines 1 to 3 the X
// coefficients of rows Ⅰ to Ⅲ, lines 4 to 6 the Y coefficients, each at
// points 1 to 9 (`Coef` elements 9·(line − 1) + point). The kind, ratio and
// load kind of a table are those of its sixth line. Tables are numbered from
// 1 in file order; `PlateCoef` holds up to 200.
//
// A file that cannot be read whole (missing, a value that is not a number,
// a line or a table cut short at the end of the file, more tables than the
// array holds) shows the fatal message and gives -1, leaving `PlateCoef`
// unchanged; the start-up caller then ends the program. So does a file that
// lacks one of the tables the moment lookup can ask for (every kind, load
// kind and side ratio of the lists above): the message then names the first
// one missing, rather than letting the gap show in the middle of a
// calculation. Otherwise 0.
int ReadKhyoFile();

}  // namespace rebar
