/*
 * Names a fatigue member from its number and direction, and writes that member's twelve design
 * loads from FatMomGrid as one report row under the load-summary heading.
 */
#include "fatigue/fatigue_load_sum.h"

#include "core/design_data.h"
#include "core/report_file.h"
#include "rebar/layout.h"

namespace fatigue {

std::string FatMemberName(int memberNo, int dirNo) {
    static const char* const kRoomStd = "ＡＢＣＤＥＦＧＨ";
    static const char* const kRoomHead = "１２３４５６７８";
    const core::DesignData& d = core::D();
    if (memberNo == 0) return "港外側フーチング";
    // This is checked before the room range, so with fewer than eight rooms the number just past
    // the last room names the inner footing; with four rooms, for example, 5 gives "港内側フーチング".
    if (memberNo == rebar::GetRoomCnt(dirNo) + 1) return "港内側フーチング";
    if (memberNo >= 1 && memberNo <= 8) {
        // Each full-width letter or digit is three bytes in UTF-8.
        const std::string letters = dirNo == 0 ? kRoomStd : kRoomHead;
        // Room 3, for example, takes the three bytes at offset 6, which is the third character.
        return "底版" + letters.substr(3 * (memberNo - 1), 3) + "室";
    }
    if (memberNo == 11) {
        return dirNo == 0 ? d.Pres.WallName[1] : d.Pres.WallName[0] + d.Pres.HeadTrunkName[0];
    }
    return "";
}

void WriteFatigueLoadSum(int memberNo, int dirNo) {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const std::string name = FatMemberName(memberNo, dirNo);
    rep.Template(0, "3行.pfm");
    rep.Field(0, " 設計荷重のまとめ");
    rep.Field(1, std::string("  ") + (d.Opt.FatLoadSw == 1 ? "完成後､H.W.L時の" : "") + name +
                     "の合成荷重を下表に示す");
    rep.TableHeader("Hirou03.pfm");
    rep.Template(0, "Hirou03.pfm");
    const bool wall = memberNo == 11;
    rep.Field(30, wall ? "内向き" : "上向き");
    rep.Field(31, wall ? "外向き" : "下向き");
    if (memberNo >= 0 && memberNo <= 11) {
        const auto& G = d.Res.FatMomGrid;
        for (int s = 1; s <= 3; ++s) {
            // Fields 1–3, 4–6, 7–9 and 10–12 hold, for each state, direction 1 end 1, direction 1
            // end 2, direction 2 end 1 and direction 2 end 2.
            rep.FieldNum(s, 8, d.Pres.LoadDecCnt, G[1][1][s][memberNo]);
            rep.FieldNum(s + 3, 8, d.Pres.LoadDecCnt, G[1][2][s][memberNo]);
            rep.FieldNum(s + 6, 8, d.Pres.LoadDecCnt, G[2][1][s][memberNo]);
            rep.FieldNum(s + 9, 8, d.Pres.LoadDecCnt, G[2][2][s][memberNo]);
        }
    }
    rep.TableEnd();
}

}  // namespace fatigue
