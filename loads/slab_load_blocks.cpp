#include "loads/slab_load_blocks.h"

#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "rebar/layout.h"

namespace loads {

namespace {

constexpr double kTol = 0.0001;
constexpr double kNoBreak = -10000.0;
constexpr std::int16_t kNoSeg = -10000;


// Report texts: ordinates and lengths with three decimals, areas and loads
// with the load decimals, a sign on its own, a load in brackets when negative.
std::string F3(double x) { return core::FormatNum(8, 3, x); }
std::string Sgn(double x) { return x >= 0.0 ? " + " : " - "; }
std::string Br(double x) { return x < 0.0 ? "(" + core::FormatLoad(x) + ")" : core::FormatLoad(x); }

using Fields = std::vector<std::pair<int, std::string>>;

// The report lines of one conversion; nothing is written unless enabled.
struct BlockWriter {
    bool on = false;

    void Block(const char* templateName, const Fields& fields) const {
        if (!on) return;
        core::ReportFile& rep = core::CurrentReport();
        rep.Template(0, templateName);
        for (const auto& [id, text] : fields) rep.Field(id, text);
    }
    // The one-line note that names the convex-part treatment.
    void Note(const char* text) const {
        if (!on || text == nullptr) return;
        core::ReportFile& rep = core::CurrentReport();
        rep.Template(0, "1行.pfm");
        rep.Field(0, std::string(6, ' ') + text);
    }
};

// The quantities of the segment being converted.
struct SegLoad {
    double P0 = 0, P1 = 0, Pb = 0;  // ordinates at the start, end and break point
    double a0 = 0, a1 = 0, L = 0;   // start to break, break to end, length
};

enum class Shape {
    Same,          // no sign change
    OppositeStart, // P0 against Pb and P1
    OppositeEnd,   // P1 against P0 and Pb
    BreakOpposite, // Pb against both ends
    None,
};

Shape Classify(const SegLoad& s) {
    const double p0 = s.P0, p1 = s.P1, pb = s.Pb;
    if ((p0 >= 0 && p1 >= 0 && pb >= 0) || (p0 <= 0 && p1 <= 0 && pb <= 0)) return Shape::Same;
    if ((p1 >= 0 && p0 < 0 && pb >= 0) || (p1 <= 0 && p0 > 0 && pb <= 0))
        return Shape::OppositeStart;
    if ((p1 >= 0 && p0 < 0 && pb < 0) || (p1 <= 0 && p0 > 0 && pb > 0)) return Shape::OppositeEnd;
    if ((p1 <= 0 && p0 <= 0 && pb >= 0) || (p1 >= 0 && p0 >= 0 && pb <= 0))
        return Shape::BreakOpposite;
    return Shape::None;
}

// ---------------------------------------------------------------------------
// Convex-part treatments as tables. A diagram is written with symbols for the
// values it takes: 0, P0, P1 or Pb.
// ---------------------------------------------------------------------------
enum Sym { k0, kP0, kP1, kPb };

double Value(Sym v, const SegLoad& s) {
    switch (v) {
    case kP0: return s.P0;
    case kP1: return s.P1;
    case kPb: return s.Pb;
    default: return 0.0;
    }
}

// Conditions of a row.
enum class Sign { Any, PbUp, PbDown, P0Up, P0Down };  // Up: >= 0 (Pb > 0 in the M table)
enum class Near { Any, Start, Middle, End };          // where the break lies

struct Diagram {
    double d0 = 0, d1 = 0;
};

struct ConvexRow {
    int opt;
    Sign sign;
    Near near;
    Sym main[2];
    bool hasAlt;
    Sym alt[2];
    const char* text;
};

const char* const kUniform = "凸部分の等分布荷重とする";
const char* const kToNear = "凸部分を近い方の作用点に振る";
const char* const kIgnore = "凸部分を無視する";
const char* const kTriUniform = "凸部分は等分布荷重、反対側は三角形荷重とする";
const char* const kTriNear = "凸部分を近い方の作用点に振る、反対側は三角形荷重とする";
const char* const kTriMiddle = "凸部分の等分布荷重とする､反対側は三角形荷重とする";
const char* const kTriIgnore = "凸部分を無視する、両側で向きが逆の三角形荷重とする";
const char* const kTrapUniform = "凸部分は等分布荷重、反対側は左右を結ぶ台形荷重とする";
const char* const kTrapNear = "凸部分を近い方の作用点に振る、反対側は左右を結ぶ台形荷重とする";

// No sign change, convex: no alternative diagram.
const ConvexRow kSameConvex[] = {
    {1, Sign::Any, Near::Any, {kPb, kPb}, false, {k0, k0}, kUniform},
    {2, Sign::Any, Near::Start, {kPb, kP1}, false, {k0, k0}, kToNear},
    {2, Sign::Any, Near::Middle, {kPb, kPb}, false, {k0, k0}, kUniform},
    {2, Sign::Any, Near::End, {kP0, kPb}, false, {k0, k0}, kToNear},
    {3, Sign::Any, Near::Any, {kP0, kP1}, false, {k0, k0}, kIgnore},
    {0, Sign::Any, Near::Any, {kP0, kP1}, false, {k0, k0}, nullptr},
};

// One end of opposite sign, convex: the uniform treatment, by the end that
// has the opposite sign (start or end of the segment) ...
const ConvexRow kStartUniform[] = {
    {1, Sign::PbUp, Near::Any, {kPb, kPb}, true, {kP0, k0}, kTriUniform},
    {1, Sign::PbDown, Near::Any, {kP0, k0}, true, {kPb, kPb}, kTriUniform},
};
const ConvexRow kEndUniform[] = {
    {1, Sign::PbUp, Near::Any, {kPb, kPb}, true, {k0, kP1}, kTriUniform},
    {1, Sign::PbDown, Near::Any, {k0, kP1}, true, {kPb, kPb}, kTriUniform},
};
// ... and the other treatments, alike for both ends.
const ConvexRow kOppositeConvex[] = {
    {2, Sign::PbUp, Near::Start, {kPb, k0}, true, {k0, k0}, kTriNear},
    {2, Sign::PbUp, Near::Middle, {kPb, kPb}, true, {k0, kPb}, kTriMiddle},
    {2, Sign::PbUp, Near::End, {k0, kPb}, true, {k0, k0}, kTriNear},
    {2, Sign::PbDown, Near::Start, {k0, kP1}, true, {kPb, k0}, kTriNear},
    {2, Sign::PbDown, Near::Middle, {k0, kP1}, true, {kPb, kPb}, kTriMiddle},
    {2, Sign::PbDown, Near::End, {kP0, k0}, true, {k0, kPb}, kTriNear},
    {3, Sign::P0Up, Near::Any, {kP0, k0}, true, {k0, kP1}, kTriIgnore},
    {3, Sign::P0Down, Near::Any, {k0, kP1}, true, {kP0, k0}, kTriIgnore},
    {0, Sign::Any, Near::Any, {kP0, kP1}, true, {k0, k0}, nullptr},
};

// The break point opposite to both ends (Pb is never 0 here); option 4 acts
// as option 1.
const ConvexRow kBreakOpposite[] = {
    {1, Sign::PbUp, Near::Any, {kPb, kPb}, true, {kP0, kP1}, kTrapUniform},
    {2, Sign::PbUp, Near::Middle, {kPb, kPb}, true, {kP0, kP1}, kTrapUniform},
    {2, Sign::PbUp, Near::Start, {kPb, k0}, true, {kP0, kP1}, kTrapNear},
    {2, Sign::PbUp, Near::End, {k0, kPb}, true, {kP0, kP1}, kTrapNear},
    {1, Sign::PbDown, Near::Any, {kP0, kP1}, true, {kPb, kPb}, kTrapUniform},
    {2, Sign::PbDown, Near::Start, {kP0, kP1}, true, {kPb, k0}, kTrapNear},
    {2, Sign::PbDown, Near::Middle, {kP0, kP1}, true, {kPb, kPb}, kTrapUniform},
    {2, Sign::PbDown, Near::End, {kP0, kP1}, true, {k0, kPb}, kTrapNear},
    {3, Sign::Any, Near::Any, {kP0, kP1}, false, {k0, k0}, kIgnore},
    {0, Sign::Any, Near::Any, {kP0, kP1}, false, {k0, k0}, nullptr},
};

bool SignHolds(Sign c, const SegLoad& s) {
    switch (c) {
    case Sign::PbUp: return s.Pb >= 0.0;
    case Sign::PbDown: return s.Pb < 0.0;
    case Sign::P0Up: return s.P0 >= 0.0;
    case Sign::P0Down: return s.P0 < 0.0;
    default: return true;
    }
}

// The break point nearer the start (a1 > a0), in the middle, or nearer the end.
bool NearHolds(Near c, const SegLoad& s) {
    const bool middle = std::fabs(s.a1 - s.a0) < kTol;
    switch (c) {
    case Near::Start: return !middle && s.a1 > s.a0;
    case Near::Middle: return middle;
    case Near::End: return !middle && s.a1 < s.a0;
    default: return true;
    }
}

// The result of one conversion.
struct Outcome {
    Diagram main;
    bool hasAlt = false;
    Diagram alt;
    double result = 0.0;
};

bool ApplyConvexRow(std::span<const ConvexRow> rows, int opt, const SegLoad& s,
                    const BlockWriter& out, Outcome& o) {
    for (const ConvexRow& r : rows) {
        if (r.opt != opt || !SignHolds(r.sign, s) || !NearHolds(r.near, s)) continue;
        o.main = {Value(r.main[0], s), Value(r.main[1], s)};
        o.hasAlt = r.hasAlt;
        o.alt = {Value(r.alt[0], s), Value(r.alt[1], s)};
        out.Note(r.text);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The conversions of a segment that is not treated as convex.
// ---------------------------------------------------------------------------

// Fields 00 .. 15 of the trapezoid blocks.
Fields TrapezoidFields(const SegLoad& s, double A0, double A1, double Atot, double Pbig,
                       double W2) {
    return {{0, F3(s.P0)},  {1, Sgn(s.Pb)},        {2, F3(std::fabs(s.Pb))}, {3, F3(s.a0)},
            {4, core::FormatLoad(A0)},    {5, F3(s.Pb)},         {6, Sgn(s.P1)},           {7, F3(std::fabs(s.P1))},
            {8, F3(s.a1)},  {9, core::FormatLoad(A1)},           {10, core::FormatLoad(Atot)},           {11, core::FormatLoad(Pbig)},
            {12, Br(Atot)}, {13, F3(s.L)},         {14, Br(Pbig)},           {15, core::FormatLoad(W2)}};
}

void SetField(Fields& f, int id, const std::string& text) {
    for (auto& [fid, ftext] : f)
        if (fid == id) ftext = text;
}

// No sign change: a uniform load by the L' rule, or the trapezoid of the
// same area that keeps the larger end.
Outcome ConvertSame(const SegLoad& s, const BlockWriter& out) {
    double A1 = core::RoundLoad((s.P1 + s.Pb) * s.a1 / 2.0);
    double A0 = core::RoundLoad((s.Pb + s.P0) * s.a0 / 2.0);
    double Atot = A0 + A1;
    Outcome o;
    if (core::D().Opt.SlabConvSw != 0) {
        double Lp = 0, Z = 0, W = 0;
        const int conv = ConvToUniformLoad(s.P1, s.P0, s.Pb, s.a1, s.a0, s.L, A1, A0, Atot, Lp, Z,
                                           W, 0);
        o.main = {W, W};
        out.Block(conv == 1 ? "完底変3-B.pfm" : "完底変3-A.pfm",
                  {{70, F3(Lp)}, {71, F3(s.L)}, {0, F3(s.P0)}, {1, Sgn(s.Pb)},
                   {2, F3(std::fabs(s.Pb))}, {3, F3(s.a0)}, {4, core::FormatLoad(A0)}, {5, F3(s.Pb)},
                   {6, Sgn(s.P1)}, {7, F3(std::fabs(s.P1))}, {8, F3(s.a1)}, {9, core::FormatLoad(A1)},
                   {10, core::FormatLoad(Atot)}, {12, core::FormatLoad(Atot)}, {13, F3(s.L)}, {15, core::FormatLoad(W)}});
        return o;
    }
    const bool startBig = std::fabs(s.P0) >= std::fabs(s.P1);
    const double Pbig = startBig ? s.P0 : s.P1;
    const double W2 = core::RoundLoad(2.0 * Atot / s.L - Pbig);
    o.main = startBig ? Diagram{s.P0, W2} : Diagram{W2, s.P1};
    out.Block("完底変1.pfm", TrapezoidFields(s, A0, A1, Atot, Pbig, W2));
    return o;
}

// One end of opposite sign: the part of the kept sign becomes a uniform or
// trapezoidal load, the opposite end a triangle down to zero at the far end,
// which goes into the alternative diagram when the kept part acts upward.
Outcome ConvertOpposite(const SegLoad& s, bool oppositeAtStart, const BlockWriter& out) {
    double A1 = oppositeAtStart ? core::RoundLoad((s.P1 + s.Pb) * s.a1 / 2.0) : core::RoundLoad(s.a1 * s.Pb / 2.0);
    double A0 = oppositeAtStart ? core::RoundLoad(s.a0 * s.Pb / 2.0) : core::RoundLoad((s.Pb + s.P0) * s.a0 / 2.0);
    double Atot = A0 + A1;
    const double kept = oppositeAtStart ? s.P1 : s.P0;     // end of the kept sign
    const double opposite = oppositeAtStart ? s.P0 : s.P1; // end of the opposite sign
    const Diagram triangle = oppositeAtStart ? Diagram{s.P0, 0.0} : Diagram{0.0, s.P1};
    Outcome o;
    o.hasAlt = true;
    Diagram converted;
    if (core::D().Opt.SlabConvSw != 0) {
        double Lp = 0, Z = 0, W = 0;
        const int conv = ConvToUniformLoad(s.P1, s.P0, s.Pb, s.a1, s.a0, s.L, A1, A0, Atot, Lp, Z,
                                           W, oppositeAtStart ? 1 : 2);
        converted = {W, W};
        o.result = oppositeAtStart ? -Z : Z;
        const double keptLen = oppositeAtStart ? s.a1 : s.a0;
        const double keptArea = oppositeAtStart ? A1 : A0;
        const double oppArea = oppositeAtStart ? A0 : A1;
        out.Block(conv == 1 ? "完底変3-C.pfm" : "完底変3-A.pfm",
                  {{70, F3(Lp)}, {71, F3(s.L)}, {0, F3(s.Pb)}, {3, F3(Z)}, {4, core::FormatLoad(oppArea)},
                   {5, F3(s.Pb)}, {6, Sgn(kept)}, {7, F3(std::fabs(kept))}, {8, F3(keptLen)},
                   {9, core::FormatLoad(keptArea)}, {10, core::FormatLoad(Atot)}, {12, core::FormatLoad(Atot)}, {13, F3(s.L)},
                   {15, core::FormatLoad(W)}});
        out.Block("完底変3-D.pfm", {{16, core::FormatLoad(opposite)}});
    } else {
        const double W2 = core::RoundLoad(2.0 * Atot / s.L - kept);
        converted = oppositeAtStart ? Diagram{W2, s.P1} : Diagram{s.P0, W2};
        Fields f = TrapezoidFields(s, A0, A1, Atot, kept, W2);
        if (oppositeAtStart) {
            SetField(f, 0, F3(0.0));
        } else {
            SetField(f, 6, " + ");
            SetField(f, 7, F3(0.0));
        }
        f.push_back({16, core::FormatLoad(opposite)});
        out.Block("完底変2.pfm", f);
    }
    if (kept > 0.0) {
        o.main = converted;
        o.alt = triangle;
    } else {
        o.main = triangle;
        o.alt = converted;
    }
    return o;
}

// The convex option of segment k: FootConvexSw on a footing, none on an end
// segment without one, SlabConvexSw in a room.
int ConvexOption(int k, int dirNo) {
    const core::DesignData& d = core::D();
    const int n = rebar::GetRoomCnt(dirNo);
    const core::FootingRec& f = d.Inp.Footing[dirNo == 0 ? 0 : 1];
    if ((k == 0 && f.Width[0] > kTol) || (k == n + 1 && f.Width[1] > kTol))
        return d.Opt.FootConvexSw;
    if (k == 0 || k == n + 1) return 0;
    return d.Opt.SlabConvexSw;
}

}  // namespace

double GetZeroCrossLen(double a, double b, double length) {
    if (std::fabs(a) + std::fabs(b) < 0.00001) return 0.0;
    return core::RoundValue(std::fabs(a) * length / (std::fabs(a) + std::fabs(b)), 0.001,
                            core::RoundProject);
}

int ConvToUniformLoad(double A, double B, double C, double XA, double XB, double L, double& F1,
                      double& F2, double& Fsum, double& Lp, double& Z, double& W, int mode) {
    double kept = 0.0;
    if (mode == 1) {
        kept = A;
        Lp = XA;
        Z = GetZeroCrossLen(C, B, XB);
        F2 = core::RoundLoad(Z * C / 2.0);
        Fsum = F2 + F1;
    } else if (mode == 2) {
        kept = B;
        Lp = XB;
        Z = GetZeroCrossLen(C, A, XA);
        F1 = core::RoundLoad(Z * C / 2.0);
        Fsum = F1 + F2;
    } else if (std::fabs(B) > std::fabs(A)) {
        kept = B;
        Lp = XB;
    } else {
        kept = A;
        Lp = XA;
    }
    if (L / 2.0 > Lp) {
        W = core::RoundLoad(Fsum / L);
        return 1;
    }
    W = std::fabs(C) > std::fabs(kept) ? C : kept;
    return 0;
}

double WriteSlabLoadVar(core::SlabLoadRec& rec, int segNo, int fileNo, int dirNo) {
    if (segNo < 0 || segNo > 9) return 0.0;
    core::SlabLoadSegRec& seg = rec.Seg[segNo];
    // Only a break strictly inside the segment can be converted; anything
    // else (no break, a segment of no length) is left as it is.
    if (!(seg.XBreak - seg.XFrom > kTol && seg.XTo - seg.XBreak > kTol)) return 0.0;
    const int opt = ConvexOption(segNo, dirNo);
    const BlockWriter out{fileNo >= 1};

    SegLoad s;
    s.P0 = seg.Ord[0];
    s.P1 = seg.Ord[1];
    s.Pb = seg.OrdBreak;
    s.a0 = seg.XBreak - seg.XFrom;
    s.a1 = seg.XTo - seg.XBreak;
    s.L = seg.XTo - seg.XFrom;

    Outcome o;
    o.main = {s.P0, s.P1};
    const double aP0 = std::fabs(s.P0), aP1 = std::fabs(s.P1), aPb = std::fabs(s.Pb);
    switch (Classify(s)) {
    case Shape::Same:
        if (aPb > aP1 && aPb > aP0 && opt != 4) {
            ApplyConvexRow(kSameConvex, opt, s, out, o);
        } else {
            o = ConvertSame(s, out);
        }
        break;
    case Shape::OppositeStart:
        if (aPb > aP1 && opt != 4) {
            if (!ApplyConvexRow(kStartUniform, opt, s, out, o))
                ApplyConvexRow(kOppositeConvex, opt, s, out, o);
        } else {
            o = ConvertOpposite(s, true, out);
        }
        break;
    case Shape::OppositeEnd:
        if (aPb > aP0 && opt != 4) {
            if (!ApplyConvexRow(kEndUniform, opt, s, out, o))
                ApplyConvexRow(kOppositeConvex, opt, s, out, o);
        } else {
            o = ConvertOpposite(s, false, out);
        }
        break;
    case Shape::BreakOpposite:
        ApplyConvexRow(kBreakOpposite, opt == 4 ? 1 : opt, s, out, o);
        break;
    case Shape::None:
        break;
    }

    seg.Ord = {o.main.d0, o.main.d1};
    seg.OrdBreak = 0.0;
    seg.XBreak = kNoBreak;
    rec.BreakSegNo = kNoSeg;
    if (!o.hasAlt) return 0.0;
    seg.OrdAlt = {o.alt.d0, o.alt.d1};
    rec.DesigSegNo = static_cast<std::int16_t>(segNo);
    return o.result;
}

}  // namespace loads
