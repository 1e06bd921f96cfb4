/*
 * Generates the plate moment coefficient tables. GenerateTables builds one job for each edge
 * condition and ratio and shares the jobs over worker threads. Each job calls TablesForRatio,
 * which solves the plate for a uniform load and a triangular load at every division count its
 * kinds need, then scales the sampled moments by one over the short span squared. The results are
 * gathered in kTableKinds order and then by ratio, and FormatTable turns each table into text
 * lines.
 */
#include "tools/plate_coef/coef_tables.h"

#include "core/format.h"
#include "moments/plate_table.h"
#include "tools/plate_coef/plate_solver.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace plate_coef {

using moments::kPlateRatioCount;
using moments::kPlateRatios;
using moments::kQuarteredRatioCount;

// Each entry gives the kind, whether the plate has a free edge, the number of divisions, and how
// many of the leading ratios the kind uses. Kind 3 uses only the first kQuarteredRatioCount
// ratios, although every ratio is still solved for the four-edge plate.
const TableKindInfo kTableKinds[5] = {
    {1, true, 6, kPlateRatioCount},
    {2, true, 8, kPlateRatioCount},
    {3, false, 4, kQuarteredRatioCount},
    {4, false, 6, kPlateRatioCount},
    {5, false, 8, kPlateRatioCount},
};

std::vector<CoefTable> TablesForRatio(bool freeEdge, double ratio, const GenerateOptions& options) {
    PlateProblem p;
    // Since ly is 1, the short span is min(ratio, 1).
    p.lx = ratio;
    p.ly = 1.0;
    p.freeEdgeAtLx = freeEdge;
    p.nu = options.nu;
    // Triangular load: on the three-edge plate (a wall with a free top) the
    // load is greatest at the clamped foot, point 1; on the four-edge plate
    // it grows from point 1 to point n + 1.
    LinearLoad uniform{1.0, 1.0};
    LinearLoad triangular = freeEdge ? LinearLoad{1.0, 0.0} : LinearLoad{0.0, 1.0};

    std::vector<int> divisions;
    std::vector<int> kinds;
    for (const TableKindInfo& k : kTableKinds) {
        if (k.freeEdge != freeEdge) continue;
        kinds.push_back(k.kind);
        divisions.push_back(k.divisions);
    }
    // The result is indexed [load][position among this edge condition's kinds]. Three-edge plates
    // with a ratio below 1 use their own mesh density.
    const std::vector<std::vector<SampledMoments>> m =
        ConvergedMoments(p, {uniform, triangular},
                         freeEdge && ratio < 1.0 ? options.densityLowThreeEdge : options.density, divisions);

    std::vector<CoefTable> tables;
    // If the solver does not return both loads, the job gives no tables, and its ratio is simply
    // absent from the output.
    if (m.size() != 2) return tables;
    const double shortSpan = std::min(p.lx, p.ly);
    // For example, ratio 0.5 gives a short span of 0.5 and a scale of 4, while ratio 2 gives a
    // short span of 1 and a scale of 1.
    const double scale = 1.0 / (shortSpan * shortSpan);
    for (size_t d = 0; d < kinds.size(); ++d) {
        for (int load = 0; load < 2; ++load) {
            const SampledMoments& s = m[load][d];
            CoefTable t;
            t.kind = kinds[d];
            t.ratio = ratio;
            // Load kind 1 is the uniform load and load kind 2 is the triangular load, following
            // their order in the call above.
            t.loadKind = load + 1;
            for (int r = 0; r < 3; ++r) {
                // Columns run over points 0..divisions, but never past the nine columns; for 6
                // divisions, columns 7 and 8 keep the values CoefTable starts with.
                for (int k = 0; k <= s.divisions && k < 9; ++k) {
                    t.coefX[r][k] = s.mx[r][k] * scale;
                    t.coefY[r][k] = s.my[r][k] * scale;
                }
            }
            tables.push_back(t);
        }
    }
    return tables;
}

std::vector<CoefTable> GenerateTables(const GenerateOptions& options) {
    // One job per edge condition and ratio; each solves one plate for both loads.
    struct Job {
        bool freeEdge;
        int ratioIndex;
        std::vector<CoefTable> result;
    };
    std::vector<Job> jobs;
    for (bool freeEdge : {true, false}) {
        for (int i = 0; i < kPlateRatioCount; ++i) jobs.push_back({freeEdge, i, {}});
    }
    // next++ hands each job index to exactly one thread, so each thread writes only the results of
    // its own jobs.
    std::atomic<size_t> next{0};
    auto worker = [&]() {
        for (size_t j = next++; j < jobs.size(); j = next++) {
            jobs[j].result = TablesForRatio(jobs[j].freeEdge, kPlateRatios[jobs[j].ratioIndex], options);
        }
    };
    // A thread count of zero or less still gives one worker, and the calling thread is itself a
    // worker, so only threadCount - 1 extra threads are started.
    const int threadCount = std::max(1, options.threads);
    std::vector<std::thread> pool;
    for (int t = 1; t < threadCount; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();

    std::vector<CoefTable> out;
    // Gathering in table order rather than in finishing order makes the output the same whatever
    // the thread count.
    for (const TableKindInfo& k : kTableKinds) {
        for (int i = 0; i < k.ratioCount; ++i) {
            for (const Job& job : jobs) {
                if (job.freeEdge != k.freeEdge || job.ratioIndex != i) continue;
                for (const CoefTable& t : job.result) {
                    if (t.kind == k.kind) out.push_back(t);
                }
            }
        }
    }
    return out;
}

std::vector<std::string> FormatTable(const CoefTable& t) {
    // For example, kind 4 at ratio 0.5 under load 2 gives the head "4,0.50,2".
    const std::string head = std::to_string(t.kind) + "," + core::Format(t.ratio, "0.00") + "," +
                             std::to_string(t.loadKind);
    std::vector<std::string> lines;
    // Each table gives six lines: three rows of X coefficients, then three rows of Y, each row
    // with nine values to four decimals.
    for (int part = 0; part < 2; ++part) {
        for (int r = 0; r < 3; ++r) {
            std::string line = head;
            for (int k = 0; k < 9; ++k) {
                line += ",";
                line += core::Format(part == 0 ? t.coefX[r][k] : t.coefY[r][k], "0.0000");
            }
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace plate_coef
