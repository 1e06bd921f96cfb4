/*
 * Builds and styles the rebar editor's labels and frames in twip coordinates, converted to pixels
 * at 15 twips each. EditorLabel turns Qt's press, release, double-click and release sequence into
 * one onClick and one onDblClick, through a flag its two mouse handlers share. The Make functions
 * create a widget under `parent`, so Qt's parent ownership deletes it with the parent; they then
 * apply a Look and place it. The later helpers only change the font, palette or text of labels
 * already made.
 */
#include "ui/dialogs/editor_widgets.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>

#include <cmath>

#include "platform/qt/qt_platform.h"

namespace ui {

using plat::qt::ToQ;

EditorLabel::EditorLabel(const QString& name, QWidget* parent) : QLabel(parent) { setObjectName(name); }

// For a double click Qt delivers press, release, double-click, release: the first release runs
// onClick, the double-click handler sets afterDouble_, and the final release only clears it.
void EditorLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // The release that ends a double click is no click of its own.
    if (afterDouble_) {
        afterDouble_ = false;
        return;
    }
    // A release after the pointer was dragged off the label is not a click.
    if (onClick && rect().contains(event->position().toPoint())) onClick();
}

void EditorLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    afterDouble_ = true;
    if (onDblClick) onDblClick();
}

// Rounds to the nearest pixel: 240 twips give 16 px, 915 give 61 and 270 give 18.
int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void Move(QWidget* w, int left, int top) { w->move(Px(left), Px(top)); }

void SetBack(QLabel* l, QPalette::ColorRole role) {
    QPalette pal = l->palette();
    // The Window role takes the colour the label's own palette has for `role`; autofill makes the
    // label paint that background.
    pal.setColor(QPalette::Window, l->palette().color(role));
    l->setPalette(pal);
    l->setAutoFillBackground(true);
}

namespace {

void Style(QLabel* l, Look look) {
    l->setAlignment(Qt::AlignCenter);
    switch (look) {
        case Look::Heading: l->setFrameShape(QFrame::Box); SetBack(l, QPalette::ToolTipBase); break;
        case Look::Value: l->setFrameShape(QFrame::Box); SetBack(l, QPalette::Base); break;
        case Look::Selector: l->setFrameShape(QFrame::Box); SetBack(l, QPalette::Light); break;
        // Unit labels let the heading box they overlap show through.
        case Look::Unit: l->setAttribute(Qt::WA_TranslucentBackground); break;
        case Look::Plain: l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
    }
    // Units use the same 10-pixel font as HeadingOverUnit.
    if (look == Look::Unit) {
        QFont f = l->font();
        f.setPixelSize(10);
        l->setFont(f);
    }
}

}  // namespace

QLabel* MakeLabel(const QString& name, const std::string& text, Look look, QWidget* parent,
                  int left, int top, int width, int height) {
    auto* l = new QLabel(ToQ(text), parent);
    // An empty name leaves the object name unset.
    if (!name.isEmpty()) l->setObjectName(name);
    Style(l, look);
    Place(l, left, top, width, height);
    return l;
}

EditorLabel* MakeEditorLabel(const QString& name, const std::string& text, Look look,
                             QWidget* parent, int left, int top, int width, int height) {
    auto* l = new EditorLabel(name, parent);
    l->setText(ToQ(text));
    Style(l, look);
    Place(l, left, top, width, height);
    return l;
}

void HeadingOverUnit(QLabel* l) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = l->font();
    f.setPixelSize(10);
    l->setFont(f);
}

void Underline(QLabel* l, bool on) {
    QFont f = l->font();
    f.setUnderline(on);
    l->setFont(f);
}

void SetText(QLabel* l, const std::string& text) { l->setText(ToQ(text)); }

QFrame* MakeFrame(const QString& name, QWidget* parent, int left, int top, int width, int height) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::NoFrame);
    Place(f, left, top, width, height);
    return f;
}

// Only the palette changes; the background shows because SetBack has already turned on autofill
// for the boxed looks and the grid cells.
void PaintSelected(QLabel* l, bool selected) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window,
                 selected ? QColor(192, 255, 192) : QApplication::palette().color(QPalette::Base));
    l->setPalette(pal);
}

void SetInk(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

}  // namespace ui
