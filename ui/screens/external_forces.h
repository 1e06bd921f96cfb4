// The external-force group ST3: uplift, bottom-slab reaction, wave
// pressure, earth pressure, surcharge and dynamic water pressure.
//
//   page 0 "揚圧力"    F3(0): FG(1), FG(2), FG(13), FG(14) with T揚, T揚2,
//                      B揚, B揚2(1..16); FFF(67) OYo(0..1); FFF(91) ChkYoDai
//   page 1 "底版反力"  FFF(70) with Lbl底版全体幅 above two forms in one
//                      place: F3(1) (breakwater) FG(4)..(6), FG(10)..(12)
//                      with T反外/内/幅 and B反外/内/幅(1..20) over F3(4)
//                      (quay wall) FG(3) with T反外/内/幅(21..23)
//   page 2 "波圧"      F3(2): FG(7) with FG(19) T波高(0..7) and the hidden
//                      FG(20) T波高(8..31); FG(8) with O_th(1..16), TH2/TP2
//   page 3 "土圧"      F3(3): Pic6, FG(9) with O_tD(0..3), TDI/TDP
//   page 4 "載荷重"    F3(5): FFF(5) T積載(1, 11, 21, 31..42); FFF(95)
//                      CmdJyousai
//   page 5 "動水圧"    F3(6): FFF(90) ChkDoSw(0..3), txtDo(0..1), Lbl(340)
//
// The handlers read the option buttons and texts as they stand on the
// screen (never the shared switches) and write only captions, visibility
// and enabling. Spare rows and options ("予備") are built and never shown.
#pragma once

#include <string>

namespace screens {

class InputScreens;

// Builds the pages and hangs ST3_Click, ChkYoDai_Click, the profile case
// switches and the steps of mnuInput_Click(3) on their controls and hooks.
void BuildExternalForcePages(InputScreens& screens);

// mnuInput_Click(3) before ST3 is shown: the pages offered by facility,
// method and edition, the page shown first and the frames of the facility.
void ExternalForcePages(InputScreens& screens);

// mnuInput_Click(3) after ST3 was shown: the seismic rows of a quay wall,
// the footing and surcharge captions and rows, then ST3_Click(1).
void ExternalForceShown(InputScreens& screens);

// The page of ST3 on show, shaped by method, facility, caisson kind,
// calm-sea option, tide name and wall names. `previousTab` is not used.
void ST3_Click(InputScreens& screens, int previousTab);

// The second uplift column, T揚2(1..16) and B揚2(1..16), hidden rows
// included, enabled exactly while ChkYoDai is checked.
void ChkYoDai_Click(InputScreens& screens);

// The caption of Lbl底版全体幅 for overall widths perpendicular and
// parallel to the face line (m).
std::string SlabWidthCaption(bool headCaisson, double perpendicular, double parallel);

// The caption of Lbl(340) for the text of the caisson bottom box T5.
std::string BottomLevelCaption(const std::string& t5Text);

}  // namespace screens
