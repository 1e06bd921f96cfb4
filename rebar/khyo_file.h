// Loading the plate bending-moment coefficient tables.
#pragma once

namespace rebar {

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
// unchanged; the start-up caller then ends the program. Otherwise 0.
int ReadKhyoFile();

}  // namespace rebar
