// The moment files: the governing design moments of the side walls
// ("MoSoku.csv") and of the bottom slab ("MoTei.csv") as spreadsheet
// templates. Every calculation writes them into the program folder; an
// engineer may edit a copy beside the project file, and the calculation
// then offers to read it back over the computed moments.
#pragma once

#include <filesystem>

namespace core {

// Version written into the header record.
inline constexpr int kMomentFileVersion = 2;

// Write the file for the design method `method` (DesignMethodSw: 0 one
// block "許容", otherwise two blocks "限界終局" and "限界使用"). A relative
// path resolves in the program folder. 0 = written; -1 = not written (a
// message naming the file has been shown; no partial file is left).
int WriteWallMomentFile(const std::filesystem::path& path, int method);
int WriteSlabMomentFile(const std::filesystem::path& path, int method);

// Offer to read an edited file back (the name is matched ignoring case).
// 1 = read: every block whose valid flag is 1 replaced its moments and
//     labels, and the moments of the file's load cases were made
//     non-negative;
// 0 = nothing changed: no such file, or the engineer declined;
// -1 = refused: the file does not fit the current project or holds a
//     damaged line (a message names the file, the line and the fault);
//     the computed moments stay as they were.
int ReadWallMomentFile(const std::filesystem::path& path);
int ReadSlabMomentFile(const std::filesystem::path& path);

}  // namespace core
