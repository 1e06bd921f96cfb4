#include "moments/moment_sum_figures.h"

#include <cmath>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "figures/figure_file.h"
#include "moments/sum_figure_grid.h"

namespace moments {

namespace {

const char* const kNameTail = "  モーメントの総括";
const std::string kTen(10, ' ');

double Summary(int p, int row, int loc, int caseNo, int dirNo) {
    return core::D().Work.MomSummary[p][row][loc][caseNo][dirNo];
}
const std::string& SummaryLabel(int p, int row, int loc, int caseNo, int dirNo) {
    return core::D().Work.MomSummaryLabel[p][row][loc][caseNo][dirNo];
}

// ---- Side walls ----------------------------------------------------------

// What slot k of column c of the side-wall figure shows: the section row
// and the location offset j (1 positive MY, 2 negative MY, 3 positive MX,
// 4 negative MX); row 0 marks an unused slot. Slots 0 and 3 of the edge
// columns of MY are the corner-corrected rows, in brackets.
struct WallSlot {
    int row;
    int offset;
};
const WallSlot kWallSlots[6][4] = {
    {{5, 1}, {3, 1}, {3, 2}, {5, 2}},  // MY Ⅲ
    {{0, 0}, {2, 1}, {2, 2}, {0, 0}},  // MY Ⅱ
    {{4, 1}, {1, 1}, {1, 2}, {4, 2}},  // MY Ⅰ
    {{0, 0}, {1, 3}, {1, 4}, {0, 0}},  // MX Ⅰ
    {{0, 0}, {2, 3}, {2, 4}, {0, 0}},  // MX Ⅱ
    {{0, 0}, {3, 3}, {3, 4}, {0, 0}},  // MX Ⅲ
};

// The legend of the case marks: the first character of each case label.
void WallLegend() {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    static const char* const kH19[] = {"浮：浮遊時", "静：静穏時内から", "山：波の山外から",
                                       "谷：波の谷内から", "地：動水圧内から"};
    static const char* const kH11[] = {"浮：浮遊時", "内：完成後内から", "外：完成後外から"};
    const bool h19 = d.Opt.H19Flg == 1 && d.Opt.DesignMethodSw == 1;
    const int n = h19 ? 5 : 3;
    rep.Template(0, core::Format(n, "0") + "行.pfm");
    for (int i = 0; i < n; ++i) rep.Field(i, kTen + (h19 ? kH19[i] : kH11[i]));
}

// ---- Bottom-slab rooms ---------------------------------------------------

const char* const kCaseText[5] = {"", "終", "使", "地", "使AO"};

std::string SlabRoomLabel(int roomNo, int dirNo) {
    static const char* const kLetters[9] = {"", "A", "B", "C", "D", "E", "F", "G", "H"};
    return std::string("底版") + (dirNo == 0 ? kLetters[roomNo] : core::Format(roomNo, "0"));
}

// The case abbreviation beside a value: the label up to its first ":"
// ("" without one), right-aligned to nine code page 932 bytes.
std::string CaseAbbreviation(const std::string& label) {
    const auto colon = label.find(':');
    const std::string abbr = colon == std::string::npos ? "" : label.substr(0, colon);
    const int n = core::GetByteLen(abbr);
    return std::string(n < 9 ? 9 - n : 0, ' ') + abbr;
}

void SlabLegend() {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    std::string entry[10] = {"", "浮：浮遊時", "上：上向きの荷重", "下：下向きの荷重"};
    if (d.Opt.SlabLoadCompSw != 2) {
        for (int j = 4; j <= 7; ++j) entry[j] = d.Work.SlabCaseCaption[j - 3];
        if (d.Opt.DesignMethodSw == 0 && d.Opt.CalmCheckSw == 1) {
            entry[8] = d.Work.SlabCaseCaption[5];
            entry[9] = d.Work.SlabCaseCaption[6];
        }
    }
    rep.Template(0, "9行.pfm");
    for (int j = 1; j <= 9; ++j) rep.Field(j - 1, kTen + entry[j]);
}

}  // namespace

std::string WallMomentSumName(int base, int caseNo) {
    return "K側総" + core::Format(base, "0") + "_" + core::Format(caseNo, "0") + ".pzk";
}

std::string SlabMomentSumName(int roomNo, int caseNo, int dirNo) {
    return "K" + SlabRoomLabel(roomNo, dirNo) + kCaseText[caseNo] + ".pzk";
}

std::string PartitionMomentSumName(int kind, int caseNo) {
    return std::string(kind == 4 ? "K総隔直" : "K総隔平") + kCaseText[caseNo] + ".pzk";
}

int DrawWallMomentSum(int base, int caseNo, int first) {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const std::string name = WallMomentSumName(base, caseNo);
    rep.TemplateFigure(first == 1 ? 1 : 0, "4行.pfm", name);
    rep.Field(1, "    上(左)側：＋のモーメント");
    rep.Field(2, "    下(右)側：－のモーメント");
    rep.Field(3, "    (　)付き：隅角部の修正後のモーメント");

    const int P = d.Opt.MomDivCnt;
    const bool marks = d.Opt.MomSumStateSw == 1;
    figures::FigureFile fig;
    if (fig.Create(name, name + kNameTail, SumFigureSize(P)) != 0) return -1;
    const SumGridLayout grid{900, P};
    DrawSumGrid(fig, grid);
    for (int i = 0; i <= P; ++i) {
        const int p = P + 1 - i;
        for (int c = 0; c <= 5; ++c) {
            // The bottom line (point 1) has no corner-corrected values.
            const bool corners = i < P && (c == 0 || c == 2);
            for (int k = corners ? 0 : 1; k <= (corners ? 3 : 2); ++k) {
                const WallSlot& slot = kWallSlots[c][k];
                const int loc = base - 1 + slot.offset;
                const double sign = k <= 1 ? 1.0 : -1.0;
                std::string text = core::FormatNumBracket(
                    sign * Summary(p, slot.row, loc, caseNo, 0), k == 0 || k == 3 ? 1 : 0);
                if (marks) text += core::FirstChar(SummaryLabel(p, slot.row, loc, caseNo, 0));
                DrawSumSlot(fig, grid, i, c, k, text);
            }
        }
    }
    if (fig.Close() != 0) return -1;
    if (marks) WallLegend();
    return 0;
}

int DrawSlabMomentSum(int roomNo, int caseNo, int dirNo) {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const std::string room = SlabRoomLabel(roomNo, dirNo);
    const std::string name = SlabMomentSumName(roomNo, caseNo, dirNo);
    std::string caseName;
    if (d.Opt.FacilitySw == 1 && caseNo == 1) caseName = d.Pres.NormalCaseName + " ";
    if (d.Opt.FacilitySw == 1 && caseNo == 3) caseName = d.Pres.QuakeCaseName + " ";
    rep.TemplateFigure(1, "5行.pfm", name);
    rep.Field(1, "  " + caseName + room + "室曲げモーメントの総括");
    rep.Field(2, "    上(左)側：＋のモーメント");
    rep.Field(3, "    下(右)側：－のモーメント");

    const bool marks = d.Opt.MomSumStateSw == 1;
    figures::FigureFile fig;
    if (fig.Create(name, name + kNameTail, 33) != 0) return -1;
    const SumGridLayout grid{800, 4};
    DrawSumGrid(fig, grid);
    static const int kRow[6] = {3, 2, 1, 1, 2, 3};
    for (int e = 0; e <= 4; ++e) {
        const int p = 5 - e;
        for (int c = 0; c <= 5; ++c) {
            for (int g = 1; g <= 2; ++g) {
                // MY (layers 3, 4) on the left half, MX (1, 2) on the right.
                const int layer = (c < 3 ? 2 : 0) + g;
                const int loc = 50 + 4 * (roomNo - 1) + layer;
                const double m = Summary(p, kRow[c], loc, caseNo, dirNo);
                DrawSumSlot(fig, grid, e, c, g, core::FormatNumBracket(g == 1 ? m : -m, 0));
                // The governing case beside a value that has one: above or
                // left of the positive value, below or right of the negated.
                if (marks && std::fabs(m) > 0.0001) {
                    DrawSumSlot(fig, grid, e, c, g == 1 ? 0 : 3,
                                CaseAbbreviation(SummaryLabel(p, kRow[c], loc, caseNo, dirNo)));
                }
            }
        }
    }
    if (fig.Close() != 0) return -1;
    if (marks) SlabLegend();
    return 0;
}

int DrawPartitionMomentSum(int kind, int caseNo) {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const std::string name = PartitionMomentSumName(kind, caseNo);
    rep.TemplateFigure(1, "1行.pfm", name);
    rep.Field(0, kind == 4 ? "  法線直角方向隔壁の曲げモーメントの総括"
                           : "  法線平行方向隔壁の曲げモーメントの総括");

    const int P = d.Opt.MomDivCnt;
    const int base = kind == 4 ? 42 : 44;
    figures::FigureFile fig;
    if (fig.Create(name, name + kNameTail, SumFigureSize(P)) != 0) return -1;
    const SumGridLayout grid{500, P};
    DrawSumGrid(fig, grid);
    // Horizontal bars (MY) on the left half, vertical bars (MX) on the
    // right; one value per point and section, in the slot on the line.
    static const int kRow[6] = {3, 2, 1, 1, 2, 3};
    for (int e = 0; e <= P; ++e) {
        const int p = P + 1 - e;
        for (int c = 0; c <= 5; ++c) {
            const int loc = base + (c < 3 ? 1 : 2);
            DrawSumSlot(fig, grid, e, c, 1,
                        core::FormatNumBracket(Summary(p, kRow[c], loc, caseNo, 0), 0));
        }
    }
    return fig.Close() != 0 ? -1 : 0;
}

}  // namespace moments
