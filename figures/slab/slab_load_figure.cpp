/*
 * Wraps a FigureFile with the running state that the slab load figures share. StartSlabLoadFigure
 * must come first: it prints the reference line, creates the file and sets the scales and y.
 * Titles, the section frame and the panels then draw at lf.y, which AdvanceFigY moves down, and
 * FinishSlabLoadFigure closes the file.
 */
#include "figures/slab/slab_load_figure.h"

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "figures/slab/slab_panel.h"

namespace figures {

int StartSlabLoadFigure(SlabLoadFigure& lf, const std::string& name, int size, int dirNo,
                        double loadScale) {
    // The reference line comes before Create, so a failing figure drops this section with it.
    core::CurrentReport().FigureOnly(name);
    if (lf.fig.Create(name, name + "  β版", size) != 0) return -1;
    lf.fig.SetTitle("底版の荷重図");
    lf.dirNo = dirNo;
    lf.S = loadScale;
    lf.y = core::FigRound(1000 * lf.f);
    const double len = (dirNo == 0 || dirNo == 1) ? core::D().Work.SlabSectionLen[dirNo] : 0;
    // A section without length has no scale: the figure fails rather than
    // divide by it.
    lf.xs = len > 0 ? core::RoundValue(3000 / len, 0.001) : 0;
    if (!lf.fig.CheckScale(lf.xs, "底版の幅")) return lf.fig.Close();
    return 0;
}

void WriteFigTitle(SlabLoadFigure& lf, double y, const std::string& text) {
    const std::string h = core::Format(100 * lf.f, "0");
    lf.fig.Text(100, y, " " + h + " " + h + " 0 3", text);
}

void DrawFigSection(SlabLoadFigure& lf) {
    lf.y = core::FigRound(1000 * lf.f);
    DrawSlabPanelFrame(lf.fig, lf.x0, lf.y, lf.f, lf.xs, lf.dirNo);
}

void AdvanceFigY(SlabLoadFigure& lf, double advance) { lf.y = core::FigRound(lf.y + advance); }

void DrawFigPanel(SlabLoadFigure& lf, const std::string& mode, const core::SlabLoadRec& rec,
                  const std::string& caption1, const std::string& caption2,
                  const std::string& caption3, const std::string& caption4) {
    DrawSlabPanelLoad(lf.fig, mode, lf.x0, lf.y, lf.f, lf.xs, lf.S, rec, caption1, caption2,
                      caption3, caption4, lf.dirNo);
}

int FinishSlabLoadFigure(SlabLoadFigure& lf) { return lf.fig.Close(); }

}  // namespace figures
