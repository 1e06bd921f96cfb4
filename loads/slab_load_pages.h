// The load-combination pages of the bottom slab and the footing of a
// breakwater and a quay wall in the design-load section ("K2.pdt"): for one load case and
// section direction each page lists the loads that were combined, with
// their input values, and ends with a load figure that draws the section
// and one diagram per load (figures/slab/slab_load_figure.h).
//
// Cases: 1 .. 4 wave crest at H.W.L, L.W.L, the arbitrary tide level and a
// spare slot, 5 .. 8 the same for the wave trough (the ultimate state under
// the limit-state method), 9 .. 16 the serviceability state of the
// limit-state method, 17 .. 19 the calm sea. dirNo 0 the section across the
// face line, 1 the section along it.
//
// The pages read the working records of the case (SlabLdReactWave,
// SlabLdUplift, SlabLdHydro, SlabLdDead, SlabLdComposite, SlabLdDesign,
// SlabLdReactCalm, SlabLdPermanent, SlabLdReactVar, SlabLdReactDelta) and the
// work values LoadWork(20), (21), (30) .. (33) as the section-load set-up
// left them; they change no shared data. They write into the current report
// section and name their figure "K" & kind & caseNo & dirNo & ".pzk".
//
// Every page returns 0, or -1 after a message: a case or direction out of
// range, or a value that is not a number, is refused before any line is
// written; a figure that cannot be written drops the section (see
// figures/figure_file.h). The caller stops on -1.
#pragma once

namespace loads {

// Wave case of the allowable-stress method (cases 1 .. 8): reaction under
// waves R, uplift U, hydrostatic pressure F, self weight D, the conversion of
// the composite load W' into the design load W; figure "KB底W".
int WriteSlabLoadComb(int caseNo, int dirNo);

// Permanent load D0 = D + F + R of a limit-state wave case (1 .. 16) or of a
// calm case of the allowable-stress method (17 .. 19); figure "KD0".
int WriteWaveLoadComb(int caseNo, int dirNo);

// Bottom reaction under waves of a limit-state case and the conversion of
// its variation; figure "KDR" with R, R', ΔR' and ΔR.
int WriteReactionComb(int caseNo, int dirNo);

// The figure "KBW" alone: D0, ΔR, U, the composite load and the design load
// of a limit-state case.
int DrawCombinedLoad(int caseNo, int dirNo);

// Quay wall, permanent state (永続状態 under the H19 edition of the
// limit-state method, 常時 otherwise), section across the face line: self
// weight, footings, the permanent reaction D0 (SlabReaction(1)), the
// hydrostatic pressure at R.W.L, the room and footing surcharges, the
// conversion of the composite loads (SlabLdDesignCalm ultimate,
// SlabLdReactWave serviceability) and figure "KK底KJo" & dirNo. Reads the
// records CalcSlabDesignLoad left; at most eight rooms.
int WritePermanentLoadComb(int dirNo);

// Quay wall, seismic state: levelNo 0 level 1 (or the only seismic state),
// 1 level 2; reaction row levelNo + 2, the seismic surcharges, the
// conversion note and, under the allowable-stress method, the note on the
// long-term load; figure "KK底KJi" & dirNo & levelNo.
int WriteSeismicLoadComb(int dirNo, int levelNo);

// Fatigue state of a breakwater: fatCaseNo +r wave crest of rank r, -r wave
// trough, 0 calm sea (-15 .. 15), with the fatigue inputs FatInput(dirNo);
// the page begins with its first block (the heading is the caller's).
// Figure "KHTei" & fatCaseNo & dirNo, drawn with a scale of its own: the
// crest reaction of rank 1 spans 500 page units (SlabFigScale when there is
// none), lowered so that no load runs longer than 1500; SlabFigScale is
// left as it is.
int WriteFatigueLoadComb(int fatCaseNo, int dirNo);

}  // namespace loads
