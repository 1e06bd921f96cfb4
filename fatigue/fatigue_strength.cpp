/*
 * Computes the design fatigue strengths of concrete and bars from the shared design data, and
 * solves each fatigue strength formula for a number of cycles. The three strength functions read
 * core::D() on every call and round by the project rule. ChkFatigueMaterials is the check that the
 * inputs and the rounded strengths are above 0, which the divisions by γ and the life formulas
 * rely on. A life that overflows is held at the largest double by Finite, so it still reads as a
 * long life.
 */
#include "fatigue/fatigue_strength.h"

#include <cmath>
#include <limits>

#include "core/design_data.h"
#include "core/numeric.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "platform/platform.h"

namespace fatigue {

namespace {

// A finite life: an overflow (only with absurd factors) is kept at the
// largest number, which every later test reads as "long life".
double Finite(double life) {
    return std::isfinite(life) ? life : std::numeric_limits<double>::max();
}

}  // namespace

double FatigueModularRatio() {
    const core::DesignData& d = core::D();
    // For example, Es 200000 / Ec 28000 = 7.142..., which the project rule then takes to one
    // decimal.
    return core::RoundValue(d.Inp.Es / d.Inp.Ec, 0.1, core::RoundProject);
}

double FatigueConcStrength() {
    const core::DesignData& d = core::D();
    return core::RoundValue(d.Inp.Fck / d.Fac.GammaCFat, 0.1, core::RoundProject);
}

double FatigueBarStrength() {
    const core::DesignData& d = core::D();
    return core::RoundValue(d.Inp.Fuk / d.Fac.GammaSFat, 1, core::RoundProject);
}

int ChkFatigueMaterials() {
    const core::DesignData& d = core::D();
    struct Item {
        const char* name;
        double value;
    };
    const Item items[] = {
        {"鉄筋のヤング係数Es", d.Inp.Es},   {"コンクリートのヤング係数Ec", d.Inp.Ec},
        {"コンクリートの設計基準強度f'ck", d.Inp.Fck}, {"鉄筋の引張強度fuk", d.Inp.Fuk},
        {"疲労の材料係数γc", d.Fac.GammaCFat}, {"疲労の材料係数γs", d.Fac.GammaSFat},
    };
    for (const Item& it : items) {
        if (it.value > 0) continue;  // a NaN fails the test too
        plat::MsgBox(std::string(it.name) + "が0以下のため疲労の計算ができません。",
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return -1;
    }
    // The rounded strengths are tested on their own because rounding a small quotient to 0.1 or to
    // 1 can give 0 even when every input is above 0.
    if (FatigueConcStrength() > 0 && FatigueBarStrength() > 0) return 0;
    plat::MsgBox("疲労の設計強度が0以下のため計算できません。",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

double ConcreteFatigueLife(double fcd, double sigP, double sigR) {
    const double A = (fcd - std::fabs(sigP)) * 0.85;
    // Written as !(A > 0) so that a NaN A also returns 1.
    if (!(A > 0)) return 1;
    // Example: fcd 24, sigP 4, sigR 5 gives A = 17 and the exponent 10·12/17 = 7.06, so the life
    // is about 1.1e7. When sigR exceeds A the exponent is negative.
    const double life = std::pow(10.0, 10.0 * (A - sigR) / A);
    return life < kFatMinLife ? kFatMinLife : Finite(life);
}

double BarFatigueAlpha(double phi) {
    // φ 19 gives 0.81 − 0.057 = 0.753; the factor 1.0 is k0f.
    return core::RoundValue(1.0 * (0.81 - 0.003 * phi), 0.001, core::RoundProject);
}

double BarFatigueLife(double fud, double alpha, double sigP, double sigR, double gammaS) {
    if (sigR < 1e-7) return -1;
    if (std::fabs(sigP) >= fud) return 1;
    const double base = std::pow(10.0, alpha) * 190.0 * (1.0 - std::fabs(sigP) / fud) / sigR / gammaS;
    return Finite(std::pow(base, 1.0 / 0.12));
}


}  // namespace fatigue
