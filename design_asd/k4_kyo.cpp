/*
 * Designs every rebar location of the caisson in a fixed order, then writes the member-design
 * section with its CSV rows and check table. Locations are LocDir pairs: WallLocations serves both
 * the design and the report, and DesignOrder adds the partitions, the slab per direction and the
 * footing. Results are cleared before designing. The stress chapters follow the design order. The
 * bar texts are made after the rebar results but before the slab summaries draw them. External
 * routines go through K4CallTable, and any failure abandons the report and returns -1.
 */
#include "design_asd/k4_kyo.h"

#include <vector>

#include "core/derived_values.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "design_asd/asd_check_files.h"
#include "design_asd/asd_location_design.h"
#include "design_asd/asd_report_tables.h"
#include "design_asd/footing_check_asd.h"
#include "design_asd/section_figure.h"
#include "figures/slab/slab_summary.h"
#include "moments/rebar_result_figures.h"
#include "rebar/bar_text.h"
#include "rebar/layout.h"

namespace design_asd {

namespace {

// A rebar location and its direction table (0 standard, 1 head direction).
struct LocDir {
    // Numbers used here: 1 to 32 are side walls, 43 to 46 partitions, 51 upward the slab, and 0
    // the footing.
    int location;
    int direction;
};

// Adds first to last inclusive. When first is above last, nothing is added.
void AddGroup(std::vector<LocDir>& list, int first, int last, int direction) {
    for (int loc = first; loc <= last; ++loc) list.push_back({loc, direction});
}

bool HasPartitions() {
    const core::InputData& in = core::D().Inp;
    return in.RoomCnt[1] != 1 || in.RoomCnt[2] != 1;
}
bool HasFooting() { return core::D().Inp.Footing[0].Kind != 0; }
bool HeadCaisson() { return core::D().Opt.HeadCaissonFlg == 1; }
bool HeadSlabReported() { return HeadCaisson() && core::D().Opt.OmitHeadSlabFlg != 1; }
// Four locations per room from 51: with GetRoomCnt at 2 the last is 58, so locations 51 to 58 are
// used.
int SlabLast(int direction) { return 50 + 4 * rebar::GetRoomCnt(direction); }

// The side-wall locations in the order of design and report: the head
// caisson's second halves only when its two sides are loaded differently.
std::vector<LocDir> WallLocations() {
    std::vector<LocDir> list;
    AddGroup(list, 1, 8, 0);
    if (rebar::GetLayoutPattern(0) > 1) AddGroup(list, 25, 32, 0);
    AddGroup(list, 9, 12, 0);
    if (rebar::GetLayoutPattern(0) > 1) AddGroup(list, 13, 16, 0);
    AddGroup(list, 17, 20, 0);
    if (rebar::GetLayoutPattern(0) > 1) AddGroup(list, 21, 24, 0);
    return list;
}

// Every location the design phase designs, in its order. The head-direction
// slab is designed even when the report leaves it out.
std::vector<LocDir> DesignOrder() {
    std::vector<LocDir> list = WallLocations();
    if (HasPartitions()) AddGroup(list, 43, 46, 0);
    AddGroup(list, 51, SlabLast(0), 0);
    if (HeadCaisson()) AddGroup(list, 51, SlabLast(1), 1);
    // The footing is designed last, under location 0.
    if (HasFooting()) list.push_back({0, 0});
    return list;
}

int DesignAll(int mode) {
    const K4Calls& calls = K4CallTable();
    for (const LocDir& ld : DesignOrder()) {
        const std::int16_t r = calls.designRebarLoc(static_cast<std::int16_t>(mode),
                                                    static_cast<std::int16_t>(ld.location),
                                                    static_cast<std::int16_t>(ld.direction));
        // Only -1 stops the loop, leaving the later locations undesigned. Any other value lets the
        // design go on.
        if (r == -1) return -1;
    }
    return 0;
}

// The effective-depth table: lengths of Dims and WallThick in cm, the
// effective depths as stored (cm), the haunch allowance h added where the
// bars run into a haunch.
void WriteEffectiveDepths(core::ReportFile& rep) {
    const core::DesignData& d = core::D();
    const auto& e = d.Res.EffDepth;
    // eff reads component 0 of EffDepth at (p, s, l), where l is a location number as used
    // elsewhere in this file.
    const auto eff = [&](int p, int s, int l) { return e[p][s][l][0]; };
    const double h = HaunchAllowance();
    const auto& dims = d.Inp.Dims;
    const auto& t = d.Inp.WallThick;
    const auto num = [](int width, double v) { return core::FormatNum(width, 1, v); };

    const bool part = HasPartitions();
    // Each entry is a template field number and its text. Lengths are multiplied by 100 to give
    // cm. Haunch fields add h to the same depth. The bar-order field reads 直角 when SlabBarOrderSw
    // is 1, else 平行. The two partition fields carry a flag so they are written only when
    // HasPartitions holds.
    const std::vector<core::FieldLine> fields = {
        {1, num(4, dims[15] * 100)},
        {2, num(4, dims[14] * 100)},
        {30, d.Pres.WallName[1]},
        {31, num(5, t.Front * 100)},
        {32, num(5, eff(2, 1, 10))},
        {33, num(5, h + eff(2, 1, 10))},
        {34, num(5, eff(2, 1, 12))},
        {35, num(5, h + eff(2, 1, 12))},
        {36, num(5, eff(1, 1, 9))},
        {37, num(5, eff(1, 1, 11))},
        {40, d.Pres.WallName[2]},
        {41, num(5, t.Rear * 100)},
        {42, num(5, eff(2, 1, 18))},
        {43, num(5, h + eff(2, 1, 18))},
        {44, num(5, eff(2, 1, 20))},
        {45, num(5, h + eff(2, 1, 20))},
        {46, num(5, eff(1, 1, 17))},
        {47, num(5, eff(1, 1, 19))},
        {60, d.Pres.WallName[0]},
        {0, num(5, t.Side * 100)},
        {3, num(5, eff(2, 1, 2))},
        {20, num(5, h + eff(2, 1, 2))},
        {4, num(5, eff(2, 1, 4))},
        {21, num(5, h + eff(2, 1, 4))},
        {5, num(5, eff(1, 1, 1))},
        {6, num(5, eff(1, 1, 3))},
        {50, d.Opt.SlabBarOrderSw == 1 ? "直角" : "平行"},
        {7, num(5, dims[13] * 100)},
        {8, num(4, dims[17] * 100)},
        {9, num(4, dims[16] * 100)},
        {10, num(5, eff(3, 1, 52))},
        {22, num(5, eff(3, 3, 52))},
        {11, num(5, eff(3, 1, 54))},
        {23, num(5, eff(3, 3, 54))},
        {12, num(5, eff(3, 1, 51))},
        {13, num(5, eff(3, 3, 53))},
        {14, num(5, eff(2, 1, 43)), part},
        {15, num(5, h + eff(2, 1, 43)), part},
    };
    core::WriteFieldLines(rep, fields);
}

// Writes the stress table, then the CSV row, for each location in turn. The table gives no status,
// and the first failing CSV write ends the list with -1.
int WriteBlocks(const std::vector<LocDir>& list) {
    const K4Calls& calls = K4CallTable();
    for (const LocDir& ld : list) {
        const auto loc = static_cast<std::int16_t>(ld.location);
        const auto dir = static_cast<std::int16_t>(ld.direction);
        calls.writeRebarTable(loc, dir);
        if (calls.writeCheckCsv(loc, dir) != 0) return -1;
    }
    return 0;
}

// The chapters follow the design order, with two differences: the head-direction slab appears only
// when HeadSlabReported holds, and the footing is written by writeFootingCheck rather than per
// location.
int WriteStressChapters(core::ReportFile& rep) {
    const K4Calls& calls = K4CallTable();
    rep.HeadingM(1, "応力度計算");
    rep.TemplateFigure(1, "LB_231.PFM", kSectionFigure);
    if (WriteSectionFigure() != 0) return -1;

    rep.HeadingM(1, "側壁");
    if (WriteBlocks(WallLocations()) != 0) return -1;
    if (HasPartitions()) {
        rep.HeadingM(1, "隔壁");
        std::vector<LocDir> list;
        AddGroup(list, 43, 46, 0);
        if (WriteBlocks(list) != 0) return -1;
    }
    rep.HeadingM(1, HeadCaisson() ? "底版－標準方向" : "底版");
    std::vector<LocDir> slab;
    AddGroup(slab, 51, SlabLast(0), 0);
    if (WriteBlocks(slab) != 0) return -1;
    if (HeadSlabReported()) {
        rep.HeadingM(1, "底版－堤幹方向");
        std::vector<LocDir> head;
        AddGroup(head, 51, SlabLast(1), 1);
        if (WriteBlocks(head) != 0) return -1;
    }
    if (HasFooting()) {
        rep.HeadingM(1, "フーチング");
        calls.writeFootingCheck();
    }
    return 0;
}

// One summary block of the bottom slab: its heading and one figure per
// bar layer (perpendicular upper, lower, parallel upper, lower).
struct SummaryBlock {
    const char* title;
    // Figure kind handed to drawSlabSummary, 3 to 7 below.
    int kind;
    // 0 for the perpendicular blocks, 1 for the parallel ones, 2 for the combined one.
    int direction;
    bool checkTexts;  // the layer texts of the check figures, else of the bars
};

int WriteSlabSummaries(core::ReportFile& rep) {
    static const char* const kCheckLayers[] = {"法直方向上側", "法直方向下側", "法平方向上側",
                                               "法平方向下側"};
    static const char* const kBarLayers[] = {"法直方向上側筋", "法直方向下側筋",
                                             "法平方向上側筋", "法平方向下側筋"};
    // Without a head caisson two blocks result. A head caisson with its head slab omitted also
    // gives two. A reported head slab gives five blocks, twenty figures in all.
    std::vector<SummaryBlock> blocks = {{"照査－底版(法直方向の検討)", 3, 0, true}};
    if (HeadSlabReported()) blocks.push_back({"照査－底版(法平方向の検討)", 4, 1, true});
    if (!HeadCaisson()) {
        blocks.push_back({"配筋結果－底版", 5, 0, false});
    } else {
        blocks.push_back({"配筋結果－底版(法直方向の検討)", 5, 0, false});
        if (HeadSlabReported()) {
            blocks.push_back({"配筋結果－底版(法平方向の検討)", 6, 1, false});
            blocks.push_back({"配筋結果－底版(合成)", 7, 2, false});
        }
    }

    const core::InputData& in = core::D().Inp;
    const K4Calls& calls = K4CallTable();
    for (const SummaryBlock& b : blocks) {
        rep.HeadingN(1, b.title);
        for (int layer = 1; layer <= 4; ++layer) {
            const char* text = b.checkTexts ? kCheckLayers[layer - 1] : kBarLayers[layer - 1];
            // For example, the first layer of the first block is captioned with its title, then
            // "－", then "法直方向上側".
            const std::string caption = std::string(b.title) + "－" + text;
            // Layout 2 and case 1 are fixed. The first nonzero return stops the summaries.
            if (calls.drawSlabSummary(b.kind, in.RoomCnt[1], in.RoomCnt[2], caption, b.direction,
                                      2, layer, 1) != 0)
                return -1;
        }
    }
    return 0;
}

int WriteSection() {
    core::ReportFile& rep = core::CurrentReport();
    if (rep.Open(core::kMemberDesignSection) != 0) return -1;
    rep.HeadingM(0, "部材の設計");
    rep.Template(1, "1行.pfm");
    rep.HeadingM(1, "有効厚");
    // The haunch template is chosen when any HaunchBits are set.
    rep.Template(0, core::D().Opt.HaunchBits != 0 ? "有効厚a.pfm" : "有効厚b.pfm");
    WriteEffectiveDepths(rep);

    // Evaluation short-circuits, so the rebar results are not written when a stress chapter fails.
    if (WriteStressChapters(rep) != 0 || moments::WriteRebarResults() != 0) {
        rep.Abandon();
        return -1;
    }
    // The plan cells of the allowable-stress case take the final bars
    // before the summaries draw them.
    K4CallTable().makeBarText(1);
    if (WriteSlabSummaries(rep) != 0) {
        rep.Abandon();
        return -1;
    }
    return rep.Close();
}

}  // namespace

// The table is a static returned by non-const reference, so a test can swap entries. Its
// initializer order must match K4Calls.
K4Calls& K4CallTable() {
    static K4Calls calls{
        DesignRebarLocKyo,    WriteRebarTableKyo,         WriteCheckCsvKyo,  WriteFootingCheckKyo,
        rebar::MakeBarText,   figures::DrawSlabSummary,   WriteCheckTableKyo,
    };
    return calls;
}

// Dims[5] of 0.45 gives 45 / 3 = 15.0 cm, then RoundValue applies step 0.1 with mode 4.
double HaunchAllowance() { return core::RoundValue(core::D().Inp.Dims[5] * 100 / 3, 0.1, 4); }

void ClearAsdResults() {
    core::DesignData& d = core::D();
    core::ResultData& r = d.Res;
    r.AsdChkA = {};
    r.AsdChkB = {};
    r.AsdChkC = {};
    r.LeverArmJ = {};
    r.ChkResultC = {};
    for (auto& point : r.ReqAs) {
        for (auto& section : point) {
            // Only slot 1 of each ReqAs location is cleared. The other slots keep their values.
            for (auto& loc : section) loc[1] = {};
        }
    }
    for (auto& point : d.Work.ReqRebar) {
        for (auto& section : point) {
            // Slot 1 of each ReqRebar section gets its four shear values zeroed. Its other fields
            // stay.
            core::FootShearChkRec& c = section[1];
            c.Tau = 0;
            c.Vs = 0;
            c.Vc = 0;
            c.Aw = 0;
        }
    }
    for (core::FootShearRebarRec& bars : r.FootShearRebar) bars.AwAsd = 0;
}

int DesignMemberKyo(int mode) {
    // The pitch check comes first, so a failing pitch leaves every earlier result untouched.
    if (core::ChkRebarPitch() != 0) return -1;
    ClearAsdResults();
    if (DesignAll(mode) != 0) return -1;
    if (WriteSection() != 0) return -1;
    // Any nonzero check-table result becomes -1.
    return K4CallTable().writeCheckTable() == 0 ? 0 : -1;
}

}  // namespace design_asd
