// Hand-over to the differential-settlement program (不等沈下).
//
// Two text files:
//   - "DataPath.Dat" in the program folder: one record, the full path of
//     the exchange file, by which the settlement program finds it;
//   - the exchange file DataBase + ".FTR" beside the project file: room
//     counts, spans, elevations, thicknesses, footing, covers and options,
//     each value followed by its label, then the bar arrangement of every
//     rebar location of the standard direction.
//
// Every value comes from the shared design data. The settlement command
// stores the screens first when they differ from the stored data, so the
// header and the room blocks of the bar data always describe one caisson.
#pragma once

#include <filesystem>

namespace core {

// The exchange file of the open project.
std::filesystem::path SettlementExchangePath();

// Writes both files, the exchange file first. 0 = written; -1 = a file
// could not be written (a message naming it has been shown; no file is left
// half written, and a file that could not be written keeps its old copy),
// or the exchange file's path holds a character code page 932 cannot hold
// (refused with a message naming the path before anything is written).
int WriteSettlementData();

}  // namespace core
