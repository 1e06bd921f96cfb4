/*
 * Copies the ten-point wave-pressure or earth-pressure diagram of one load case from the input
 * records into the WallLoadLevel and WallLoadOrd work arrays and reports 1 when it carries load.
 * On -1 it clears LoadWork slots from 70 onward.
 */
#include "loads/pressure_diagram.h"

#include <cstdlib>

#include "core/design_data.h"
#include "rebar/layout.h"

namespace loads {

namespace {

constexpr double kLoadSum = 0.00001;

void CopyDiagram(const core::Arr<double, 10>& pos, const core::Arr<double, 10>& value) {
    core::WorkData& w = core::D().Work;
    // Points are 1-based, 1 through 10.
    for (int i = 1; i <= 10; ++i) {
        w.WallLoadLevel[i] = pos[i];
        w.WallLoadOrd[i] = value[i];
    }
}

double DiagramSum() {
    double sum = 0.0;
    // Sums signed ordinates, so opposite-signed points can cancel below the threshold.
    for (int i = 1; i <= 10; ++i) sum += core::D().Work.WallLoadOrd[i];
    return sum;
}

}  // namespace

int GetWaveLoad(int caseNo, int kind, int dirNo) {
    core::DesignData& d = core::D();
    bool loaded = false;
    if (dirNo == 0 || dirNo == 1) {
        if (std::abs(kind) > 2) {
            if (caseNo >= 0 && caseNo <= 15) {
                const core::FatInputRec& f = d.Inp.FatInput[dirNo];
                CopyDiagram(f.WavePos[caseNo], f.WaveForce[caseNo]);
                loaded = DiagramSum() >= kLoadSum;
            }
        } else if (caseNo >= 0 && caseNo <= 8) {
            const core::PressProfRec& p = d.Inp.WaveP[caseNo][dirNo];
            CopyDiagram(p.Pos, p.Value);
            // The load test for ASD or LSD cases comes from rebar::WaveCaseHasLoad, not the
            // ordinate sum.
            loaded = rebar::WaveCaseHasLoad(caseNo, dirNo);
        }
    }
    if (loaded) return 1;
    d.Work.LoadWork[70] = 0.0;
    d.Work.LoadWork[71] = 0.0;
    return -1;
}

int GetEarthLoad(int surchNo, int stateNo) {
    core::DesignData& d = core::D();
    // For example, surchNo 2 and stateNo 2 give c = 4; surchNo 1 and stateNo 1 give c = 1.
    const int c = surchNo + 2 * (stateNo - 1);
    if ((surchNo == 1 || surchNo == 2) && (stateNo == 1 || stateNo == 2))
        CopyDiagram(d.Inp.EarthP[c].Pos, d.Inp.EarthP[c].Value);
    // With out-of-range arguments nothing is copied, so this tests whatever diagram is already in
    // WallLoadOrd.
    if (DiagramSum() >= kLoadSum) return 1;
    for (int i = 70; i <= 73; ++i) d.Work.LoadWork[i] = 0.0;
    return -1;
}

}  // namespace loads
