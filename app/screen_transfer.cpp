/*
 * Moves values between the input screens' controls and the shared design data of core::D(). Mode 0
 * stores the screens into the data; any other mode compares them with it and returns 1 on a
 * difference. Each screen area is a table of Items, rebuilt on every call, tying a control or
 * button group to a pointer into the data, and GetItem, SetItem and GetItems read and write them
 * by Kind. GetValueStep and SetValueStep run the areas by step number, GetValue and SetValue run
 * every step in order, and GetValueControls and SetValueControls name the controls each step
 * touches.
 */
#include "app/screen_transfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/fatigue_transfer.h"
#include "core/derived_values.h"
#include "core/design_data.h"
#include "core/factors.h"
#include "core/format.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "core/threshold.h"
#include "platform/qt/qt_platform.h"
#include "ui/screens/controls.h"
#include "ui/screens/design_options.h"
#include "ui/screens/factor_tables.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/pressure_profiles.h"

namespace app {

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;
using screens::ControlRegistry;
using screens::ElementName;
using screens::InputScreens;

// ---------------------------------------------------------------------------
// Items
// ---------------------------------------------------------------------------

enum class Kind {
    Option,      // option group first..last: the index of the selected button
    TwoWay,      // store: codeOn when button `index` is selected, else codeOff;
                 // show: as an option group first..last
    MomDiv,      // oM: store 6 when oM(1) is selected, else 8; show oM(1) below 7
    Check,       // check box: 0 or 1
    Bits,        // check boxes first..last: bit i for box i
    Number,      // number box: leading number × scale, rounded to unit
    Name,        // text unchanged
    ListPos,     // list position of a combo box
    NumberList,  // the number of the selected item of a combo box
    Factor,      // label caption: the leading number, from the second character
                 // for a caption in brackets
    Threshold,   // txtしきい値: the percentage rule of core/threshold.h
};

// What mode 1 does with an item besides comparing and storing it again.
enum class Mode1 {
    // In mode 1 a value found equal is written back, which also runs afterStore.
    Normal,
    CompareOnly,   // compared, never stored
    FacilityCode,  // a difference only when the variable holds the other code; never stored
};

// The current load rounding unit, read when the item is stored.
constexpr double kLoadUnit = -1;

// One control or button group and the variable it maps to. Kind decides which pointer is used: num
// for Number, Factor and Threshold, bits for Bits, text for Name, code for all the rest.
struct Item {
    Kind kind = Kind::Number;
    std::string control;
    int index = -1;  // element; first button of a group
    int last = -1;   // last button or box of a group
    double* num = nullptr;
    std::int16_t* code = nullptr;
    std::int32_t* bits = nullptr;
    std::string* text = nullptr;
    // Covers use 0.01: a typed 7.5 (cm) is stored as 0.075 (m), and the show divides by scale to
    // give 7.5 again.
    double scale = 1;     // stored value = screen value × scale
    // kLoadUnit here means the load rounding unit current at the moment of the store, not when the
    // table was built.
    double unit = 0;      // rounding unit of the store; 0 unrounded
    std::string mask;     // format of the show
    double tol = 1e-6;    // a difference from this on counts
    Mode1 mode1 = Mode1::Normal;
    bool roundBeforeTest = false;  // covers: compared after scaling and rounding
    // GetItems remembers only the last group that differed, so for a stop to cover a whole group
    // its items need to follow one another in the table.
    int stopGroup = 0;             // mode 1 stops a loop at its first difference
    std::int16_t codeOn = 0;       // two-way options
    std::int16_t codeOff = 0;
    bool showOnly = false;         // written by the show, never read by the store
    const core::FactorDef* factor = nullptr;  // factor labels
    bool zeroUnderAllowable = false;  // ChkK2007: unchecked for the allowable-stress method
    // Called only from TransferCode, so only code items can use it.
    void (*afterStore)() = nullptr;   // derived values of the stored item
};

using Items = std::vector<Item>;

// A number box with scale 1 and the default tolerance; unit may be kLoadUnit.
Item Num(const std::string& control, int index, double& v, double unit, const char* mask) {
    Item it;
    it.kind = Kind::Number;
    it.control = control;
    it.index = index;
    it.num = &v;
    it.unit = unit;
    it.mask = mask;
    return it;
}

// The selected button's index is stored as the code itself, so a selected O幅(2) of O幅(1..3) stores
// 2.
Item Opt(const std::string& control, int first, int last, std::int16_t& v) {
    Item it;
    it.kind = Kind::Option;
    it.control = control;
    it.index = first;
    it.last = last;
    it.code = &v;
    return it;
}

Item Chk(const std::string& control, int index, std::int16_t& v) {
    Item it;
    it.kind = Kind::Check;
    it.control = control;
    it.index = index;
    it.code = &v;
    return it;
}

Item NameBox(const std::string& control, int index, std::string& v) {
    Item it;
    it.kind = Kind::Name;
    it.control = control;
    it.index = index;
    it.text = &v;
    return it;
}

// A store of the load or moment decimals sets the rounding unit and the
// report mask at once, so the loads stored later in the same call round to
// the new unit.
void LoadDecimalsStored() {
    core::PresentationData& p = core::D().Pres;
    core::SetDecimals(p.LoadDecCnt, p.LoadRoundUnit, p.LoadFmt);
}
void MomentDecimalsStored() {
    core::PresentationData& p = core::D().Pres;
    core::SetDecimals(p.MomDecCnt, p.MomRoundUnit, p.MomFmt);
}

// Only button `first` is read on the store. Checked gives code `first`; anything else gives code
// `last`, including no selection. For O鉄(1..2), O鉄(1) stores 1, and O鉄(2) or no button stores 2.
Item TwoWay(const std::string& control, int first, int last, std::int16_t& v, Mode1 mode1 = Mode1::Normal) {
    Item it = Opt(control, first, last, v);
    it.kind = Kind::TwoWay;
    it.codeOn = static_cast<std::int16_t>(first);
    it.codeOff = static_cast<std::int16_t>(last);
    it.mode1 = mode1;
    return it;
}

// ---------------------------------------------------------------------------
// The tables
// ---------------------------------------------------------------------------

// Title, design options and the threshold, in the order of the show.
Items DesignOptionItems() {
    core::DesignData& d = core::D();
    core::OptionData& o = d.Opt;
    Items t;
    t.push_back(NameBox("Txt", 0, d.Inp.Title));
    t.push_back(Opt("OS", 0, 1, o.DesignMethodSw));
    Item h19 = Chk("ChkK2007", -1, o.H19Flg);
    h19.zeroUnderAllowable = true;
    t.push_back(h19);
    // In mode 1 this is compared only against the opposite code and never stored; mode 0 stores 1
    // or 2 from button 1.
    t.push_back(TwoWay("O係防", 1, 2, o.FacilitySw, Mode1::FacilityCode));
    t.push_back(Opt("O函", 0, 1, o.HeadCaissonFlg));
    t.push_back(Chk("Chk堤頭側底版省略", -1, o.OmitHeadSlabFlg));
    t.push_back(Opt("O堤方", 0, 1, o.HeadSidePatSw));
    t.push_back(Opt("OKikaku", 0, 1, o.RebarStdSw));
    t.push_back(Opt("O幅", 1, 3, o.WallWidthSw));
    t.push_back(Opt("O壁換算", 1, 3, o.WallConvSw));
    t.push_back(Opt("O凸T", 1, 4, o.SlabConvexSw));
    t.push_back(Opt("O凸F", 1, 4, o.FootConvexSw));
    // Boxes ChkH(0) to ChkH(19) map to bits 0 to 19 of HaunchBits, so checking ChkH(0) and ChkH(3)
    // stores 9.
    Item haunch;
    haunch.kind = Kind::Bits;
    haunch.control = "ChkH";
    haunch.index = 0;
    haunch.last = 19;
    haunch.bits = &o.HaunchBits;
    t.push_back(haunch);
    t.push_back(Opt("OTH", 1, 2, o.SlabBarOrderSw));
    t.push_back(Opt("O摩", 1, 2, o.MatFrictionSw));
    t.push_back(Opt("ONukeR", 1, 2, o.PullRangeSw));
    t.push_back(Opt("ONukeL2", 0, 1, o.PullPosSw));
    t.push_back(Opt("ONukeP", 1, 2, o.PullLoadSw));
    t.push_back(Opt("ONukeW", 0, 1, o.PullWidthSw));
    t.push_back(Opt("O側M", 1, 2, o.CornerWaveSw));
    t.push_back(Opt("Oλ", 1, 2, o.LambdaSw));
    t.push_back(Opt("O四辺", 1, 5, o.FourEdgeSw));
    t.push_back(Opt("OFSSw", 1, 3, o.FootShearSecSw));
    t.push_back(Opt("O荷重比較S", 1, 3, o.WallLoadCompSw));
    t.push_back(Opt("O荷重比較T", 1, 3, o.SlabLoadCompSw));
    t.push_back(Opt("O丸め", 1, 2, o.RoundingSw));
    // Buttons 2 and 3 store the decimals count 2 or 3. Because afterStore runs from TransferCode,
    // the unit is also reset in mode 1 when the count is equal.
    Item loadDec = Opt("OKetaK", 2, 3, d.Pres.LoadDecCnt);
    loadDec.afterStore = LoadDecimalsStored;
    t.push_back(loadDec);
    Item momDec = Opt("OKetaM", 2, 3, d.Pres.MomDecCnt);
    momDec.afterStore = MomentDecimalsStored;
    t.push_back(momDec);
    t.push_back(Opt("O補正", 1, 2, o.CornerCorrSw));
    t.push_back(Opt("O補正2", 1, 2, o.CornerCorrOneRoomSw));
    t.push_back(Opt("OLWL", 1, 2, o.LwlCheckSw));
    t.push_back(Opt("O※", 0, 2, o.MarkSw));
    t.push_back(Opt("OC", 1, 2, o.CoverSw));
    t.push_back(Opt("O交", 1, 2, o.FatAltSw));
    t.push_back(Opt("Oφ", 1, 3, o.FatPhiSw));
    t.push_back(Opt("O波荷重", 1, 2, o.WaveNegLoadSw));
    t.push_back(Opt("Oふた", 1, 2, o.LidWeightSw));
    t.push_back(Opt("OZo", 1, 2, o.MomSumStateSw));
    t.push_back(Opt("OMoji", 1, 2, o.FigTextSizeSw));
    t.push_back(Opt("OYoko", 0, 1, o.FigRotateSw));
    t.push_back(Opt("OYo", 0, 1, o.UpliftRangeSw));
    t.push_back(Opt("O内部水圧", 0, 1, o.InnerWaterSw));
    t.push_back(Opt("O陸側載荷重", 0, 1, o.LandSurchSw));
    t.push_back(Opt("OLySel", 0, 1, o.RoomCompareSw));
    t.push_back(Opt("O底版全出力", 0, 1, o.SlabAllOutSw));
    t.push_back(Opt("Oせん断", 0, 2, o.FootShearSw));
    // The tide levels checked are compared only; the spare levels 4 and 8
    // are not touched.
    for (int c : {1, 2, 3, 5, 6, 7}) {
        for (int dir = 0; dir <= 1; ++dir) {
            Item tide = Chk(dir == 0 ? "Chk検討潮位" : "Chk検討潮位Tei", c, d.Inp.TideChkFlg[c][dir]);
            // Both directions of every level share stop group 1, so mode 1 stops at the first box
            // that differs.
            tide.mode1 = Mode1::CompareOnly;
            tide.stopGroup = 1;
            t.push_back(tide);
        }
    }
    // GetItems skips this kind, so step 2 passes it over; step 1 of GetValueStep reads it alone,
    // in both modes.
    Item threshold;
    threshold.kind = Kind::Threshold;
    threshold.control = "txtしきい値";
    threshold.num = &d.Inp.Threshold;
    t.push_back(threshold);
    t.push_back(Opt("O底換算", 0, 1, o.SlabConvSw));
    t.push_back(Opt("O背面土圧Sw", 0, 1, o.BackEarthSw));
    return t;
}

// Caisson dimensions: levels and lengths in m, covers typed in cm.
Items DimensionItems() {
    core::InputData& in = core::D().Inp;
    Items t;
    // Level[1] is Txt(2), Level[2] and [3] are T4 and T5, and Dims[1..5] are T6 to T10.
    t.push_back(Num("Txt", 2, in.Level[1], 0.001, "0.000"));
    t.push_back(Num("T4", -1, in.Level[2], 0.001, "0.000"));
    t.push_back(Num("T5", -1, in.Level[3], 0.001, "0.000"));
    for (int k = 1; k <= 5; ++k) t.push_back(Num("T" + std::to_string(k + 5), -1, in.Dims[k], 0.001, "0.000"));
    // One T11 element per wall: 0 front, 1 rear, 2 side.
    t.push_back(Num("T11", 0, in.WallThick.Front, 0.001, "0.000"));
    t.push_back(Num("T11", 1, in.WallThick.Rear, 0.001, "0.000"));
    t.push_back(Num("T11", 2, in.WallThick.Side, 0.001, "0.000"));
    t.push_back(Num("T12", -1, in.Dims[12], 0.001, "0.000"));
    t.push_back(Num("T13", -1, in.Dims[13], 0.001, "0.000"));
    double* covers[] = {&in.Dims[14], &in.Dims[15], &in.Dims[16], &in.Dims[17], &in.Footing[0].CoverLow,
                        &in.Footing[0].CoverUp};
    for (int k = 0; k <= 5; ++k) {
        Item cover = Num("Tか", k, *covers[k], 0.001, "0.0");
        cover.scale = 0.01;
        // Comparing after scaling and rounding to 0.001 means a typed cm value whose extra digits
        // round away is no difference from the stored metres.
        cover.roundBeforeTest = true;
        t.push_back(cover);
    }
    t.push_back(Num("T71", -1, in.Dims[18], 0.001, "0.000"));
    t.push_back(Num("T72", -1, in.Dims[19], 0.001, "0.000"));
    t.push_back(Num("T70", -1, in.Dims[20], 0.001, "0.000"));
    // T74 and T73 map to Dims[38] and Dims[36], out of step with the box numbers.
    t.push_back(Num("T74", -1, in.Dims[38], 0.001, "0.000"));
    t.push_back(Num("T73", -1, in.Dims[36], 0.001, "0.000"));
    // cbo_T1 and cbo_T2 store the number written in the selected item, not its position.
    for (int k = 1; k <= 2; ++k) {
        Item rooms;
        rooms.kind = Kind::NumberList;
        rooms.control = "cbo_T" + std::to_string(k);
        rooms.code = &in.RoomCnt[k];
        t.push_back(rooms);
    }
    // GetFooting reads position 0 of Cbo_F as no footing.
    Item kind;
    kind.kind = Kind::ListPos;
    kind.control = "Cbo_F";
    kind.code = &in.Footing[0].Kind;
    t.push_back(kind);
    return t;
}

// The entered footing dimensions (element 2).
Items FootingDimensionItems() {
    core::FootingRec& f = core::D().Inp.Footing[0];
    return {Num("T14", -1, f.Width[2], 0.001, "0.000"), Num("T15", -1, f.TipHeight[2], 0.001, "0.000"),
            Num("T16", -1, f.RootHeight[2], 0.001, "0.000"), Num("T17", -1, f.Haunch[2], 0.001, "0.000")};
}

// The footing surcharges of points 1..4 and states 1..3.
Items FootingSurchargeItems() {
    core::InputData& in = core::D().Inp;
    Items t;
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // Element 26 + 4j + i numbers the boxes by point and state. Point 1, state 1 is
            // T積載(31) and point 4, state 3 is T積載(42), clear of the room surcharges T積載(1), (11)
            // and (21).
            Item s = Num("T積載", 26 + 4 * j + i, in.Surcharge[i][j][0], kLoadUnit, "0.000");
            s.stopGroup = 1;
            t.push_back(s);
        }
    }
    return t;
}

// Fill, unit weights, water levels and the name of the arbitrary tide.
Items LevelItems() {
    core::InputData& in = core::D().Inp;
    Items t;
    // FillK0 rounds to 0.01.
    t.push_back(Num("Txt", 1, in.FillK0, 0.01, "0.00"));
    for (int i = 1; i <= 10; ++i) {
        Item w = Num("T単重", i, in.DesignCond.UnitWt[i], 0.01, "0.00");
        w.stopGroup = 1;
        t.push_back(w);
    }
    for (int i = 10; i <= 15; ++i) {
        // Water levels form stop group 2, separate from the unit weights' group 1.
        Item level = Num("TH1", i, in.Level[i], 0.001, "0.000");
        level.stopGroup = 2;
        t.push_back(level);
    }
    t.push_back(NameBox("txtNName", -1, in.DesignCond.TideName));
    return t;
}

// Moment division, bar-size limits and pitch class.
Items BarItems() {
    core::DesignData& d = core::D();
    Items t;
    // Stored as the division count 6 or 8, not as a button index.
    Item div = Opt("oM", 1, 2, d.Opt.MomDivCnt);
    div.kind = Kind::MomDiv;
    t.push_back(div);
    for (int k = 1; k <= 2; ++k) {
        Item pos;
        pos.kind = Kind::ListPos;
        pos.control = "Combo" + std::to_string(k);
        // Combo1 maps to BarSizeMax, Combo2 to BarSizeMin.
        pos.code = k == 1 ? &d.Inp.BarSizeMax : &d.Inp.BarSizeMin;
        t.push_back(pos);
    }
    t.push_back(Opt("opt_p1", 1, 3, d.Opt.RebarPitchSw));
    return t;
}

Items RoomSurchargeItems() {
    core::DesignCondRec& c = core::D().Inp.DesignCond;
    return {Num("T積載", 1, c.RoomSurch[1], kLoadUnit, "0.000"),
            Num("T積載", 11, c.RoomSurch[2], kLoadUnit, "0.000"),
            Num("T積載", 21, c.RoomSurch[3], kLoadUnit, "0.000")};
}

Items UpliftItems() {
    core::InputData& in = core::D().Inp;
    Items t;
    for (int i = 1; i <= 16; ++i) {
        // Box i of T揚 and B揚 fills columns 0 and 1 of Uplift[i]; the inner uplifts below do the
        // same with T揚2 and B揚2.
        t.push_back(Num("T揚", i, in.Uplift[i][0], kLoadUnit, "0.000"));
        t.push_back(Num("B揚", i, in.Uplift[i][1], kLoadUnit, "0.000"));
    }
    Item trap = Chk("ChkYoDai", -1, in.UpliftTrapFlg);
    // Compared only, never stored by this table.
    trap.mode1 = Mode1::CompareOnly;
    t.push_back(trap);
    for (int i = 1; i <= 16; ++i) {
        t.push_back(Num("T揚2", i, in.UpliftInner[i][0], kLoadUnit, "0.000"));
        t.push_back(Num("B揚2", i, in.UpliftInner[i][1], kLoadUnit, "0.000"));
    }
    return t;
}

Items WaveHeightItems() {
    core::InputData& in = core::D().Inp;
    Items t;
    // The plain wave heights take elements 4s + a, that is 0 to 7.
    for (int s = 0; s <= 1; ++s)
        for (int a = 0; a <= 3; ++a) t.push_back(Num("T波高", 4 * s + a, in.WaveHeight[s][a], 0.001, "0.000"));
    // The wall heights take 8(w + 1) + 4s + a. The three walls fill 8..15, 16..23 and 24..31; for
    // example w = 1, s = 1, a = 2 is T波高(22).
    for (int s = 0; s <= 1; ++s)
        for (int a = 0; a <= 3; ++a)
            for (int w = 0; w <= 2; ++w)
                t.push_back(Num("T波高", 8 * (w + 1) + 4 * s + a, in.WaveHeightWall[s][a][w], 0.001, "0.000"));
    return t;
}

Items DynWaterItems() {
    core::InputData& in = core::D().Inp;
    // Ground level and Kh are txtDo(0) and (1). The four wall boxes after them are compared only
    // and share stop group 1.
    Items t = {Num("txtDo", 0, in.DynGroundLevel, 0.001, "0.000"), Num("txtDo", 1, in.DynKh, 0.001, "0.000")};
    for (int i = 0; i <= 3; ++i) {
        Item wall = Chk("ChkDoSw", i, in.DynWallSw[i]);
        wall.mode1 = Mode1::CompareOnly;
        wall.stopGroup = 1;
        t.push_back(wall);
    }
    return t;
}

Items NameItems() {
    core::PresentationData& p = core::D().Pres;
    Items t;
    // txtSName(8) maps to WallName[4], after the sea/land and head/trunk names at 4 to 7.
    for (int i = 0; i <= 3; ++i) t.push_back(NameBox("txtSName", i, p.WallName[i]));
    t.push_back(NameBox("txtSName", 4, p.SeaLandName[0]));
    t.push_back(NameBox("txtSName", 5, p.SeaLandName[1]));
    t.push_back(NameBox("txtSName", 6, p.HeadTrunkName[0]));
    t.push_back(NameBox("txtSName", 7, p.HeadTrunkName[1]));
    t.push_back(NameBox("txtSName", 8, p.WallName[4]));
    return t;
}

Items AllowableStressItems() {
    core::DesignData& d = core::D();
    core::DesignCondRec& c = d.Inp.DesignCond;
    // The first two allowable stresses round to 0.1, the third to 0.01.
    return {Opt("O据付", 1, 2, d.Opt.InstallLoadSw),
            Opt("O対称", 1, 2, d.Opt.SymRebarSw),
            Opt("O静", 1, 2, d.Opt.CalmCheckSw),
            Num("T許", 0, c.AllowStress[1], 0.1, "0.0"),
            Num("T許", 1, c.AllowStress[2], 0.1, "0.0"),
            Num("T許", 2, c.AllowStress[3], 0.01, "0.00")};
}

// The shrinkage strains show "0.0" for 0 and eight decimals otherwise.
const char* const kStrainMask = "strain";

Items MaterialItems() {
    core::InputData& in = core::D().Inp;
    Items t = {Num("TG", 0, in.Fyk, 0.1, "0.0"),           Num("TG", 6, in.Fuk, 0.1, "0.0"),
               Num("TG", 1, in.Fck, 0.1, "0.0"),           Num("TG", 2, in.WlimCoefOut, 0.0001, "0.0000"),
               Num("TG", 3, in.WlimCoefIn, 0.0001, "0.0000"), Num("TG", 4, in.Es, 0.1, "0.0"),
               Num("TG", 5, in.Ec, 0.1, "0.0")};
    for (int i = 1; i <= 3; ++i) {
        Item strain = Num("TG", 6 + i, in.ShrinkStrain[i], 1e-8, kStrainMask);
        // The default 1e-6 is coarser than the 1e-8 unit and would hide differences in the
        // strains' last decimals.
        strain.tol = 1e-9;
        t.push_back(strain);
    }
    return t;
}

Items FactorItems() {
    core::FactorData& fac = core::D().Fac;
    Items t;
    // Each definition names its control, element and a pointer to a FactorData member. Only
    // txt_ks1 is a number box; every other entry is a label read through LoadFactorValue.
    for (const core::FactorDef& f : core::FactorTable()) {
        Item it;
        it.control = f.Control;
        it.index = f.ControlIndex;
        it.num = &(fac.*f.Member);
        if (std::string(f.Control) == "txt_ks1") {
            it.kind = Kind::Number;
            it.mask = "0.00";
        } else {
            // The quay-wall seismic side-wall factors are shown, never stored:
            // the calculation does not read them.
            it.kind = Kind::Factor;
            it.factor = &f;
            it.showOnly = !screens::IsSelectableFactorLabel(f.Control, f.ControlIndex);
        }
        t.push_back(it);
    }
    return t;
}

Items LimitStateOptionItems() {
    core::OptionData& o = core::D().Opt;
    return {TwoWay("O鉄", 1, 2, o.BarDiaSw), TwoWay("O示方", 1, 2, o.ChlorideSw),
            TwoWay("OHirou", 1, 2, o.FatLoadSw)};
}

Items ExtraLoadItems() {
    core::InputData& in = core::D().Inp;
    Items t;
    for (int k = 0; k <= 1; ++k) {
        Item room;
        room.kind = Kind::NumberList;
        room.control = "cbo_Extra自重";
        room.index = k;
        room.code = &in.ExtraRoomNo[k];
        t.push_back(room);
    }
    for (int k = 0; k <= 1; ++k) {
        // Elements 100 and 101 of Txt, clear of the Txt(0..2) used by other tables.
        Item load = Num("Txt", 100 + k, in.ExtraLoad[k], kLoadUnit, "0.000");
        load.tol = 0.0001;
        t.push_back(load);
    }
    return t;
}

// ---------------------------------------------------------------------------
// Reading and writing one item
// ---------------------------------------------------------------------------

double UnitOf(const Item& it) { return it.unit == kLoadUnit ? core::D().Pres.LoadRoundUnit : it.unit; }

// A unit of 0 or below leaves the value as it is; Factor items have unit 0 and store unrounded.
double Rounded(double v, double unit) { return unit > 0 ? core::RoundValue(v, unit, core::RoundProject) : v; }

std::string BoxText(ControlRegistry& reg, const std::string& name) {
    return FromQ(reg.Get<QLineEdit>(name).text());
}

// The selected button of a group; -1 when none is.
int SelectedButton(ControlRegistry& reg, const Item& it) {
    // The first checked button in first..last wins.
    for (int i = it.index; i <= it.last; ++i)
        if (reg.Get<QRadioButton>(it.control, i).isChecked()) return i;
    return -1;
}

// The button of `code` selected; a code without a button selects none.
void SelectButton(ControlRegistry& reg, const std::string& group, int first, int last, int code) {
    if (code >= first && code <= last) {
        reg.Get<QRadioButton>(group, code).setChecked(true);
        return;
    }
    // A code outside the group unchecks every button. Auto-exclusivity is turned off around
    // setChecked(false) because Qt will not uncheck the checked button of an auto-exclusive group
    // that way.
    for (int i = first; i <= last; ++i) {
        auto& b = reg.Get<QRadioButton>(group, i);
        if (!b.isChecked()) continue;
        b.setAutoExclusive(false);
        b.setChecked(false);
        b.setAutoExclusive(true);
    }
}

// Reads the stored DesignMethodSw, not the OS buttons on screen; code 0 matches OS(0), the
// allowable-stress page in GetMethodPages.
bool ShownUnchecked(const Item& it) { return it.zeroUnderAllowable && core::D().Opt.DesignMethodSw == 0; }

// A code item: compares in mode 1, stores otherwise. 1 when it differs.
int TransferCode(const Item& it, std::int16_t value, bool compare) {
    // Mode 0 always stores. In mode 1 an equal value of a Normal item is written back and
    // afterStore runs, while a CompareOnly item only compares.
    if (compare && *it.code != value) return 1;
    if (compare && it.mode1 == Mode1::CompareOnly) return 0;
    *it.code = value;
    if (it.afterStore) it.afterStore();
    return 0;
}

int GetItem(ControlRegistry& reg, const Item& it, bool compare) {
    // Built for every kind; the group kinds use control and index directly instead.
    const std::string name = ElementName(it.control, it.index);
    switch (it.kind) {
        case Kind::Option: {
            const int i = SelectedButton(reg, it);
            if (i < 0) return 0;  // no button selected: the variable stays
            return TransferCode(it, static_cast<std::int16_t>(i), compare);
        }
        case Kind::TwoWay: {
            const bool on = reg.Get<QRadioButton>(it.control, it.index).isChecked();
            const std::int16_t value = on ? it.codeOn : it.codeOff;
            // With button 1 checked, a difference is only a stored 2, so a stored code that is
            // neither 1 nor 2 counts as equal.
            if (it.mode1 == Mode1::FacilityCode && compare) {
                const std::int16_t other = on ? it.codeOff : it.codeOn;
                return *it.code == other ? 1 : 0;
            }
            return TransferCode(it, value, compare);
        }
        case Kind::MomDiv: {
            // Only oM(1) is read: unchecked, including no selection, stores 8.
            const bool six = reg.Get<QRadioButton>(it.control, 1).isChecked();
            return TransferCode(it, six ? 6 : 8, compare);
        }
        case Kind::Check: {
            const std::int16_t value = reg.Get<QCheckBox>(name).isChecked() ? 1 : 0;
            // The H19 box shows unchecked under the allowable-stress method
            // whatever is stored; that is no edit.
            if (compare && ShownUnchecked(it)) return value != 0 ? 1 : 0;
            // In mode 0 the box is stored as shown, so under that method a stored 1 shown
            // unchecked comes back as 0.
            return TransferCode(it, value, compare);
        }
        case Kind::Bits: {
            std::int32_t bits = 0;
            // Box i sets bit i; boxes up to 19 fit in the 32-bit value.
            for (int i = it.index; i <= it.last; ++i)
                if (reg.Get<QCheckBox>(it.control, i).isChecked()) bits |= (std::int32_t{1} << i);
            if (compare && *it.bits != bits) return 1;
            *it.bits = bits;
            return 0;
        }
        case Kind::Number:
        case Kind::Factor: {
            // UnitOf turns kLoadUnit into the load unit current now, so decimals stored earlier in
            // the same run apply. Number reads the box's leading number times scale; Factor parses
            // the label caption.
            const double unit = UnitOf(it);
            double v = it.kind == Kind::Factor ? screens::LoadFactorValue(FromQ(reg.Get<QLabel>(name).text()))
                                               : core::Val(BoxText(reg, name)) * it.scale;
            if (it.roundBeforeTest) v = Rounded(v, unit);
            // With roundBeforeTest false, the unrounded screen value is compared, so 1.2344
            // against a stored 1.234 differs by 0.0004 and counts. The store below rounds either
            // way.
            if (compare && std::fabs(v - *it.num) >= it.tol) return 1;
            if (compare && it.mode1 == Mode1::CompareOnly) return 0;
            *it.num = Rounded(v, unit);
            return 0;
        }
        case Kind::Name: {
            const std::string s = BoxText(reg, name);
            // Names compare exactly, letter case and blanks included.
            if (compare && s != *it.text) return 1;
            *it.text = s;
            return 0;
        }
        // A list with nothing selected (a stored position outside it) leaves
        // the variable as it is, as an option group without a selection does.
        case Kind::ListPos: {
            const int i = reg.Get<QComboBox>(name).currentIndex();
            if (i < 0) return 0;
            return TransferCode(it, static_cast<std::int16_t>(i), compare);
        }
        case Kind::NumberList: {
            auto& combo = reg.Get<QComboBox>(name);
            if (combo.currentIndex() < 0) return 0;
            // The item text's number, cast to a 16-bit code: an item "3" stores 3.
            return TransferCode(it, static_cast<std::int16_t>(core::Val(FromQ(combo.currentText()))), compare);
        }
        case Kind::Threshold:
            // Stored in both modes and never a screen difference: 1 tells
            // that the stored threshold changed (ApplyThresholdText).
            return core::ApplyThresholdText(BoxText(reg, name)) ? 1 : 0;
    }
    return 0;
}

std::string NumberText(double v, const std::string& mask) {
    if (mask == kStrainMask) return v == 0 ? "0.0" : core::Format(v, "0.00000000");
    return core::Format(v, mask);
}

void SetItem(ControlRegistry& reg, const Item& it) {
    const std::string name = ElementName(it.control, it.index);
    switch (it.kind) {
        case Kind::Option:
        case Kind::TwoWay: SelectButton(reg, it.control, it.index, it.last, *it.code); return;
        case Kind::MomDiv: reg.Get<QRadioButton>(it.control, *it.code < 7 ? 1 : 2).setChecked(true); return;
        case Kind::Check: {
            const bool on = *it.code != 0 && !ShownUnchecked(it);
            reg.Get<QCheckBox>(name).setChecked(on);
            return;
        }
        case Kind::Bits:
            for (int i = it.index; i <= it.last; ++i)
                reg.Get<QCheckBox>(it.control, i).setChecked((*it.bits & (std::int32_t{1} << i)) != 0);
            return;
        // Divides by scale, the inverse of the store, so covers show in cm.
        case Kind::Number: reg.Get<QLineEdit>(name).setText(ToQ(NumberText(*it.num / it.scale, it.mask))); return;
        case Kind::Factor: reg.Get<QLabel>(name).setText(ToQ(screens::LoadFactorCaption(*it.factor, *it.num))); return;
        case Kind::Name: reg.Get<QLineEdit>(name).setText(ToQ(*it.text)); return;
        case Kind::ListPos: {
            auto& combo = reg.Get<QComboBox>(name);
            // A stored position outside the list selects nothing, which GetItem then reads as
            // leaving the variable alone.
            combo.setCurrentIndex(*it.code >= 0 && *it.code < combo.count() ? *it.code : -1);
            return;
        }
        case Kind::NumberList: {
            auto& combo = reg.Get<QComboBox>(name);
            // findText gives -1 for a number not in the list, leaving nothing selected.
            combo.setCurrentIndex(combo.findText(QString::number(*it.code)));
            return;
        }
        case Kind::Threshold: reg.Get<QLineEdit>(name).setText(ToQ(core::ThresholdText(*it.num))); return;
    }
}

// In mode 0, GetItem returns 1 only for Threshold, which is skipped here. So every item is stored,
// no group stops, and the result is 0.
int GetItems(ControlRegistry& reg, const Items& items, bool compare) {
    int result = 0;
    int stopped = 0;
    for (const Item& it : items) {
        // Show-only factor labels are written by SetItems but never read back.
        if (it.showOnly || it.kind == Kind::Threshold) continue;
        // After a difference, later items of the same group are not even read, so in mode 1 they
        // are not written back either.
        if (compare && it.stopGroup != 0 && it.stopGroup == stopped) continue;
        if (GetItem(reg, it, compare)) {
            result = 1;
            if (it.stopGroup != 0) stopped = it.stopGroup;
        }
    }
    return result;
}

void SetItems(ControlRegistry& reg, const Items& items) {
    for (const Item& it : items) SetItem(reg, it);
}

// With store set, show-only items are left out, giving the controls a store reads. Groups expand
// to every button, MomDiv to oM(1) and oM(2), and a Threshold item is listed like any box.
std::vector<std::string> NamesOf(const Items& items, bool store) {
    std::vector<std::string> names;
    for (const Item& it : items) {
        if (store && it.showOnly) continue;
        if (it.kind == Kind::Option || it.kind == Kind::TwoWay || it.kind == Kind::Bits) {
            for (int i = it.index; i <= it.last; ++i) names.push_back(ElementName(it.control, i));
        } else if (it.kind == Kind::MomDiv) {
            names.push_back(ElementName(it.control, 1));
            names.push_back(ElementName(it.control, 2));
        } else {
            names.push_back(ElementName(it.control, it.index));
        }
    }
    return names;
}

// ---------------------------------------------------------------------------
// Steps of their own: footing, reactions, pressure grids, fatigue tab
// ---------------------------------------------------------------------------

// Whether a position text marks a row without a point: empty, one blank,
// one ideographic blank, or a value below -990 (the rule of the boxes).
bool PositionAbsent(const std::string& text) { return screens::PointPositionText(text).empty(); }

// A position box compared with what the show writes for the stored point:
// empty against empty, otherwise the values within 1e-6.
bool PositionDiffers(const std::string& text, double stored) {
    // Stored positions below -990 mark a row without a point. An empty box against -999 is no
    // difference, while "1.5" against -999 is one.
    const bool storedAbsent = stored < -990;
    if (PositionAbsent(text) || storedAbsent) return PositionAbsent(text) != storedAbsent;
    return std::fabs(core::Val(text) - stored) >= 1e-6;
}

// One row of a pressure grid (wave or earth): stored (both boxes into the
// profile) or compared with what the show writes. A row without a point
// stores -999 and intensity 0, as the case switch does; the intensity box
// of such a row is not compared.
int TransferProfileRow(ControlRegistry& reg, const std::string& posBox, const std::string& valBox, int k,
                       core::PressProfRec& p, bool compare) {
    // Mode 0 stores the intensity rounded to the load unit and the position to 0.001. Mode 1
    // compares the raw texts with a tolerance of 1e-6.
    const std::string pos = BoxText(reg, ElementName(posBox, k));
    const std::string val = BoxText(reg, ElementName(valBox, k));
    if (compare) {
        if (PositionDiffers(pos, p.Pos[k])) return 1;
        if (p.Pos[k] < -990) return 0;
        return std::fabs(core::Val(val) - p.Value[k]) >= 1e-6 ? 1 : 0;
    }
    if (PositionAbsent(pos)) {
        p.Pos[k] = -999;
        p.Value[k] = 0;
    } else {
        // Uses the unit current now, which step 2 may just have changed.
        p.Value[k] = Rounded(core::Val(val), core::D().Pres.LoadRoundUnit);
        p.Pos[k] = Rounded(core::Val(pos), 0.001);
    }
    return 0;
}

// The wave case on show: (case, group); case 0 when WaveCaseNo is outside
// 1..16.
std::pair<int, int> WaveCase() {
    const int n = core::D().Work.WaveCaseNo;
    if (n < 1 || n > 16) return {0, 0};
    // WaveCaseOf turns the case number into the two indexes of WaveP shown on the grid.
    const screens::WaveCase c = screens::WaveCaseOf(n);
    return {c.n, c.d};
}

int GetWaveGrid(ControlRegistry& reg, bool compare) {
    core::DesignData& d = core::D();
    const auto [c, g] = WaveCase();
    // Nothing is read or compared while no wave case is on show.
    if (c == 0) return 0;
    int result = 0;
    // |= keeps reading all ten rows after a difference, so mode 0 stores every row.
    for (int k = 1; k <= 10; ++k) result |= TransferProfileRow(reg, "TH2", "TP2", k, d.Inp.WaveP[c][g], compare);
    if (compare) return result;
    // The decimals may have changed: every wave case rounds to the unit now.
    for (auto& cases : d.Inp.WaveP)
        for (auto& p : cases)
            for (int k = 1; k <= 10; ++k) p.Value[k] = Rounded(p.Value[k], d.Pres.LoadRoundUnit);
    return 0;
}

void SetWaveGrid(InputScreens& screens) {
    const auto [c, g] = WaveCase();
    if (c != 0) screens::ShowWaveRows(screens, core::D().Inp.WaveP[c][g]);
}

int EarthCase() {
    const int n = core::D().Work.EarthCaseNo;
    return n >= 1 && n <= 4 ? n : 0;
}

// Cases outside 1..4 read nothing, like the wave grid.
int GetEarthGrid(ControlRegistry& reg, bool compare) {
    const int c = EarthCase();
    if (c == 0) return 0;
    int result = 0;
    for (int k = 1; k <= 10; ++k) result |= TransferProfileRow(reg, "TDI", "TDP", k, core::D().Inp.EarthP[c], compare);
    return result;
}

void SetEarthGrid(InputScreens& screens) {
    const int c = EarthCase();
    if (c != 0) screens::ShowEarthRows(screens, core::D().Inp.EarthP[c]);
}

// Step 4: the footing.
int GetFooting(ControlRegistry& reg, bool compare) {
    core::InputData& in = core::D().Inp;
    int result = 0;
    // Presence follows the list on screen, not the stored Kind, and a list with nothing selected
    // (-1) counts as present.
    const bool present = reg.Get<QComboBox>("Cbo_F").currentIndex() != 0;
    result |= GetItems(reg, FootingDimensionItems(), compare);
    if (present) {
        result |= GetItems(reg, FootingSurchargeItems(), compare);
    } else {
        // Without a footing, states 1 to 5 of every point are zeroed in mode 0; in mode 1 any
        // nonzero one is a difference. The surcharge boxes cover states 1 to 3 only.
        for (int i = 1; i <= 4; ++i) {
            for (int j = 1; j <= 5; ++j) {
                double& s = in.Surcharge[i][j][0];
                if (!compare) {
                    s = 0;
                } else if (std::fabs(s) >= 1e-6) {
                    result = 1;
                }
            }
        }
    }
    // Runs in both modes, after the footing values are in place.
    core::SetFootingSides(in.Footing[0]);
    return result;
}

// Step 8: one reaction row of one group. The larger box goes first and
// Side says which box held it. Mode 1 also counts a swapped pair: a stored
// pair of two different values whose larger value the screen shows in the
// other box.
int GetReactionRow(ControlRegistry& reg, const std::string& inner, const std::string& outer,
                   const std::string& width, int box, core::SlabReactionRec& r, bool compare) {
    const std::string innerName = ElementName(inner, box);
    const std::string outerName = ElementName(outer, box);
    // Ties go to the outer box, giving Side 2. With inner 3.0 and outer 5.0, Value1 reads the
    // outer box (5), Value2 the inner (3), and Side becomes 2.
    const bool innerFirst = core::Val(BoxText(reg, innerName)) > core::Val(BoxText(reg, outerName));
    const std::int16_t side = innerFirst ? 1 : 2;
    Item v1 = Num(innerFirst ? inner : outer, box, r.Value1, kLoadUnit, "0.000");
    Item v2 = Num(innerFirst ? outer : inner, box, r.Value2, kLoadUnit, "0.000");
    Item w = Num(width, box, r.Width, 0.001, "0.000");
    // Bitwise | rather than || so all three items are read and, in mode 0, all three stored.
    int result = GetItem(reg, v1, compare) | GetItem(reg, v2, compare) | GetItem(reg, w, compare);
    if (!compare) {
        r.Side = side;
    } else if ((r.Side == 1 || r.Side == 2) && r.Side != side && std::fabs(r.Value1 - r.Value2) >= 1e-6) {
        result = 1;
    }
    return result;
}

int GetReactions(ControlRegistry& reg, bool compare) {
    core::DesignData& d = core::D();
    int result = 0;
    // The stored FacilitySw decides, so in mode 0 GetValue uses the code step 2 just stored. Code
    // 1 reads boxes 21..23 of the T group into reactions 1..3.
    if (d.Opt.FacilitySw == 1) {
        for (int r = 1; r <= 3; ++r)
            result |= GetReactionRow(reg, "T反内", "T反外", "T反幅", r + 20, d.Inp.SlabReaction[r][0], compare);
        // Returns before the 20 ordinary rows, so under code 1 they are neither stored nor
        // compared and the B group is not read.
        return result;
    }
    for (int r = 1; r <= 20; ++r) {
        result |= GetReactionRow(reg, "T反内", "T反外", "T反幅", r, d.Inp.SlabReaction[r][0], compare);
        result |= GetReactionRow(reg, "B反内", "B反外", "B反幅", r, d.Inp.SlabReaction[r][1], compare);
    }
    return result;
}

void ShowReactionRow(ControlRegistry& reg, const std::string& inner, const std::string& outer,
                     const std::string& width, int box, const core::SlabReactionRec& r) {
    auto& in = reg.Get<QLineEdit>(inner, box);
    auto& out = reg.Get<QLineEdit>(outer, box);
    // Any other Side leaves the two value boxes as they were; the width is always written.
    if (r.Side == 1) {
        in.setText(ToQ(core::Format(r.Value1, "0.000")));
        out.setText(ToQ(core::Format(r.Value2, "0.000")));
    } else if (r.Side == 2) {
        out.setText(ToQ(core::Format(r.Value1, "0.000")));
        in.setText(ToQ(core::Format(r.Value2, "0.000")));
    }
    reg.Get<QLineEdit>(width, box).setText(ToQ(core::Format(r.Width, "0.000")));
}

// Reactions 1..3 of column 0 are shown twice, in rows 1..3 and in rows 21..23, whatever facility
// code is stored.
void SetReactions(ControlRegistry& reg) {
    const core::InputData& in = core::D().Inp;
    for (int r = 1; r <= 20; ++r) {
        ShowReactionRow(reg, "T反内", "T反外", "T反幅", r, in.SlabReaction[r][0]);
        ShowReactionRow(reg, "B反内", "B反外", "B反幅", r, in.SlabReaction[r][1]);
    }
    for (int r = 1; r <= 3; ++r) ShowReactionRow(reg, "T反内", "T反外", "T反幅", r + 20, in.SlabReaction[r][0]);
}

// Step 6: the pitch of the stored pitch class.
void SetPitch() {
    core::DesignData& d = core::D();
    // Step 6 calls this in both modes, so a comparison also recomputes RebarPitch from the stored
    // class and bar table version.
    d.Pres.RebarPitch = core::PitchOfClass(d.Opt.RebarPitchSw, d.Tbl.BarTableVer);
}

// Step 15: the page of the method selected on the screen.
int GetMethodPages(InputScreens& screens, bool compare) {
    ControlRegistry& reg = screens.Controls();
    int result = 0;
    // The OS buttons on screen choose the pages, not the stored DesignMethodSw; with neither
    // selected nothing is read.
    if (reg.Get<QRadioButton>("OS", 0).isChecked()) result |= GetItems(reg, AllowableStressItems(), compare);
    if (reg.Get<QRadioButton>("OS", 1).isChecked()) {
        result |= GetItems(reg, MaterialItems(), compare);
        result |= GetItems(reg, FactorItems(), compare);
        result |= GetItems(reg, LimitStateOptionItems(), compare);
        // The fatigue tab's own store joins the result like a table.
        result |= StoreFatigueTab(screens, compare);
    }
    return result;
}

}  // namespace

// Step 1 reads the threshold alone and marks the screens edited instead of returning a difference.
// Step 16 only derives QuakeL2Flg. The result is 0 in mode 0 whatever the items returned.
int GetValueStep(InputScreens& screens, int step, int mode) {
    ControlRegistry& reg = screens.Controls();
    core::DesignData& d = core::D();
    const bool compare = mode != 0;
    int result = 0;
    switch (step) {
        case 1:
            // A changed threshold is the engineer's edit, which comparing
            // cannot see once it is stored.
            for (const Item& it : DesignOptionItems())
                if (it.kind == Kind::Threshold && GetItem(reg, it, compare) != 0) screens.MarkEdited();
            break;
        case 2: result = GetItems(reg, DesignOptionItems(), compare); break;
        case 3: result = GetItems(reg, DimensionItems(), compare); break;
        case 4: result = GetFooting(reg, compare); break;
        case 5: result = GetItems(reg, LevelItems(), compare); break;
        case 6:
            result = GetItems(reg, BarItems(), compare);
            SetPitch();
            break;
        case 7: result = GetItems(reg, RoomSurchargeItems(), compare); break;
        case 8: result = GetReactions(reg, compare); break;
        case 9: result = GetItems(reg, UpliftItems(), compare); break;
        case 10: result = GetWaveGrid(reg, compare); break;
        case 11: result = GetItems(reg, WaveHeightItems(), compare); break;
        case 12: result = GetEarthGrid(reg, compare); break;
        case 13: result = GetItems(reg, DynWaterItems(), compare); break;
        case 14: result = GetItems(reg, NameItems(), compare); break;
        case 15: result = GetMethodPages(screens, compare); break;
        // Derived from the stored data in both modes, never a difference.
        case 16: d.State.QuakeL2Flg = core::QuakeL2Of(d); break;
        case 17: result = GetItems(reg, ExtraLoadItems(), compare); break;
        default: break;
    }
    return compare ? result : 0;
}

// Steps run in number order, so in mode 0 the decimals and facility code of step 2 are stored
// before the loads and reactions of later steps that depend on them.
int GetValue(InputScreens& screens, int mode) {
    int result = 0;
    for (int step = 1; step <= kGetValueSteps; ++step) result |= GetValueStep(screens, step, mode);
    return mode != 0 ? result : 0;
}

// Step numbers differ from GetValueStep's. Here the footing dimensions go with step 2, the
// surcharges are step 3, and each method page has its own step.
void SetValueStep(InputScreens& screens, int step) {
    ControlRegistry& reg = screens.Controls();
    switch (step) {
        case 1: {
            // The bar standard's handler keeps the stored bar-size limits
            // inside the standard's list: it runs also when the stored
            // standard is the one selected already (a project opened over
            // one of the same standard), which selecting it does not tell.
            const std::int16_t standard = core::D().Opt.RebarStdSw;
            // Read before SetItems changes the buttons, to tell whether the stored standard was
            // already the one selected.
            const bool selected =
                (standard == 0 || standard == 1) && reg.Get<QRadioButton>("OKikaku", standard).isChecked();
            SetItems(reg, DesignOptionItems());
            if (selected) screens::OKikaku_Click(screens, standard);
            break;
        }
        case 2:
            SetItems(reg, DimensionItems());
            SetItems(reg, FootingDimensionItems());
            break;
        case 3: SetItems(reg, FootingSurchargeItems()); break;
        case 4: SetItems(reg, LevelItems()); break;
        case 5: SetItems(reg, BarItems()); break;
        case 6: SetItems(reg, RoomSurchargeItems()); break;
        case 7: SetReactions(reg); break;
        case 8: SetItems(reg, UpliftItems()); break;
        case 9: SetWaveGrid(screens); break;
        case 10: SetItems(reg, WaveHeightItems()); break;
        case 11: SetEarthGrid(screens); break;
        case 12: SetItems(reg, DynWaterItems()); break;
        case 13: SetItems(reg, NameItems()); break;
        case 14: SetItems(reg, AllowableStressItems()); break;
        case 15: SetItems(reg, MaterialItems()); break;
        case 16: SetItems(reg, FactorItems()); break;
        case 17: SetItems(reg, LimitStateOptionItems()); break;
        case 18: ShowFatigueTab(screens); break;
        case 19: SetItems(reg, ExtraLoadItems()); break;
        default: break;
    }
}

void SetValue(InputScreens& screens) {
    for (int step = 1; step <= kSetValueSteps; ++step) SetValueStep(screens, step);
    // The screens now show the shared data: nothing on them is the
    // engineer's edit any more.
    screens.ClearEdited();
}

namespace {

// Names run row by row: for first 1, a(1), b(1), c(1), then a(2) and so on.
std::vector<std::string> RowNames(const char* a, const char* b, const char* c, int first, int last) {
    std::vector<std::string> names;
    for (int r = first; r <= last; ++r)
        for (const char* n : {a, b, c}) names.push_back(ElementName(n, r));
    return names;
}

// Position and intensity names alternate for k = 1 to 10.
std::vector<std::string> GridNames(const char* pos, const char* val) {
    std::vector<std::string> names;
    for (int k = 1; k <= 10; ++k) {
        names.push_back(ElementName(pos, k));
        names.push_back(ElementName(val, k));
    }
    return names;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// Follows GetValueStep's numbering. Step 2 drops the threshold, which step 1 names. Steps 4, 8 and
// 15 list every control they can read, whatever footing, facility code or method is chosen, and
// step 16 names none.
std::vector<std::string> GetValueControls(int step) {
    std::vector<std::string> names;
    switch (step) {
        case 1: names.push_back("txtしきい値"); break;
        case 2: {
            Items items;
            for (const Item& it : DesignOptionItems())
                if (it.kind != Kind::Threshold) items.push_back(it);
            names = NamesOf(items, true);
            break;
        }
        case 3: names = NamesOf(DimensionItems(), true); break;
        case 4:
            names = NamesOf(FootingDimensionItems(), true);
            Append(names, NamesOf(FootingSurchargeItems(), true));
            break;
        case 5: names = NamesOf(LevelItems(), true); break;
        case 6: names = NamesOf(BarItems(), true); break;
        case 7: names = NamesOf(RoomSurchargeItems(), true); break;
        case 8:
            names = RowNames("T反内", "T反外", "T反幅", 1, 23);
            Append(names, RowNames("B反内", "B反外", "B反幅", 1, 20));
            break;
        case 9: names = NamesOf(UpliftItems(), true); break;
        case 10: names = GridNames("TH2", "TP2"); break;
        case 11: names = NamesOf(WaveHeightItems(), true); break;
        case 12: names = GridNames("TDI", "TDP"); break;
        case 13: names = NamesOf(DynWaterItems(), true); break;
        case 14: names = NamesOf(NameItems(), true); break;
        case 15:
            names = NamesOf(AllowableStressItems(), true);
            Append(names, NamesOf(MaterialItems(), true));
            Append(names, NamesOf(FactorItems(), true));
            Append(names, NamesOf(LimitStateOptionItems(), true));
            break;
        case 17: names = NamesOf(ExtraLoadItems(), true); break;
        default: break;
    }
    return names;
}

// Follows SetValueStep's numbering and keeps show-only items. Step 1 includes txtしきい値, and step
// 18, the fatigue tab, names none here.
std::vector<std::string> SetValueControls(int step) {
    switch (step) {
        case 1: return NamesOf(DesignOptionItems(), false);
        case 2: {
            auto names = NamesOf(DimensionItems(), false);
            Append(names, NamesOf(FootingDimensionItems(), false));
            return names;
        }
        case 3: return NamesOf(FootingSurchargeItems(), false);
        case 4: return NamesOf(LevelItems(), false);
        case 5: return NamesOf(BarItems(), false);
        case 6: return NamesOf(RoomSurchargeItems(), false);
        case 7: {
            auto names = RowNames("T反内", "T反外", "T反幅", 1, 23);
            Append(names, RowNames("B反内", "B反外", "B反幅", 1, 20));
            return names;
        }
        case 8: return NamesOf(UpliftItems(), false);
        case 9: return GridNames("TH2", "TP2");
        case 10: return NamesOf(WaveHeightItems(), false);
        case 11: return GridNames("TDI", "TDP");
        case 12: return NamesOf(DynWaterItems(), false);
        case 13: return NamesOf(NameItems(), false);
        case 14: return NamesOf(AllowableStressItems(), false);
        case 15: return NamesOf(MaterialItems(), false);
        case 16: return NamesOf(FactorItems(), false);
        case 17: return NamesOf(LimitStateOptionItems(), false);
        case 19: return NamesOf(ExtraLoadItems(), false);
        default: return {};
    }
}

}  // namespace app
