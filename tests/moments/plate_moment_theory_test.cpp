// The plate moments of the program against plate theory.
//
// The reference is an independent solution of Kirchhoff's plate equation
// by the Ritz method: the deflection is a sum of products of polynomials in
// x and y that satisfy the clamped edges (w = 0 and zero slope); a free edge
// needs no condition of its own, because the minimum of the energy meets it.
// Legendre polynomials keep the system well conditioned, and the integrals
// are exact by Gauss-Legendre quadrature. The solver is checked first on
// the clamped square plate under a uniform load, whose moments are known
// to several digits (edge -0.0513 q a², centre 0.0229 q a² for Poisson's
// ratio 0.3; Timoshenko and Woinowsky-Krieger, "Theory of plates and
// shells", table 35, give the edge value and 0.0231 at the centre from a
// shorter series).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/design_data.h"
#include "core/rounding.h"
#include "moments/plate_moment.h"
#include "moments_fixture.h"

namespace {

// Gauss-Legendre points and weights on [0, 1].
void GaussLegendre(int n, std::vector<double>& x, std::vector<double>& w) {
    x.assign(n, 0);
    w.assign(n, 0);
    const double pi = std::acos(-1.0);
    for (int i = 0; i < n; ++i) {
        double t = std::cos(pi * (i + 0.75) / (n + 0.5));
        double dp = 0;
        for (int it = 0; it < 100; ++it) {
            double p0 = 1, p1 = t;
            for (int k = 2; k <= n; ++k) {
                const double p2 = ((2 * k - 1) * t * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            dp = n * (t * p1 - p0) / (t * t - 1);
            const double dt = p1 / dp;
            t -= dt;
            if (std::fabs(dt) < 1e-15) break;
        }
        x[i] = (1 - t) / 2;
        w[i] = 1 / ((1 - t * t) * dp * dp);  // 2 / ((1 - t²) P'²) halved for [0, 1]
    }
}

// One-dimensional basis function g(s) L_k(2s - 1) and its first two
// derivatives, with g the edge factor: s²(1 - s)² for two clamped ends,
// s² for a clamped start and a free end.
struct Basis1D {
    bool clampedEnd;
    int step;  // 1: every Legendre degree; 2: even degrees (symmetric functions)

    void Eval(int k, double s, double v[3]) const {
        const int deg = k * step;
        const double t = 2 * s - 1;
        // Legendre L, L', L'' of degree deg at t.
        double l0 = 1, l1 = t, d0 = 0, d1 = 1, e0 = 0, e1 = 0;
        double L = 1, dL = 0, ddL = 0;
        if (deg >= 1) {
            L = t;
            dL = 1;
        }
        for (int n = 2; n <= deg; ++n) {
            const double l2 = ((2 * n - 1) * t * l1 - (n - 1) * l0) / n;
            const double d2 = ((2 * n - 1) * (l1 + t * d1) - (n - 1) * d0) / n;
            const double e2 = ((2 * n - 1) * (2 * d1 + t * e1) - (n - 1) * e0) / n;
            l0 = l1, l1 = l2, d0 = d1, d1 = d2, e0 = e1, e1 = e2;
            L = l2, dL = d2, ddL = e2;
        }
        // Derivatives in s: d/ds = 2 d/dt.
        const double P = L, P1 = 2 * dL, P2 = 4 * ddL;
        double g, g1, g2;
        if (clampedEnd) {
            g = s * s * (1 - s) * (1 - s);
            g1 = 2 * s * (1 - s) * (1 - 2 * s);
            g2 = 2 - 12 * s + 12 * s * s;
        } else {
            g = s * s;
            g1 = 2 * s;
            g2 = 2;
        }
        v[0] = g * P;
        v[1] = g1 * P + g * P1;
        v[2] = g2 * P + 2 * g1 * P1 + g * P2;
    }
};

// Plate 0 <= x <= a, 0 <= y <= b, D = 1: clamped at y = 0, y = b and x = 0;
// at x = a clamped or free. Load varying along x from q0 (x = 0) to q1.
class RitzPlate {
public:
    RitzPlate(double a, double b, bool freeAtA, double q0, double q1, double nu, int m, int n)
        : a_(a), b_(b), nu_(nu), bx_{!freeAtA, 1}, by_{true, 2}, m_(m), n_(n) {
        std::vector<double> s, ws;
        GaussLegendre(48, s, ws);
        // One-dimensional integrals of products of the functions and their derivatives.
        auto integrals = [&](const Basis1D& basis, int cnt, std::vector<double> (&I)[3][3],
                             std::vector<double>& load0, std::vector<double>& load1) {
            for (auto& row : I) for (auto& v : row) v.assign(cnt * cnt, 0);
            load0.assign(cnt, 0);
            load1.assign(cnt, 0);
            for (size_t q = 0; q < s.size(); ++q) {
                std::vector<std::array<double, 3>> v(cnt);
                for (int k = 0; k < cnt; ++k) basis.Eval(k, s[q], v[k].data());
                for (int i = 0; i < cnt; ++i) {
                    load0[i] += ws[q] * v[i][0];
                    load1[i] += ws[q] * v[i][0] * s[q];
                    for (int j = 0; j < cnt; ++j) {
                        for (int p = 0; p < 3; ++p) {
                            for (int r = 0; r < 3; ++r) I[p][r][i * cnt + j] += ws[q] * v[i][p] * v[j][r];
                        }
                    }
                }
            }
        };
        std::vector<double> A[3][3], B[3][3], fa0, fa1, fb0, fb1;
        integrals(bx_, m_, A, fa0, fa1);
        integrals(by_, n_, B, fb0, fb1);
        const int size = m_ * n_;
        std::vector<double> K(size * size, 0), f(size, 0);
        const double a2 = a * a, b2 = b * b;
        for (int i = 0; i < m_; ++i) {
            for (int j = 0; j < n_; ++j) {
                const int r = i * n_ + j;
                f[r] = a * b * (q0 * fa0[i] + (q1 - q0) * fa1[i]) * fb0[j];
                for (int k = 0; k < m_; ++k) {
                    for (int l = 0; l < n_; ++l) {
                        const int c = k * n_ + l;
                        const int ik = i * m_ + k, jl = j * n_ + l;
                        K[r * size + c] =
                            a * b *
                            (A[2][2][ik] * B[0][0][jl] / (a2 * a2) + A[0][0][ik] * B[2][2][jl] / (b2 * b2) +
                             nu * (A[2][0][ik] * B[0][2][jl] + A[0][2][ik] * B[2][0][jl]) / (a2 * b2) +
                             2 * (1 - nu) * A[1][1][ik] * B[1][1][jl] / (a2 * b2));
                    }
                }
            }
        }
        // Gaussian elimination with partial pivoting.
        c_ = f;
        for (int col = 0; col < size; ++col) {
            int piv = col;
            for (int r = col + 1; r < size; ++r) {
                if (std::fabs(K[r * size + col]) > std::fabs(K[piv * size + col])) piv = r;
            }
            if (piv != col) {
                for (int k = 0; k < size; ++k) std::swap(K[col * size + k], K[piv * size + k]);
                std::swap(c_[col], c_[piv]);
            }
            for (int r = col + 1; r < size; ++r) {
                const double fct = K[r * size + col] / K[col * size + col];
                for (int k = col; k < size; ++k) K[r * size + k] -= fct * K[col * size + k];
                c_[r] -= fct * c_[col];
            }
        }
        for (int r = size - 1; r >= 0; --r) {
            double v = c_[r];
            for (int k = r + 1; k < size; ++k) v -= K[r * size + k] * c_[k];
            c_[r] = v / K[r * size + r];
        }
    }

    // Moments per unit width at (x, y), hogging negative:
    // mx = -(w,xx + nu w,yy), my = -(w,yy + nu w,xx).
    void Moments(double x, double y, double& mx, double& my) const {
        double wxx = 0, wyy = 0;
        for (int i = 0; i < m_; ++i) {
            double vx[3];
            bx_.Eval(i, x / a_, vx);
            for (int j = 0; j < n_; ++j) {
                double vy[3];
                by_.Eval(j, y / b_, vy);
                const double c = c_[i * n_ + j];
                wxx += c * vx[2] / (a_ * a_) * vy[0];
                wyy += c * vx[0] * vy[2] / (b_ * b_);
            }
        }
        mx = -(wxx + nu_ * wyy);
        my = -(wyy + nu_ * wxx);
    }

private:
    double a_, b_, nu_;
    Basis1D bx_, by_;
    int m_, n_;
    std::vector<double> c_;
};

// Enough terms for four significant digits of every moment used here.
constexpr int kTermsX = 16;
constexpr int kTermsY = 9;

TEST(RitzPlateReference, ClampedSquarePlateUnderUniformLoad) {
    const RitzPlate plate(1, 1, false, 1, 1, 0.3, kTermsX, kTermsY);
    double mx = 0, my = 0;
    plate.Moments(0, 0.5, mx, my);
    EXPECT_NEAR(mx, -0.0513, 0.00005);
    EXPECT_NEAR(my, -0.3 * 0.0513, 0.00002);  // no curvature along a clamped edge
    plate.Moments(0.5, 0.5, mx, my);
    EXPECT_NEAR(mx, 0.0229, 0.00005);
    EXPECT_NEAR(my, 0.0229, 0.00005);
    plate.Moments(0.5, 0, mx, my);
    EXPECT_NEAR(my, -0.0513, 0.00005);
}

// A side wall clamped at its foot and at both ends, free at the top or held
// there as well, under the hydrostatic pressure of sea water (10.1 kN/m3)
// up to its top: 0 at the top, 40.4 kN/m2 at the foot of a 4 m wall. The
// program's moments (coefficient tables of Poisson's ratio 0.2) against the
// plate solved directly, at every point of the three rows, each within a
// share of the largest moment of the plate:
//   - 4 m by 5 m: λ = 0.8 lies between the 0.75 and 1.0 tables and the
//     coefficients are interpolated on a straight line (LambdaSw 2); that
//     line costs up to 2 % at the clamped foot: 3 %.
//   - 3 m by 4 m: λ = 0.75 has its own table; what is left is the four
//     decimals of the coefficients (0.0001 q L² = 0.03 kN･m) and the
//     accuracy of the tables themselves: 1 %.
class SideWallTheoryTest : public testsupport::PlateTablesTest {
protected:
    void SetUp() override {
        PlateTablesTest::SetUp();
        core::D().Opt.LambdaSw = 2;  // interpolation between the tables
    }

    void Compare(int plateType, bool freeTop, double height, double width, double share) {
        const double foot = 10.1 * height;
        ASSERT_EQ(moments::CalcPlateMoment(plateType, height, width, 0, foot, "内:完成後－内から", ""), 0);
        const RitzPlate plate(height, width, freeTop, foot, 0, 0.2, kTermsX, kTermsY);
        const double rowY[4] = {0, width / 2, width / 4, 0};
        double largest = 0;
        double theory[10][4][2] = {};
        for (int row = 1; row <= 3; ++row) {
            for (int p = 1; p <= 9; ++p) {
                plate.Moments(height * (p - 1) / 8, rowY[row], theory[p][row][0], theory[p][row][1]);
                largest = std::max({largest, std::fabs(theory[p][row][0]), std::fabs(theory[p][row][1])});
            }
        }
        const double tol = share * largest;
        const auto& grid = core::D().Work.MomWork[0];
        for (int row = 1; row <= 3; ++row) {
            for (int p = 1; p <= 9; ++p) {
                SCOPED_TRACE(testing::Message() << "row " << row << " point " << p);
                if (freeTop && row == 3 && p == 9) {
                    // Where the free top meets a clamped end both moments
                    // vanish (no curvature along the clamped edge, and then
                    // none across it for mx = 0 on the free edge). The series
                    // meets the free edge only in the mean, so the exact
                    // value stands in for it here.
                    EXPECT_EQ(grid.Cell[p][row].MX, 0);
                    EXPECT_EQ(grid.Cell[p][row].MY, 0);
                    continue;
                }
                EXPECT_NEAR(grid.Cell[p][row].MX, theory[p][row][0], tol);
                EXPECT_NEAR(grid.Cell[p][row].MY, theory[p][row][1], tol);
            }
        }

    }
};

TEST_F(SideWallTheoryTest, PlatesOfTheWall) {
    struct Row {
        const char* what;
        int plateType;
        bool freeTop;
        double height, width, share;
    };
    const Row rows[] = {
        {"4 m by 5 m, three edges clamped, free top", -1, true, 4, 5, 0.03},
        {"4 m by 5 m, four edges clamped", -4, false, 4, 5, 0.03},
        {"3 m by 4 m, three edges clamped, free top", -1, true, 3, 4, 0.01},
        {"3 m by 4 m, four edges clamped", -4, false, 3, 4, 0.01},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Compare(r.plateType, r.freeTop, r.height, r.width, r.share);
    }
}

}  // namespace
