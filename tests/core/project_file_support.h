// Helpers of the project-file and companion-file tests: a fresh project in a
// temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/project_file.h"
#include "core/textfile.h"
#include "support/cp932_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace testsupport {

// Reset and defaults, as New does, with the project named `name` (".dov")
// in the test's folder and the program folder beside it.
inline void NewProjectIn(const TempDir& dir, const std::string& name) {
    core::ResetState();
    core::InitData();
    core::DesignData& d = core::D();
    d.Path.WorkDir = dir.path();
    d.Path.DataPath = dir / name;
    d.Path.DataBase = core::ProjectBase(d.Path.DataPath);
}

}  // namespace testsupport
