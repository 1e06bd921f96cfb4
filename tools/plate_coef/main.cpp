// plate_coef: writes the plate bending-moment coefficient file "Khyo.new".
//
//   plate_coef [--nu 0.2] [--density 24 48] [--threads 2] [--out tables/Khyo.new]
//
// --nu       Poisson's ratio of the plates
// --density  elements across the shorter span on the coarser of the two
//            meshes whose results are extrapolated: all plates, and
//            three-edge plates of a ratio below 1
// --threads  plates solved at the same time
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/textfile.h"
#include "tools/plate_coef/coef_tables.h"

namespace {

bool ParseDensity(const char* v, int& density) {
    char* end = nullptr;
    const long d = std::strtol(v, &end, 10);
    if (*end != '\0' || d < 4 || d > 400) return false;
    density = static_cast<int>(d);
    return true;
}

bool ParseArgs(int argc, char** argv, plate_coef::GenerateOptions& o, std::string& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        char* end = nullptr;
        if (a == "--nu") {
            o.nu = std::strtod(v, &end);
            if (*end != '\0' || !(o.nu >= 0.0 && o.nu < 0.5)) return false;
        } else if (a == "--density") {
            if (i + 1 >= argc || !ParseDensity(v, o.density) || !ParseDensity(argv[++i], o.densityLowThreeEdge)) {
                return false;
            }
        } else if (a == "--threads") {
            o.threads = static_cast<int>(std::strtol(v, &end, 10));
            if (*end != '\0' || o.threads < 1 || o.threads > 64) return false;
        } else if (a == "--out") {
            out = v;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    plate_coef::GenerateOptions options;
    std::string out = "Khyo.new";
    if (!ParseArgs(argc, argv, options, out)) {
        std::fprintf(stderr,
                     "usage: plate_coef [--nu 0.2] [--density 24 48] [--threads 2] [--out Khyo.new]\n");
        return 2;
    }
    const std::vector<plate_coef::CoefTable> tables = plate_coef::GenerateTables(options);
    if (tables.empty()) {
        std::fprintf(stderr, "plate_coef: no plate could be solved\n");
        return 1;
    }
    core::TextWriter w;
    if (!w.Open(out)) {
        std::fprintf(stderr, "plate_coef: cannot write %s\n", out.c_str());
        return 1;
    }
    for (const plate_coef::CoefTable& t : tables) {
        for (const std::string& line : plate_coef::FormatTable(t)) w.WriteLine(line);
    }
    if (!w.Commit()) {
        std::fprintf(stderr, "plate_coef: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %zu tables, Poisson's ratio %g\n", out.c_str(), tables.size(), options.nu);
    return 0;
}
