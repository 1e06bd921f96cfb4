// The section sketch Pic1 of the caisson-dimension pages: a fixed drawing
// of the caisson in section (two rooms, superstructure, lid, fill, two
// ballast layers, bottom slab, friction mat and footings), made of line
// items. Each item belongs to an array and has an index within it, like
// the line controls of the old window: the white outline Line0, the crown
// Line100, the levels Line101 and Line102, the footing outline LineF, and
// the marks Line107 to Line110 and Line112 to Line114.
//
// Only the colours change: a box marks its part of the caisson by giving
// the items of its part their mark colour while it has the focus, and the
// rest colour QBColor 0 (black on the black background) when it is left.
// The footing outline LineF is shown (QBColor 15) or hidden (QBColor 0) by
// the footing type.
#pragma once

#include <string>
#include <vector>

#include "ui/screens/sketch_canvas.h"

namespace screens {

// The designed size of Pic1 in twips.
inline constexpr double kPic1Width = 5655;
inline constexpr double kPic1Height = 6105;

class SectionSketch : public SketchCanvas {
    Q_OBJECT
public:
    // Every item at rest: the outline white, every other item black.
    explicit SectionSketch(QWidget* parent = nullptr);

    // The QBColor index of item `index` of `array`; -1 when there is no
    // such item.
    int Colour(const std::string& array, int index) const;
    // Items first..last of `array`, those that exist.
    void SetColour(const std::string& array, int first, int last, int colour);
    // The number of items of `array`.
    int Count(const std::string& array) const;

protected:
    std::vector<SketchLine> Drawing() const override;

private:
    std::vector<int> colours_;  // by position in the item table
};

}  // namespace screens
