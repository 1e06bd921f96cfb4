/*
 * Works out the derived values from the stored inputs in the shared data D(). SetDerivedValues
 * applies the four helpers in turn, and each writes only its own fields. ChkRebarPitch then tests
 * the pitch that PitchOfClass set.
 */
#include "core/derived_values.h"

#include "core/design_data.h"
#include "platform/platform.h"

namespace core {

void SetDecimals(std::int16_t decCnt, double& unit, std::string& fmt) {
    if (decCnt == 3) {
        unit = 0.001;
        fmt = "0.000";
    } else {
        unit = 0.01;
        fmt = "0.00";
    }
}

void SetFootingSides(FootingRec& f) {
    // Kind 1 sets both flags, 2 only the sea side and 3 only the land side; any other kind, 0
    // included, sets neither. For example, Kind 3 with Width[2] 1.2 gives Width[0] 0 and Width[1]
    // 1.2.
    const bool sea = f.Kind == 1 || f.Kind == 2;
    const bool land = f.Kind == 1 || f.Kind == 3;
    for (Arr<double, 2>* v : {&f.Width, &f.TipHeight, &f.RootHeight, &f.Haunch}) {
        (*v)[0] = sea ? (*v)[2] : 0.0;
        (*v)[1] = land ? (*v)[2] : 0.0;
    }
}

std::int16_t QuakeL2Of(const DesignData& d) {
    // Only direction 0 of reaction row 3 is read. The 1e-7 bound makes a width that is zero up to
    // rounding count as no width.
    return (d.Opt.DesignMethodSw == 1 && d.Opt.FacilitySw == 1 && d.Inp.SlabReaction[3][0].Width > 1e-7)
               ? 1
               : 0;
}

double PitchOfClass(std::int16_t rebarPitchSw, double barTableVer) {
    if (rebarPitchSw == 1) return 25.0;
    if (rebarPitchSw == 2) return barTableVer > 0.1 ? barTableVer : 30.0;
    return 20.0;
}

void SetDerivedValues() {
    DesignData& d = D();
    SetDecimals(d.Pres.LoadDecCnt, d.Pres.LoadRoundUnit, d.Pres.LoadFmt);
    SetDecimals(d.Pres.MomDecCnt, d.Pres.MomRoundUnit, d.Pres.MomFmt);
    SetFootingSides(d.Inp.Footing[0]);
    d.Pres.RebarPitch = PitchOfClass(d.Opt.RebarPitchSw, d.Tbl.BarTableVer);
    d.State.QuakeL2Flg = QuakeL2Of(d);
}

int ChkRebarPitch() {
    if (D().Pres.RebarPitch > 0) return 0;
    plat::MsgBox(kPitchMessage, plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace core
