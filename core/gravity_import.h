// Import of a caisson exported by the gravity-type structure design program:
// the ".ksn" file and its small companion ".kfu" (same path and name).
//
// The whole ".ksn" file is read into a scratch record first and checked;
// the shared design data change only when it was read completely and every
// count fits the data model (room counts 1 to 8, at most 10 points of a
// wave profile, at most 15 fatigue ranks). A damaged file changes nothing
// and is refused with a message naming the file and the line.
//
// What the import reads besides the file: the wave-height option
// `WaveHeightSw` and the H19 edition flag `H19Flg` of the shared data. The
// import commands store the screens into the shared data before the call,
// so these are what the engineer sees on the screens.
#pragma once

#include <filesystem>
#include <string>

namespace core {

// Title of the import's message boxes.
inline const std::string kGravityImportTitle = "重力式からデータをインポート";

// Imports `file`. mode 0: all data of the standard direction (header data,
// footing and loads, then the ".kfu" values); mode 1: the external forces
// of the head direction only (direction slot 1; of the header data only the
// H.W.L, the arbitrary tide level and the fill sand's unit weight under
// water are taken). 0 = imported; -1 = refused (a message naming the file
// has been shown and the shared data are unchanged).
int ImportGravityData(const std::filesystem::path& file, int mode);

}  // namespace core
