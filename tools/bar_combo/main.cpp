// Writes the bar-combination tables "NewTek.Dat" (JIS bars) and
// "NewTekTCVN.Dat" (TCVN bars) into the folder given as the only argument
// (the repository's tables/ folder, from which the build copies them into
// the program folder).
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/bar_combo/bar_combo_table.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bar_combo <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (int standardSw : {0, 1}) {
        std::string error;
        if (!bar_combo::WriteComboFile(folder, standardSw, error)) {
            std::fprintf(stderr, "bar_combo: %s\n", error.c_str());
            return 1;
        }
        std::printf("wrote %s\n", (folder / bar_combo::ComboFileName(standardSw)).string().c_str());
    }
    return 0;
}
