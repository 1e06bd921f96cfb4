/*
 * Turns palette indices and &HBBGGRR numbers into QColor values, and sets a widget's back and fore
 * colours through its palette.
 */
#include "ui/screens/colours.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace screens {

QColor QBColor(int n) {
    // The 16 colours of the classic palette, as &HBBGGRR numbers.
    static const std::uint32_t kPalette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    if (n < 0 || n > 15) return VbColor(0);
    return VbColor(kPalette[n]);
}

QColor VbColor(std::uint32_t bbggrr) {
    if (bbggrr == kButtonFace) return QApplication::palette().color(QPalette::Button);
    // The low byte is red and the high byte blue: 0x0000FF gives RGB(255, 0, 0).
    return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

void SetBackColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    // Without auto-fill, a plain widget would not paint its Window colour.
    w->setAutoFillBackground(true);
}

void SetForeColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

void MarkNote(QLabel* label) {
    if (label->text().startsWith(QStringLiteral("※"))) SetForeColor(label, VbColor(kNoteBlue));
}

}  // namespace screens
