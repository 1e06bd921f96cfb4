// The whole calculation without the window: 自動配筋 (index 1) and 修正配筋
// (index 2) over the shared design data, from the names of the rebar
// locations to the member design.
//
// The main window runs it after its questions and the screen store; the
// command-line runner and the tests run it on a project opened from its
// file. Every output goes into the program folder (WorkDir).
//
// Outcome:
//   0   the report is complete: ResultFlg = CalcFlg = 1;
//  -1   the calculation stopped (the routine that failed has shown why):
//       ResultFlg = CalcFlg = 0, a report section still open is dropped,
//       and BatchSw = -1 when it is not 0 (a pass of the rules command).
// Before the first file is removed the driver refuses to run when the bar
// tables cannot be loaded or the bar pitch is not positive, or when a
// member is too thin for its bars; the old report then stays in place.
#pragma once

#include <functional>
#include <string>

#include "rebar/screen_values.h"

namespace calc {

struct RunOptions {
    // Told the time each stage took, in seconds, when set.
    std::function<void(const std::string& stage, double seconds)> stageTime;
};

// The output files of an earlier calculation, removed from the program
// folder before a calculation writes anything (patterns ignore case).
inline const char* const kOldOutputPatterns[] = {
    "C*.PDT",          "K*.PDT",        "K*.PZK",
    "Chk_Mo_So.csv",   "Chk_Mo_Te.csv", "Chk_SyousaKyoN.csv",
    "Chk_SyousaGenN.csv", "ChkK4.csv",  "ChkG4.csv",
};

// The moment files every calculation writes and offers to read back from
// the project's folder (DataBase followed by the name).
inline const char* const kWallMomentFile = "MoSoku.csv";
inline const char* const kSlabMomentFile = "MoTei.csv";
inline const char* const kPatternFile = "Pattern.csv";

int RunCalculation(int index, const rebar::ScreenValues& screen, const RunOptions& options = {});

}  // namespace calc
