#include "ui/screens/sketch_canvas.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "ui/screens/colours.h"

namespace screens {

namespace {

// The smallest the page may squeeze a sketch to, as a share of its size.
constexpr double kMinimumScale = 0.5;
constexpr int kBackground = 0;  // black

}  // namespace

SketchCanvas::SketchCanvas(double widthTwips, double heightTwips, QWidget* parent)
    : QWidget(parent), widthTwips_(widthTwips), heightTwips_(heightTwips) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize SketchCanvas::sizeHint() const {
    return QSize(static_cast<int>(std::lround(TwipsToPixels(widthTwips_))),
                 static_cast<int>(std::lround(TwipsToPixels(heightTwips_))));
}

QSize SketchCanvas::minimumSizeHint() const {
    const QSize full = sizeHint();
    return QSize(static_cast<int>(full.width() * kMinimumScale),
                 static_cast<int>(full.height() * kMinimumScale));
}

void SketchCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.fillRect(rect(), QBColor(kBackground));
    p.setRenderHint(QPainter::Antialiasing, false);
    // The whole picture in the box, its proportions kept, centred.
    const double scale = std::min(width() / widthTwips_, height() / heightTwips_);
    const double left = (width() - widthTwips_ * scale) / 2;
    const double top = (height() - heightTwips_ * scale) / 2;
    const auto at = [&](float x, float y) { return QPointF(left + x * scale, top + y * scale); };
    for (const SketchLine& l : Drawing()) {
        // A line at rest in the background colour shows nothing; drawn, it
        // would cut gaps into the lines it crosses.
        if (l.colour == kBackground) continue;
        QPen pen(QBColor(l.colour));
        pen.setWidth(1);
        pen.setCosmetic(true);
        pen.setStyle(l.style == 2 ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        if (l.box) {
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(at(l.x1, l.y1), at(l.x2, l.y2)));
        } else {
            p.drawLine(at(l.x1, l.y1), at(l.x2, l.y2));
        }
    }
}

}  // namespace screens
