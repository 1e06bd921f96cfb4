#include "tools/plate_coef/plate_solver.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <array>
#include <cmath>

namespace plate_coef {

namespace {

// Four-point Gauss rule on [0, 1]: exact for polynomials up to degree 7,
// enough for every product of bicubic shape functions with a linear load.
const double kGaussPt[4] = {0.5 - 0.4305681557970263, 0.5 - 0.1699905217924281,
                            0.5 + 0.1699905217924281, 0.5 + 0.4305681557970263};
const double kGaussWt[4] = {0.1739274225687269, 0.3260725774312731,
                            0.3260725774312731, 0.1739274225687269};

// Cubic Hermite function of an element of length h at relative position s
// (0..1): end e (0 at s = 0, 1 at s = 1), kind t (0 the value, 1 the slope).
// d = 0, 1, 2 gives the function or its first or second derivative in the
// physical coordinate.
double Hermite(int e, int t, int d, double s, double h) {
    if (e == 0 && t == 0) {
        if (d == 0) return 1 - 3 * s * s + 2 * s * s * s;
        if (d == 1) return (-6 * s + 6 * s * s) / h;
        return (-6 + 12 * s) / (h * h);
    }
    if (e == 0 && t == 1) {
        if (d == 0) return h * (s - 2 * s * s + s * s * s);
        if (d == 1) return 1 - 4 * s + 3 * s * s;
        return (-4 + 6 * s) / h;
    }
    if (e == 1 && t == 0) {
        if (d == 0) return 3 * s * s - 2 * s * s * s;
        if (d == 1) return (6 * s - 6 * s * s) / h;
        return (6 - 12 * s) / (h * h);
    }
    if (d == 0) return h * (-s * s + s * s * s);
    if (d == 1) return -2 * s + 3 * s * s;
    return (-2 + 6 * s) / h;
}

// Corners of an element in local order, as (step in x, step in y).
const int kCornerX[4] = {0, 1, 1, 0};
const int kCornerY[4] = {0, 0, 1, 1};

// Unknown k of a node: 0 w, 1 w,x, 2 w,y, 3 w,xy; as Hermite kinds in x and y.
int KindX(int k) { return k & 1; }
int KindY(int k) { return k >> 1; }

// Shape function (corner a, unknown k) differentiated dx times in x and dy
// times in y at relative position (s, t) of an element hx by hy.
double Shape(int a, int k, int dx, int dy, double s, double t, double hx, double hy) {
    return Hermite(kCornerX[a], KindX(k), dx, s, hx) * Hermite(kCornerY[a], KindY(k), dy, t, hy);
}

using ElementMatrix = std::array<std::array<double, 16>, 16>;

ElementMatrix ElementStiffness(double hx, double hy, double nu) {
    ElementMatrix ke{};
    const double g = (1 - nu) / 2;
    for (int gx = 0; gx < 4; ++gx) {
        for (int gy = 0; gy < 4; ++gy) {
            const double s = kGaussPt[gx], t = kGaussPt[gy];
            const double w = kGaussWt[gx] * kGaussWt[gy] * hx * hy;
            double bxx[16], byy[16], bxy[16];
            for (int a = 0; a < 4; ++a) {
                for (int k = 0; k < 4; ++k) {
                    bxx[4 * a + k] = Shape(a, k, 2, 0, s, t, hx, hy);
                    byy[4 * a + k] = Shape(a, k, 0, 2, s, t, hx, hy);
                    bxy[4 * a + k] = 2 * Shape(a, k, 1, 1, s, t, hx, hy);
                }
            }
            for (int r = 0; r < 16; ++r) {
                for (int c = 0; c < 16; ++c) {
                    ke[r][c] += w * (bxx[r] * (bxx[c] + nu * byy[c]) + byy[r] * (byy[c] + nu * bxx[c]) +
                                     g * bxy[r] * bxy[c]);
                }
            }
        }
    }
    return ke;
}

// Load vector of the element whose left edge lies at x0.
std::array<double, 16> ElementLoad(const PlateProblem& p, const LinearLoad& load, double x0, double hx,
                                   double hy) {
    std::array<double, 16> fe{};
    for (int gx = 0; gx < 4; ++gx) {
        const double s = kGaussPt[gx];
        const double q = load.q0 + (load.q1 - load.q0) * (x0 + s * hx) / p.lx;
        for (int gy = 0; gy < 4; ++gy) {
            const double t = kGaussPt[gy];
            const double w = kGaussWt[gx] * kGaussWt[gy] * hx * hy;
            for (int a = 0; a < 4; ++a) {
                for (int k = 0; k < 4; ++k) fe[4 * a + k] += w * q * Shape(a, k, 0, 0, s, t, hx, hy);
            }
        }
    }
    return fe;
}

// Equation numbers of the 16 unknowns of element (ei, ej); -1 where fixed.
void ElementEquations(const std::vector<int>& eq, int nodesX, int ei, int ej, int local[16]) {
    for (int a = 0; a < 4; ++a) {
        const int node = (ej + kCornerY[a]) * nodesX + ei + kCornerX[a];
        for (int k = 0; k < 4; ++k) local[4 * a + k] = eq[4 * node + k];
    }
}

// Nodal moments of one solution: curvatures at the nodes, averaged over the
// elements that meet there.
MomentField RecoverMoments(const PlateProblem& p, const Eigen::VectorXd& u, const std::vector<int>& eq,
                           int nx, int nyHalf) {
    const double hx = p.lx / nx;
    const double hy = p.ly / 2 / nyHalf;
    const int nodesX = nx + 1;
    const int nodeCount = nodesX * (nyHalf + 1);
    int local[16];
    std::vector<double> wxx(nodeCount, 0.0), wyy(nodeCount, 0.0);
    std::vector<int> count(nodeCount, 0);
    for (int ej = 0; ej < nyHalf; ++ej) {
        for (int ei = 0; ei < nx; ++ei) {
            ElementEquations(eq, nodesX, ei, ej, local);
            for (int b = 0; b < 4; ++b) {
                const double s = kCornerX[b], t = kCornerY[b];
                double cxx = 0, cyy = 0;
                for (int r = 0; r < 16; ++r) {
                    if (local[r] < 0) continue;
                    cxx += u[local[r]] * Shape(r / 4, r % 4, 2, 0, s, t, hx, hy);
                    cyy += u[local[r]] * Shape(r / 4, r % 4, 0, 2, s, t, hx, hy);
                }
                const int node = (ej + kCornerY[b]) * nodesX + ei + kCornerX[b];
                wxx[node] += cxx;
                wyy[node] += cyy;
                ++count[node];
            }
        }
    }

    MomentField f;
    f.nx = nx;
    f.nyHalf = nyHalf;
    f.mx.resize(nodeCount);
    f.my.resize(nodeCount);
    for (int n = 0; n < nodeCount; ++n) {
        const double cxx = wxx[n] / count[n], cyy = wyy[n] / count[n];
        f.mx[n] = -(cxx + p.nu * cyy);
        f.my[n] = -(cyy + p.nu * cxx);
    }
    // Where the free edge meets a clamped edge, w,xx vanishes along the
    // clamped edge and w,xx + nu w,yy along the free one, so both moments
    // tend to zero at the corner. They fall off there more steeply than
    // any power of the element size can follow, so the nodal value would
    // creep to zero only on ever finer meshes; the corner takes its exact
    // value instead.
    if (p.freeEdgeAtLx) {
        f.mx[nx] = 0.0;
        f.my[nx] = 0.0;
    }
    return f;
}

// The lower triangle of the stiffness matrix with room for every entry
// that the elements can fill: an unknown couples with the unknowns of its
// own node and of the eight nodes around it. Built column by column
// directly, which keeps the memory of large meshes small.
Eigen::SparseMatrix<double> LowerPattern(const std::vector<int>& eq, int nx, int nyHalf, int eqCount) {
    const int nodesX = nx + 1;
    std::vector<int> start(eqCount + 1, 0);
    std::vector<int> rows;
    std::vector<int> column;
    for (int j = 0; j <= nyHalf; ++j) {
        for (int i = 0; i <= nx; ++i) {
            for (int k = 0; k < 4; ++k) {
                const int c = eq[4 * (j * nodesX + i) + k];
                if (c < 0) continue;
                column.clear();
                for (int nj = std::max(0, j - 1); nj <= std::min(nyHalf, j + 1); ++nj) {
                    for (int ni = std::max(0, i - 1); ni <= std::min(nx, i + 1); ++ni) {
                        for (int nk = 0; nk < 4; ++nk) {
                            const int r = eq[4 * (nj * nodesX + ni) + nk];
                            if (r >= c) column.push_back(r);
                        }
                    }
                }
                std::sort(column.begin(), column.end());
                rows.insert(rows.end(), column.begin(), column.end());
                start[c + 1] = static_cast<int>(rows.size());
            }
        }
    }
    Eigen::SparseMatrix<double> m(eqCount, eqCount);
    m.resizeNonZeros(static_cast<Eigen::Index>(rows.size()));
    std::copy(start.begin(), start.end(), m.outerIndexPtr());
    std::copy(rows.begin(), rows.end(), m.innerIndexPtr());
    std::fill(m.valuePtr(), m.valuePtr() + rows.size(), 0.0);
    return m;
}

// Adds v to entry (r, c) of the pattern above (r >= c).
void AddToEntry(Eigen::SparseMatrix<double>& m, int r, int c, double v) {
    const int* first = m.innerIndexPtr() + m.outerIndexPtr()[c];
    const int* last = m.innerIndexPtr() + m.outerIndexPtr()[c + 1];
    m.valuePtr()[std::lower_bound(first, last, r) - m.innerIndexPtr()] += v;
}

}  // namespace

std::vector<MomentField> SolvePlate(const PlateProblem& p, const std::vector<LinearLoad>& loads,
                                    int nx, int nyHalf) {
    std::vector<MomentField> fields;
    if (nx < 1 || nyHalf < 2 || nyHalf % 2 != 0 || !(p.lx > 0) || !(p.ly > 0)) return fields;

    const double hx = p.lx / nx;
    const double hy = p.ly / 2 / nyHalf;
    const int nodesX = nx + 1;
    const int nodeCount = nodesX * (nyHalf + 1);

    // Equation number of every nodal unknown; -1 where an edge fixes it.
    std::vector<int> eq(4 * nodeCount, -1);
    int eqCount = 0;
    for (int j = 0; j <= nyHalf; ++j) {
        for (int i = 0; i <= nx; ++i) {
            const bool clamped = i == 0 || j == 0 || (i == nx && !p.freeEdgeAtLx);
            for (int k = 0; k < 4; ++k) {
                // On the line of symmetry the slope across it and its
                // derivative along it vanish.
                const bool symmetryFixed = j == nyHalf && (k == 2 || k == 3);
                if (!clamped && !symmetryFixed) eq[4 * (j * nodesX + i) + k] = eqCount++;
            }
        }
    }

    Eigen::SparseMatrix<double> k = LowerPattern(eq, nx, nyHalf, eqCount);
    const ElementMatrix ke = ElementStiffness(hx, hy, p.nu);
    const int loadCount = static_cast<int>(loads.size());
    Eigen::MatrixXd rhs = Eigen::MatrixXd::Zero(eqCount, loadCount);
    int local[16];
    for (int ej = 0; ej < nyHalf; ++ej) {
        for (int ei = 0; ei < nx; ++ei) {
            ElementEquations(eq, nodesX, ei, ej, local);
            for (int l = 0; l < loadCount; ++l) {
                const std::array<double, 16> fe = ElementLoad(p, loads[l], ei * hx, hx, hy);
                for (int r = 0; r < 16; ++r) {
                    if (local[r] >= 0) rhs(local[r], l) += fe[r];
                }
            }
            for (int r = 0; r < 16; ++r) {
                if (local[r] < 0) continue;
                for (int c = 0; c < 16; ++c) {
                    if (local[c] >= 0 && local[c] <= local[r]) AddToEntry(k, local[r], local[c], ke[r][c]);
                }
            }
        }
    }
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>> solver;
    solver.compute(k);
    if (solver.info() != Eigen::Success) return fields;
    const Eigen::MatrixXd solution = solver.solve(rhs);
    if (solver.info() != Eigen::Success) return fields;
    for (int l = 0; l < loadCount; ++l) {
        fields.push_back(RecoverMoments(p, solution.col(l), eq, nx, nyHalf));
    }
    return fields;
}

MeshSize ChooseMesh(double lx, double ly, int elementsPerShortSpan, int refine) {
    const double h = std::min(lx, ly) / elementsPerShortSpan;
    MeshSize m;
    // x: every point of 4, 6 and 8 divisions is a node (multiples of 24);
    // y: the quarter line of the plate is a node (even count on the half).
    m.nx = 24 * static_cast<int>(std::ceil(lx / h / 24 - 1e-9));
    m.nyHalf = 2 * static_cast<int>(std::ceil(ly / 2 / h / 2 - 1e-9));
    m.nx *= refine;
    m.nyHalf *= refine;
    return m;
}

SampledMoments Sample(const MomentField& f, int divisions) {
    SampledMoments s;
    if (divisions < 1 || f.nx % divisions != 0 || f.nyHalf % 2 != 0) return s;
    s.divisions = divisions;
    const int rowNode[3] = {f.nyHalf, f.nyHalf / 2, 0};
    const int step = f.nx / divisions;
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k <= divisions; ++k) {
            s.mx[r].push_back(f.Mx(k * step, rowNode[r]));
            s.my[r].push_back(f.My(k * step, rowNode[r]));
        }
    }
    return s;
}

SampledMoments Extrapolate(const SampledMoments& coarse, const SampledMoments& fine) {
    SampledMoments e = fine;
    for (int r = 0; r < 3; ++r) {
        for (size_t k = 0; k < e.mx[r].size() && k < coarse.mx[r].size(); ++k) {
            e.mx[r][k] = fine.mx[r][k] + (fine.mx[r][k] - coarse.mx[r][k]) / 3;
            e.my[r][k] = fine.my[r][k] + (fine.my[r][k] - coarse.my[r][k]) / 3;
        }
    }
    return e;
}

std::vector<std::vector<SampledMoments>> ConvergedMoments(const PlateProblem& p,
                                                          const std::vector<LinearLoad>& loads,
                                                          int elementsPerShortSpan,
                                                          const std::vector<int>& divisionList) {
    std::vector<std::vector<SampledMoments>> out;
    const MeshSize coarseMesh = ChooseMesh(p.lx, p.ly, elementsPerShortSpan, 1);
    const MeshSize fineMesh = ChooseMesh(p.lx, p.ly, elementsPerShortSpan, 2);
    const std::vector<MomentField> coarse = SolvePlate(p, loads, coarseMesh.nx, coarseMesh.nyHalf);
    const std::vector<MomentField> fine = SolvePlate(p, loads, fineMesh.nx, fineMesh.nyHalf);
    if (coarse.size() != loads.size() || fine.size() != loads.size()) return out;
    for (size_t l = 0; l < loads.size(); ++l) {
        std::vector<SampledMoments> perDivision;
        for (int d : divisionList) perDivision.push_back(Extrapolate(Sample(coarse[l], d), Sample(fine[l], d)));
        out.push_back(perDivision);
    }
    return out;
}

}  // namespace plate_coef
