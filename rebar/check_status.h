// The check status of the rebar locations: whether the arrangement of a
// location passes every check, fails one, or passes with a check value
// above the engineer's threshold share (Threshold) of its limit.
//
// The rebar-edit screen colours one status button per location from it
// (ui/screens/status_colors), and the rebar editor uses GetCheckStatus for
// its own result labels. The status reads the check results the member
// design left in the shared result arrays; the calculation clears them at
// its start, so a check that is off reads 0.
#pragma once

#include <vector>

namespace rebar {

// Status codes.
inline constexpr int kStatusPass = 0;
inline constexpr int kStatusFail = 1;  // NG
inline constexpr int kStatusNear = 2;  // passes, above the threshold share of its limit

// The colour a status shows, as data; the screens map it to their colours.
enum class StatusColour { ButtonFace, Red, Green };
StatusColour GetStatusColour(int status);

// The status of one check, chained from the status met so far:
//   an incoming 1 stays 1;
//   value > limit gives 1, and so does a limit that is not above 0 or a
//   value or limit that is not a number (no check passes on such a limit);
//   value > limit × ratio gives 2;
//   otherwise the incoming status.
// A value equal to its limit passes in both design methods, as the checks
// themselves decide.
int GetCheckStatus(int status, double limit, double value, double ratio);

// The status of one wall or slab check cell (p, s, loc, table t; not the
// footing) from its stored results, folded onto `status` (the
// allowable-stress chain of a location runs on from cell to cell; a
// limit-state cell starts from 0):
//   limit state: MudRatio slot 1, slot 3 when `seismic`, CrackW against
//   CrackWlim, the chloride ratio only when ChlorideSw = 2, SigmaCd against
//   0.4·f'ck only under H19 (H19Flg = 1) — a check that is off keeps
//   whatever an earlier run left, so it is not read;
//   allowable stress: σs against σsa, σc against σca.
// A partition wall (43 .. 46) first works out its pull-out for the cell's
// BarAs (the routines of rebar/cell_checks) and then checks it where it
// acts (PullRangeSw); a cell without steel (BarAs not above 0) has neither.
// The rebar editor colours its cells with it; GetPosStatus folds it over a
// location.
int GetCellStatus(int status, int p, int s, int loc, int t, bool seismic);

// The status of one footing cell, point 1 (upper bars) or 2 (lower bars)
// of section 1 (sea side) or 2 (land side), from the results stored at
// rebar location 0, direction table 0; the rebar editor colours the cell
// by it and GetPosStatus counts it.
// Limit-state method: MudRatio slot 1; the crack width against the limit
// of the cell's own face (GetFootCrackWlim); the chloride ratio when it is
// checked (ChlorideSw = 2); γi·Vd/Vyd of the ultimate normal case against
// 1.0 and of the serviceability case against 0.7; the compressive stress
// against 0.4·f'ck under the H19 edition. `seismic` adds MudRatio slot 3
// and the seismic shear ratio: the editor passes whether the footing has a
// seismic moment, GetPosStatus whether the caisson is a quay wall.
int FootingCellStatusLsd(int point, int section, bool seismic);
// Allowable-stress method: σs against σsa, σc against σca and, when the
// side needs shear reinforcement (Ab of ReqRebar above 0.0001 cm2), Ab
// against the provided area AwAsd of FootShearRebar(section).
int FootingCellStatusAsd(int point, int section);

// The section row of the result arrays that display row `row` of a location
// with rowCount rows stands for. Only the horizontal bars of the side walls
// (1, 2, 5, 6, 9, 10, 13, 14, 17, 18, 21, 22, 25, 26, 29, 30) are mapped:
// with 3 rows, rows 1 and 3 stand for the corner rows 4 and 5; with 4 rows,
// rows 1 and 4 do. Every other row is itself.
int StatusRowMap(int row, int rowCount, int loc);

// The status of location loc (0 .. 82) in direction table `table` over all
// its check cells: 1 when a cell fails, else 2 when a cell lies above the
// threshold, else 0. A cell without bars (BarDia1 or BarAs not above 0)
// fails. recalc 1 first runs the cell checks of the design method
// on every cell with its bars (not for the footing). The cells are judged
// by GetCellStatus, the seismic slot for a quay wall (FacilitySw = 1). Partition walls run the
// pull-out on each cell's BarAs; with recalc 0 the pull-out record is put
// back as it was afterwards, so that asking for a status changes no result.
int GetPosStatus(int loc, int table, int recalc);

// One status button of the rebar-edit screen: element loc + 40 × table of
// cmd_TS, and its status.
struct ButtonStatus {
    int button;
    int status;
};

// The buttons in use and their statuses (recalc 0), in the order the screen
// colours them: the footing when there is one, the side-wall parts of the
// layout pattern, the partition walls of several rooms, the bottom-slab
// rooms of the standard table, and for a head caisson the bottom-slab rooms
// of the head table (buttons 91 and above).
std::vector<ButtonStatus> GetAllPosStatus();

}  // namespace rebar
