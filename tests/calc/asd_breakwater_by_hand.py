#!/usr/bin/env python3
"""Hand values of asd_end_to_end_test.cpp for breakwater_head_asd.dov, worked
out from the formulas of the design conditions, the floating and
installation stages, the side-wall internal loads and wave pressures, the
bottom-slab loads of the wave and calm cases, the plate moments and the
allowable-stress section check, with the project's inputs. Run it to print
the values the test expects, in the form the report prints them.

Inputs taken from the project (breakwater head caisson, allowable-stress
method, H11, JIS bars D13 to D29, 2 x 2 rooms, sea-side footing only, the
slab checked in both directions, every tide case and the calm state):
  levels (m): top of the wall 2.5, caisson top 2.0, bottom -15.0, H.W.L 1.6,
    L.W.L 0.0, arbitrary tide "H.H.W.L" 2.4, internal water 0.8, draught 10;
  unit weights (kN/m3): 1 concrete 24.0, 2 lid 22.6, 3 sand 20.0,
    4 submerged sand 10.0, 5 sea water 10.1, 6 ballast 18.0, 7 20.0,
    8 mat 22.6, 9 second ballast 22.6, 10 22.6;
  thicknesses (m): slab 0.70, lid 0.50, sand 15.5, ballast 0 and 0.30,
    friction mat 0.05 (the slab's water pressure ignores the mat:
    MatFrictionSw 1); walls front 0.55, rear 0.50, side 0.45, partitions
    0.25; inner spans: end rooms 3.9 along and 4.1 across the face line,
    centre rooms 4.3 and 4.6;
  footing on the sea side (kind 2): width 1.5, tip 0.7, root 1.0 (m);
  live loads on the rooms 5 / 4 / 3 kN/m2 (H.W.L / L.W.L / H.H.W.L);
    footing surcharges (tip, root) 1, 2 / 5, 6 / 9, 10;
  design wave heights (first state) of walls 0 to 3: 6.5, 5.8, 0, 4.2 m;
    wave term H/2 (H11);
  K0 0.50; loads to 0.01, moments to 0.001; rounding 四捨五入
    (RoundingSw 2: q = Int(|x|/unit + 0.501));
  the lid weighs in air (LidWeightSw 2); acting width from the internal
    water level (WallWidthSw 1); trapezoidal wall loads (WallConvSw 2); a
    wave load the fill outweighs is ignored (WaveNegLoadSw 1); governing
    state by the sum of both ends, walls and slab (WallLoadCompSw 1,
    SlabLoadCompSw 1); a slab load with a change point becomes a trapezoid
    (SlabConvSw 0); uplift over the whole section (UpliftRangeSw 1);
    partition installation load as long-term (InstallLoadSw 1);
  wave pressures (m, kN/m2), crest at the tide + 6.4 with 0, then (tide,
    p1) and (-15.0, p2): across the face line (sea-side wall) 85.5/60.25,
    80.0/58.0, 88.0/62.0, along it (head-side wall) 60.0/45.0, 56.0/42.0,
    62.0/46.0 for H.W.L, L.W.L, H.H.W.L;
  bottom reactions (larger, smaller, width, edge of the larger: 1 inner,
    2 outer) across / along the face line: crests 290/60/7.0/1,
    280/55/7.2/1, 295/65/6.8/1 / 260/70/6.5/1, 250/65/6.7/1, 265/75/6.3/1;
    troughs 200/150/11/2, 195/148/11/2, 205/152/11/2 / 190/160/8.95/2,
    185/158/8.95/2, 195/162/8.95/2; calm 180/170/11/2, 178/168/11/2,
    182/172/11/2 / 175/170/8.95/2, 173/168/8.95/2, 177/172/8.95/2;
  uplift at the outer edge under the crests 30.5, 25.0, 28.0 / 22.0, 18.0,
    20.5, none at the inner edge (the uplift falls linearly to 0 there);
  allowable stresses 196.0, 9.0, 0.90 N/mm2; pitch class 3 (20 cm, pairs
    at 10 cm), n = 15.
Inputs taken from the report of the same run (the plate-coefficient table
and the effective depths are the program's own, not worked out here):
  K3, room 1 of the section along the face line, downward load of the
  L.W.L crest (the load of the slab worked out below), row I point 1:
  MX coefficient -0.0513 of the uniform part and -0.0179 of the
  triangular part (four-edge fixed plate, spans 4.25 and 4.50 m); K4, the
  same room's upper bars along the face line: d = 62.0 cm.
"""
import math
import os
from decimal import ROUND_HALF_UP, Decimal


def rnd(x, unit):
    """RoundValue with the project rule 四捨五入: Int(|x|/unit + 0.501)."""
    s = -1 if x < 0 else 1
    return s * math.floor(abs(x) / unit + 0.501) * unit


R3 = lambda x: rnd(x, 0.001)
RL = lambda x: rnd(x, 0.01)
RM = lambda x: rnd(x, 0.001)


def fmt(w, dec, x):
    """FormatNum: 15 significant digits, a half away from zero, right-aligned."""
    t = str(Decimal(format(x, ".15g")).quantize(Decimal(1).scaleb(-dec), rounding=ROUND_HALF_UP))
    return t if len(t) >= w else " " * (w - len(t)) + t


def mark(x):
    return "＋" if x > 0 else ("－" if x < 0 else "±")


# ---------------------------------------------------------------- K1
def E(x):
    return mark(x) + fmt(7, 3, abs(x))


print("K1 (template k1b.pfm, a breakwater)")
for line in ["72  " + E(1.6), "73  H.H.W.L", "74  " + E(2.4), "75  (m)", "04  " + E(0.0),
             "182 法線直角方向側壁堤頭側", "180 法線平行方向側壁港外側", "181 法線平行方向側壁港内側",
             "171 " + fmt(8, 3, 6.5), "173 " + fmt(8, 3, 5.8), "175 " + fmt(8, 3, 0.0),
             "183 法線直角方向側壁堤幹側", "177 " + fmt(8, 3, 4.2), "184 (m)", "18   29 ", "19   13 "]:
    print("  " + line)

# ---------------------------------------------------------------- K2 floating, installation
gw = 10.1
f = min(2.0 - (-15.0) - 10.0, 1.0)  # freeboard 7.0, limited to 1.0
Wf = RL((f + 10.0 - 0.7 * 0.5 - 0.05) * gw)
Sf = RL((f + 10.0) * gw)  # MatFrictionSw 1: the mat is not taken off
G = -RL(24.0 * 0.7 + 18.0 * 0.0 + 22.6 * 0.3 + 22.6 * 0.05)
net = RL(G + Sf)
print("K2 floating: 10 %s  20 %s  13 %s  14 %s  34 %s   figure texts %.2f %.2f %.2f" %
      (fmt(8, 2, Wf), fmt(5, 3, f), fmt(8, 2, Sf), fmt(8, 2, G), fmt(8, 2, net), Wf, net, net))
print("K2 installation (long-term): 02 %s" % fmt(8, 2, RL(gw / 1.5)))

# ---------------------------------------------------------------- K2 side walls
Li, Zb, K0 = 0.8, -14.65, 0.5
width = R3(Li - Zb)  # 15.45 from the internal water level
live = {1.6: 5.0, 0.0: 4.0, 2.4: 3.0}


def fill(T, span):
    """Fill pressure with the lid in air: B1 at Li, B3 from depth L down, total D."""
    B1 = RL((T + 0.5 * 22.6) * K0)
    L = min(span, R3(Li - Zb))
    L2 = R3(Li - L - Zb)
    B3 = RL(10.0 * L * K0 + B1)
    return B1, B3, L2, RL((B1 + B3) * 0.5 * L + B3 * L2)


# Internal loads: the front level is the lowest tide ticked (L.W.L 0.0)
# with the live load of L.W.L (4.0). With a design wave height the front
# drops to the trough, H/2 below: S' = 10.1 x dHt over the depth dHt above
# the trough and constant below it; the design load is the fill plus S'
# (all factors 1.0), its bottom value the two pressures at the slab's
# mid-plane, its top value what makes the trapezoid carry the total.
# Without one (wall 2) S = 10.1 x dH in the same way.
def inner(span, HD):
    B1, B3, L2, D = fill(4.0, span)
    dH = R3(Li - 0.0)
    if HD > 0.0001:
        dHt = min(R3(Li - 0.0 + R3(HD / 2)), R3(Li - Zb))
        ht = R3(Li - dHt - Zb)
        Sp = RL(gw * dHt)
        total = RL(max(RL(Sp * 0.5 * dHt + Sp * ht), 0) + D)
        bottom = RL(B3 + Sp)
    else:
        h = R3(Li - dH - Zb)
        S = RL(gw * dH)
        total = RL(max(RL(S * 0.5 * dH + S * h), 0) + D)
        bottom = RL(S + B3)
    return RL(total * 2 / width - bottom), bottom, total


walls = {0: (3.9, 6.5), 3: (3.9, 4.2), 1: (4.1, 5.8), 2: (4.1, 0.0)}
inner_load = {w: inner(*walls[w]) for w in walls}
for w in (0, 3, 1, 2):
    top, bottom, total = inner_load[w]
    print("K2 wall %d inner: total 00 %s  top 16 %s  bottom 20 %s" %
          (w, fmt(8, 2, total), fmt(8, 2, top), fmt(8, 2, bottom)))


# Wave pressure (factors 1.0): the diagram cut to the acting width, Li down
# to the slab's mid-plane, each cut ordinate interpolated and rounded; the
# net total is the wave total H less the fill total D; the top value is
# the wave ordinate at Li less the fill pressure B1 there, the bottom value
# what makes the trapezoid carry the net total.
def wave(span, tide, p1, p2):
    """The wave block of one tide: the ordinate table cut to Li .. Zb, the
    total H, the net total, the ordinate at Li and the design top and
    bottom."""
    B1, B3, L2, D = fill(live[tide], span)
    pts = [[tide + 6.4, 0.0], [tide, p1], [-15.0, p2]]
    rows, H, pT = [], 0.0, -1.0
    for a, b in zip(pts, pts[1:]):
        if (a[0] >= Li and b[0] >= Li) or (a[0] <= Zb and b[0] <= Zb):
            continue
        if a[0] > Li > b[0]:
            a[1], a[0] = RL(b[1] + (a[1] - b[1]) * (Li - b[0]) / (a[0] - b[0])), Li
        if abs(a[0] - Li) < 0.00001:
            pT = a[1]
        if a[0] > Zb > b[0]:
            b[1], b[0] = RL(b[1] + (a[1] - b[1]) * (Zb - b[0]) / (a[0] - b[0])), Zb
        h = R3(a[0] - b[0])
        area = RL(RL(b[1] + a[1]) * 0.5 * h)
        H = RL(area + H)
        rows.append((a[1], b[1], h, area))
    pT = max(pT, 0.0)
    netv = RL(H - D)
    top = RL(pT - B1)
    bottom = RL(netv * 2 / width - top)
    return B1, B3, L2, D, rows, H, netv, pT, top, max(bottom, 0.0)


tides = [(1.6, "H.W.L時"), (0.0, "L.W.L時"), (2.4, "H.H.W.L時")]
for w, span, values in [(1, 4.1, [(85.5, 60.25), (80.0, 58.0), (88.0, 62.0)]),
                        (0, 3.9, [(60.0, 45.0), (56.0, 42.0), (62.0, 46.0)])]:
    states = []
    for (tide, caption), (p1, p2) in zip(tides, values):
        B1, B3, L2, D, rows, H, netv, pT, top, bottom = wave(span, tide, p1, p2)
        states.append((top, bottom))
        print("K2 wall %d wave %s: fill 03 %s 06 %s 11 %s 50 %s" %
              (w, caption, fmt(8, 2, B1), fmt(8, 2, B3), fmt(7, 3, L2), fmt(8, 2, D)))
        for n, (hi, lo, h, a) in enumerate(rows, 1):
            print("    H%d  01 %s  02 %s  03 %s  04 %s" % (n, fmt(8, 2, hi), fmt(8, 2, lo),
                                                         fmt(8, 3, h), fmt(8, 2, a)))
        print("    完波設台K: 03 %s 04 %s 24 %s 25 %s 26 %s 30 %s" %
              (fmt(8, 2, B1), fmt(8, 2, pT), fmt(8, 2, H), fmt(8, 2, netv), fmt(8, 2, top),
               fmt(8, 2, bottom)))
    gov = max(range(3), key=lambda i: (states[i][0] + states[i][1], -i))
    print("K2 wall %d governing wave state (largest sum): %s  %.2f %.2f; second state 0 0" %
          (w, tides[gov][1], states[gov][0], states[gov][1]))

# ---------------------------------------------------------------- K2 bottom slab
# Section coordinates: across the face line the sea-side footing (1.5 m)
# starts the section, then the wall centre lines 1.5 + 0.55/2 = 1.775,
# 1.775 + 0.275 + 4.1 + 0.125 = 6.275 and 6.275 + 0.125 + 4.1 + 0.25 =
# 10.75, the end 11.00 (no land-side footing). Along it the side walls
# 0.45: 0.225, 4.475, 8.725, end 8.95. Segments: footing or wall half,
# room 1, room 2, wall half.
SEG = {0: [(0.0, 1.5), (1.775, 6.275), (6.275, 10.75), (10.75, 11.0)],
       1: [(0.0, 0.225), (0.225, 4.475), (4.475, 8.725), (8.725, 8.95)]}
LEN = {0: 11.0, 1: 8.95}
TIDE = {1: 1.6, 2: 0.0, 3: 2.4}
LIVE = {1: 5.0, 2: 4.0, 3: 3.0}
FOOT_SURCH = {1: (1, 2), 2: (5, 6), 3: (9, 10)}
REACT = {0: {1: (290, 60, 7.0, 1), 2: (280, 55, 7.2, 1), 3: (295, 65, 6.8, 1),
             5: (200, 150, 11.0, 2), 6: (195, 148, 11.0, 2), 7: (205, 152, 11.0, 2),
             17: (180, 170, 11.0, 2), 18: (178, 168, 11.0, 2), 19: (182, 172, 11.0, 2)},
         1: {1: (260, 70, 6.5, 1), 2: (250, 65, 6.7, 1), 3: (265, 75, 6.3, 1),
             5: (190, 160, 8.95, 2), 6: (185, 158, 8.95, 2), 7: (195, 162, 8.95, 2),
             17: (175, 170, 8.95, 2), 18: (173, 168, 8.95, 2), 19: (177, 172, 8.95, 2)}}
UPLIFT = {0: {1: 30.5, 2: 25.0, 3: 28.0}, 1: {1: 22.0, 2: 18.0, 3: 20.5}}
CAPTION = {1: "山HWL:波の山H.W.L時", 2: "山LWL:波の山L.W.L時", 3: "山任意:波の山H.H.W.L時",
           5: "谷HWL:波の谷H.W.L時", 6: "谷LWL:波の谷L.W.L時", 7: "谷任意:波の谷H.H.W.L時",
           17: "静HWL:静穏時H.W.L時", 18: "静LWL:静穏時L.W.L時", 19: "静任意:静穏時H.H.W.L時"}


def reaction(case, d, x):
    big, small, b, side = REACT[d][case]
    L = LEN[d]
    if side == 2:  # from the outer edge
        return 0.0 if x - b > 0.0001 else RL(small + (b - x) * (big - small) / b)
    return 0.0 if L - b - x > 0.0001 else RL(big - (L - x) * (big - small) / b)


def uplift(case, d, x):
    u = UPLIFT[d].get(case, 0.0)
    return RL(u - u * x / LEN[d])


# Each case: the reaction R varies linearly from the larger value at its
# edge to the smaller one at the reaction width and is 0 beyond; the uplift
# U falls from its value at the outer edge to 0 at the inner edge; the dead
# load D is the weight of the layers and the live load on the rooms and the
# submerged footing weight plus its surcharge on the footing; F is the water
# pressure at the caisson bottom (0 under the footing); W' = R + U + D + F.
# Where the reaction ends inside a room, that room's three ordinates (start,
# break, end; all of one sign, the break not beyond both ends) become the
# trapezoid of the same area that keeps the larger end: W2 = 2 A / L - Pbig.
# The calm cases take the calm reaction, no uplift: W = D + F + R.
def case_load(case, d):
    """Segment ordinates of R, U, D, F, W' and W (W' converted) of one case."""
    t = case - 16 if case >= 17 else (case if case <= 3 else case - 4)
    room = -RL(22.6 * 0.5 + 20.0 * 15.5 + 20.0 * 0 + 22.6 * 0.3 + 24.0 * 0.7 + LIVE[t])
    hydro = RL((TIDE[t] + 15.0) * gw)
    s1, s2 = FOOT_SURCH[t]
    gp = 24.0 - gw
    out = []
    for k, (x0, x1) in enumerate(SEG[d]):
        footing = d == 0 and k == 0
        Dl = (-RL(gp * 0.7) - s1, -RL(gp * 1.0) - s2) if footing else (room, room)
        F = 0.0 if footing else hydro
        R = (reaction(case, d, x0), reaction(case, d, x1))
        U = (uplift(case, d, x0), uplift(case, d, x1)) if case <= 8 else (0.0, 0.0)
        W = tuple(RL(U[i] + R[i] + Dl[i] + F) for i in range(2))
        big, small, b, side = REACT[d][case]
        xb = LEN[d] - b if side == 1 else b
        seg = dict(R=R, U=U, D=Dl, F=F, W=W, design=W)
        if x0 + 0.0001 < xb < x1 - 0.0001:  # the reaction ends inside this segment
            Ub = RL(UPLIFT[d].get(case, 0.0) * (1 - xb / LEN[d])) if case <= 8 else 0.0
            Pb = RL(Ub + small + Dl[0] + F)
            P0, P1 = W
            assert (P0 <= 0 and P1 <= 0 and Pb <= 0) or (P0 >= 0 and P1 >= 0 and Pb >= 0)
            assert not (abs(Pb) > abs(P0) and abs(Pb) > abs(P1))  # not convex
            a0, a1 = R3(xb - x0), R3(x1 - xb)
            A0, A1 = RL((Pb + P0) * a0 / 2), RL((P1 + Pb) * a1 / 2)
            Atot = A0 + A1
            if abs(P0) >= abs(P1):
                W2 = RL(2 * Atot / (x1 - x0) - P0)
                design = (P0, W2)
                Pbig = P0
            else:
                W2 = RL(2 * Atot / (x1 - x0) - P1)
                design = (W2, P1)
                Pbig = P1
            seg.update(xb=xb, Rb=small, Ub=Ub, Pb=Pb, a0=a0, a1=a1, A0=A0, A1=A1, Atot=Atot,
                       Pbig=Pbig, W2=W2, design=design)
        out.append(seg)
    return room, hydro, out


def show(case, d):
    room, hydro, segs = case_load(case, d)
    print("K2 slab %s, %s: D0 %s  F %s" % (CAPTION[case].split(":")[1],
                                           "across" if d == 0 else "along", fmt(8, 2, -room),
                                           fmt(8, 2, hydro)))
    for k, s in enumerate(segs):
        print("    segment %d: R %6.2f %6.2f  U %5.2f %5.2f  D %7.2f %7.2f  F %6.2f  W' %7.2f %7.2f"
              "  W %7.2f %7.2f" % ((k,) + s["R"] + s["U"] + s["D"] + (s["F"],) + s["W"] + s["design"]))
        if "Pb" in s:
            B = lambda v: "(" + fmt(8, 2, v) + ")" if v < 0 else fmt(8, 2, v)
            print("      break at %.3f: R %.2f U %.2f W' %.2f;  完底変1: 00 %s 02 %s 03 %s 04 %s"
                  " 05 %s 07 %s 08 %s 09 %s 10 %s 11 %s 12 %s 13 %s 14 %s 15 %s" %
                  (s["xb"], s["Rb"], s["Ub"], s["Pb"], fmt(8, 3, s["W"][0]), fmt(8, 3, abs(s["Pb"])),
                   fmt(8, 3, s["a0"]), fmt(8, 2, s["A0"]), fmt(8, 3, s["Pb"]), fmt(8, 3, abs(s["W"][1])),
                   fmt(8, 3, s["a1"]), fmt(8, 2, s["A1"]), fmt(8, 2, s["Atot"]), fmt(8, 2, s["Pbig"]),
                   B(s["Atot"]), fmt(8, 3, SEG[d][k][1] - SEG[d][k][0]),
                   B(s["Pbig"]), fmt(8, 2, s["W2"])))


for case, d in [(1, 0), (5, 0), (17, 0), (1, 1), (2, 1)]:
    show(case, d)


def governing(d, k, down):
    """Rule 1: the case whose part (upward or downward) has the larger sum."""
    best, label = (0.0, 0.0), ""
    for case in (1, 2, 3, 5, 6, 7, 17, 18, 19):
        W = case_load(case, d)[2][k]["design"]
        part = tuple(min(v, 0.0) if down else max(v, 0.0) for v in W)
        if (sum(part) < sum(best)) if down else (sum(part) > sum(best)):
            abbr, text = CAPTION[case].split(":")
            best, label = part, abbr + ("下" if down else "上") + ":" + text
    return best, label


for name, d, k, down, slot in [("across, footing, upward", 0, 0, False, "SlabLoadPerp 21"),
                               ("across, room A, downward", 0, 1, True, "SlabLoadPerp 23"),
                               ("along, room 1, downward", 1, 1, True, "SlabLoadPara 23")]:
    (v0, v1), label = governing(d, k, down)
    print("K2 governing %s (%s, segment %d): %.2f %.2f  %s" % (name, slot, k, v0, v1, label))

# ---------------------------------------------------------------- K3, K4
# Room 1 along the face line, four-edge fixed plate (LX 4.25 across the
# points, LY 4.50), downward load of the L.W.L crest: -179.83 at the edge of
# point 1 (uniform part) and -57.19 at the edge of point 5, so the
# triangular part is -57.19 - (-179.83) = 122.64, zero at the point-1 edge.
# pl2 = L x (L x q) to 0.001 with the shorter span L = 4.25.
(P0, W2) = case_load(2, 1)[2][1]["design"]
pl_u = RM(4.25 * (4.25 * P0))
pl_t = RM(4.25 * (4.25 * (W2 - P0)))
M_u = RM(-0.0513 * pl_u)
M_t = RM(-0.0179 * pl_t)
M = RM(M_u + M_t)
print("K3 room 1 along, L.W.L crest downward: 05 %s / %s, row I point 1: MX %s + %s = %s" %
      (fmt(8, 2, pl_u), fmt(8, 2, pl_t), fmt(8, 3, M_u), fmt(8, 3, M_t), fmt(8, 3, M)))

# The bar combinations of pitch class 3 (20 cm; pairs at 10 cm) of the JIS
# table, ascending area, both sizes from D13 to D29: D13 633.5, D16 993.0,
# D13+D13 1267.0, D19 1432.5 ...
here = os.path.dirname(os.path.abspath(__file__))
combos = []
for line in open(os.path.join(here, "..", "..", "tables", "NewTek.Dat")):
    item = line.strip().split(",")
    if item[0] == "20" and all(b == 0 or 13 <= b <= 29 for b in (int(item[1]), int(item[2]))):
        bars = "D%s,D%s" % (item[1], item[2]) if item[2] != "0" else "D" + item[1]
        combos.append((bars, float(item[3])))


def section(M, d):
    Mn, dm = M * 1e6, d * 10
    Ar = rnd(Mn / (dm * 7 / 8 * 196.0), 1)
    bars, area = next(c for c in combos if rnd(c[1], 1) >= Ar)
    while True:
        As = rnd(area, 1)
        p = rnd(As / (dm * 1000), 0.00001)
        k = rnd(math.sqrt((15 * p) ** 2 + 30 * p) - 15 * p, 0.00001)
        j = rnd(1 - k / 3, 0.00001)
        ss = rnd(Mn / (As * j * dm), 0.1)
        sc = rnd(2 * Mn / (dm * dm * k * j * 1000), 0.01)
        if ss < 196.0 and sc < 9.0:  # both strictly below the allowables
            break
        bars, area = next(c for c in combos if rnd(c[1], 1) >= As + 1)
    pitch = 10.0 if "," in bars else 20.0
    print("K4 room 1 along, upper bars: 04 %s 02 %s 03 %s 05 %s 06 %s 07 %s 08 %s 09 %s 10 %s"
          "   (p %.5f k %.5f j %.5f)" %
          (fmt(8, 3, M), fmt(5, 1, d), fmt(5, 2, rnd(Ar * 0.01, 0.01)), bars, fmt(5, 1, pitch),
           fmt(6, 2, rnd(As * 0.01, 0.01)), fmt(6, 3, j), fmt(6, 1, ss), fmt(6, 2, sc), p, k, j))


section(M, 62.0)
section(RM(M_u + RM(-0.0334 * pl_t)), 62.0)  # row I point 5: triangular coefficient -0.0334
