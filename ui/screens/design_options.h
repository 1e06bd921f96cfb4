// The option groups of the design-condition pages that reshape the screens
// (design method, facility, caisson kind, chloride check, bar standard), the
// bar-size lists, the default wall names and the material boxes of the
// limit-state method.
//
// The option handlers hang on the buttons' toggled(true), so they run when
// the engineer clicks and when code selects a stored option; running one
// again for the selected option changes nothing. They change controls only;
// the bar standard alone also rewrites the shared bar tables and keeps the
// stored bar-size limits inside its list, and so the screens' show runs it
// also when the stored standard is selected already.
#pragma once

#include <string>

class QComboBox;

namespace screens {

class InputScreens;

// Hangs the handlers below on their controls; called once when the pages
// are built.
void ConnectDesignOptions(InputScreens& screens);

void OS_Click(InputScreens& screens, int index);
void O係防_Click(InputScreens& screens, int index);
void O函_Click(InputScreens& screens, int index);
void O示方_Click(InputScreens& screens, int index);
void OKikaku_Click(InputScreens& screens, int index);

// The bar sizes of standard kSw (0 JIS, otherwise TCVN) into the shared bar
// tables, a stored limit position above the last one of the standard
// lowered to it (9 for TCVN), both bar-size lists refilled and set to the
// stored limit positions, and the bar-combination tables of the standard
// reloaded. Positions are not translated: position 6 is 25 mm in JIS and
// 22 mm in TCVN. The loader's result: -1 after it showed its message.
int SetCombo12(InputScreens& screens, int kSw);

// The whole diameter list of the active standard into `combo`.
void SetComboSub(QComboBox& combo);
// The diameters of positions st..ed into `combo`, then "なし" when
// umuSw = 1.
void SetComboSubDash(int st, int ed, QComboBox& combo, int umuSw);

// One of the three fixed name sets into txtSName(0..8), on the screen only.
void cmdSName_Click(InputScreens& screens, int index);

// The text a shrinkage-strain box shows after leaving it: "0.0" for 0,
// otherwise eight decimals, so the stored unit of 1e-8 survives a visit.
std::string StrainBoxText(const std::string& typed);

// The modulus ratio n = Es/Ec as Lbl(333) shows it.
std::string ModulusRatioText(const std::string& es, const std::string& ec);

}  // namespace screens
