#include "moments/slab_moments.h"

#include <cmath>

#include "core/captions.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "moments/adopted_moments.h"
#include "moments/moment_check_files.h"
#include "moments/plate_moment.h"
#include "moments/plate_sketch.h"
#include "rebar/layout.h"

namespace moments {

namespace {

using core::MomentGridRec;

// The values of one load record at one room.
struct RoomLoad {
    double P1 = 0;  // at the room's end XTo
    double P2 = 0;  // at its start XFrom
    std::string label;
};

RoomLoad LoadAt(const core::SlabLoadRec& rec, int roomNo) {
    const core::SlabLoadSegRec& seg = rec.Seg[roomNo];
    return {seg.Ord[1], seg.Ord[0], seg.CaseLabel};
}

bool HasLoad(const RoomLoad& p) { return std::fabs(p.P1) > 0.0001 || std::fabs(p.P2) > 0.0001; }
bool Present(const RoomLoad& p) { return std::fabs(p.P1) >= 0.001 || std::fabs(p.P2) >= 0.001; }

// The text of a case label after its first ":" (the whole label without one).
std::string CaseText(const std::string& label) {
    const auto colon = label.find(':');
    return colon == std::string::npos ? label : label.substr(colon + 1);
}

// "$0  n行.pfm" for the first template of the call, "$1  n行.pfm" after it.
void LinesTemplate(int n, int& templateFlag) {
    core::CurrentReport().Template(templateFlag != 0 ? 1 : 0, core::Format(n, "0") + "行.pfm");
    templateFlag = 1;
}

// The texts of one load direction (the blanks after the ideographic space
// differ between them, as the report templates expect).
struct DirectionText {
    const char* single;
    const char* part1;
    const char* part2;
    int part2Lines;
    const char* checkSuffix;
};
const DirectionText kUpward = {"    　  上向き荷重", "    　  上向き荷重－その１",
                               "    　  上向き荷重－その２", 5, "-上"};
const DirectionText kDownward = {"    　下向き荷重", "    　下向き荷重－その１",
                                 "    　  下向き荷重－その２", 4, "-下"};

// The upward (or downward) loads of one room in up to two parts; the
// governing grid is left in MomWork(0). `plate` names the room's plate in
// the messages of its sketches.
int LoadBlock(const DirectionText& text, const RoomLoad& part1, const RoomLoad& part2,
              const std::string& room, const std::string& plate, const std::string& caption,
              bool upward, int stateNo, double LX, double LY, int& templateFlag) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    MomentGridRec& W = d.Work.MomWork[0];
    W = MomentGridRec{};
    const bool two = Present(part2);
    if (HasLoad(part1)) {
        LinesTemplate(4, templateFlag);
        rep.Field(0, caption);
        rep.Field(1, room);
        if (upward) rep.Field(2, stateNo == 3 ? "" : "      完成後");
        const std::string load =
            std::string(two ? text.part1 : text.single) + "(" + CaseText(part1.label) + ")";
        rep.Field(3, load);
        if (CalcPlateMoment(2, LX, LY, part1.P1, part1.P2, part1.label, PlateTitle(plate, load)) !=
            0) {
            return -1;
        }
    }
    if (two) {
        MomentGridRec keep = W;
        rep.Template(1, core::Format(text.part2Lines, "0") + "行.pfm");
        rep.Field(1, room);
        const std::string load = std::string(text.part2) + "(" + CaseText(part2.label) + ")";
        rep.Field(3, load);
        if (CalcPlateMoment(2, LX, LY, part2.P1, part2.P2, part2.label, PlateTitle(plate, load)) !=
            0) {
            return -1;
        }
        SelectAdoptMoment(2, W, keep, 1);
    }
    return 0;
}

}  // namespace

std::string SlabRoomName(int roomNo, int dirNo) {
    const std::string room = core::RoomWord(roomNo, dirNo);
    return room.empty() ? "" : "    " + room;
}

std::string SlabPlateName(int roomNo, int dirNo) {
    return "底版" + core::RoomWord(roomNo, dirNo) +
           (dirNo == 0 ? "（法線直角方向断面）" : "（法線平行方向断面）");
}

int CalcSlabMoment(int stateNo, int dirNo, int& templateFlag) {
    if (stateNo < 1 || stateNo > 4) return 0;  // no such design state
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const int dir = dirNo == 0 ? 0 : 1;
    const auto& recs = dir == 0 ? d.Work.SlabLoadPerp : d.Work.SlabLoadPara;
    const int k = stateNo;
    const bool floating = rebar::ChkFloating() == 1 && (stateNo == 1 || stateNo == 2) &&
                          !(d.Opt.H19Flg == 1 && d.Opt.DesignMethodSw == 1);
    MomentGridRec& W = d.Work.MomWork[0];

    for (int r = 1; r <= rebar::GetRoomCnt(dirNo); ++r) {
        const std::string room = SlabRoomName(r, dirNo);
        const std::string plate = SlabPlateName(r, dirNo);
        auto slice = [&](int n) -> MomentGridRec& { return d.Work.MomSlab[4 * (r - 1) + n][stateNo][dir]; };
        W = MomentGridRec{};
        double LX = 0;
        double LY = 0;
        rebar::GetSlabSpan(LX, LY, r, dirNo);

        if (floating) {
            const double q = d.Work.DesignLoadTbl[stateNo == 1 ? 3 : 4];
            LinesTemplate(3, templateFlag);
            rep.Field(1, room);
            rep.Field(2, "      浮遊時");
            if (CalcPlateMoment(2, LX, LY, q, q, "浮:浮遊時", PlateTitle(plate, "浮遊時")) != 0) {
                return -1;
            }
            slice(3) = W;
            if (WriteMomentGridCsv(2, room + "-浮", W, W, stateNo, 0) != 0) return -1;
        }

        const RoomLoad up1 = LoadAt(recs[4 * k + 17], r);
        const RoomLoad up2 = LoadAt(recs[4 * k + 18], r);
        if (LoadBlock(kUpward, up1, up2, room, plate, "", true, stateNo, LX, LY, templateFlag) !=
            0) {
            return -1;
        }
        slice(1) = W;
        if (WriteMomentGridCsv(2, room + kUpward.checkSuffix, W, W, stateNo, 0) != 0) return -1;

        // The first room of the seismic state names the state when no
        // upward block came before it.
        const bool noUpward = std::fabs(up1.P1) < 0.001 && std::fabs(up1.P2) < 0.001;
        const std::string caption =
            stateNo == 3 && r == 1 && noUpward ? "   (ロ)" + d.Pres.QuakeCaseName : "";
        const RoomLoad down1 = LoadAt(recs[4 * k + 19], r);
        const RoomLoad down2 = LoadAt(recs[4 * k + 20], r);
        if (LoadBlock(kDownward, down1, down2, room, plate, caption, false, stateNo, LX, LY,
                      templateFlag) != 0) {
            return -1;
        }
        slice(2) = W;
        if (WriteMomentGridCsv(2, room + kDownward.checkSuffix, W, W, stateNo, 0) != 0) return -1;
    }
    return 0;
}

}  // namespace moments
