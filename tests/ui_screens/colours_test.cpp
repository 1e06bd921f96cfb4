// Colours of the old window layout and the twips of its sketches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "ui/screens/colours.h"

namespace {

// Indices 0 to 15 map to the fixed colours; 16 and −1 lie outside that range and give black.
TEST(Colours, PaletteIndicesAndRgbNumbers) {
    struct Case {
        int index;
        QColor colour;
    } cases[] = {
        {0, QColor(0, 0, 0)},      {7, QColor(192, 192, 192)},   {10, QColor(0, 255, 0)},
        {12, QColor(255, 0, 0)},   {13, QColor(255, 0, 255)},    {14, QColor(255, 255, 0)},
        {15, QColor(255, 255, 255)}, {16, QColor(0, 0, 0)},      {-1, QColor(0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(screens::QBColor(c.index), c.colour) << c.index;
    // &HBBGGRR: blue in the high byte.
    EXPECT_EQ(screens::VbColor(0xFFFF80), QColor(128, 255, 255));
    EXPECT_EQ(screens::VbColor(0x00FF0000), QColor(0, 0, 255));
    // The button-face constant maps to the application palette rather than to fixed RGB numbers.
    EXPECT_EQ(screens::VbColor(screens::kButtonFace),
              QApplication::palette().color(QPalette::Button));
    // 1500 twips = 100 pixels, so fifteen twips make a pixel.
    EXPECT_EQ(screens::TwipsToPixels(1500), 100.0);
}

// The note begins with ※ and turns blue, while the plain label keeps the colour it had.
TEST(Colours, NotesAreBlue) {
    QLabel note(QStringLiteral("※海側の室をＡ室とする"));
    QLabel plain(QStringLiteral("天端高"));
    const QColor before = plain.palette().color(QPalette::WindowText);
    screens::MarkNote(&note);
    screens::MarkNote(&plain);
    EXPECT_EQ(note.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(plain.palette().color(QPalette::WindowText), before);
}

}  // namespace
