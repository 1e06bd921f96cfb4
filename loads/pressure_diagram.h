// Loaders of the entered outer-load diagrams of the side walls: the wave
// pressure of a wave case or of a fatigue wave-height rank, and the active
// earth pressure of a quay wall. Each copies the ten points of its case into
// WallLoadLevel(1..10) and WallLoadOrd(1..10), empty points included
// (elevation -990 or below), and tells whether the case carries load.
#pragma once

namespace loads {

// Kinds of GetWaveLoad.
constexpr int kWaveAsd = 1;      // allowable-stress method: WaveP(caseNo, dirNo)
constexpr int kWaveLsd = 2;      // limit-state method: WaveP(caseNo, dirNo)
constexpr int kWaveFatigue = 3;  // |kind| > 2: rank caseNo of FatInput(dirNo)

// 1 when the case carries load (its intensities sum to 0.00001 or more; the
// reserve cases 4 and 8 never do, the arbitrary-tide cases 3 and 7 only when
// the tide level is named); otherwise LoadWork(70) and (71) are cleared and
// the result is -1. caseNo 0 .. 8 with kinds 1 and 2, rank 0 .. 15 with the
// fatigue kind, dirNo 0 or 1 (wave case 0 is copied but never carries
// load); any other case gives -1 and copies nothing.
int GetWaveLoad(int caseNo, int kind, int dirNo);

// Earth-pressure case EarthP(surchNo + 2 (stateNo - 1)): surchNo 1 without,
// 2 with surcharge on the backfill; stateNo 1 normal, 2 seismic. 1 when its
// intensities sum to 0.00001 or more; otherwise LoadWork(70) .. (73) are
// cleared and the result is -1. Other argument values copy nothing and test
// the diagram arrays as they are.
int GetEarthLoad(int surchNo, int stateNo);

}  // namespace loads
