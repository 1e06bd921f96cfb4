// The caisson-dimension group ST2.
//
// Page "堤体寸法（1）": the levels Txt(2), T4, T5; the layer and slab
// thicknesses T72, T71, T70, T74, T13, T73; the covers Tか(0..5); the
// footing type Cbo_F with the footing frame FrameF (T14..T17 and two
// notes); the section sketch Pic1.
// Page "堤体寸法（2）": the room counts cbo_T1 (parallel to the face line)
// and cbo_T2 (perpendicular), the spans T6, T7 and, in the centre-room
// frame FFF(13), T8, T9; the haunch T10, the walls T11(0..2) and the
// partitions T12; the plan sketch Pic3 with the overall bottom-slab widths
// Lbl(226), Lbl(370), Lbl(371) under it.
//
// Every box is a number box with the mask "0.000" (the covers "0.0").
// While a box has the focus it marks its part of the caisson on a sketch;
// leaving it reformats the text first, then takes the mark away, and the
// boxes the widths depend on refresh the two width labels. No handler
// checks a value: the input check does that before a calculation.
#pragma once

#include <string>

#include "rebar/screen_values.h"

namespace screens {

class InputScreens;

// Builds the frames, controls and sketches of both pages onto F2(0) and
// F2(1) and hangs their handlers.
void BuildDimensionPages(InputScreens& screens);

// The overall width of the bottom slab in m, from the texts the boxes show:
// direction 1 perpendicular to the face line (with the footings the footing
// type gives), any other direction parallel to it. Every length is rounded
// to 0.001 by the project's rule, the centre line of the last wall and the
// total again.
double TeiSi2(InputScreens& screens, int direction);

// "法線平行方向 12.700m" into Lbl(370) and "法線直角方向 4.900m" into
// Lbl(371); a label that is not on the screens is left out.
void ShowOverallSlabWidths(InputScreens& screens);

// The plan sketch for the room counts the lists show, replacing the one
// before.
void Pic3_Paint(InputScreens& screens);

// The footing type: FrameF shown for a footing, and the footing outline of
// the section sketch drawn for the type.
void Cbo_F_Click(InputScreens& screens);

// Hangs the sketch marks of the boxes on their focus events.
void ConnectDimensionMarks(InputScreens& screens);

// The dimension controls as the calculation set-up reads them: the texts
// and list positions that the boxes and lists of the main window show.
class ScreenControlValues : public rebar::ScreenValues {
public:
    explicit ScreenControlValues(InputScreens& screens) : screens_(screens) {}
    std::string ControlText(const std::string& name) const override;
    int ControlListIndex(const std::string& name) const override;
    // An option button or check box as selected on the screens; a name the
    // screens do not show is answered from the shared design data.
    bool OptionSelected(const std::string& name) const override;

private:
    InputScreens& screens_;
};

}  // namespace screens
