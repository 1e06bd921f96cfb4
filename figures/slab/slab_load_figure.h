// The frame shared by every bottom-slab load figure of the design-load
// section: one figure file per load combination and section direction, with
// the section sketch at its top and the load diagrams stacked below it.
//
// A figure is written in this order:
//     figures::SlabLoadFigure lf;
//     if (figures::StartSlabLoadFigure(lf, name, 65, dirNo, d.Work.SlabFigScale) != 0)
//         return -1;
//     figures::WriteFigTitle(lf, 300, "荷重図");   // or the figure's own titles
//     figures::DrawFigSection(lf);                 // the sketch at y = 1000
//     figures::AdvanceFigY(lf, 400 * lf.f);        // room for the next panel
//     figures::DrawFigPanel(lf, "+", rec, "", "底版反力", "   Ｒ", "");
//     ...
//     return figures::FinishSlabLoadFigure(lf);
//
// The reference line of the figure goes into the current report section
// first, then the figure is made in the program folder; a figure that cannot
// be written fails with a message naming it, leaves no file and drops the
// section that names it (figures/figure_file.h). Names carry no counter, so
// the same case and direction write the same file again.
#pragma once

#include <string>

#include "core/records.h"
#include "figures/figure_file.h"

namespace figures {

struct SlabLoadFigure {
    FigureFile fig;
    int dirNo = 0;
    double x0 = 500;  // left end of the section on the page
    double f = 1.0;   // size factor of the whole figure
    double xs = 0;    // section scale, page units per metre
    double S = 0;     // load scale, page units per kN/m2
    double y = 1000;  // base level of the next drawing, a whole page unit
};

// Writes "$0  " + 17 blanks + name into the current section, starts the
// figure with its title line (name + "  β版") and size line ("46 " + size)
// and works out the section scale RoundValue(3000 / SlabSectionLen(dirNo),
// 0.001). 0, or -1 when the figure cannot be made: the program folder
// cannot take it, or the section has no length to scale by.
int StartSlabLoadFigure(SlabLoadFigure& lf, const std::string& name, int size, int dirNo,
                        double loadScale);

// A title text of height 100 f at (100, y).
void WriteFigTitle(SlabLoadFigure& lf, double y, const std::string& text);

// The section sketch on y = nearest(1000 f), which becomes the current y.
void DrawFigSection(SlabLoadFigure& lf);

// y moved down by `advance` page units and stored as the nearest whole unit.
void AdvanceFigY(SlabLoadFigure& lf, double advance);

// One load diagram on the current y.
void DrawFigPanel(SlabLoadFigure& lf, const std::string& mode, const core::SlabLoadRec& rec,
                  const std::string& caption1, const std::string& caption2,
                  const std::string& caption3, const std::string& caption4);

// Puts the figure in place: 0, or -1 after the failure handling above.
int FinishSlabLoadFigure(SlabLoadFigure& lf);

}  // namespace figures
