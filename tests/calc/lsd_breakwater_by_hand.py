#!/usr/bin/env python3
"""Hand values of lsd_end_to_end_test.cpp for breakwater_head_lsd.dov, worked
out from the formulas of the design-condition section, the floating and
installation stages, the ultimate bending and shear checks, the crack width,
the chloride ion and the compressive stress, with the project's inputs.
Run it to print the values the test expects.

Inputs taken from the project (breakwater head caisson, H19, 1 x 2 rooms,
sea-side footing only):
  levels: top of the wall 2.5, caisson top 2.0, bottom -15.0, H.W.L 1.6,
  L.W.L 0.0, arbitrary tide "H.H.W.L" 2.4, draught 10.0 (m);
  unit weights 24.0 22.6 20.0 10.0 10.1 18.0 20.0 22.6 22.6 22.6 (kN/m3);
  slab 0.70, ballast layers 0.0 and 0.3, friction mat 0.05 (m), the
  slab's hydrostatic pressure ignores the mat (MatFrictionSw 1);
  Fyk 345, Fuk 490, Fck 30 (N/mm2); Es 200, Ec 28 (kN/mm2);
  TCVN bars, diameters 10 12 14 16 18 20 22 25 28 32, sizes allowed 14 to
  22 (positions 2 to 6), bar names used as diameters; pitch class 3
  (20 cm, halves 10 cm); covers: wall 7.0/5.0, slab 7.0/5.0, footing
  10.0/10.0 (cm); FillK0 0.50; loads to 0.01; rounding 四捨五入
  (RoundingSw 2: q = Int(x + 0.501)).
  H19 factors: gamma_s 1.0, gamma_c 1.3 (ultimate), 1.0 (serviceability);
  gamma_b bending 1.1, shear of the concrete 1.3; gamma_i 1.1 ultimate,
  1.0 serviceability; breakwater construction-stage load factors: floating
  side wall 1.1 / 0.5, floating slab hydrostatic 1.1 / 0.5, floating slab
  dead load 0.9 / 0.5, installation partition 1.1 / 0.5.
  Crack width: k1 1.0, one layer (k3 = 1), k2 = 15/(30/1.0 + 20) + 0.7 =
  1.0, so F = 1.1; shrinkage 0.00015 for walls, slab and footing; Wlim
  coefficient 0.0035 for outer and lower bars.
  Chloride: gamma_cl 1.3, Clim 1.2, C0 9.0 outer wall face, 4.5 lower slab
  face and footing; t 50 years; Dk 0.065; D0 200.
  Footing shear: deep beam (FootShearSw 1), no shear reinforcement.
Inputs taken from the member-force section K3 of the same run (the summary
moments the checks receive: case 1 ultimate, 2 serviceability, 4 the
compressive-stress moment) and from the effective-depth page of K4:
  A  parallel wall on the sea side (head side), horizontal outer bars,
     corrected row I' point 7: M1 42.840, M2 31.794, M4 25.060 kN m,
     d 47.0 cm, cover 7.0 cm;
  B  bottom slab room A, perpendicular lower bars, I point 5:
     M1 131.399, M2 81.060, M4 29.789 kN m, d 70.3 cm, cover 7.0 cm;
  C  sea-side footing, lower bars: M1 216.398, M2 154.459, M4 97.928 kN m,
     d 97.3 cm (bending), 79.0 cm (shear section), Vd 192.355 kN
     (ultimate), 137.295 kN (serviceability), cover 10.0 cm.
Fatigue (K5, standard direction), from the screening and rank pages: the
sea-side wall's vertical span bars, outer face (phi 18), permanent stress
0, stress range 194.976 N/mm2 at rank 1 (H 5.0 m, 1.0 thousand cycles) and
81.473 at rank 2 (H 4.0 m); gamma_s of fatigue 1.05, gamma_i 1.0; k = 0.12.
"""
import math
import os


def rnd(x, unit):
    """RoundValue with the project rule 四捨五入: Int(|x|/unit + 0.501)."""
    s = -1 if x < 0 else 1
    return s * math.floor(abs(x) / unit + 0.501) * unit


def fmt(w, dec, x):
    return ("%." + str(dec) + "f") % x if len("%.*f" % (dec, x)) >= w else ("%*.*f" % (w, dec, x))


def erf(x):  # Simpson's rule, 1000 strips
    if x == 0:
        return 0.0
    h = x / 1000
    s = 1 + math.exp(-x * x)
    for i in range(1, 1000):
        s += (4 if i % 2 else 2) * math.exp(-(i * h) ** 2)
    return min(1.0, s * h / 3 * 2 / math.sqrt(3.14159265358979))


# ---------------------------------------------------------------- K1
def sign(x):
    return "＋" if x > 0 else ("－" if x < 0 else "±")


def S(x):
    return sign(x) + fmt(7, 3, abs(x))


k1 = [("00", S(2.5)), ("01", S(2.0)), ("02", S(-15.0)), ("72", S(1.6)), ("04", S(0.0)),
      ("73", "H.H.W.L"), ("74", S(2.4)), ("75", "(m)")]
k1 += [(f, fmt(8, 3, v)) for f, v in [("171", 6.5), ("173", 5.8), ("175", 0), ("172", 3.1),
                                      ("174", 2.9), ("176", 0), ("177", 4.2), ("178", 2.0)]]
k1 += [(f, fmt(8, 2, v)) for f, v in zip(["06", "07", "08", "09", "10", "11", "12", "13", "70", "71"],
                                         [24.0, 22.6, 20.0, 10.0, 10.1, 18.0, 20.0, 22.6, 22.6, 22.6])]
k1 += [(f, fmt(8, 1, v)) for f, v in [("51", 345), ("80", 490), ("52", 200), ("53", 30), ("54", 28)]]
k1 += [(f, fmt(6, 1, v)) for f, v in [("15", 7.0), ("16", 5.0), ("17", 7.0), ("30", 5.0),
                                      ("31", 10.0), ("32", 10.0)]]
k1 += [("18", " 22 "), ("19", " 14 "), ("20", fmt(6, 1, 20.0)), ("21", fmt(6, 1, 10.0)),
       ("22", fmt(5, 2, 0.5))]
print("K1")
for f, v in k1:
    print("  %-4s%s" % (f, v))

# ---------------------------------------------------------------- K2 floating
H, dr, t, mat, gw = 2.0 - (-15.0), 10.0, 0.7, 0.05, 10.1
h = min(H - dr, 1.0)
Pw = rnd((h + dr - t * 0.5 - mat) * gw, 0.01)
Sf = rnd((h + dr - 0) * gw, 0.01)
Dl = -rnd(24.0 * t + 18.0 * 0.0 + 22.6 * 0.3 + 22.6 * mat, 0.01)
print("K2 floating: Pw %.2f  ult %.2f  svc %.2f  h %.3f  Sf %.2f  D %.2f  tbl3 %.2f  tbl4 %.2f" %
      (Pw, rnd(1.1 * Pw, 0.01), rnd(0.5 * Pw, 0.01), h, Sf, Dl,
       rnd(0.9 * Dl + Sf * 1.1, 0.01), rnd(0.5 * Dl + 0.5 * Sf, 0.01)))
Pi = rnd(gw, 0.01)
print("K2 installation: Pi %.2f  ult %.2f  svc %.2f" % (Pi, rnd(1.1 * Pi, 0.01), rnd(0.5 * Pi, 0.01)))

# ---------------------------------------------------------------- K2 side walls
# Internal loads of wall 1 (sea side, span 4.1 m) in the wave trough:
# DesignLoadTbl(14..17). Internal water level Li 0.8 (also the top of the
# fill and of the acting width), slab mid-plane Zb = -15 + 0.35 = -14.65,
# lid 0.5 m weighing in air (22.6), submerged fill 10.0, K0 0.5, live load
# on the top T = 4.0 (L.W.L); the front level is the lowest ticked tide,
# L.W.L 0.0, for both states; design wave heights 5.8 / 2.9 m, the trough
# Hmax/3 below the front level. Factors (inner loads): fill and water 1.1,
# their variation 1.2 ultimate; 1.0 serviceability.
R3 = lambda x: rnd(x, 0.001)
RL = lambda x: rnd(x, 0.01)
Li, Zb, K0, gsub = 0.8, -14.65, 0.5, 10.0
width = R3(Li - Zb)


def fill(T, span):
    B1 = RL((T + 0.5 * 22.6) * K0)
    L = min(span, R3(Li - Zb))
    L2 = R3(Li - L - Zb)
    B3 = RL(gsub * L * K0 + B1)
    return B1, B3, RL((B1 + B3) * 0.5 * L + B3 * L2)


def inner(span, T, W, HD, gE, gW, gS):
    B1, B3, Dt = fill(T, span)
    dH = R3(Li - W)
    h = R3(Li - dH - Zb)
    S = RL(gw * dH)
    totS = max(RL(S * 0.5 * dH + S * h), 0)
    dHt = min(R3(Li - W + R3(HD / 3)), R3(Li - Zb))
    ht = R3(Li - dHt - Zb)
    St = RL(gw * dHt)
    totSt = max(RL(St * 0.5 * dHt + St * ht), 0)
    dS = RL(totSt - totS)
    total = RL(gW * totS + gE * Dt + gS * dS)
    bottom = RL(S * gW + B3 * gE + gS * RL(St - S))
    return RL(total * 2 / width - bottom), bottom


print("K2 wall 1 inner: ult %.2f %.2f  svc %.2f %.2f  (DesignLoadTbl 14..17)" %
      (inner(4.1, 4.0, 0.0, 5.8, 1.1, 1.1, 1.2) + inner(4.1, 4.0, 0.0, 2.9, 1.0, 1.0, 1.0)))


# Outer wave pressure on the wall over the acting width, less the inner
# fill pressure (the fill block with the live load of the case's tide:
# H.W.L 5.0, L.W.L 4.0, H.H.W.L 3.0), converted to a trapezoid of the same
# total; a negative ordinate is set to 0 (WaveNegLoadSw 1). Factors: wave
# 1.2 and inner fill 0.9 ultimate, 1.0 and 1.0 serviceability. The
# governing case of a state has the largest sum of its two ordinates.
def profile_at(pts, z):
    for (z1, p1), (z2, p2) in zip(pts, pts[1:]):
        if z2 <= z <= z1:
            return p1 + (p2 - p1) * (z1 - z) / (z1 - z2)
    return pts[-1][1]


def wave(span, T, pts, gWave, gE):
    B1, B3, Dt = fill(T, span)
    cuts = [Li] + [z for z, _ in pts if Zb < z < Li] + [Zb]
    total = 0.0
    for z1, z2 in zip(cuts, cuts[1:]):
        total += RL((RL(profile_at(pts, z1)) + RL(profile_at(pts, z2))) / 2 * R3(z1 - z2))
    top = RL(profile_at(pts, Li))
    upper = RL(gWave * top - gE * B1)
    net = RL(gWave * total - gE * Dt)
    lower = RL(net * 2 / width - upper)
    return max(upper, 0), max(lower, 0)


def governing(cases):
    best = cases[0]
    for c in cases[1:]:
        if c[0] + c[1] > best[0] + best[1]:
            best = c
    return best


tides = [(1.6, 5.0), (0.0, 4.0), (2.4, 3.0)]
for name, span, ult, svc in [
        ("wall 1, standard direction", 4.1, [85.5, 60.25, 80.0, 58.0, 88.0, 62.0], [45.0, 32.0, 42.0, 30.0, 47.0, 33.0]),
        ("wall 0, head direction (DesignLoadTbl 22..25)", 3.9, [60.0, 45.0, 56.0, 42.0, 62.0, 46.0],
         [35.0, 25.0, 33.0, 24.0, 36.0, 26.0])]:
    out = []
    for values, crest, g in ((ult, 6.4, (1.2, 0.9)), (svc, 3.4, (1.0, 1.0))):
        cases = []
        for k, (W, T) in enumerate(tides):
            pts = [(W + crest, 0.0), (W, values[2 * k]), (-15.0, values[2 * k + 1])]
            cases.append(wave(span, T, pts, *g))
        out += governing(cases)
    print("K2 %s outer: ult %.2f %.2f  svc %.2f %.2f" % ((name,) + tuple(out)))

# ---------------------------------------------------------------- K2 bottom slab
# SlabLoadPerp case 21 (governing upward ultimate load) at segment 0, the
# sea-side footing (0 .. 1.5 m from the sea-side edge), and case 23
# (governing downward ultimate load) at segment 3, the land-side end where
# this caisson has no footing.
#   Room load D = -(22.6*0.5 + 20*10.2 + 20*0 + 22.6*0.3 + 24*0.7 + q) with
#   the top surcharge q 5 / 4 / 3 (H.W.L / L.W.L / H.H.W.L); footing weight
#   (24 - 10.1) x 0.7 at the tip and x 1.0 at the root, less the footing
#   surcharges 1, 2 / 5, 6 / 9, 10; hydrostatic F = (tide + 15) x 10.1 on
#   the rooms, 0 on the footing. Reactions (value at the edge, value at the
#   width, width, edge) vary linearly: calm 100/90/10, 98/92/10, 102/91/10
#   and trough 180/180/9.5, 175/170/9.8, 185/178/9.4 from the sea-side
#   edge; crests 250/120/8.0, 240/110/8.5, 255/125/7.8 from the land-side
#   edge. The troughs have no uplift.
#   W = 1.2 (R' - R) + 1.1 D\D0 where the load is upward (trough, sW = +1,
#   sR = +1); 0.9 D\D0 where it is downward and R' - R = 0.
def spread(v1, v2, width, x):  # increment rounded, the far value added
    return RL((v1 - v2) - (v1 - v2) * x / width) + v2 if x <= width else 0.0


gp = 24.0 - 10.1
foot_dead = [(-RL(gp * 0.7) - s1, -RL(gp * 1.0) - s2) for s1, s2 in [(1, 2), (5, 6), (9, 10)]]
calm = [(100, 90, 10), (98, 92, 10), (102, 91, 10)]
trough = [(180, 180, 9.5), (175, 170, 9.8), (185, 178, 9.4)]
names = ["谷HWL上:波の谷H.W.L時", "谷LWL上:波の谷L.W.L時", "谷任意上:波の谷H.H.W.L時"]
seg0 = []
for g in range(3):
    W = []
    for k, x in enumerate((0.0, 1.5)):
        perm = RL(foot_dead[g][k] + 0 + spread(*calm[g], x))
        dR = RL(spread(*trough[g], x) - spread(*calm[g], x))
        W.append(RL(1.2 * dR + 1.1 * perm))
    seg0.append(W)
best = max(range(3), key=lambda g: sum(seg0[g]))
print("K2 slab troughs at segment 0: %s" % seg0)
print("K2 SlabLoadPerp 21, segment 0: %.2f %.2f  %s" % (seg0[best][0], seg0[best][1], names[best]))
# The crests do not reach the footing (their reactions end 8.5 m at most
# from the land-side edge), so there R' - R < 0 and W is at most
# 1.1 x 89.27 + 1.2 x 30.5 = 134.8 at either end, below every trough; the
# floating stage leaves a present footing at 0.
room = [-RL(22.6 * 0.5 + 20 * 10.2 + 20 * 0 + 22.6 * 0.3 + 24 * 0.7 + q) for q in (5, 4, 3)]
hydro = [RL((t + 15.0) * 10.1) for t in (1.6, 0.0, 2.4)]
seg3 = [RL(0.9 * RL(room[g] + hydro[g])) for g in range(3)]
worst = min(range(3), key=lambda g: seg3[g])
print("K2 slab troughs at segment 3: %s" % seg3)
print("K2 SlabLoadPerp 23, segment 3: %.2f %.2f  %s" % (seg3[worst], seg3[worst],
                                                       names[worst].replace("上", "下")))
# The crests push up at the land-side edge (their reactions start there)
# and the floating stage is upward: neither has a downward part there.

# ---------------------------------------------------------------- K3
# Corner correction of the sea-side corner (wall 0 head side = grid A,
# wall 1 sea side = grid B), point 7, wave-trough state (ultimate), from the
# plate moments of the K3 page: A row I 47.014 -> -47.014, A row III
# (corner) MA = 94.028, B row III MB = 85.680, B row I = -42.840;
# distribution factors e1 0.347, e2 0.653 (halves h1, h2).
MA, MB, AI, BI, e1, e2 = 94.028, 85.680, -47.014, -42.840, 0.347, 0.653
RM = lambda x: rnd(x, 0.001)  # moments to 0.001 (MomDecCnt 3)
dM = RM(abs(MA - MB))
cA, cB = RM(e1 * 0.5 * dM), RM(e2 * 0.5 * dM)
dA, dB = RM(dM * e1), RM(dM * e2)
A1, B1 = RM(AI - cA), RM(BI + cB)  # MA >= MB
A3, B3 = RM(MA - dA), RM(MB + dB)
# Second pass: a far-edge value never shrinks in magnitude.
A1f = AI if abs(AI) > abs(A1) else A1
B1f = BI if abs(BI) > abs(B1) else B1
print("K3 corner, point 7: dM %.3f  first pass A'I %.3f  A'III %.3f  B'III %.3f  B'I %.3f;"
      "  corrected A'I %.3f  B'I %.3f" % (dM, A1, A3, B3, B1, A1f, B1f))
# So the corrected row I' of wall 1 keeps -42.840 at point 7: the
# design moment of cell A (outer bars, negative moments) in K4.

# ---------------------------------------------------------------- K4
# The bar combinations of the 20 cm class of the TCVN table, ascending area.
here = os.path.dirname(os.path.abspath(__file__))
combos = []
for line in open(os.path.join(here, "..", "..", "tables", "NewTekTCVN.Dat")):
    f = line.strip().split(",")
    if f[0] == "20":
        combos.append((int(f[1]), int(f[2]), float(f[3])))
allowed = lambda c: all(b == 0 or 14 <= b <= 22 for b in c[:2])

fyd = rnd(345 / 1.0, 0.1)
fcd = rnd(30 / 1.3, 0.1)
C = rnd(1700 * fcd, 1)
n = rnd(200 / 28, 0.1)
F = 1.1 * 1.0 * (15 / (30 / 1.0 + 20) + 0.7) * 1.0


def ultimate(M1, d, As):
    p = rnd(As / (d * 1000), 0.00001)
    mud = (1 - p * (fyd / fcd) / 1.7) * As * fyd * d / 1.1
    return rnd(mud * 1e-6, 0.001), rnd(1.1 * M1 * 1e6 / mud, 0.01)


def required(M1, d):
    D = d * d - 4 * 1.1 * 1.1 * M1 * 1e6 / C
    return rnd((d - math.sqrt(D)) * C / (2 * fyd), 1)


def service(M2, M4, d, c, combo, C0):
    d1, d2, area = combo
    As = rnd(area, 1)
    cs = 100.0 if d2 else 200.0
    phi = d2 if 0 < d2 < d1 else d1
    p = rnd(As / (d * 1000), 0.00001)
    k = rnd(math.sqrt((n * p) ** 2 + 2 * n * p) - n * p, 0.00001)
    j = rnd(1 - k / 3, 0.00001)
    sse = rnd(M2 * 1e6 / (As * j * d), 0.001)
    Wmm = (4 * c + 0.7 * (cs - phi)) * F * (sse / 200000 + 0.00015)  # the search compares mm
    W = rnd(Wmm * 0.1, 0.0001)
    Wlim = rnd(0.0035 * c * 0.1, 0.0001)
    wl = rnd(3 * (sse / 200000 + 0.00015), 0.000001)
    Dd = rnd((W / Wlim) ** 2 * wl * 200 + 1.0 * 0.065, 0.000001)
    x = 0.1 * c / (2 * math.sqrt(Dd * 50))
    Cd = rnd(1.3 * C0 * (1 - erf(x)), 0.000001)
    ratio = rnd(1.0 * Cd / 1.2, 0.01)
    jc = rnd(1 - k / 3, 0.001)
    sc = 2 * M4 * 1e6 / (d * d * k * jc * 1000)
    return dict(As=As, sse=sse, W=W, Wlim=Wlim, wl=wl, Dd=Dd, Cd=Cd, ratio=ratio, j=jc, sc=sc,
                ok=Wmm <= 0.0035 * c and ratio <= 1.0 and 1.0 * sc <= 0.4 * 30)


def design(name, M1, M2, M4, d, c, C0):
    req = required(M1, d)
    combo = next(x for x in combos if allowed(x) and x[2] >= req)
    while True:
        s = service(M2, M4, d, c, combo, C0)
        if s["ok"]:
            break
        combo = next(x for x in combos if allowed(x) and x[2] >= s["As"] + 1)
    mud, ratio = ultimate(M1, d, s["As"])
    bars = "D%d,D%d" % combo[:2] if combo[1] else "D%d" % combo[0]
    print("%s  required %.2f cm2  bars %s at %.1f cm  As %.2f cm2  Mud %.3f  ratio %.2f" %
          (name, rnd(req * 0.01, 0.01), bars, 10.0 if combo[1] else 20.0, s["As"] / 100, mud, ratio))
    print("   sigma_se %.3f  W %.4f  Wlim %.4f  w/l %.6f  Dd %.6f  Cd %.6f  Cd ratio %.2f"
          "  j %.3f  sigma'c %.2f" % (s["sse"], s["W"], s["Wlim"], s["wl"], s["Dd"], s["Cd"],
                                      s["ratio"], s["j"], s["sc"]))


design("A wall I'7", 42.840, 31.794, 25.060, 470.0, 70.0, 9.0)
design("B slab I 5", 131.399, 81.060, 29.789, 703.0, 70.0, 4.5)
design("C footing lower", 216.398, 154.459, 97.928, 973.0, 100.0, 4.5)

# Footing shear of the deep beam without shear reinforcement, on the bars
# chosen above (D14,D14 at 10 cm): ultimate normal state (gamma_c 1.3,
# gamma_b 1.3, gamma_i 1.1) and serviceability (gamma_c 1.0, gamma_b 1.0,
# gamma_i 1.0).
def shear(Md, Vd, gc, gb, gi):
    d, As = 790.0, rnd(1539.38, 1)
    p = rnd(As / (d * 1000), 0.00001)
    bd = rnd(min((1000 / d) ** 0.25, 1.5), 0.00001)
    bp = rnd(min((100 * p) ** (1 / 3), 1.5), 0.00001)
    a = Md / Vd
    ba = 5 / (1 + (a / (d / 1000)) ** 2)
    fdd = 0.19 * math.sqrt(rnd(30 / gc, 0.1))
    Vcd = rnd(bd * bp * ba * fdd * 1000 * d / gb / 1000, 0.001)
    print("C footing shear  bd %.5f  bp %.5f  ba %.5f  fdd %.3f  Vcd = Vyd %.3f  ratio %.2f" %
          (bd, bp, ba, fdd, Vcd, rnd(gi * Vd / Vcd, 0.01)))


shear(216.398, 192.355, 1.3, 1.3, 1.1)
shear(154.459, 137.295, 1.0, 1.0, 1.0)


# Fatigue of the wall's bars: life N = (10^alpha * 190 * (1 - sp/fud) / sr / gs)^(1/k),
# alpha = 0.81 - 0.003 phi; strength at the equivalent cycles
# frd = 190 * 10^alpha / Neq^k * (1 - sp/fud) / gs.
alpha = rnd(0.81 - 0.003 * 18, 0.001)
life = lambda sr: (10 ** alpha * 190 * 1.0 / sr / 1.05) ** (1 / 0.12)
n1, n2 = life(194.976), life(81.473)
neq = 1.0 * 1000  # rank 1 only: rank 2 already lives beyond 2x10^6
frd = 190 * 10 ** alpha / neq ** 0.12 * 1.0 / 1.05
print("K5 wall bars  alpha %.3f  N1 %.3e  N2 %.3e (> 2e6: ranks end)  Neq %.0f  frd %.3f  ratio %.2f  %s" %
      (alpha, n1, n2, neq, frd, rnd(1.0 * 194.976 / frd, 0.01), "OK" if 194.976 / frd <= 1.0 else "OUT"))
