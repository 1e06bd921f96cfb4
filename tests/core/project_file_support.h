// Helpers of the project-file and companion-file tests: a fresh project in a
// temporary folder, and the lines of a written file.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/project_file.h"
#include "core/textfile.h"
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

// The lines of a file (UTF-8), without their CR LF. A line end that is not
// CR LF fails the test.
inline std::vector<std::string> FileLines(const TempDir& dir, const std::string& name) {
    const std::string text = core::Cp932ToUtf8(dir.Read(name));
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t cr = text.find("\r\n", pos);
        if (cr == std::string::npos) {
            ADD_FAILURE() << name << ": last line has no CR LF";
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, cr - pos));
        pos = cr + 2;
    }
    return lines;
}

// Joins lines with CR LF after each, in code page 932.
inline std::string Cp932Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return core::Utf8ToCp932(text);
}

}  // namespace testsupport
