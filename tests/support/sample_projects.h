// The sample projects committed in tests/calc/projects. The folder is
// listed, so a sample is covered by every test that walks them as soon as
// it is committed.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

inline const std::filesystem::path kSampleProjectDir =
    std::filesystem::path(CAISSON_SOURCE_DIR) / "tests" / "calc" / "projects";

// The project files (".dov", in any case) of the folder, sorted by name.
inline std::vector<std::filesystem::path> SampleProjects() {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(kSampleProjectDir)) {
        std::string ext = e.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".dov") found.push_back(e.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace testsupport
