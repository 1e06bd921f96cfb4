// Number boxes: the one focus rule of the text boxes that hold a number.
//
// Entering a number box selects its whole text (also after a mouse click),
// so that typing replaces the old value. Leaving it reads the text with
// core::Val and writes the number back with the box's mask through
// core::Format ("0.0", "0.00", "0.000"; halves away from zero, a period as
// decimal point in every locale). Negative and large values stay; only the
// decimals change. The rule never writes the shared design data.
//
// A text that was not wholly a number (blanks aside) is still reformatted,
// but a note says what was read ("「12abc」を12.000として読み取り
// ました。", core::ReadAsNote), without a modal box, so the focus order is
// untouched.
//
// The generic boxes take their masks from one table, MaskOf; the screen
// that places such a box declares it as Kind::NumberBox with mask "".
// Boxes of other screens give their mask in their own table row.
//
// Every number box is wide enough for the widest value its quantity takes
// in its mask, at the box's own font (FitNumberBoxes, once all pages are
// built, whatever width a page asked for). A longer text is shown from its
// first character while the box has no focus, its sign included: the
// leading digits say more than the last decimals.
#pragma once

#include <QLineEdit>

#include <string>

namespace screens {

class ControlRegistry;
class InputScreens;

// The mask of a generic box: `Txt`(1) "0.00", `T許`(2) "0.00", `Tか`
// "0.0", ... "" when the table does not hold the element (and for
// `Txt`(0) and `txtSName`, which are no number boxes).
std::string MaskOf(const std::string& name, int index);

// The text a number box shows after leaving it with `mask`.
std::string NumberBoxText(const std::string& typed, const std::string& mask);

// Hangs the rule on a box of the screens: select on entering; with a mask,
// reformat on leaving (ShowLeftText with NumberBoxText). A box with mask ""
// only selects (the name boxes).
void AttachNumberBox(InputScreens& screens, QLineEdit* box, const std::string& mask);

// Leaving a box: `box` shows `shown`, what its rule makes of its text (the
// mask of a number box, or a rule of its own: profile points, strains,
// factors), with the note of a text read as a number it does not spell
// (InputScreens::ShowNote; "" takes a shown note back).
void ShowLeftText(InputScreens& screens, QLineEdit& box, const std::string& shown);

// The widest text box `name`(`index`) must show whole: a sign, the integer
// digits of its quantity and the decimals of `mask` (three for a box that
// reformats by a rule of its own).
std::string WidestNumberText(const std::string& name, int index, const std::string& mask);

// The width `box` needs to show `text` whole at its font and style.
int NumberBoxWidth(const QLineEdit& box, const std::string& text);

// Makes `box` at least as wide as `widest` needs and shows a longer text
// from its start, sign included, while the box has no focus.
void FitNumberBox(QLineEdit& box, const std::string& widest);

// FitNumberBox on every text box of the screens that holds a number: all
// but the project title, the names and the grid's floating edit box.
void FitNumberBoxes(ControlRegistry& reg);

// Selects the whole text once the event that brought the focus is done
// (a mouse press places the cursor after the focus arrived).
void SelectAllWhenFocused(QLineEdit* box);

}  // namespace screens
