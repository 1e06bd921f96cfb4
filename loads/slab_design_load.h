// Design loads of the bottom slab and the footings in the completed
// structure, along one section (dirNo 0 perpendicular to the face line, 1
// parallel to it, the head direction of a head caisson).
//
// Every builder fills the shared working records (SlabLdDead, SlabLdHydro,
// SlabLdReactCalm, ...) and the LoadWork slots that the load pages print:
//   20      room self weight with live load (downward, negative)
//   21      hydrostatic pressure at the caisson bottom (upward)
//   30..33  submerged self weight of the footings at the first tip, first
//           root, last root and last tip (only when the caisson has footings)
// Ordinates are in kN/m2, upward positive, rounded to LoadRoundUnit by the
// project rule.
//
// An added load on a room (ExtraRoomNo/ExtraLoad) acts in the self weight of
// that room; when both entries name the same room both loads act.
#pragma once

#include <string>

namespace loads {

// Quay wall, both design methods: self weight D, hydrostatic pressure F,
// surcharges, the bottom reactions of the normal state (1), the seismic
// state (2) and, in the limit-state method, the level-2 seismic state (3),
// their combinations with the quay-wall load factors (all 1.0 in the
// allowable-stress method) and the converted design loads:
//   SlabLdDesignCalm     state 1, ultimate, unconverted
//   SlabLdReactWave      state 1, serviceability, unconverted
//   SlabLdReactVar       state 2, unconverted
//   SlabLdCompositeQuake state 3, unconverted
//   SlabLdReactDelta, SlabLdUplift, SlabLdComposite, SlabLdDesignQuake
//                        the same four converted; in the allowable-stress
//                        method SlabLdComposite is divided by 1.5 (a
//                        short-term load checked as a long-term one)
// The break segment of each unconverted record carries the result of the
// conversion in ProjVal. SlabLdDesign is not touched.
void CalcSlabDesignLoad(int dirNo);

// Breakwater, limit-state method: one load case of the completed structure.
// caseNo 1..3 wave crest and 5..7 wave trough of the ultimate limit state,
// 9..11 and 13..15 the same of the serviceability limit state, 17..19 the
// calm sea; within each group H.W.L, L.W.L and the arbitrary tide level.
// Leaves D, F, the calm reaction R, the permanent load D+F+R and its
// converted copy (SlabLdDesignCalm), the wave reaction R', R' - R and its
// converted copy ΔR, the uplift U, the combined load W' and the factored
// design load W (SlabLdDesign). A case without reaction (width below 0.001)
// leaves every record blank. Returns 0, or -1 after a message when the
// uplift has no acting range.
int SetSectionLoad(int caseNo, int dirNo);

// Breakwater, allowable-stress method: wave crest (caseNo 1..3) or wave
// trough (5..7) at H.W.L, L.W.L or the arbitrary tide level. Leaves R', U,
// D, F, their sum W = R' + U + D + F (SlabLdComposite) and the design load
// (SlabLdDesign, the sum with its break segment converted). Returns as
// SetSectionLoad.
int SetSectionLoadKyo(int caseNo, int dirNo);

// Fatigue: the state of the fatigue input FatInput(dirNo): +k the wave crest
// of wave-height rank k, -k the wave trough of rank k (k 1..15), 0 the calm
// sea. No load factors, no calm reaction subtracted. Leaves D, F, R', U, the
// combined load W' and the design load W (W' with its break segment
// converted). Returns as SetSectionLoad; a rank outside 1..15 leaves the
// records blank.
int SetSectionLoadH(int caseNo, int dirNo);

// The captions of the wave cases 1 to 8 of a breakwater ("code:name"): crest
// and trough at H.W.L, L.W.L and the arbitrary tide TideName; 4 and 8 are
// left empty for the caller that has no case there.
void SetWaveCaseCaptions();

// Offers the end ordinates val0 (at XFrom) and val1 (at XTo) of one segment
// of one state to the governing loads of that segment. rule is
// SlabLoadCompSw: 1 the state with the better sum of both ends, 2 the better
// value at each end from any state, 3 the better state for each end (pair a
// for the start, pair b for the end). downFlg 0 looks for the largest upward
// load, any other value for the most negative downward load; ties keep the
// state offered first. abbrev and text are the halves of the state's caption
// ("山HWL", "波の山H.W.L時"); the labels take the form abbrev & "上" (or "下")
// & ":" & text, and rule 2 labels "上:上側" or "下:下側". Another rule changes
// nothing.
void GetGovSlabLoad(double& a0, double& a1, double& b0, double& b1, std::string& labelA,
                    std::string& labelB, double val0, double val1, const std::string& abbrev,
                    const std::string& text, int rule, int downFlg);

}  // namespace loads
