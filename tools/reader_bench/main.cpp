// Times the sequential-file reader on files holding long runs of empty
// lines: items read one by one (as the project, companion and import
// readers take them) and the plate-coefficient tables with the run after
// their last line. The time should grow in step with the number of lines;
// 400,000 empty lines should take well under a second in a Release build.
//
//   reader_bench [program folder with Khyo.new]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/design_data.h"
#include "core/textfile.h"
#include "rebar/khyo_file.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string EmptyLines(int n) {
    std::string s;
    s.reserve(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) s += "\r\n";
    return s;
}

// Every item of a file whose first record is followed by n empty lines and
// one more record: each empty line is one empty item.
double ReadItems(int n, long& items) {
    core::TextReader in;
    in.OpenFromBytes("40,\"title\"\r\n" + EmptyLines(n) + "1,2,3\r\n");
    const auto start = std::chrono::steady_clock::now();
    std::string item;
    items = 0;
    while (in.ReadItem(item)) ++items;
    return SecondsSince(start);
}

// The committed coefficient tables with n empty lines after them.
double ReadPlateTables(const std::filesystem::path& programDir, int n, int& result) {
    std::ifstream in(programDir / "Khyo.new", std::ios::binary);
    const std::string tables((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "reader_bench";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Khyo.new", std::ios::binary) << tables << EmptyLines(n);
    core::D().Path.WorkDir = folder;
    const auto start = std::chrono::steady_clock::now();
    result = rebar::ReadKhyoFile();
    const double seconds = SecondsSince(start);
    std::filesystem::remove_all(folder);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path programDir = argc > 1 ? argv[1] : CAISSON_TABLES_DIR;
    std::printf("%10s %14s %10s %16s\n", "empty lines", "items read", "seconds", "Khyo.new seconds");
    for (int n : {50000, 100000, 200000, 400000}) {
        long items = 0;
        const double itemSeconds = ReadItems(n, items);
        int result = 0;
        const double tableSeconds = ReadPlateTables(programDir, n, result);
        std::printf("%10d %14ld %10.3f %16.3f%s\n", n, items, itemSeconds, tableSeconds,
                    result == 0 ? "" : "  (tables refused)");
    }
    return 0;
}
