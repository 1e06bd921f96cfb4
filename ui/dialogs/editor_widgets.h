// The controls of the rebar editor as the program lays them out: labels
// that answer clicks and double clicks, positions in twips (15 to a pixel),
// the looks of headings, value labels, selectors and units, and the
// colours of a selected cell and of a check status.
#pragma once

#include <QLabel>
#include <QPalette>

#include <functional>
#include <string>

class QFrame;
class QMouseEvent;

namespace ui {

// A label that answers clicks and double clicks as the program's labels do:
// onClick on the release of a single click, then, for a double click,
// onDblClick (and no second click).
class EditorLabel : public QLabel {
public:
    EditorLabel(const QString& name, QWidget* parent);
    std::function<void()> onClick;
    std::function<void()> onDblClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool afterDouble_ = false;
};

// A unit label stands in the lower part of its heading box, above the
// value: the heading at top + 240, its unit at top + kUnitTop, the value at
// top + 600 of a result row.
inline constexpr int kUnitTop = 435;
inline constexpr int kUnitH = 165;

// A length in twips as pixels.
int Px(int twips);
void Place(QWidget* w, int left, int top, int width, int height);
void Move(QWidget* w, int left, int top);

// The looks of the labels: headings (tooltip background, box), values and
// cells (window background, box), selectors and the headings of the
// allowable stresses (light 3-D colour, box), units (borderless,
// transparent), plain texts (left-aligned).
enum class Look { Heading, Value, Selector, Unit, Plain };

void SetBack(QLabel* l, QPalette::ColorRole role);
QLabel* MakeLabel(const QString& name, const std::string& text, Look look, QWidget* parent,
                  int left, int top, int width, int height);
// A label of `look` that answers clicks (the grid cells and selectors).
EditorLabel* MakeEditorLabel(const QString& name, const std::string& text, Look look,
                             QWidget* parent, int left, int top, int width, int height);
// A heading over a unit: its text at the top of the box, in the small font
// of the units.
void HeadingOverUnit(QLabel* l);
void Underline(QLabel* l, bool on);
void SetText(QLabel* l, const std::string& text);
// A frame without border or caption, placed in its parent.
QFrame* MakeFrame(const QString& name, QWidget* parent, int left, int top, int width, int height);

// The background of a grid cell: RGB (192, 255, 192) when selected, the
// window background otherwise.
void PaintSelected(QLabel* l, bool selected);
// The text colour of a label.
void SetInk(QLabel* l, const QColor& c);

}  // namespace ui
