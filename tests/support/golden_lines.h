// Golden files of the tests: UTF-8 text with LF line ends, kept beside the
// tests that compare with them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

// The lines of `tests/<folder>/golden/<name>`.
inline std::vector<std::string> GoldenLines(const std::string& folder, const std::string& name) {
    std::ifstream in(std::string(CAISSON_SOURCE_DIR) + "/tests/" + folder + "/golden/" + name,
                     std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace testsupport
