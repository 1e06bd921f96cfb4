// viewer_bench: how long the report viewer takes to lay out and print a
// report as it grows.
//
//   viewer_bench VIEWER TABLES [--keep FOLDER] [N ...]
//
// VIEWER is the ViewQOR2007 program, TABLES the folder holding "Khyo.new".
// For each N (default 25 50 100 200) a fresh folder gets a member-force
// section of N plate calculations (each with its sketch, the tables of its
// uniform and triangular parts and their sum), written by CalcPlateMoment
// and WriteMomentTable, and the viewer writes it as a PDF. One line per N:
// N, the section's lines, the figures, the seconds of "--pdf". The time
// should grow about linearly with N. With --keep the report folders stay in
// FOLDER (one sub-folder per N) for a look with the viewer.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "core/textfile.h"
#include "moments/plate_moment.h"
#include "rebar/khyo_file.h"

namespace fs = std::filesystem;

namespace {

// Single quotes around a path for the shell.
std::string Quoted(const fs::path& p) {
    std::string out = "'";
    for (char c : core::PathToUtf8(p)) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The report folder of n plate calculations; the number of section lines,
// or -1.
int WriteReport(const fs::path& folder, int n) {
    core::DesignData& d = core::D();
    d.Path.WorkDir = folder;
    d.Pres.FigCnt = 0;
    core::ReportFile& rep = core::CurrentReport();
    if (rep.Open(folder, core::kMemberForceSection.name, core::kMemberForceSection.title) != 0)
        return -1;
    rep.HeadingM(0, "各部材に作用する部材力計算");
    for (int i = 0; i < n; ++i) {
        if (i % 10 == 0) rep.HeadingM(1, "側壁 " + std::to_string(i / 10 + 1));
        // Spans and loads vary a little, as the walls of a caisson do.
        const double LX = 3.5 + 0.05 * (i % 10);
        const double LY = 4.5 + 0.05 * (i % 7);
        if (moments::CalcPlateMoment(1, LX, LY, 40.0 + i % 5, 10.0, "完成後", "") != 0) return -1;
    }
    const int lines = static_cast<int>(rep.Lines().size());
    return rep.Close() == 0 ? lines : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "使い方: viewer_bench ViewQOR2007 表フォルダー [N ...]\n");
        return 2;
    }
    const fs::path viewer = fs::absolute(argv[1]);
    std::vector<int> counts;
    fs::path keep;
    for (int i = 3; i < argc; ++i) {
        if (std::string(argv[i]) == "--keep" && i + 1 < argc) {
            keep = fs::absolute(argv[++i]);
            continue;
        }
        counts.push_back(std::atoi(argv[i]));
    }
    if (counts.empty()) counts = {25, 50, 100, 200};

    core::ResetState();
    core::InitData();
    core::D().Path.WorkDir = argv[2];
    if (rebar::ReadKhyoFile() != 0) return 1;
    core::D().Opt.MomDivCnt = 8;

    const fs::path base = !keep.empty() ? keep
                          : fs::temp_directory_path() / ("viewer-bench-" + std::to_string(::getpid()));
    std::printf("%6s %8s %6s %10s\n", "N", "lines", "figs", "seconds");
    int status = 0;
    for (int n : counts) {
        const fs::path folder = base / std::to_string(n);
        fs::create_directories(folder);
        const int lines = WriteReport(folder, n);
        if (lines < 0) return 1;
        const auto start = std::chrono::steady_clock::now();
        const std::string cmd = Quoted(viewer) + " --pdf " + Quoted(folder) + " " +
                                Quoted(folder / "report.pdf") + " 2>/dev/null";
        const int rc = std::system(cmd.c_str());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%6d %8d %6d %10.2f%s\n", n, lines, core::D().Pres.FigCnt, seconds,
                    rc == 0 ? "" : "  (the viewer failed)");
        std::fflush(stdout);
        if (rc != 0) status = 1;
    }
    std::error_code ec;
    if (keep.empty()) fs::remove_all(base, ec);
    return status;
}
