// The footing in the rebar editor: what its four cells and their detail
// labels show, and the re-checks behind a click, a bar assignment and the
// shear-reinforcement dialog, in both design methods.
//
// The footing is rebar location 0, direction table 0. Its cells, lbl_5(i)
// under the limit-state method and lbl_4(i) under the allowable-stress
// method, are numbered i = 2 × (section − 1) + (point − 1):
//     i   point (face)      section (side)
//     0   1 upper ("上側")  1 sea side
//     1   2 lower ("下側")  1 sea side
//     2   1 upper           2 land side
//     3   2 lower           2 land side
//
// This module holds no widget: it reads and writes the shared design data
// through the checks of the two design methods and hands the editor window
// the texts and colours to show, each label by its object name.
#pragma once

#include <string>
#include <vector>

namespace ui::footing {

inline constexpr int kCellCnt = 4;

int CellPoint(int cell);    // 1 upper face, 2 lower face
int CellSection(int cell);  // 1 sea side, 2 land side
// Whether the footing has side `section` (Footing(0).Kind: 1 both, 2 sea
// side only, 3 land side only).
bool SidePresent(int section);
// The first cell of a side the footing has: the selection the editor
// starts on (2 for a footing on the land side only).
int FirstCell();

// The text colour of a label.
enum class Ink { Black, Red, Green, Orange, WindowText };
// The colour of a check status: 1 red, 2 green, any other black.
Ink StatusInk(int status);

// One label to fill: its object name ("lbl_a5(3)"), its text and, when
// `coloured`, its text colour.
struct LabelFill {
    std::string name;
    std::string text;
    bool coloured = false;
    Ink ink = Ink::Black;
};

// The detail labels of a cell and the cell's status.
struct CellDetails {
    std::vector<LabelFill> labels;  // lbl_a1 .. lbl_a5 and LblPw
    int status = 0;                 // the colour of the cell
};

// A cell as the editor shows it when it opens.
struct CellView {
    std::string caption;       // "D22-D19", "*" appended when marked; "" without a main bar
    bool doublePitch = false;  // bold italic
    bool coloured = false;     // false: the cell keeps the window's text colour
    int status = 0;
    bool marked = false;       // the legend L2 is to be shown
    int org1 = 0, org2 = 0;    // the bars it opened with (org_fkin1, org_fkin2)
};

// The cell as it opens. `seismic` is the editor's JFlg = 1: the footing has
// a seismic design moment.
CellView LoadCell(int cell, bool limitState, bool seismic);

// A click on a cell: under the limit-state method the shear of a cell with
// a main bar is checked again with the side's current shear reinforcement
// (Get_Vyd1); a cell without a main bar shows what is stored. Then the
// details of the cell.
CellDetails ClickCell(int cell, bool limitState, bool seismic);

// The result of a double click.
struct Assignment {
    bool refused = false;  // the pair is not in the bar-combination table: nothing changed
    std::string caption;
    bool doublePitch = false;
    bool marked = false;
    CellDetails details;
};

// A double click: gives the editor's bar choice (kin1 "D22", kin2 "-D19" or
// "", dblPitchSw 2 for double pitch) to the cell, checks it again and
// returns what to show. A pair that the combination table of the project's
// pitch class does not hold is refused with a message before anything
// changes.
Assignment AssignBars(int cell, const std::string& kin1, const std::string& kin2, int dblPitchSw,
                      bool limitState, bool seismic);

// After the shear-reinforcement dialog of side `section` was closed with
// OK: every cell of that side with a main bar is checked again with its
// stored bars (the limit-state shear, or the allowable-stress check whose
// required area depends on the spacing and angle). Returns the cells
// checked and their new status.
struct CellStatus {
    int cell;
    int status;
};
std::vector<CellStatus> RecheckSide(int section, bool limitState, bool seismic);

// The maximum reinforcement ratio as LblPb75 shows it.
std::string MaxBarRatioText();

// The colour of the reinforcement ratio Pw: red below 0.0015, orange below
// 0.002, the window text up to the maximum ratio, red above it.
Ink PwInk(double pw);

}  // namespace ui::footing
