// Text files of the program as lines: code page 932 on disk with CR LF after
// every line, UTF-8 lines in the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/textfile.h"
#include "support/tempdir.h"

namespace testsupport {

// The lines of the file `name`; a last line without CR LF is a failure.
inline std::vector<std::string> ReadCp932Lines(const TempDir& dir, const std::string& name) {
    const std::string text = core::Cp932ToUtf8(dir.Read(name));
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << name << ": last line without CR LF: " << text.substr(start);
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline void WriteCp932Lines(const TempDir& dir, const std::string& name,
                            const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    dir.Write(name, core::Utf8ToCp932(text));
}

// The lines as a spreadsheet saves them again: no quotes, and every line
// padded with commas to `items` items.
inline std::vector<std::string> AsSpreadsheetSaves(std::vector<std::string> lines, size_t items) {
    for (std::string& l : lines) {
        std::string plain;
        for (char ch : l)
            if (ch != '"') plain += ch;
        size_t count = 1;
        for (char ch : plain)
            if (ch == ',') ++count;
        while (count++ < items) plain += ",";
        l = plain;
    }
    return lines;
}

}  // namespace testsupport
