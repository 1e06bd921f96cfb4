/*
 * Turns a FigureScene into SVG text and writes it to disk through a temporary file. SceneToSvg
 * uses page units directly as SVG user units: the viewBox is the scene box, while width and height
 * scale it by pixelsPerUnit. A white rect covers the box, then three groups hold the strokes, the
 * black arrow-head fills and one text element per glyph, in the same order as the Qt painter. Num
 * writes every number with at most two decimals.
 */
#include "app/viewer/figure_svg.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace viewer {

namespace {

// Two fixed decimals, then trailing zeros and a bare point trimmed: 3.14159 gives 3.14, 12.5 gives
// 12.5, 40 gives 40, and -0.001 prints as -0.00, trims to -0 and is written 0.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // Trim "12.50" to "12.5" and "12.00" to "12".
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// Works byte by byte on UTF-8; bytes of multi-byte characters are never equal to the ASCII
// characters replaced, so those characters pass unchanged.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Points(const std::vector<ScenePoint>& pts) {
    std::string s;
    // x,y pairs separated by single blanks, the form the points attribute takes.
    for (const ScenePoint& p : pts) s += (s.empty() ? "" : " ") + Num(p.x) + "," + Num(p.y);
    return s;
}

}  // namespace

std::string SceneToSvg(const FigureScene& scene, double pixelsPerUnit) {
    double w = scene.right - scene.left, h = scene.bottom - scene.top;
    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(w * pixelsPerUnit) +
           "\" height=\"" + Num(h * pixelsPerUnit) + "\" viewBox=\"" + Num(scene.left) + " " +
           Num(scene.top) + " " + Num(w) + " " + Num(h) + "\">\n";
    svg += "<rect x=\"" + Num(scene.left) + "\" y=\"" + Num(scene.top) + "\" width=\"" + Num(w) +
           "\" height=\"" + Num(h) + "\" fill=\"white\"/>\n";
    // Butt caps match the flat caps of the Qt painter, so dashes keep their lengths in both
    // outputs.
    svg += "<g fill=\"none\" stroke=\"black\" stroke-linecap=\"butt\">\n";
    for (const SceneStroke& s : scene.strokes) {
        svg += std::string(s.closed ? "<polygon" : "<polyline") + " points=\"" + Points(s.points) +
               "\" stroke-width=\"" + Num(s.width) + "\"";
        if (!s.dashes.empty()) {
            std::string d;
            // Dash lengths go out in page units as they are, since SVG takes them in user units,
            // not in multiples of the stroke width as the Qt pen does.
            for (double v : s.dashes) d += (d.empty() ? "" : ",") + Num(v);
            svg += " stroke-dasharray=\"" + d + "\"";
        }
        svg += "/>\n";
    }
    svg += "</g>\n<g fill=\"black\">\n";
    for (const SceneFill& f : scene.fills) svg += "<polygon points=\"" + Points(f.points) + "\"/>\n";
    svg += "</g>\n";
    // text-anchor middle sets each glyph at the centre of its cell, the x given below.
    svg += "<g fill=\"black\" font-family=\"IPAGothic, 'IPAゴシック', 'MS Gothic', monospace\" "
           "text-anchor=\"middle\">\n";
    for (const SceneGlyph& g : scene.glyphs) {
        // A 40-unit glyph at (100, 500) with a 40-unit cell gets x = 120 and y = 500 - 0.12 * 40 =
        // 495.2.
        svg += "<text x=\"" + Num(g.origin.x + g.cellWidth / 2) + "\" y=\"" +
               Num(g.origin.y - kGlyphDescent * g.height) + "\" font-size=\"" + Num(g.height) + "\"";
        if (g.angle != 0)
            svg += " transform=\"rotate(" + Num(-g.angle) + " " + Num(g.origin.x) + " " +
                   Num(g.origin.y) + ")\"";
        svg += ">" + Escape(g.ch) + "</text>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

// The text goes to path plus ".tmp" and is renamed onto path only after a complete write; once the
// temporary file exists, each failure removes it.
bool WriteSvgFile(const FigureScene& scene, const std::filesystem::path& path,
                  double pixelsPerUnit) {
    std::string svg = SceneToSvg(scene, pixelsPerUnit);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(svg.data(), static_cast<std::streamsize>(svg.size()));
        // Flushing makes a write error show in the stream state before it is checked.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace viewer
