// Colours and units of the screens as the old window layout gives them.
//
// Colours come as QBColor indices of the 16-colour palette (0 black,
// 7 light grey, 10 light green, 12 light red, 13 light magenta, 14 yellow,
// 15 white) or as numbers written &HBBGGRR (blue in the high byte); the
// number &H8000000F is not a colour but the system's button face.
// Explanatory notes, the texts that begin with "※", are blue.
//
// Sketch geometry is kept in twips, as laid out; it is drawn at 15 twips
// per logical pixel.
#pragma once

#include <QColor>

#include <cstdint>

class QLabel;
class QWidget;

namespace screens {

// The colour of QBColor(n), n = 0..15; any other n gives black.
QColor QBColor(int n);

// The colour of a number &HBBGGRR: &HFFFF80 is RGB(128, 255, 255).
// &H8000000F gives the button face of the application's palette.
QColor VbColor(std::uint32_t bbggrr);
inline constexpr std::uint32_t kButtonFace = 0x8000000F;
inline constexpr std::uint32_t kNoteBlue = 0x00FF0000;

// BackColor and ForeColor of a control.
void SetBackColor(QWidget* w, const QColor& c);
void SetForeColor(QWidget* w, const QColor& c);

// A label whose text begins with "※" is drawn blue; others are left alone.
void MarkNote(QLabel* label);

inline constexpr int kTwipsPerPixel = 15;
// A length in twips as logical pixels.
inline constexpr double TwipsToPixels(double twips) { return twips / kTwipsPerPixel; }

}  // namespace screens
