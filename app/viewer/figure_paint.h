// Draws a figure with Qt: on the screen, into a printed page, into an image.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include "app/viewer/figure_scene.h"

class QPainter;

namespace viewer {

// Draws the scene into `target` (device coordinates of the painter), keeping
// its proportions and centring it across.
void PaintScene(QPainter& painter, const FigureScene& scene, const QRectF& target);

// The scene as an image on white, `pixelsPerUnit` pixels per page unit.
// Pixel (px, py) shows the page point (scene.left + px / s, scene.top + py / s).
QImage RenderSceneImage(const FigureScene& scene, double pixelsPerUnit);

// Writes a PNG; false when it cannot be written.
bool WritePngFile(const FigureScene& scene, const QString& path, double pixelsPerUnit);

// The font family list used for figure texts and report pages.
QStringList ReportFontFamilies();

}  // namespace viewer
