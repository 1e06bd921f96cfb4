// A written file against a golden file, byte for byte in code page 932.
// The golden file is UTF-8 with LF line ends (tests/<folder>/golden/<name>);
// it is compared as the program writes it: code page 932, CR LF after every
// line. A golden line "#STAMP#" stands for the date-time line of a report
// section, which is not compared.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/textfile.h"
#include "support/golden_lines.h"
#include "support/tempdir.h"

namespace testsupport {

inline const char* const kStampMark = "#STAMP#";

inline void ExpectGoldenBytes(const TempDir& dir, const std::string& written,
                              const std::string& folder, const std::string& golden) {
    const std::vector<std::string> expected = GoldenLines(folder, golden);
    const std::string bytes = dir.Read(written);
    ASSERT_FALSE(bytes.empty()) << written << " was not written";
    std::vector<std::string> lines;  // code page 932, without CR LF
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << written << ": last line without CR LF";
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    int shown = 0;
    const size_t n = std::max(expected.size(), lines.size());
    for (size_t i = 0; i < n && shown < 20; ++i) {
        if (i < expected.size() && expected[i] == kStampMark) continue;
        const std::string e = i < expected.size() ? core::Utf8ToCp932(expected[i]) : "(no line)";
        const std::string a = i < lines.size() ? lines[i] : "(no line)";
        if (e != a) {
            ADD_FAILURE() << golden << " line " << i + 1 << "\n  expected: [" << core::Cp932ToUtf8(e)
                          << "]\n  written:  [" << core::Cp932ToUtf8(a) << "]";
            ++shown;
        }
    }
    EXPECT_EQ(lines.size(), expected.size()) << golden;
}

}  // namespace testsupport
