// Loading the bar-combination tables of the active bar standard.
#pragma once

namespace rebar {

// A table file is a stream of records of four values: spacing (cm), first
// and second diameter (mm, second 0 = a single size) and area (mm2 per metre
// width), closed by a record whose first value is 999. Records fall into the
// spacing classes 1 (25 cm), 3 (20 cm) and 2 (any other spacing); each class
// is sorted by area.
//
// Loads "NewTekTCVN.Dat" (standardSw != 0) or, for the JIS standard,
// "NewTek.Dat" or the spacing-named variant that "NewTekOpt.txt" chooses,
// from the program folder into `RebarCombo` and `RebarComboCnt`, and sets
// `BarTableVer` to the class-2 spacing of the table actually loaded (0 for
// the 30 cm table).
//
// A file that cannot be read whole (missing, a value that is not a number,
// no end record, more entries in a class than the table holds) is reported
// with its name and line; the tables are then left empty (all class counts
// 0, `BarTableVer` 0) and the result is -1: at start-up the caller ends the
// program, and no calculation may run while the classes are empty.
// Otherwise 0.
int ReadNewTekFile(int standardSw);

// The bar sizes and their areas of standard `standardSw` (0 JIS, 1 TCVN)
// into BarDia, BarArea and BarDiaCnt, as choosing the standard sets them.
void SetBarSizes(int standardSw);

// The data half of choosing a bar standard: the bar sizes and their areas
// of standard `standardSw` (0 JIS, 1 TCVN) into BarDia, BarArea and
// BarDiaCnt, the bar-size limits kept inside the list, and the
// bar-combination tables of that standard loaded from the program folder.
// Returns the loader's result: -1 after it showed its message.
int SetBarStandardData(int standardSw);

// True when the bar sizes and the bar-combination tables of standard
// `standardSw` are the ones loaded (a project opened without the screens
// may use another standard than the one loaded at start-up).
bool BarStandardInForce(int standardSw);

}  // namespace rebar
