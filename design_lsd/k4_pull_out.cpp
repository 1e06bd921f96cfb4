// The partition-wall pull-out table of the limit-state member-design section.
#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "design_lsd/k4_tables.h"
#include "design_lsd/section_checks.h"

namespace design_lsd {

namespace {

struct PullDirection {
    int roomIndex;        // RoomCnt index that must be at least 2
    const char* caption;  // direction caption
    int horizontal;       // location of the horizontal bars; the vertical ones follow
};

const PullDirection kPullDirections[] = {
    {1, " 法線直角方向隔壁", 43},
    {2, " 法線平行方向隔壁", 45},
};

struct GoverningCell {
    int point = 1;
    int section = 1;
    double area = 0;  // cm2
};

// The cell with the least steel where the pull-out counts: a cell with less
// steel than the others is the one that fails first (points outer, sections
// inner, the first kept on a tie).
GoverningCell FindGoverningCell(int location) {
    const core::ResultData& r = core::D().Res;
    GoverningCell g;
    bool found = false;
    const int points = core::D().Opt.MomDivCnt + 1;
    for (int p = 1; p <= points; ++p) {
        for (int s = 1; s <= 3; ++s) {
            if (!PullOutActsAt(location, p)) continue;
            const double as = r.BarAs[p][s][location][0];
            if (found && !(as < g.area)) continue;
            g = {p, s, as};
            found = true;
        }
    }
    return g;
}

void WritePullRow(core::ReportFile& out, int location, const char* barCaption) {
    core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    core::PullOutRec& rec = d.Work.MemberForce[location - 42];
    const GoverningCell g = FindGoverningCell(location);
    const bool hasSteel = g.area > 0.0;
    EvalPullOut(location, g.area * 100.0, 0.001);
    rec.AsReq = core::RoundValue(rec.AsReq, 0.01, 0);

    const int dia2 = r.BarDia2[g.point][g.section][location][0];
    out.Template(0, "G抜出.pfm");
    out.Field(0, barCaption);
    out.Field(1, core::FormatNumOrDash(8, d.Pres.LoadDecCnt, rec.T));
    out.Field(2, core::FormatNumOrDash(4, 2, rec.GammaB));
    out.Field(3, core::FormatNumOrDash(4, 2, rec.GammaI));
    out.Field(4, core::FormatNumOrDash(5, 2, rec.AsReq));
    out.Field(5, CellBarSizes(g.point, g.section, location, 0));
    out.Field(6, core::FormatNumOrDash(4, 1, GetCellBarPitch(g.point, g.section, location, 0, dia2)));
    out.Field(7, core::FormatNumOrDash(5, 2, g.area));
    out.Field(8, hasSteel ? core::FormatNumOrDash(8, 3, rec.Tud) : core::FormatNum(8, 3, core::kNoValueDash));
    out.Field(9, core::FormatNumOrDash(4, 2, rec.Ratio));
}

}  // namespace

void WritePullOutTableG() {
    const core::InputData& in = core::D().Inp;
    bool any = false;
    for (const PullDirection& dir : kPullDirections) any = any || in.RoomCnt[dir.roomIndex] >= 2;
    if (!any) return;

    core::ReportFile& out = core::CurrentReport();
    out.Template(1, "4行.pfm");
    out.Field(0, " 隔壁の抜け出し荷重に対する検討");
    out.Field(1, "  抜け出し荷重に対しては終局限界状態について検討する");
    for (const PullDirection& dir : kPullDirections) {
        if (in.RoomCnt[dir.roomIndex] < 2) continue;
        out.Template(0, "1行.pfm");
        out.Field(0, dir.caption);
        out.TableHeader("G抜出H.pfm");
        out.Template(0, "G抜出H.pfm");
        WritePullRow(out, dir.horizontal, "水平鉄筋");
        WritePullRow(out, dir.horizontal + 1, "鉛直鉄筋");
        out.TableEnd();
        out.Template(0, "1行.pfm");
    }
}

}  // namespace design_lsd
