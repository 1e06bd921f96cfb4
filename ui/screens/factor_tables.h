// The factor group ST4: the load-factor tables of quay walls (l_kk, page
// "係数１") and breakwaters (l_bk, page "係数２"), and the safety-factor
// boxes txt_ks1 (page "係数３").
//
// A load factor is not typed into a box: each is a label of its table, and
// the label's caption is the screen's copy of the factor. Clicking a label
// selects it (red) and puts its value into the table's edit box (T係係,
// T防係); "変更" (b_kk, b_bk) writes the edit box back into the selected
// label in the label's own form. The captions have three forms, by the kind
// of factor: "1.1" ultimate, "(1.0)" serviceability, "[0.9]" ultimate with
// the direction of the load (breakwater bottom slab). The labels "(-)" of
// the quay-wall table stand for no factor at all.
//
// Nothing here writes the factor set except the reset buttons cmdKS1; the
// screen transfer reads and writes the captions with LoadFactorCaption and
// LoadFactorValue.
#pragma once

#include <span>
#include <string>

#include "core/factors.h"

class QWidget;

namespace screens {

class InputScreens;

// Builds the three pages onto ST4 and hangs their handlers on them.
void BuildFactorPages(InputScreens& screens);

// The caption of a load-factor label showing `value` in the form of the
// factor: "0.0", "(0.0)" or "[0.0]".
std::string LoadFactorCaption(const core::FactorDef& factor, double value);

// The value of a load-factor caption: a leading "(" or "[" is dropped and
// the rest read as a number; "(-)" and non-numeric captions read as 0.
double LoadFactorValue(const std::string& caption);

// Whether label `index` of a table ("l_kk" or "l_bk") can be selected and
// changed: every label showing a factor that the screen transfer carries.
// The quay-wall seismic side-wall factors (28, 30, 32) are shown only, and
// the "(-)" labels hold no factor.
bool IsSelectableFactorLabel(const std::string& table, int index);

// The handlers, as the engineer's clicks run them.
void l_kk_Click(InputScreens& screens, int index);
void l_bk_Click(InputScreens& screens, int index);
void b_kk_Click(InputScreens& screens);
void b_bk_Click(InputScreens& screens);
void cmdKS1_Click(InputScreens& screens, int index);

// The note on "係数１" that lists what the H19 edition changed.
std::string FactorNoteCaption();

// Fixed texts of a page (headings, row titles, notes) that no code
// changes: they are placed in their frame's grid and not registered.
struct CaptionDef {
    const char* frame;
    const char* text;
    int row;
    int col;
    int rowSpan = 1;
    int colSpan = 1;
};
void BuildCaptions(InputScreens& screens, std::span<const CaptionDef> captions);

}  // namespace screens
