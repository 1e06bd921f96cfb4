// Bending moments of a thin rectangular plate (Kirchhoff theory) under a
// load that varies linearly across one span.
//
// The plate occupies 0 <= x <= lx, 0 <= y <= ly. The edges y = 0 and y = ly
// and the edge x = 0 are always clamped; the edge x = lx is clamped or free.
// The load is q(x) = q0 + (q1 - q0) * x / lx, uniform across y, so the
// solution is symmetric about y = ly / 2 and only that half is modelled.
//
// The solver uses conforming rectangular plate elements with a bicubic
// Hermite field (four unknowns per node: w, dw/dx, dw/dy, d2w/dxdy).
// Moments are recovered at the nodes by averaging the adjacent elements.
// Nodal moments converge with the square of the element size, so two
// meshes, one twice as fine as the other, give a Richardson estimate of the
// converged value.
#pragma once

#include <vector>

namespace plate_coef {

struct PlateProblem {
    double lx = 1.0;            // span along x (the direction of the division points)
    double ly = 1.0;            // span along y
    bool freeEdgeAtLx = false;  // edge x = lx free; otherwise clamped
    double nu = 0.2;            // Poisson's ratio
};

// Load varying linearly from q0 at x = 0 to q1 at x = lx.
struct LinearLoad {
    double q0 = 1.0;
    double q1 = 1.0;
};

// Nodal moments per unit width for flexural rigidity D = 1, sign
// convention of plate theory: mx = -(w,xx + nu w,yy), my = -(w,yy + nu w,xx)
// with w positive in the direction of the load. Hogging (tension on the
// loaded face) is negative.
struct MomentField {
    int nx = 0;      // elements along x (nodes 0 .. nx)
    int nyHalf = 0;  // elements along y over the half plate (nodes 0 .. nyHalf; nyHalf at y = ly/2)
    std::vector<double> mx, my;  // size (nx + 1) * (nyHalf + 1), index j * (nx + 1) + i

    double Mx(int i, int j) const { return mx[j * (nx + 1) + i]; }
    double My(int i, int j) const { return my[j * (nx + 1) + i]; }
};

// Solves the plate for each load on a mesh of nx by nyHalf elements over
// the half plate 0 <= y <= ly / 2. nyHalf must be even, so that y = ly / 4
// is a node. Returns no fields when the arguments make no plate.
std::vector<MomentField> SolvePlate(const PlateProblem& p, const std::vector<LinearLoad>& loads,
                                    int nx, int nyHalf);

// The moments at the sampling points of one plate: row 0 at y = ly/2,
// row 1 at y = ly/4, row 2 at y = 0 (the clamped edge), each at the
// points x = lx * k / divisions, k = 0 .. divisions.
struct SampledMoments {
    int divisions = 0;
    std::vector<double> mx[3], my[3];  // [row][k]
};

// Mesh chosen for a plate: the base element size is the shorter span
// divided by `elementsPerShortSpan`; the element counts are rounded up so
// that every division point of 4, 6 and 8 divisions along x and the
// quarter line across y are nodes. `refine` multiplies both counts.
struct MeshSize {
    int nx = 0;
    int nyHalf = 0;
};
MeshSize ChooseMesh(double lx, double ly, int elementsPerShortSpan, int refine);

// The moments of a solution at the sampling points of `divisions`
// divisions along x. The mesh nx must be a multiple of `divisions` and
// nyHalf even.
SampledMoments Sample(const MomentField& f, int divisions);

// Richardson estimate of the converged moments from a solution and one on
// a mesh twice as fine (error proportional to the square of the size).
SampledMoments Extrapolate(const SampledMoments& coarse, const SampledMoments& fine);

// Converged moments of one plate, indexed [load][division count]: solved
// on the mesh of the given density and on the mesh twice as fine, sampled
// at each division count of `divisionList`, and extrapolated. Empty when
// the plate cannot be solved.
std::vector<std::vector<SampledMoments>> ConvergedMoments(const PlateProblem& p,
                                                          const std::vector<LinearLoad>& loads,
                                                          int elementsPerShortSpan,
                                                          const std::vector<int>& divisionList);

}  // namespace plate_coef
