// The rebar-edit screen, group ST5: after a calculation every rebar location
// of the caisson is one button of cmd_TS, coloured by its check status (red
// fails, green lies above the threshold share of its limit). From here the
// engineer opens the rebar editor for one location, gives a whole row of wall
// locations or a bar layer of every bottom-slab room one arrangement at once
// (反映) and takes it back (戻す), and sets the check threshold.
//
//   page "配筋編集(1)"  fra_ts(0): the frames 側壁 (wall columns 1..8 of
//                       buttons 1..32, groups 0..3), 隔壁 (43..46) and
//                       フーチング (0), the threshold controls
//   page "配筋編集(2)"  FFF(78) 底版: rooms A..H, buttons 51..82, groups 4..7;
//                       FFF(79) 底版－堤頭方向: rooms １..８, buttons 91..122
//                       (head-table locations 51..82), groups 8..11
//
// A button's index is its location plus 40 for the head table. A group g has
// its own main-bar list Cmb主(g), second-bar list Cmb副(g) (last item
// "なし"), double-pitch box chkBai(g) and the buttons Cmd反映(g), Cmd戻す(g).
//
// The screen writes the bar arrays of the locations it changes, GroupSel,
// GroupEditFlg, Threshold and the editor hand-over fields; the group backups
// are its own and live as long as the window.
#pragma once

namespace screens {

class InputScreens;

// Builds both pages and hangs the handlers below on their controls.
void BuildRebarEditPages(InputScreens& screens);

// Sets up and shows the screen (menu item mnuHEdit, Toolbar1 button 4).
// When an input screen was changed after the calculation, the screen opens
// with every button that acts disabled, after saying so once.
void mnuHEdit_Click(InputScreens& screens);

// Hands location `index` over to the rebar editor: the threshold from its
// box, MemberNo, MemberTblNo, EditCellCnt and EditDivCnt, then the editor
// (Hooks().OpenRebarEditor), modally.
void cmd_TS_Click(InputScreens& screens, int index);

// The threshold from its box, then every location button re-coloured.
void cmdSikiiTi_Click(InputScreens& screens);

// Group g's selection into every shown location of the group, each backed
// up first and re-checked after; the group is then marked applied.
void Cmd反映_Click(InputScreens& screens, int g);

// Group g's shown locations back to their bars and state flags from before
// the group's latest apply, each re-checked after.
void Cmd戻す_Click(InputScreens& screens, int g);

}  // namespace screens
