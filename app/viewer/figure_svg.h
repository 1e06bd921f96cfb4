// Writes a figure as an SVG drawing (page units as the SVG user units).
#pragma once

#include <filesystem>
#include <string>

#include "app/viewer/figure_scene.h"

namespace viewer {

// The SVG text of a scene; `pixelsPerUnit` sets the drawing's nominal size.
std::string SceneToSvg(const FigureScene& scene, double pixelsPerUnit);

// Writes the SVG file; false when it cannot be written (no file is left).
bool WriteSvgFile(const FigureScene& scene, const std::filesystem::path& path,
                  double pixelsPerUnit);

}  // namespace viewer
