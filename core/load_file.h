// The load file: the design loads of one calculation as a spreadsheet-
// readable CSV. Every calculation writes "Pattern.csv"; an engineer may edit
// a copy and import it, and every later calculation then applies it.
#pragma once

#include <filesystem>

namespace core {

// Version written into record 1. Files below kLoadFileOldestVersion were
// made by an earlier system whose layout differs.
inline constexpr int kLoadFileVersion = 10;
inline constexpr int kLoadFileOldestVersion = 9;

// Writes the design loads held in the shared data. A relative name resolves
// in the program folder. 0 = written; -1 = the file could not be written
// (a message naming it has been shown; no partial file is left).
int WriteLoadFile(const std::filesystem::path& fileName);

// Reads a load file.
//   mode 1 (import): checks only that record 1 can be read and that the
//          version is not older than kLoadFileOldestVersion;
//   mode 0 (calculation): reads every value into the design-load tables.
// 0 = accepted, 1 = refused (a message naming the file, and the line where
// the fault lies, has been shown). A refused file changes nothing: the
// values are taken into the shared data only when the whole file is valid
// for the current room counts and footings.
int ReadLoadFile(const std::filesystem::path& fileName, int mode);

}  // namespace core
