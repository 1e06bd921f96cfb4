// The tide diagram Pic2 beside the tide-level boxes TH1(10..15): one
// labelled level per row, drawn white, and yellow while the box of that
// level has the focus.
#pragma once

namespace screens {

class InputScreens;

// Builds Pic2 with Label200..Label204 and Line200(0..6)..Line204(0..6)
// into the tide-level page and hangs the highlighting on the boxes.
void BuildTideDiagram(InputScreens& screens);

// TH1_GotFocus and TH1_LostFocus without the number-box rule (select,
// reformat), which the boxes carry already.
void TH1_GotFocus(InputScreens& screens, int index);
void TH1_LostFocus(InputScreens& screens, int index);

}  // namespace screens
