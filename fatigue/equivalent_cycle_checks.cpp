/*
 * Runs three equivalent-cycle fatigue checks, each on one FatRank block. Each public check
 * validates row and direction, then hands a block and its cycle input to RunCheck. RunCheck resets
 * the block's outputs, gets the check constants, converts and sums the counted ranks, takes the
 * strength at that sum, stores the ratio and may write the page. GetCheckConst, ConversionFactor
 * and StrengthAt each switch on CheckKind, so a new kind needs a case in all three. The block is
 * read for Range, Perm, Cap, Alpha, Cnt, Rows and Life, and written for EqCycles, EqSum, Strength
 * and Ratio.
 */
#include "fatigue/equivalent_cycle_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "fatigue/cycle_count_text.h"
#include "fatigue/fatigue_load_sum.h"
#include "platform/platform.h"
#include "rebar/layout.h"

namespace fatigue {

namespace {

// An infinite ratio makes `Ratio <= 1.0` false, so the page judges OUT, and isfinite makes it
// print dashes.
constexpr double kInfiniteRatio = std::numeric_limits<double>::infinity();
constexpr const char* kNoValue = "---";

enum class CheckKind { Conc, Bar, Shear };

// The constants of a check; ok is false when the check has no fatigue
// strength whatever the cycles (it fails before any conversion).
struct CheckConst {
    bool ok = false;
    double x = 0;    // concrete: the strength at one cycle
    double fud = 0;  // bars
};

// For the bars, Range(1) > 0 is required because it is the divisor of the bar factor. Concrete
// example: Fck 30 and γc 1.3 give f'cd 23.1; with Perm 5, X = 0.85·(23.1 - 5) = 15.385.
CheckConst GetCheckConst(CheckKind kind, const core::FatRankBlockRec& b) {
    const core::DesignData& dd = core::D();
    CheckConst c;
    switch (kind) {
    case CheckKind::Conc: {
        const double gc = dd.Fac.GammaCFat;
        const double fcd = gc > 0.0 ? core::RoundValue(dd.Inp.Fck / gc, 0.1) : 0.0;
        if (fcd > 0.0) c.x = (1.0 - std::fabs(b.Perm) / fcd) * (0.85 * fcd);
        c.ok = c.x > 0.0;
        break;
    }
    case CheckKind::Bar: {
        const double gs = dd.Fac.GammaSFat;
        c.fud = gs > 0.0 ? core::RoundValue(dd.Inp.Fuk / gs, 1.0) : 0.0;
        c.ok = c.fud > 0.0 && std::fabs(b.Perm) < c.fud && b.Range[1] > 0.0;
        break;
    }
    case CheckKind::Shear:
        c.ok = b.Cap > 0.0 && b.Perm < b.Cap;
        break;
    }
    return c;
}

// The share of one cycle of rank k at the design range Range(1).
double ConversionFactor(CheckKind kind, const core::FatRankBlockRec& b, int k, const CheckConst& c) {
    switch (kind) {
    case CheckKind::Conc:
        return std::pow(10.0, (b.Range[k] - b.Range[1]) * 10.0 / c.x);
    case CheckKind::Bar:
        // A rank at half the design range counts as 0.5^(1/0.12), about 0.0031 of a design cycle.
        return std::pow(b.Range[k] / b.Range[1], 1.0 / 0.12);
    case CheckKind::Shear:
        return std::pow(10.0, (b.Range[k] - b.Range[1]) * 11.0 / b.Cap);
    }
    return 0.0;
}

// The design fatigue strength at neq (> 0) cycles.
double StrengthAt(CheckKind kind, const core::FatRankBlockRec& b, double neq, const CheckConst& c) {
    switch (kind) {
    case CheckKind::Conc:
        return c.x * (1.0 - core::GetLog10(neq) / 10.0);
    case CheckKind::Bar:
        return 190.0 * std::pow(10.0, b.Alpha) / std::pow(neq, 0.12) * (1.0 - std::fabs(b.Perm) / c.fud) /
               core::D().Fac.GammaSFat;
    case CheckKind::Shear:
        return b.Cap * (1.0 - b.Perm / b.Cap) * (1.0 - core::GetLog10(neq) / 11.0);
    }
    return 0.0;
}

// γi·Range(1)/(strength/γb); +infinity when there is no positive strength
// or member factor, so the check can never pass on them.
double CheckRatio(double range1, double strength, bool hasStrength) {
    const core::FactorData& f = core::D().Fac;
    // A NaN strength also fails `strength > 0.0`, so it too gives +infinity.
    if (!hasStrength || !(strength > 0.0) || !(f.GammaBFat > 0.0)) return kInfiniteRatio;
    const double ratio = f.GammaIFat * range1 / (strength / f.GammaBFat);
    return std::isnan(ratio) ? kInfiniteRatio : ratio;
}

// A rank takes part only with a cycle count above 0.
bool RankCounts(const core::FatInputRec& in, int k) { return in.Cycles[k] > 0.0; }

// Keeps Cnt and Rows within 0..15, so no loop reads past rank 15.
int ClampRank(int k) { return std::clamp(k, 0, 15); }

// What the page needs beyond the block.
struct PageInfo {
    CheckKind kind;
    std::string name;
    const core::FatInputRec* in;
    bool hasStrength;
};

// A shear row uses the Hirou22 template and the others use Hirou20. The life is printed for every
// row, including the extra row at Rows.
void WriteRankRow(core::ReportFile& rep, const PageInfo& p, const core::FatRankBlockRec& b, int i) {
    const bool shear = p.kind == CheckKind::Shear;
    rep.Template(0, shear ? "Hirou22.pfm" : "Hirou20.pfm");
    rep.FieldNum(0, 7, 3, p.in->HD[i]);
    rep.FieldNum(1, 8, 3, b.Range[i]);
    rep.Field(2, CountText(b.Life[i]));
    if (i == b.Rows) {
        // The first rank beyond the counted ones, shown for information.
        rep.Field(3, "     --------");
        rep.Field(4, " ----------- ");
    } else {
        rep.FieldNum(3, 13, 3, p.in->Cycles[i]);
        rep.Field(4, CountText(b.EqCycles[i]));
    }
}

void WritePage(const PageInfo& p, const core::FatRankBlockRec& b) {
    core::ReportFile& rep = core::CurrentReport();
    const core::FactorData& f = core::D().Fac;
    const bool shear = p.kind == CheckKind::Shear;
    if (shear) {
        rep.Template(1, "Hirou22H-1.pfm");
        rep.Field(10, "せん断による疲労破壊の判定");
        rep.Field(0, p.name);
    } else {
        rep.Template(1, "1行.pfm");
        rep.Field(0, "  " + p.name);
        rep.Template(0, "Hirou20H-1.pfm");
    }
    rep.FieldNum(1, 8, 3, b.Range[1]);
    rep.FieldNum(2, 8, 3, b.Perm);
    if (shear) {
        rep.Template(0, "Hirou22H-2.pfm");
    } else {
        rep.TableHeader("Hirou20H-2.pfm");
        rep.Template(0, "Hirou20H-2.pfm");
    }
    const int cnt = ClampRank(b.Cnt);
    const int rows = ClampRank(b.Rows);
    // The loop runs to Rows when positive, else to Cnt. A rank prints when it is counted and
    // either within Cnt or exactly Rows: with Cnt 3 and Rows 4, ranks 1..3 and the dashed rank 4
    // print; with Cnt 5 and Rows 3, only 1..3 print.
    const int last = rows > 0 ? rows : cnt;
    for (int i = 1; i <= last; ++i) {
        if (!RankCounts(*p.in, i)) continue;
        if (i > cnt && i != rows) continue;
        WriteRankRow(rep, p, b, i);
    }
    if (!shear) rep.TableEnd();
    rep.Template(0, shear ? "Hirou23.pfm" : "Hirou21.pfm");

    // Without strength, both strength fields print dashes.
    const std::string strength = p.hasStrength ? core::FormatNum(8, 3, b.Strength) : core::FormatNum(8, 3, kNoValue);
    // Written as a negation so that an infinite or NaN ratio also counts as failing.
    const bool fails = !(b.Ratio <= 1.0);
    rep.Field(0, CountText(b.EqSum));
    rep.Field(1, strength);
    rep.Field(2, std::isfinite(b.Ratio) ? core::FormatNum(5, 2, b.Ratio) : core::FormatNum(5, 2, kNoValue));
    rep.FieldNum(10, 4, 2, f.GammaIFat);
    rep.FieldNum(11, 8, 3, b.Range[1]);
    rep.Field(12, strength);
    rep.FieldNum(13, 4, 2, f.GammaBFat);
    rep.Field(3, fails ? "＞ 1.0" : "≦ 1.0");
    rep.Field(77, fails ? "OUT" : "OK");
}

// The common frame of the three checks.
void RunCheck(CheckKind kind, core::FatRankBlockRec& b, const core::FatInputRec& in,
              const std::string& name, int printFlag) {
    // Outputs are cleared first so that a check that stops early keeps nothing from an earlier
    // call.
    b.EqCycles = {};
    b.EqSum = 0.0;
    b.Strength = 0.0;
    const CheckConst c = GetCheckConst(kind, b);
    bool hasStrength = false;
    if (c.ok) {
        const int cnt = ClampRank(b.Cnt);
        double sum = 0.0;
        for (int k = 1; k <= cnt; ++k) {
            if (!RankCounts(in, k)) continue;
            // Each rank's count is Cycles·1000 scaled by its conversion factor, e.g. Cycles 2 at
            // factor 0.5 gives 1000.
            b.EqCycles[k] = in.Cycles[k] * 1000.0 * ConversionFactor(kind, b, k, c);
            sum += b.EqCycles[k];
        }
        b.EqSum = sum;
        // A sum that is not above 0 or not finite leaves hasStrength false, so the ratio becomes
        // +infinity.
        if (sum > 0.0 && std::isfinite(sum)) {
            const double strength = StrengthAt(kind, b, sum, c);
            if (std::isfinite(strength)) {
                b.Strength = strength;
                hasStrength = true;
            }
        }
    }
    b.Ratio = CheckRatio(b.Range[1], b.Strength, hasStrength);
    if (printFlag > 0) WritePage({kind, name, &in, hasStrength}, b);
}

// Rows 0..11 cover the outer footing, the rooms, the inner footing and the side wall 11.
bool ValidRow(int row, const char* procName) {
    if (row >= 0 && row <= 11) return true;
    plat::MsgBox(std::string("疲労照査の部材番号が範囲外です。") + procName);
    return false;
}

bool ValidDir(int dirNo, const char* procName) {
    if (dirNo == 0 || dirNo == 1) return true;
    plat::MsgBox(std::string("疲労照査の方向が範囲外です。") + procName);
    return false;
}

}  // namespace

// Row 11 is tested first, so it never takes the room or footing branch. A room takes its direction
// word from whether dirNo == 0 agrees with dir == 1. Part 1 gives the span word and any other
// value gives the support word.
std::string FatMemberName(int row, int dirNo, int dir, int part) {
    const std::string base = FatMemberName(row, dirNo);
    const std::string partWord = part == 1 ? "スパン部" : "支点部";
    if (row == 11) return base + (dir == 1 ? "鉛直方向" : "平行方向") + partWord;
    const int rooms = rebar::GetRoomCnt(dirNo);
    if (row >= 1 && row <= rooms && row <= 8) {
        const bool across = (dirNo == 0) == (dir == 1);
        return base + (across ? "法線直角方向" : "法線平行方向") + partWord;
    }
    // When rooms is 8 or more, row rooms + 1 can be only 9 or above, and row 9 or 10 with no match
    // gives "".
    if (row == 0 || row == rooms + 1) return base;
    return "";
}

int ChkFatConc(int row, int printFlag, int dirNo) {
    if (!ValidRow(row, "ChkFatConc()") || !ValidDir(dirNo, "ChkFatConc()")) return -1;
    core::DesignData& dd = core::D();
    core::FatRankBlockRec& b = dd.Res.FatRank[row].Conc;
    RunCheck(CheckKind::Conc, b, dd.Inp.FatInput[dirNo], FatMemberName(row, dirNo, b.Dir, b.Part), printFlag);
    return 0;
}

int ChkFatBar(int row, int printFlag, int dirNo) {
    if (!ValidRow(row, "ChkFatBar()") || !ValidDir(dirNo, "ChkFatBar()")) return -1;
    core::DesignData& dd = core::D();
    core::FatRankBlockRec& b = dd.Res.FatRank[row].Bar;
    RunCheck(CheckKind::Bar, b, dd.Inp.FatInput[dirNo], FatMemberName(row, dirNo, b.Dir, b.Part), printFlag);
    return 0;
}

// No dirNo is needed because shear always reads FatInput(0). Row 0 gets the outer footing name and
// every other valid row the inner one.
int ChkFatShear(int row, int printFlag) {
    if (!ValidRow(row, "ChkFatShear()")) return -1;
    core::DesignData& dd = core::D();
    core::FatRankBlockRec& b = dd.Res.FatRank[row].Shear;
    const std::string name = row == 0 ? "港外側フーチング" : "港内側フーチング";
    RunCheck(CheckKind::Shear, b, dd.Inp.FatInput[0], name, printFlag);
    return 0;
}

}  // namespace fatigue
