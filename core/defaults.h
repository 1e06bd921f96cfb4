// Starting values of the shared design data.
//
// Every new or opened project starts from ResetState() followed by
// InitData(); the project-file reader relies on that order, because an item
// an older file lacks keeps the default given here. Neither touches a file or
// the screens, and neither can fail.
#pragma once

namespace core {

struct ChlorideSetRec;

// Resets the project state, the bar arrangement (the footing's location 0
// included), the check results and the names of walls and sides: data
// version 40, no load file, nothing changed, no result, no edit; the wall
// and side names back to their standard texts. Nothing of the project
// before carries over into a new or opened one.
void ResetState();

// Gives every input and option its default (the H19 factor set, the
// limit-state method, a quay wall), the name of the arbitrary tide level,
// the shrinkage strains, the trapezoidal-uplift flag and the diameter of the
// footing shear bars included. Left as they are: the old wave-column
// selector, element 0 and the unlisted elements of every array, the names of
// walls and sides, and the derived, table, result and work data other than
// the bar arrangement, the footing shear bars, the check points and the
// batch pass.
void InitData();

// Clears the check results of every check cell (BarPitch and NoBarLocFlg
// included), the footing shear checks, the computed fields of the pull-out
// records (T and State stay), AwLsd of the footing shear bars and the
// fatigue results: what a calculation computes beside the bar arrangement;
// CrackCover and the effective depths stay. Every calculation starts from
// them cleared, and so does every new or opened project.
void ClearCheckResults();

// Clears the bar arrangement (BarStateFlg, BarDia1, BarDia2, BarAs) of
// points 1..9, sections 1..5 and rebar locations 1..82 in both direction
// tables. Location 0 (the footing) and every element with point or section 0
// keep their values.
void ClearBarArrangement();

// Clears the bar arrangement of the footing, location 0, at points 1..9 and
// sections 1..5 of both tables (the cells a project stores).
void ClearFootingBars();

// The crack-width coefficients of the chloride settings as the program
// uses them: k1 (K1) 1.0 and n (LayerCnt) 1. A project file holds both, but
// its reader always puts these values back, so that every stored project
// keeps the meaning it had; a new project starts from them, and the 2002
// settings dialog shows them and stores them at OK, so that the data in
// memory are what a save and an open give.
void SetFixedCrackCoefficients(ChlorideSetRec& settings);

// Sets the eight default fatigue check points from the current MomDivCnt:
// side walls at point MomDivCnt + 1, the bottom slab at points 3 and 5.
// Every other entry keeps its value.
void InitCheckPointRange();

}  // namespace core
