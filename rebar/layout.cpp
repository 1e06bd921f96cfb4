#include "rebar/layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/captions.h"
#include "core/design_data.h"

namespace rebar {

namespace {

// Bar layer of each member of a side-wall group of four.
const char* const kWallFaceSuffix[4] = {
    "－水平方向内側鉄筋", "－水平方向外側鉄筋", "－鉛直方向内側鉄筋", "－鉛直方向外側鉄筋"};

// How a side-wall group's name is put together (W wall, H head/trunk word,
// L sea/land word, S face suffix).
enum NameForm {
    WallSide,        // W L S
    WallPartSide,    // W H (L) S
    WallOnly,        // W S
    WallPart,        // W (H) S
};

struct WallGroup {
    int first;        // first location of the group
    int wall;         // W index
    NameForm formSymmetric;   // layout pattern 0 or 1
    NameForm formSplit;       // layout pattern 2 to 5
    int part;         // H index: 0 head side, 1 trunk side
    int side;         // L index: 0 sea side, 1 land side
};

const WallGroup kWallGroups[] = {
    {1, 0, WallSide, WallPartSide, 0, 0},
    {5, 0, WallSide, WallPartSide, 0, 1},
    {9, 1, WallOnly, WallPart, 0, 0},
    {13, 1, WallPart, WallPart, 1, 0},
    {17, 2, WallOnly, WallPart, 0, 0},
    {21, 2, WallPart, WallPart, 1, 0},
    {25, 3, WallPartSide, WallPartSide, 1, 0},
    {29, 3, WallPartSide, WallPartSide, 1, 1},
};

const char* const kPartitionNames[4] = {
    "法線直角方向隔壁－水平方向鉄筋", "法線直角方向隔壁－鉛直方向鉄筋",
    "法線平行方向隔壁－水平方向鉄筋", "法線平行方向隔壁－鉛直方向鉄筋"};

// Bar layers of a bottom-slab room: the section's own direction first.
const char* const kSlabEndingStandard[4] = {
    "－法線直角方向上側鉄筋", "－法線直角方向下側鉄筋", "－法線平行方向上側鉄筋",
    "－法線平行方向下側鉄筋"};
const char* const kSlabEndingHead[4] = {
    "－法線平行方向上側鉄筋", "－法線平行方向下側鉄筋", "－法線直角方向上側鉄筋",
    "－法線直角方向下側鉄筋"};

std::string WallGroupName(const WallGroup& g, NameForm form, int k) {
    const core::PresentationData& p = core::D().Pres;
    const std::string& w = p.WallName[g.wall];
    const std::string& h = p.HeadTrunkName[g.part];
    const std::string& l = p.SeaLandName[g.side];
    const std::string s = kWallFaceSuffix[k];
    switch (form) {
        case WallSide: return w + l + s;
        case WallPartSide: return w + h + "(" + l + ")" + s;
        case WallOnly: return w + s;
        case WallPart: return w + "(" + h + ")" + s;
    }
    return std::string();
}

}  // namespace

int GetRoomCnt(int dir) {
    const core::InputData& in = core::D().Inp;
    return dir == 0 ? in.RoomCnt[2] : in.RoomCnt[1];
}

int SlabRoomCnt(int dir) { return std::clamp(GetRoomCnt(dir), 0, 8); }

double ChooseSpan(std::initializer_list<double> spans) {
    return core::D().Opt.RoomCompareSw != 0 ? std::min(spans) : std::max(spans);
}

void GetSlabSpan(double& spanX, double& spanY, int roomNo, int dirNo) {
    const auto& dims = core::D().Inp.Dims;
    const int n = GetRoomCnt(dirNo);
    if (dirNo == 0) {
        if (roomNo == 1) {
            spanX = dims[22];
        } else if (roomNo == n && n > 1) {
            spanX = dims[26];
        } else {
            spanX = dims[24];
        }
        spanY = ChooseSpan({dims[21], dims[23]});
    } else {
        spanX = (roomNo == 1 || roomNo == n) ? dims[21] : dims[23];
        spanY = ChooseSpan({dims[22], dims[24], dims[26]});
    }
}

bool WaveCaseHasLoad(int caseNo, int dirNo) {
    const core::InputData& in = core::D().Inp;
    if (caseNo < 1 || caseNo > 8 || dirNo < 0 || dirNo > 1) return false;
    if (caseNo == 4 || caseNo == 8) return false;
    if ((caseNo == 3 || caseNo == 7) && in.DesignCond.TideName.empty()) return false;
    double sum = 0.0;
    for (int i = 1; i <= 10; ++i) sum += in.WaveP[caseNo][dirNo].Value[i];
    return sum >= 0.00001;
}

int GetLayoutPattern(int ignoreLoads) {
    const core::DesignData& d = core::D();
    const int nPerp = d.Inp.RoomCnt[2];
    const int nPara = d.Inp.RoomCnt[1];
    bool heightDiff = false;
    bool loadFound = false;
    if (d.Opt.HeadCaissonFlg == 1) {
        const auto& hd = d.Inp.WaveHeight;
        heightDiff = std::fabs(hd[0][0] - hd[0][3]) > 0.00001;
        if (d.Opt.DesignMethodSw != 0)
            heightDiff = heightDiff || std::fabs(hd[1][0] - hd[1][3]) > 0.00001;
        // The head-direction wave cases of the method: 1 .. 4 (allowable
        // stress) or 1 .. 8 (limit state), read from the input directly so
        // that no load slot or diagram array changes behind the caller.
        const int lastCase = d.Opt.DesignMethodSw == 0 ? 4 : 8;
        for (int k = 1; k <= lastCase && !loadFound; ++k) loadFound = WaveCaseHasLoad(k, 1);
    }
    if (ignoreLoads == 1) loadFound = false;
    const bool asymmetric = heightDiff || loadFound;
    if (!asymmetric) return nPerp > 1 ? 1 : 0;
    if (nPerp < 1 || nPara < 1) return 0;
    if (nPerp == 1) return nPara == 1 ? 2 : 4;
    return nPara == 1 ? 3 : 5;
}

std::string GetWallCaption(int wallNo) {
    const auto& pr = core::D().Pres;
    if (wallNo < 0 || wallNo > 3) return "";
    const bool apart = GetLayoutPattern(1) > 1;
    if (wallNo == 0 && apart) return pr.WallName[0] + pr.HeadTrunkName[0];
    if (wallNo == 3 && apart) return pr.WallName[3] + pr.HeadTrunkName[1];
    return pr.WallName[wallNo];
}

int ChkFloating() { return core::D().Inp.Level[15] > 0.0001 ? 1 : 0; }

void MakeBarPosNames() {
    core::TableData& t = core::D().Tbl;
    for (std::string& s : t.RebarLocName) s.clear();
    for (std::string& s : t.RebarLocNameHead) s.clear();
    t.RebarLocName[0] = "フーチング上下鉄筋";

    const bool split = GetLayoutPattern(0) >= 2;
    for (const WallGroup& g : kWallGroups) {
        const NameForm form = split ? g.formSplit : g.formSymmetric;
        for (int k = 0; k < 4; ++k) t.RebarLocName[g.first + k] = WallGroupName(g, form, k);
    }
    for (int k = 0; k < 4; ++k) t.RebarLocName[43 + k] = kPartitionNames[k];
    for (int r = 0; r < 8; ++r) {
        for (int j = 0; j < 4; ++j) {
            const int loc = 51 + 4 * r + j;
            t.RebarLocName[loc] = "底版" + core::RoomWord(r + 1, 0) + kSlabEndingStandard[j];
            t.RebarLocNameHead[loc] = "底版" + core::RoomWord(r + 1, 1) + kSlabEndingHead[j];
        }
    }
}

}  // namespace rebar
