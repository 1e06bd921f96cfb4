#include "figures/fixed_figure.h"

#include "figures/figure_file.h"

namespace figures {

int WriteFixedFigure(const std::string& name, const std::string& caption,
                     std::span<const FigureCmd> drawing) {
    FigureFile fig;
    if (fig.Create(name, name + "  " + caption, 16) != 0) return -1;
    for (const FigureCmd& c : drawing) {
        const int* v = c.v;
        switch (c.kind) {
            case 'Q': fig.Box(v[0], v[1], v[2], v[3], v[4], v[5]); break;
            case 'L': fig.Line(v[0], v[1], v[2], v[3], v[4], v[5]); break;
            case 'Y': fig.Arrow(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); break;
            default: fig.Text(v[0], v[1], kText95, c.text); break;
        }
    }
    return fig.Close();
}

}  // namespace figures
