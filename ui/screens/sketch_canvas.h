// A black picture box whose drawing is a list of straight lines in twips.
//
// The sketches of the caisson-dimension pages keep what they show as data
// (lines with end points in twips, a QBColor index and a draw style), and
// the picture box only renders that list: every paint starts from the black
// background and draws every line afresh, scaled from the designed size in
// twips to the pixels the box has, without antialiasing and with a 1-pixel
// pen. A line in QBColor 0, the background, does not show.
#pragma once

#include <QWidget>

#include <vector>

namespace screens {

// One line of a sketch: from (x1, y1) to (x2, y2) in twips, origin at the
// upper left, y downwards. style 0 is solid, 2 dotted. A box is the
// rectangle outline with these two corners.
struct SketchLine {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    int colour = 0;  // QBColor index
    int style = 0;
    bool box = false;
};

class SketchCanvas : public QWidget {
    Q_OBJECT
public:
    // widthTwips x heightTwips: the designed size of the picture box.
    SketchCanvas(double widthTwips, double heightTwips, QWidget* parent);

    double WidthTwips() const { return widthTwips_; }
    double HeightTwips() const { return heightTwips_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The lines to draw, in drawing order.
    virtual std::vector<SketchLine> Drawing() const = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    double widthTwips_;
    double heightTwips_;
};

}  // namespace screens
