/*
 * Paints a FigureScene with a QPainter into any device rectangle, and builds raster images and PNG
 * files through the same call. PaintScene fits the scene's page-unit box into the target at one
 * scale for both axes, centres it across and keeps it at the top. It then draws strokes, then
 * fills, then glyphs, so arrow heads and text lie over lines. RenderSceneImage sizes a white image
 * from the scene box and pixelsPerUnit and hands the whole image to PaintScene. WritePngFile saves
 * that image through QSaveFile, so a failed write is never committed under the target name.
 */
#include "app/viewer/figure_paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QSaveFile>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace viewer {

namespace {

QPolygonF ToPolygon(const std::vector<ScenePoint>& pts) {
    QPolygonF poly;
    for (const ScenePoint& p : pts) poly << QPointF(p.x, p.y);
    return poly;
}

void PaintStrokes(QPainter& painter, const FigureScene& scene, double deviceScale) {
    for (const SceneStroke& s : scene.strokes) {
        // Never thinner than one device pixel, or small views lose lines.
        double width = std::max(s.width, 1.0 / deviceScale);
        // Flat caps end each line and dash exactly at its length; square or round caps would add
        // half the width at both ends.
        QPen pen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (!s.dashes.empty()) {
            QList<qreal> pattern;
            // Widths and dashes are in page units, but Qt takes a dash pattern in multiples of the
            // pen width: a style-1 dash of 40 units with a pen-1 width of 3 becomes 13.33 widths.
            for (double d : s.dashes) pattern << d / width;
            pen.setDashPattern(pattern);
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPolygonF poly = ToPolygon(s.points);
        if (s.closed)
            painter.drawPolygon(poly);
        else
            painter.drawPolyline(poly);
    }
}

void PaintFills(QPainter& painter, const FigureScene& scene) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const SceneFill& f : scene.fills) painter.drawPolygon(ToPolygon(f.points));
}

// Each glyph is drawn on its own: the painter moves to the cell origin, turns by the negated angle
// because Qt rotates clockwise on a y-down page while scene angles are counter-clockwise, and
// draws with the base line raised by kGlyphDescent of the size.
void PaintGlyphs(QPainter& painter, const FigureScene& scene) {
    painter.setPen(Qt::black);
    QFont font;
    font.setFamilies(ReportFontFamilies());
    font.setHintingPreference(QFont::PreferNoHinting);
    int fontSize = -1;
    QFontMetricsF metrics(font);
    for (const SceneGlyph& g : scene.glyphs) {
        // Sizes are in the painter's units (page units here), rounded to whole numbers and at
        // least 1: a height of 39.6 gives 40.
        int size = std::max(1, static_cast<int>(g.height + 0.5));
        if (size != fontSize) {  // figures use few sizes: switch only then
            fontSize = size;
            font.setPixelSize(size);
            metrics = QFontMetricsF(font);
        }
        QString ch = QString::fromStdString(g.ch);
        double advance = metrics.horizontalAdvance(ch);
        painter.save();
        painter.setFont(font);
        painter.translate(g.origin.x, g.origin.y);
        painter.rotate(-g.angle);
        // A glyph wider than its cell (a proportional fallback face) is
        // squeezed so texts keep the places the figure gave them.
        double x = (g.cellWidth - advance) / 2;
        if (advance > g.cellWidth && advance > 0) {
            painter.scale(g.cellWidth / advance, 1.0);
            x = 0;
        }
        painter.drawText(QPointF(x, -kGlyphDescent * g.height), ch);
        painter.restore();
    }
}

}  // namespace

QStringList ReportFontFamilies() {
    return {"IPAGothic", "IPAゴシック", "MS Gothic", "ＭＳ ゴシック", "Noto Sans Mono CJK JP",
            "Noto Sans CJK JP", "monospace"};
}

void PaintScene(QPainter& painter, const FigureScene& scene, const QRectF& target) {
    double w = scene.right - scene.left, h = scene.bottom - scene.top;
    // An empty box or target draws nothing, which also keeps the divisions by w and h away from
    // zero.
    if (w <= 0 || h <= 0 || target.width() <= 0 || target.height() <= 0) return;
    // A 4600 by 900 scene in a 920 by 300 target takes min(0.2, 0.333) = 0.2, so it fills 920 by
    // 180 and leaves 120 free below.
    double scale = std::min(target.width() / w, target.height() / h);
    double offsetX = target.left() + (target.width() - w * scale) / 2;
    double offsetY = target.top();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(offsetX, offsetY);
    painter.scale(scale, scale);
    painter.translate(-scene.left, -scene.top);
    // Device pixels per page unit, whatever transform the painter came with.
    double deviceScale = std::sqrt(std::abs(painter.worldTransform().determinant()));
    // A zero determinant falls back to the fit scale.
    if (deviceScale <= 0) deviceScale = scale;
    PaintStrokes(painter, scene, deviceScale);
    PaintFills(painter, scene);
    PaintGlyphs(painter, scene);
    painter.restore();
}

QImage RenderSceneImage(const FigureScene& scene, double pixelsPerUnit) {
    // Rounded up so the last partial pixel of the box is kept, and at least 1 so the image is
    // never empty.
    int w = std::max(1, static_cast<int>(std::ceil((scene.right - scene.left) * pixelsPerUnit)));
    int h = std::max(1, static_cast<int>(std::ceil((scene.bottom - scene.top) * pixelsPerUnit)));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The target is the unrounded size, so the fit scale comes out exactly pixelsPerUnit and any
    // extra fraction of a pixel stays white.
    PaintScene(painter, scene,
               QRectF(0, 0, (scene.right - scene.left) * pixelsPerUnit,
                      (scene.bottom - scene.top) * pixelsPerUnit));
    // The painter is ended before the image is returned, so no painter is still active on it.
    painter.end();
    return image;
}

bool WritePngFile(const FigureScene& scene, const QString& path, double pixelsPerUnit) {
    QImage image = RenderSceneImage(scene, pixelsPerUnit);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!image.save(&file, "PNG")) {
        // cancelWriting discards the temporary data, leaving any existing file at path as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace viewer
