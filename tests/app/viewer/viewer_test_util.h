// Shared pieces of the viewer tests.
#pragma once

#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "core/textfile.h"
#include "support/tempdir.h"

namespace viewer_test {

// Qt painting and windows need an application object; the tests run with
// QT_QPA_PLATFORM=offscreen.
inline void EnsureApp() {
    static int argc = 1;
    static char name[] = "test_viewer";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// The plate sketch of a type-2 plate, LX = 4, LY = 5, P1 = P2 = 20 with
// two load decimals (uniform part only, four divisions), written out line
// by line from the sketch's drawing rules: the load block at X = 2500,
// the grid at X = 3200.
inline std::vector<std::string> PlateSketchLines() {
    const std::string T50 = "  50   50  0 3";
    const std::string T50V = "  50   50  90 3";
    const std::string T95 = "   95   95 0 3";
    std::vector<std::string> lines = {
        "  モーメント計算",
        "46 9",
        "L 2500 100 2500 500 0 1",
        "L 2800 100 2800 500 0 1",
        "Y 2500 100 2800 100 25 10 1",
        "Y 2500 500 2800 500 25 10 1",
        "K 2600 560" + T50, "   20.00",
        "K 3800 425" + T50V, "LX=  4.000",
        "Y 3725 100 3725 500 25 10 2",
        "K 3375 50" + T50, "LY=  5.000",
        "Y 3300 75 3700 75 25 10 2",
    };
    const char* lineNames[] = {"Ⅲ", "Ⅱ", "Ⅰ", "Ⅱ", "Ⅲ"};
    for (int i = 0; i < 5; ++i) {
        lines.push_back("K " + std::to_string(3250 + 100 * i) + " 650" + T95);
        lines.push_back(lineNames[i]);
    }
    for (int i = 0; i <= 4; ++i) {
        lines.push_back("K 3200 " + std::to_string(150 + 100 * i) + T95);
        lines.push_back(std::to_string(5 - i));
    }
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            lines.push_back("Q " + std::to_string(3300 + 100 * i) + " " +
                            std::to_string(100 + 100 * j) + " " + std::to_string(3400 + 100 * i) +
                            " " + std::to_string(200 + 100 * j) + " 0 1");
    return lines;
}

// Writes lines as the program writes report files: code page 932, CR LF
// after every line.
inline void WriteReportFile(const testsupport::TempDir& dir, const std::string& name,
                            const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    dir.Write(name, core::Utf8ToCp932(text));
}

}  // namespace viewer_test
