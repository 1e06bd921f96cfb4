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

// Adds to `files` copies of old base + ".FTW" and old base + ".FTR" for the
// new base, when such a file exists and its name differs from the new one,
// so that they go in place with the project file they belong to. An empty
// old base (plain Save) carries nothing. False when a copy could not be
// made; `failed` (optional) then names the file it was meant for.
bool AddExchangeCopies(const std::filesystem::path& oldBase,
                       const std::filesystem::path& newBase,
                       FileSet& files,
                       std::filesystem::path* failed = nullptr);

}  // namespace core
