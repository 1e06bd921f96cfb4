#include "ui/screens/pressure_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <vector>

namespace screens {

namespace {

constexpr int kWidth = 224;
constexpr int kHeight = 160;

// A profile point on the wall face: its height y and the pressure's reach
// from the face (pixels).
struct Point {
    double y;
    double reach;
};

// The arrow of an intensity, from the pressure's edge to the face.
void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const double dir = to.x() > from.x() ? -1 : 1;
    p.drawLine(to, to + QPointF(dir * 5, -3));
    p.drawLine(to, to + QPointF(dir * 5, 3));
}

// The profile against a face at x = face, pressing towards `side` (-1: the
// pressure lies left of the face), its points numbered, the first point's
// position and intensity marked.
void Profile(QPainter& p, double face, int side, const std::vector<Point>& pts, const QColor& fill) {
    QPolygonF poly;
    poly << QPointF(face, pts.front().y);
    for (const Point& pt : pts) poly << QPointF(face + side * pt.reach, pt.y);
    poly << QPointF(face, pts.back().y);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawPolygon(poly);
    p.setBrush(Qt::NoBrush);
    for (size_t i = 0; i < pts.size(); ++i) {
        const QPointF edge(face + side * pts[i].reach, pts[i].y);
        if (pts[i].reach > 8) Arrow(p, edge, QPointF(face - side * 1, pts[i].y));
        p.drawEllipse(edge, 2, 2);
        const QRectF numberBox(edge.x() + (side < 0 ? -18 : 4), edge.y() - 12, 14, 12);
        p.drawText(numberBox, Qt::AlignCenter, QString::number(i + 1));
    }
    // Position: the level of point 2 measured on a scale beside the profile.
    const Point& m = pts[1];
    const double scale = face + side * (pts[1].reach + 30);
    QPen dash(Qt::darkGray, 1, Qt::DashLine);
    p.setPen(dash);
    p.drawLine(QPointF(face + side * m.reach, m.y), QPointF(scale, m.y));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(scale - 4, m.y), QPointF(scale + 4, m.y));
    p.drawText(QRectF(scale - 30, m.y - 16, 60, 14), Qt::AlignCenter, QStringLiteral("位置"));
    // Intensity: the reach of point 2 under it.
    const double y = m.y + 16;
    p.drawLine(QPointF(face, y - 4), QPointF(face, y + 4));
    p.drawLine(QPointF(face + side * m.reach, y - 4), QPointF(face + side * m.reach, y + 4));
    p.drawLine(QPointF(face, y), QPointF(face + side * m.reach, y));
    const double mid = face + side * m.reach / 2;
    p.drawText(QRectF(mid - 30, y + 2, 60, 14), Qt::AlignCenter, QStringLiteral("作用力"));
}

// The caisson section: body, slab and a footing on each side.
void Caisson(QPainter& p, double left, double right, double top, double bottom) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(0xE0, 0xE0, 0xE0));
    QPainterPath path;
    path.moveTo(left, top);
    path.lineTo(right, top);
    path.lineTo(right, bottom - 10);
    path.lineTo(right + 10, bottom - 8);
    path.lineTo(right + 10, bottom);
    path.lineTo(left - 10, bottom);
    path.lineTo(left - 10, bottom - 8);
    path.lineTo(left, bottom - 10);
    path.closeSubpath();
    p.drawPath(path);
    p.setPen(QPen(Qt::gray, 1));
    const double wall = 6;
    p.drawRect(QRectF(left + wall, top, right - left - 2 * wall, bottom - top - 14));
    p.setBrush(Qt::NoBrush);
}

}  // namespace

PressurePicture::PressurePicture(PressureKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setFixedSize(kWidth, kHeight);
}

QSize PressurePicture::sizeHint() const { return {kWidth, kHeight}; }

void PressurePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    p.setFont(f);
    const double top = 22, bottom = 140;
    if (kind_ == PressureKind::Wave) {
        const double face = 136, swl = 52;
        // Sea and still-water level on the seaward (left) side.
        p.fillRect(QRectF(8, swl, face - 8, bottom - swl), QColor(0xDD, 0xEE, 0xFF));
        p.setPen(QPen(Qt::blue, 1));
        p.drawLine(QPointF(8, swl), QPointF(face, swl));
        p.drawText(QRectF(8, swl + 2, 50, 14), Qt::AlignLeft, QStringLiteral("▽S.W.L"));
        Caisson(p, face, kWidth - 18, top, bottom);
        Profile(p, face, -1, {{top - 6, 0}, {swl, 56}, {bottom, 36}}, QColor(0x80, 0xB0, 0xFF, 160));
        p.drawText(QRectF(face + 10, top + 30, 60, 14), Qt::AlignCenter, QStringLiteral("ｹｰｿﾝ"));
        p.drawText(QRectF(8, 2, 140, 14), Qt::AlignLeft, QStringLiteral("港外側(海側)"));
    } else {
        const double face = 100, ground = 40;
        Caisson(p, 18, face, top, bottom);
        // Backfill on the landward (right) side.
        p.setPen(QPen(QColor(0x99, 0x77, 0x44), 1));
        for (double x = face + 4; x < kWidth - 4; x += 10) p.drawLine(QPointF(x, ground + 2), QPointF(x - 6, ground + 8));
        p.drawLine(QPointF(face, ground), QPointF(kWidth - 4, ground));
        Profile(p, face, 1, {{ground, 0}, {ground + 44, 42}, {bottom, 74}}, QColor(0xCC, 0x99, 0x55, 150));
        p.drawText(QRectF(30, top + 30, 60, 14), Qt::AlignCenter, QStringLiteral("ｹｰｿﾝ"));
        p.drawText(QRectF(face + 4, 2, 140, 14), Qt::AlignLeft, QStringLiteral("陸側(背面)"));
    }
}

}  // namespace screens
