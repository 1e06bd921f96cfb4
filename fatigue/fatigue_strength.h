// Design fatigue strengths of concrete and bars, solved for the number of
// cycles, and the texts the fatigue pages write a life with.
//
// Concrete: frd = k1f·f'cd·(1 − σp/f'cd)·(1 − log N / K), k1f 0.85, K 10.
// Bars:     frd = 190·10^α/N^k·(1 − σp/fud)/γs, α = k0f·(0.81 − 0.003·φ),
//           k0f 1.0, k 0.12.
// A life is a number of cycles; −1 means "no stress range", never a failure.
// A section that already fails under its permanent stress gets the life 1,
// so that the screening at 2×10^6 cycles flags it.
#pragma once

#include <string>

namespace fatigue {

// The screening limit: a member with a life at or below it needs the check
// per wave-height rank.
constexpr double kFatScreenLife = 2e6;
// The smallest life stored: a concrete life that underflows takes it.
constexpr double kFatMinLife = 2e-200;

// n = Es / Ec rounded to 0.1, f'cd = f'ck / γc rounded to 0.1 and
// fud = fuk / γs rounded to 1, by the project rule.
double FatigueModularRatio();
double FatigueConcStrength();
double FatigueBarStrength();
// 0 when Es, Ec, f'ck, fuk, γc and γs of the fatigue check are all above 0;
// otherwise -1 after a message naming the first that is not.
int ChkFatigueMaterials();

// The life of concrete under the permanent stress sigP and the stress range
// sigR (N/mm2): N = 10^(10·(A − σr)/A), A = 0.85·(f'cd − |σp|). A ≤ 0 (the
// permanent stress alone reaches the strength) gives 1; a life below
// kFatMinLife is stored as kFatMinLife.
double ConcreteFatigueLife(double fcd, double sigP, double sigR);
// α of a bar of diameter phi (mm), rounded to 0.001.
double BarFatigueAlpha(double phi);
// The life of a bar: −1 when sigR is below 1e-7 (no stress range); 1 when
// |σp| ≥ fud; else N = (10^α·190·(1 − |σp|/fud)/σr/γs)^(1/0.12).
double BarFatigueLife(double fud, double alpha, double sigP, double sigR, double gammaS);


}  // namespace fatigue
