#include "figures/slab/slab_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "rebar/layout.h"

namespace figures {

namespace {

constexpr int kMaxRooms = 8;  // a load record holds segments 0 .. 9

// The wall stubs of the frame end this far (times zoom) above the underside
// of the slab.
constexpr double kWallStubTop = 500;

// A coordinate worked out from a real number, rounded half to even.
double N(double v) { return core::FigRound(v); }

// " h h angle 3": the size, angle and code of a text command.
std::string TextAttr(double size, int angle) {
    const std::string h = core::Format(size, "0");
    return " " + h + " " + h + " " + std::to_string(angle) + " 3";
}

// The arrow head size 25 zoom, written as a whole number.
int HeadSize(double zoom) { return std::stoi(core::Format(zoom * 25, "0")); }

// The room count of the direction, or 0 after failing the figure when the
// direction or the count cannot be drawn.
int CheckedRoomCount(FigureFile& fig, int dirNo) {
    if (dirNo != 0 && dirNo != 1) {
        fig.Refuse("断面の方向 " + std::to_string(dirNo) + " がありません。");
        return 0;
    }
    const int n = rebar::GetRoomCnt(dirNo);
    if (n < 1 || n > kMaxRooms) {
        fig.Refuse("室数 " + std::to_string(n) + " は図に描ける範囲（1～" + std::to_string(kMaxRooms) +
                   "室）にありません。");
        return 0;
    }
    return n;
}

// ---- Frame ---------------------------------------------------------------

// The section's data of one direction, in metres.
struct FrameData {
    double endSpan, centreSpan, wallL, wallR;
    double fw[2], ft[2], fr[2], fh[2];
    int footKind;
    double coord[10];  // wall centre lines 1 .. n + 1
    double sectLen;
    std::string capL, capR;
    const char* const* roomNames;
};

const char* const kRoomsPerp[] = {"A室", "B室", "C室", "D室", "E室", "F室", "G室", "H室"};
const char* const kRoomsPara[] = {"1室", "2室", "3室", "4室", "5室", "6室", "7室", "8室"};

FrameData GetFrameData(int dirNo, int n) {
    const core::DesignData& d = core::D();
    const core::InputData& in = d.Inp;
    FrameData f{};
    const bool perp = dirNo == 0;
    f.endSpan = perp ? in.Dims[2] : in.Dims[1];
    f.centreSpan = perp ? in.Dims[4] : in.Dims[3];
    f.wallL = perp ? in.WallThick.Front : in.WallThick.Side;
    f.wallR = perp ? in.WallThick.Rear : in.WallThick.Side;
    for (int k = 0; k < 2; ++k) {
        f.fw[k] = perp ? in.Footing[0].Width[k] : 0;
        f.ft[k] = perp ? in.Footing[0].TipHeight[k] : 0;
        f.fr[k] = perp ? in.Footing[0].RootHeight[k] : 0;
        f.fh[k] = perp ? in.Footing[0].Haunch[k] : 0;
    }
    f.footKind = perp ? in.Footing[0].Kind : in.Footing[1].Kind;
    for (int i = 1; i <= n + 1; ++i) {
        f.coord[i] = perp ? d.Work.SlabCoordPerp[i] : d.Work.SlabCoordPara[i];
    }
    f.sectLen = d.Work.SlabSectionLen[perp ? 0 : 1];
    f.capL = perp ? d.Pres.SeaLandName[0] : d.Pres.HeadTrunkName[0];
    f.capR = perp ? d.Pres.SeaLandName[1] : d.Pres.HeadTrunkName[1];
    f.roomNames = perp ? kRoomsPerp : kRoomsPara;
    return f;
}

// Page units per metre of the heights of the section: the slab, its
// haunches and the footings, all measured up from the underside.
//
// An ordinary section draws them at the length scale SZ. A squat one is
// drawn with smaller heights: a section whose slab would hide the room names
// entirely (its top above their upper edge, nameTop) or whose room floor,
// where the haunches begin, or footings would come within G of the top of
// the wall stubs (wallRoom), up into the dimension band and off the page.
// Its heights are drawn at the largest scale that puts the top of the slab
// G below the base line of the names (slabRoom) and the floor and the
// footings within wallRoom. Lengths keep the scale SZ, so every dimension
// text of the frame still gives the true value.
double HeightScale(const FrameData& f, double slab, double haunch, double SZ, double nameTop,
                   double slabRoom, double wallRoom) {
    double footing = 0;
    for (int k = 0; k < 2; ++k) footing = std::max({footing, f.fr[k] + f.fh[k], f.ft[k]});
    const double slabHeight = slab * SZ, floorHeight = (slab + haunch) * SZ;
    const double footHeight = footing * SZ;
    const bool squat = slabHeight > nameTop || floorHeight > wallRoom || footHeight > wallRoom;
    if (!squat) return SZ;
    const struct {
        double height, room;
    } limits[] = {{slabHeight, slabRoom}, {floorHeight, wallRoom}, {footHeight, wallRoom}};
    double share = 1;
    for (const auto& l : limits) {
        if (l.height * share > l.room) share = l.room / l.height;
    }
    return SZ * share;
}

// A text centred on the abscissa m: every character taken as th / 2 wide.
void CentredText(FigureFile& fig, double m, double y, double th, const std::string& s) {
    fig.Text(N(m - core::CharLength(s) / 2.0 * th / 2), y, TextAttr(th, 0), s);
}

}  // namespace

void DrawSlabPanelFrame(FigureFile& fig, double originX, double baseY, double zoom,
                        double lenScale, int dirNo) {
    const int n = CheckedRoomCount(fig, dirNo);
    if (n == 0) return;
    const FrameData f = GetFrameData(dirNo, n);
    const double X0 = originX, Y0 = baseY, Z = zoom, S = lenScale;
    const double SZ = S * Z;
    const core::InputData& in = core::D().Inp;
    const double H = in.Dims[5], P = in.Dims[12], T = in.Dims[13];

    // 1. Figure lengths and levels.
    const double YE = N(Y0 - 650 * Z), YD = N(Y0 - 645 * Z);
    const double TH = N(core::D().Pres.FigTextSize * Z);
    const double G = N(10 * Z);
    const double nameY = N(Y0 - 645 * Z * 0.5);  // base line of the room names
    const double stubTop = N(Y0 - kWallStubTop * Z);
    const double V = HeightScale(f, T, H, SZ, Y0 - (nameY - TH), Y0 - nameY - G, Y0 - stubTop - G);
    double FW[2], FT[2], FR[2], FHx[2], FHy[2];
    for (int k = 0; k < 2; ++k) {
        FW[k] = N(f.fw[k] * SZ);
        FT[k] = N(f.ft[k] * V);
        FR[k] = N(f.fr[k] * V);
        FHx[k] = N(f.fh[k] * SZ);
        FHy[k] = N(f.fh[k] * V);
    }
    const double LS = N(f.sectLen * SZ);
    const double TL = N(f.wallL * SZ), TR = N(f.wallR * SZ);
    // Room floors: the wall faces where the haunches begin.
    const double yA = N(Y0 - (T + H) * V);
    // Top of the wall stubs. Where a floor or a footing root still comes
    // within G of the fixed stub top (by the rounding of its heights), the
    // walls rise G above the highest of them instead, so that floors,
    // haunches and footings always lie inside the walls.
    const double highest = std::min({yA, Y0 - FR[0] - FHy[0], Y0 - FR[1] - FHy[1]});
    const double YW = std::min(stubTop, highest - G);
    const int head = HeadSize(Z);

    // 2. Outline; a side without footing gives lines of zero length.
    fig.Line(X0 + FW[0], YW, X0 + FW[0], Y0 - FR[0] - FHy[0]);
    fig.Line(X0 + FW[0] - FHx[0], Y0 - FR[0], X0 + FW[0], Y0 - FR[0] - FHy[0]);
    fig.Line(X0 + FW[0] - FHx[0], Y0 - FR[0], X0, Y0 - FT[0]);
    fig.Line(X0, Y0, X0, Y0 - FT[0]);
    fig.Line(X0, Y0, X0 + LS, Y0);
    fig.Line(X0 + LS, Y0 - FT[1], X0 + LS, Y0);
    fig.Line(X0 + LS, Y0 - FT[1], X0 + LS - FW[1] + FHx[1], Y0 - FR[1]);
    fig.Line(X0 + LS - FW[1], Y0 - FR[1] - FHy[1], X0 + LS - FW[1] + FHx[1], Y0 - FR[1]);
    fig.Line(X0 + LS - FW[1], Y0 - FR[1] - FHy[1], X0 + LS - FW[1], YW);

    // 3. Rooms: inner wall faces, haunches and the top of the slab, from the
    // clear spans (the dimension chain below uses the wall centre lines).
    double u = 0;
    for (int r = 1; r <= n; ++r) {
        if (r == 2) u = f.endSpan + P;
        if (r >= 3) u = f.centreSpan + u + P;
        const double w = (r == 1 || r == n) ? f.endSpan : f.centreSpan;
        const double xA = N((f.wallL + f.fw[0] + u) * SZ + X0);
        fig.Line(xA, YW, xA, yA);
        const double xB = N(H * SZ + xA), yB = N(H * V + yA);
        fig.Line(xB, yB, xA, yA);
        const double xC = N((w - 2 * H) * SZ + xB);
        fig.Line(xB, yB, xC, yB);
        const double xD = N(H * SZ + xC), yD = N(yB - H * V);
        fig.Line(xD, yD, xC, yB);
        fig.Line(xD, yD, xD, YW);
    }

    // 4. End captions, not centred.
    const double capY = N(Y0 - 350 * Z * 0.5 + 50 * Z);
    fig.Text(N(X0 - 100 * Z - 300 * Z), capY, TextAttr(100 * Z, 0), f.capL);
    fig.Text(N(100 * Z + (X0 + LS)), capY, TextAttr(100 * Z, 0), f.capR);

    // 5. Dimensions of the ends. The half wall is a plain line from the outer
    // face to the wall centre line, its value centred on the centre line.
    // The extension lines of the outer faces stop G above the fixed stub top.
    const double wallTopGap = N(Y0 - kWallStubTop * Z - G);
    const double XR = X0 + LS - FW[1];
    if (f.footKind == 1 || f.footKind == 2) {
        fig.Line(X0, YE, X0, Y0 - FT[0] - G);
        fig.Arrow(X0, YD, X0 + FW[0], YD, head, head, 2);
        CentredText(fig, FW[0] * 0.5 + X0, YD, TH, core::Format(f.fw[0], "0.000"));
    }
    fig.Line(X0 + FW[0], YE, X0 + FW[0], wallTopGap);
    fig.Line(X0 + FW[0], YD, N(TL * 0.5 + (X0 + FW[0])), YD);
    CentredText(fig, TL * 0.5 + (X0 + FW[0]), YD, TH, core::Format(f.wallL * 0.5, "0.000"));
    fig.Line(XR, YE, XR, wallTopGap);
    fig.Line(XR, YD, N(XR - TR * 0.5), YD);
    CentredText(fig, XR - TR * 0.5, YD, TH, core::Format(f.wallR * 0.5, "0.000"));
    if (f.footKind == 1 || f.footKind == 3) {
        fig.Line(X0 + LS, YE, X0 + LS, Y0 - FT[1] - G);
        fig.Arrow(X0 + LS, YD, XR, YD, head, head, 2);
        CentredText(fig, (X0 + LS) - FW[1] * 0.5, YD, TH, core::Format(f.fw[1], "0.000"));
    }

    // 6. Wall centre lines, the spans between them and the room names.
    for (int i = 1; i <= n + 1; ++i) {
        const double xi = N(X0 + f.coord[i] * SZ);
        fig.Line(xi, YE, xi, N(Y0 - 50 * Z));
        if (i > n) break;
        const double ci = f.coord[i] * SZ, cn = f.coord[i + 1] * SZ;
        fig.Arrow(xi, YD, N(X0 + cn), YD, head, head, 2);
        const double m = X0 + cn - (cn - ci) * 0.5;
        CentredText(fig, m, YD, TH, core::Format(f.coord[i + 1] - f.coord[i], "0.000"));
        CentredText(fig, m, nameY, TH, f.roomNames[i - 1]);
    }
}

// ---- Load diagram --------------------------------------------------------

namespace {

constexpr double kZeroOrd = 0.0001;

bool IsZero(double v) { return std::fabs(v) <= kZeroOrd; }
bool Same(double a, double b) { return std::fabs(a - b) <= kZeroOrd; }

// The fixed quantities and positions of one diagram.
class LoadDiagram {
public:
    LoadDiagram(FigureFile& fig, double originX, double baseY, double zoom, double lenScale,
                double loadScale, const core::SlabLoadRec& rec, int dirNo, bool marks)
        : fig_(fig), x0_(originX), y0_(baseY), z_(zoom), ls_(lenScale), lds_(loadScale),
          rec_(rec), marks_(marks) {
        const core::DesignData& d = core::D();
        arrowMin_ = N(zoom * 31.25);
        sectLen_ = N(d.Work.SlabSectionLen[dirNo] * lenScale * zoom);
        capSize_ = N(zoom * 70);
        s_ = N(d.Pres.FigTextSize * zoom);
        g_ = N(zoom * 10);
        head_ = HeadSize(zoom);
        footL_ = d.Inp.Footing[dirNo].Width[0] > kZeroOrd;
        footR_ = d.Inp.Footing[dirNo].Width[1] > kZeroOrd;
        fmt_ = d.Pres.LoadFmt;
    }

    double X(double u) const { return N(u * ls_ * z_ + x0_); }
    double XS(double u) const { return N(u * ls_ * z_ + x0_ + s_); }
    double Y(double v) const { return N(v * lds_ * z_ + y0_); }

    // Layout length of a value: its text written with three decimals.
    double HalfLen(double v) const { return core::CharLength(core::Format(v, "0.000")) * s_ / 2; }
    double Near(double v) const { return v >= 0 ? y0_ - g_ : N(y0_ + HalfLen(v) + g_); }
    double Tip(double v) const { return N(std::fabs(v) * lds_ * z_ + y0_ + HalfLen(v) + g_); }
    double Far(double v) const { return N(y0_ - std::fabs(v) * lds_ * z_ - g_); }
    double BreakdownY(double extra = 0) const {
        return N(y0_ - (10 * s_) / 2 - std::fabs(rec_.MaxOrd) * lds_ * z_ + extra);
    }
    double BreakdownTipY(double v) const {
        return N(std::fabs(v) * lds_ * z_ + ((10 * s_) / 2 + y0_) + (16 * s_) / 2);
    }

    void Mark(double x, double v) {
        const double yv = Y(v);
        if (std::fabs(yv - y0_) > arrowMin_) {
            fig_.Arrow(x, yv, x, y0_, head_, head_, 1);
        } else {
            fig_.Line(x, yv, x, y0_);
        }
    }
    void Value(double x, double y, double v) {
        fig_.Text(x, y, TextAttr(s_, 90), core::Format(v, fmt_));
    }
    // A breakdown text, only in a diagram that shows them.
    void Breakdown(double x, double y, const std::string& t) {
        if (marks_) fig_.Text(x, y, TextAttr(s_, 90), t);
    }

    void Captions(const std::string* captions) {
        const double xc = N(z_ * 100 + (x0_ + sectLen_));
        for (int k = 0; k < 4; ++k) {
            fig_.Text(xc, y0_ + (k - 1) * capSize_, TextAttr(capSize_, 0), captions[k]);
        }
    }
    void BaseLine() { fig_.Line(x0_, y0_, x0_ + sectLen_, y0_); }

    void Segment(int i, int n) {
        const core::SlabLoadSegRec& S = rec_.Seg[i];
        StartOrdinate(i, n);
        if (i == rec_.BreakSegNo) {
            BreakPoint(S);
        } else {
            fig_.Line(X(S.XFrom), Y(S.Ord[0]), X(S.XTo), Y(S.Ord[1]));
        }
        EndOrdinate(i, n);
        if (i == rec_.DesigSegNo) Alternative(i, n);
    }

private:
    // A. The start ordinate and, where it is not the value the previous
    // segment already shows, its value.
    void StartOrdinate(int i, int n) {
        const core::SlabLoadSegRec& S = rec_.Seg[i];
        const double v = S.Ord[0];
        if (IsZero(v)) return;
        Mark(X(S.XFrom), v);
        const bool shifted = i == 1 || (i == n + 1 && footR_);
        const double x = shifted ? XS(S.XFrom) : X(S.XFrom);
        const bool desig = i == rec_.DesigSegNo;
        const double y = desig ? Tip(v) : Near(v);
        double tx = x;
        bool write = true;
        if (i == 0) {
            tx = x;
        } else {
            const core::SlabLoadSegRec& prev = rec_.Seg[i - 1];
            const bool downOrSame = v <= 0 || Same(v, prev.Ord[1]);
            if (desig) {
                tx = downOrSame ? x : XS(S.XFrom);
            } else if (i - 1 == rec_.DesigSegNo) {
                const bool upOrSameAlt = v >= 0 || Same(v, prev.OrdAlt[1]);
                if (downOrSame && upOrSameAlt) {
                    write = (i == 1 && footL_) || (i == n + 1 && footR_);
                    tx = x;
                } else {
                    tx = XS(S.XFrom);
                }
            } else {
                tx = Same(v, prev.Ord[1]) ? x : XS(S.XFrom);
            }
        }
        if (!write) return;
        Value(tx, y, v);
        Breakdown(tx, desig ? BreakdownTipY(v) : BreakdownY(), S.Txt1[0]);
    }

    // B. A segment with a break point: its ordinate, the two lines and the
    // dimension chain on the side of the base line away from the break.
    void BreakPoint(const core::SlabLoadSegRec& S) {
        if (!IsZero(S.OrdBreak)) {
            Mark(X(S.XBreak), S.OrdBreak);
            Value(X(S.XBreak), Near(S.OrdBreak), S.OrdBreak);
        }
        fig_.Line(X(S.XFrom), Y(S.Ord[0]), X(S.XBreak), Y(S.OrdBreak));
        fig_.Line(X(S.XBreak), Y(S.OrdBreak), X(S.XTo), Y(S.Ord[1]));

        double dimOff = s_ * 4.5 * z_;
        double t = s_;
        if (S.OrdBreak >= 0) {
            dimOff = -dimOff;
            t = 0;
        }
        const double yD = N(y0_ + dimOff), yT = N(y0_ + dimOff + t);
        const double P = S.ProjVal;
        struct Part {
            double from, to, mid, signedLen;
        };
        double u[3];
        Part parts[2];
        const Part toBreak{S.XFrom, S.XBreak, (S.XBreak - S.XFrom) / 2 + S.XFrom,
                           S.XBreak - S.XFrom};
        const Part toEnd{S.XBreak, S.XTo, (S.XTo - S.XBreak) / 2 + S.XBreak, S.XTo - S.XBreak};
        if (std::fabs(P) < 1e-5) {
            u[0] = S.XFrom, u[1] = S.XBreak, u[2] = S.XTo;
            parts[0] = toBreak, parts[1] = toEnd;
        } else if (P > 1e-6) {
            u[0] = S.XFrom, u[1] = S.XBreak, u[2] = S.XBreak + P;
            parts[0] = toBreak;
            parts[1] = {S.XBreak, S.XBreak + P, P / 2 + S.XBreak, P};
        } else {
            u[0] = S.XBreak + P, u[1] = S.XBreak, u[2] = S.XTo;
            parts[0] = {S.XBreak + P, S.XBreak, P / 2 + S.XBreak, P};
            parts[1] = toEnd;
        }
        for (double ux : u) fig_.Line(X(ux), y0_, X(ux), yD);
        for (const Part& p : parts) {
            fig_.Arrow(X(p.from), yD, X(p.to), yD, head_, head_, 2);
            // The centring counts a minus sign the text itself does not show.
            const double xm = N(p.mid * ls_ * z_ + x0_ -
                                core::CharLength(core::Format(p.signedLen, "0.000")) * s_ / 4);
            fig_.Text(xm, yT, TextAttr(s_, 0), core::Format(std::fabs(p.signedLen), "0.000"));
        }
    }

    // C. The end ordinate, unless the next segment starts with it.
    void EndOrdinate(int i, int n) {
        const core::SlabLoadSegRec& S = rec_.Seg[i];
        const double x = X(S.XTo), v = S.Ord[1];
        const bool desig = i == rec_.DesigSegNo;
        if (i < n + 1) {
            const core::SlabLoadSegRec& next = rec_.Seg[i + 1];
            if (!desig && Same(v, next.Ord[0]) && Same(S.XTo, next.XFrom)) return;
            if (IsZero(v)) return;
            Mark(x, v);
            Value(x, desig ? Tip(v) : Near(v), v);
            Breakdown(x, desig ? BreakdownTipY(v) : BreakdownY(g_), S.Txt1[1]);
        } else {
            if (IsZero(v)) return;
            Mark(x, v);
            Value(XS(S.XTo), Near(v), v);
            Breakdown(XS(S.XTo), BreakdownY(), S.Txt1[1]);
        }
    }

    // D. The alternative diagram of segment DesigSegNo.
    void Alternative(int i, int n) {
        const core::SlabLoadSegRec& S = rec_.Seg[i];
        const double a0 = S.OrdAlt[0], a1 = S.OrdAlt[1];
        if (!IsZero(a0)) {
            double tx = 0;
            bool write = true;
            if (i == 0) {
                Mark(X(S.XFrom), a0);
                tx = X(S.XFrom);
            } else {
                const core::SlabLoadSegRec& prev = rec_.Seg[i - 1];
                if (Same(a0, prev.Ord[1]) && Same(prev.XTo, S.XFrom)) {
                    write = false;
                } else {
                    Mark(X(S.XFrom), a0);
                    tx = XS(S.XFrom);
                }
            }
            if (write) {
                Value(tx, Far(a0), a0);
                Breakdown(tx, BreakdownY(), S.Txt2[0]);
            }
        }
        fig_.Line(X(S.XFrom), Y(a0), X(S.XTo), Y(a1));

        const double x = X(S.XTo);
        if (IsZero(a1)) return;
        if (i < n + 1) {
            const bool keep = (i == 0 && footL_) || (i == n && footR_);
            if (!keep && Same(a1, rec_.Seg[i + 1].Ord[0])) return;
        }
        Mark(x, a1);
        const double tx = i < n + 1 ? x : XS(S.XTo);
        Value(tx, a1 > 0 ? Tip(a1) : Far(a1), a1);
        Breakdown(tx, BreakdownY(), S.Txt2[1]);
    }

    FigureFile& fig_;
    double x0_, y0_, z_, ls_, lds_;
    const core::SlabLoadRec& rec_;
    bool marks_;
    double arrowMin_ = 0, sectLen_ = 0, capSize_ = 0, s_ = 0, g_ = 0;
    int head_ = 25;
    bool footL_ = false, footR_ = false;
    std::string fmt_;
};

}  // namespace

void DrawSlabPanelLoad(FigureFile& fig, const std::string& markStr, double originX,
                       double baseY, double zoom, double lenScale, double loadScale,
                       const core::SlabLoadRec& loadRec, const std::string& caption1,
                       const std::string& caption2, const std::string& caption3,
                       const std::string& caption4, int dirNo) {
    const int n = CheckedRoomCount(fig, dirNo);
    if (n == 0) return;
    const core::SlabLoadRec rec = loadRec;  // the caller's record may change meanwhile
    LoadDiagram diagram(fig, originX, baseY, zoom, lenScale, loadScale, rec, dirNo,
                        markStr.find('S') != std::string::npos);
    const std::string captions[4] = {caption1, caption2, caption3, caption4};
    diagram.Captions(captions);
    diagram.BaseLine();
    for (int i = 0; i <= n + 1; ++i) diagram.Segment(i, n);
}

}  // namespace figures
