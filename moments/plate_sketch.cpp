#include "moments/plate_sketch.h"

#include <cmath>
#include <cstdlib>

#include "core/design_data.h"
#include "core/format.h"
#include "core/rounding.h"

namespace moments {

namespace {

using figures::FigureFile;
using figures::kText50;
using figures::kText50V;
using figures::kText95;

constexpr double kY0 = 0;

// A report text without the blanks that pad it at either end: ASCII blanks
// and ideographic spaces (U+3000, three bytes in UTF-8).
std::string WithoutPadding(std::string text) {
    static const std::string kWide = "　";
    const auto endsWithWide = [&] {
        return text.size() >= kWide.size() &&
               text.compare(text.size() - kWide.size(), kWide.size(), kWide) == 0;
    };
    while (!text.empty()) {
        if (text.front() == ' ') {
            text.erase(0, 1);
        } else if (text.rfind(kWide, 0) == 0) {
            text.erase(0, kWide.size());
        } else {
            break;
        }
    }
    while (!text.empty()) {
        if (text.back() == ' ') {
            text.pop_back();
        } else if (endsWithWide()) {
            text.erase(text.size() - kWide.size());
        } else {
            break;
        }
    }
    return text;
}

// A load arrow, or a plain line when it is too short to carry a head.
void LoadArrowOrLine(FigureFile& fig, double x1, double y1, double x2, double y2,
                     double length) {
    if (length < 10) {
        fig.Line(x1, y1, x2, y2);
    } else {
        fig.Arrow(x1, y1, x2, y2, 25, 10, 1);
    }
}

// The whole load as a trapezoid, followed by "＝".
void DrawTrapezoid(FigureFile& fig, double X, double yT, double yB, double yM,
                   const PlateSketchLoad& ld, double a1, double a2) {
    if (ld.P1 >= 0 && ld.P2 >= 0) {
        // Base line on the right, the loads drawn to its left.
        const double xb = X + 300;
        fig.Line(xb, yT, xb, yB);
        LoadArrowOrLine(fig, xb - a1, yT, xb, yT, a1);
        LoadArrowOrLine(fig, xb - a2, yB, xb, yB, a2);
        fig.Line(xb - a1, yT, xb - a2, yB);
        fig.Text(X + 25, yT, kText50, "P1=" + core::FormatLoad(ld.P1));
        fig.Text(X + 25, yB + 60, kText50, "P2=" + core::FormatLoad(ld.P2));
    } else {
        // Base line on the left, the loads drawn to its right.
        fig.Line(X, yT, X, yB);
        LoadArrowOrLine(fig, X + a1, yT, X, yT, a1);
        LoadArrowOrLine(fig, X + a2, yB, X, yB, a2);
        fig.Line(X + a1, yT, X + a2, yB);
        fig.Text(X, yT, kText50, "P1=" + core::FormatLoad(ld.P1));
        fig.Text(X, yB + 60, kText50, "P2=" + core::FormatLoad(ld.P2));
    }
    fig.Text(X + 350, yM, kText95, "＝");
}

void DrawUniformPart(FigureFile& fig, double X, double yT, double yB, double yM,
                     const PlateSketchLoad& ld, double au) {
    fig.Line(X, yT, X, yB);
    fig.Line(X + au, yT, X + au, yB);
    if (ld.uni > 0) {
        fig.Arrow(X, yT, X + au, yT, 25, 10, 1);
        fig.Arrow(X, yB, X + au, yB, 25, 10, 1);
        fig.Text(X + au - 200, yB + 60, kText50, core::FormatLoad(ld.uni));
    } else if (ld.uni < 0) {
        fig.Arrow(X + au, yT, X, yT, 25, 10, 1);
        fig.Arrow(X + au, yB, X, yB, 25, 10, 1);
        fig.Text(X, yB + 60, kText50, core::FormatLoad(ld.uni));
    }
    if (ld.split == 3) fig.Text(X + au + 50, yM, kText95, "＋");
}

// The triangle has its full value on one edge and its zero on the other:
// for three-edge plates (types 1, 3) the full value is at the foot (P2
// edge), for four-edge plates (2, 4) at the top (P1 edge).
void DrawTriangularPart(FigureFile& fig, double X, double yT, double yB,
                        const PlateSketchLoad& ld, double at) {
    const int type = std::abs(ld.plateType);
    const bool fullAtTop = type == 2 || type == 4;
    const double yF = fullAtTop ? yT : yB;
    const double yK = fullAtTop ? yT : yB + 60;
    if (ld.tri > 0) {
        fig.Line(X + at, yT, X + at, yB);
        fig.Arrow(X, yF, X + at, yF, 25, 10, 1);
        if (fullAtTop) {
            fig.Line(X, yT, X + at, yB);
        } else {
            fig.Line(X + at, yT, X, yB);
        }
        fig.Text(X + at - 200, yK, kText50, core::FormatLoad(ld.tri));
    } else if (ld.tri < 0) {
        fig.Line(X, yT, X, yB);
        fig.Arrow(X + at, yF, X, yF, 25, 10, 1);
        if (fullAtTop) {
            fig.Line(X + at, yT, X, yB);
        } else {
            fig.Line(X, yT, X + at, yB);
        }
        fig.Text(X, yK, kText50, core::FormatLoad(ld.tri));
    }
}

// Four columns of 100 across LY, n rows of 100 along LX.
void DrawPlateGrid(FigureFile& fig, double X, double yT, double yB, const PlateSketchLoad& ld) {
    const int n = ld.n;
    const double yLX = kY0 + 425 + 100 * (n - 4) / 2.0;  // 425, 525, 625 for n = 4, 6, 8
    fig.Text(X + 600, yLX, kText50V, "LX=" + core::FormatNum(7, 3, ld.LX));
    fig.Arrow(X + 525, yT, X + 525, yB, 25, 10, 2);
    fig.Text(X + 175, kY0 + 50, kText50, "LY=" + core::FormatNum(7, 3, ld.LY));
    fig.Arrow(X + 100, kY0 + 75, X + 500, kY0 + 75, 25, 10, 2);
    static const char* const kLineNames[5] = {"Ⅲ", "Ⅱ", "Ⅰ", "Ⅱ", "Ⅲ"};
    for (int i = 0; i <= 4; ++i) {
        fig.Text(X + 50 + 100 * i, kY0 + 250 + 100 * n, kText95, kLineNames[i]);
    }
    for (int i = 0; i <= n; ++i) {
        fig.Text(X, kY0 + 150 + 100 * i, kText95, core::Format(n + 1 - i, "0"));
    }
    for (int j = 0; j <= n - 1; ++j) {
        for (int i = 0; i <= 3; ++i) {
            fig.Box(X + 100 + 100 * i, kY0 + 100 + 100 * j, X + 200 + 100 * i,
                    kY0 + 200 + 100 * j);
        }
    }
}

}  // namespace

std::string PlateSketchName() {
    return "KM" + core::Format(core::D().Pres.FigCnt, "0") + ".pzk";
}

std::string PlateTitle(const std::string& place, const std::string& loadCase) {
    return WithoutPadding(place) + "のモーメント計算（" + WithoutPadding(loadCase) + "）";
}

int OpenPlateSketch(figures::FigureFile& fig, const std::string& title) {
    if (fig.Create(PlateSketchName(), "  モーメント計算", 9) != 0) return -1;
    if (!title.empty()) fig.SetTitle(title);
    if (figures::IncrementFigCounter(core::D().Pres.FigCnt) != 0) {
        fig.Abandon();
        return -1;
    }
    return 0;
}

int DrawPlateSketch(figures::FigureFile& fig, const PlateSketchLoad& ld) {
    const double yT = kY0 + 100;                // edge of P1
    const double yB = kY0 + 100 * (ld.n + 1);   // edge of P2
    const double yM = kY0 + 150 + 50 * ld.n;    // level of "＝" and "＋"

    // The larger load is drawn about 300 units long.
    double k = 1;
    if (std::fabs(ld.P1) >= std::fabs(ld.P2) && std::fabs(ld.P1) > 0) {
        k = core::RoundValue(300 / std::fabs(ld.P1), 0.01, core::RoundProject);
    } else if (std::fabs(ld.P2) > 0) {
        k = core::RoundValue(300 / std::fabs(ld.P2), 0.01, core::RoundProject);
    }
    fig.CheckScale(k, "版に作用する荷重（反力・土圧・波圧など）");
    const double a1 = std::fabs(ld.P1) * k;
    const double a2 = std::fabs(ld.P2) * k;
    const bool hasUni = ld.split == 1 || ld.split == 3;
    const bool hasTri = ld.split == 2 || ld.split == 3;
    const double au = hasUni ? std::fabs(ld.uni) * k : 0;
    const double at = hasTri ? std::fabs(ld.tri) * k : 0;

    double X = 2000;
    if (ld.split == 3) DrawTrapezoid(fig, X, yT, yB, yM, ld, a1, a2);
    X += 500;
    if (hasUni) DrawUniformPart(fig, X, yT, yB, yM, ld, au);
    X += au + 200;
    if (hasTri) DrawTriangularPart(fig, X, yT, yB, ld, at);
    X += at + 200;
    DrawPlateGrid(fig, X, yT, yB, ld);
    return fig.Close();
}

}  // namespace moments
