// The check files of the allowable-stress member design in the program
// folder, for the engineer to compare outside the report; nothing in the
// program reads them back.
//
// "Chk_SyousaKyoN.csv": one block per rebar location, appended in the order
// the member design writes its report blocks. Despite its name it is print
// lines of one or two items, the second item starting at the next print
// zone of 14 columns; the columns count code page 932 bytes, so "σs" (3
// bytes) is followed by 11 blanks.
//
// "ChkK4.csv": the check table, written whole: an empty line, the header
// ,"部材名","M","σs","σc" and one record per check point of a fixed list of
// 24 blocks (every item a quoted text), 2 + 44 n + 180 lines with n =
// MomDivCnt + 1 points.
#pragma once

#include <cstdint>

namespace design_asd {

inline constexpr const char* kAsdCheckCsvFile = "Chk_SyousaKyoN.csv";
inline constexpr const char* kAsdCheckTableFile = "ChkK4.csv";

// Appends the block of `location` in `direction` (0 standard, 1 head) to
// "Chk_SyousaKyoN.csv", creating the file when it is missing. A partition
// wall prints its pull-out check for the governing cell (the smallest area
// where the pull-out counts, as the report block does); a partition wall
// that does not exist adds nothing. 0, or -1 after a message when the file
// could not be written (it then keeps the blocks it had).
int WriteCheckCsvKyo(std::int16_t location, std::int16_t direction);

// Writes "ChkK4.csv" anew through a temporary file and a rename. 0, or -1
// after a message; no file is then left behind, neither a part of this one
// nor the file of an earlier calculation.
int WriteCheckTableKyo();

}  // namespace design_asd
