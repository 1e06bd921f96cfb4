// The companion file (".dor") beside every project file.
//
// It keeps what the calculation and the rebar editor produced: whether the
// project was calculated and whether its bars were edited, the bar
// arrangement of every rebar location (provided area, main and second bar
// diameters, state flags; points 1..9, sections 1..5, both direction tables)
// and the two footing shear-reinforcement records. It is the second half of
// saving and opening a project (core/project_file.h), which also decide when
// it is put in place.
#pragma once

#include <filesystem>

#include "core/project_file.h"

namespace core {

// DataBase + ".dor".
std::filesystem::path CompanionPath(const std::filesystem::path& dataBase);

// Moves the companion file's items in the direction of `items`. `version` is
// the version of the project file it belongs to (the writer passes the
// current one): older files hold fewer locations, lack blocks, or number the
// locations the old way, which reading converts.
void TransferCompanion(DataItems& items, int version);

// Copies old base + ".FTW" and old base + ".FTR" to the new base, when such
// a file exists and its name differs from the new one. An empty old base
// (plain Save) carries nothing. Each copy is written beside its target and
// renamed over it. False when a copy failed; `failed` (optional) then
// names the file that could not be written.
bool CarryExchangeFiles(const std::filesystem::path& oldBase,
                        const std::filesystem::path& newBase,
                        std::filesystem::path* failed = nullptr);

}  // namespace core
