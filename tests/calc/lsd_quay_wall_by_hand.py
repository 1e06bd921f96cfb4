#!/usr/bin/env python3
"""Hand values of lsd_end_to_end_test.cpp for quay_wall_lsd.dov, worked out
from the formulas of the ultimate bending check and the crack-width check
with the project's inputs. Run it to print the values the test expects.

Inputs taken from the project (quay wall, H19, 2 x 2 rooms):
  Fyk 345, Fck 24 (N/mm2); Es 200, Ec 28 (kN/mm2); H19 factors
  gamma_s 1.0, gamma_c 1.3, gamma_b (bending, normal) 1.1, gamma_i 1.1,
  gamma_c (service) 1.0; K2 given as 0.90 (K2InputFlg 1); bar names are
  used as diameters (BarDiaSw 3); pitch class 3 (20 cm, halves 10 cm).
  ChlorideSet k1 and the number of tension layers are read back from the
  project file as 1.0 whatever was saved, so k3 = 5(1+2)/(7+8) = 1.
Inputs taken from the earlier sections of the same run (K3 summary moments
and the effective-depth page), which are the values the checks receive:
  side wall, location 2 (front wall, horizontal outer bars), row I' point 7:
    Md = 43.01 kN m, d = 32.0 cm, chosen bars D16,D16 at 10 cm
  bottom slab room A, location 52 (perpendicular lower bars), I point 5:
    Ms = 56.29 kN m, d = 56.6 cm, bars D10,D13 at 10 cm, cover 9.0 cm,
    shrinkage of the slab 0 (ShrinkStrain(2) = 0), Wlim coefficient 0.0035.
"""
import math
from decimal import Decimal, ROUND_HALF_UP


def rnd(x, unit):
    """The project's rounding (RoundingSw 1: half away from zero)."""
    q = Decimal(str(unit))
    v = (Decimal(repr(x)) / q).quantize(Decimal(1), rounding=ROUND_HALF_UP) * q
    return float(v)


def area(d):  # one bar, mm2, from the nominal table of the bar standard
    return {10: 71.33, 13: 126.7, 16: 198.6}[d]


# Side wall: ultimate bending.
fyd = rnd(345 / 1.0, 0.1)           # 345.0
fcd = rnd(24 / 1.3, 0.1)            # 18.5
As = rnd((area(16) + area(16)) * 1000 / 200, 1)  # two D16 every 20 cm: 1986 mm2
d = 320.0
p = rnd(As / (d * 1000), 0.00001)   # 0.00621
MudN = (1 - p * (fyd / fcd) / 1.7) * As * fyd * d / 1.1
Md = 43.01e6
print("side wall  As %.2f cm2  Mud %.3f kN m  ratio %.2f" %
      (As / 100, rnd(MudN * 1e-6, 0.001), rnd(1.1 * Md / MudN, 0.01)))
# required area for Md alone
C = rnd(1700 * fcd, 1)
D = d * d - 4 * 1.1 * 1.1 * Md / C
print("side wall  required As %.2f cm2" % rnd(rnd((d - math.sqrt(D)) * C / (2 * fyd), 1) * 0.01, 0.01))

# Bottom slab: crack width.
n = rnd(200 / 28, 0.1)              # 7.1
As = rnd((area(10) + area(13)) * 1000 / 200, 1)  # D10 and D13 alternating at 10 cm: 990 mm2
d = 566.0
p = rnd(As / (d * 1000), 0.00001)
k = rnd(math.sqrt((n * p) ** 2 + 2 * n * p) - n * p, 0.00001)
j = rnd(1 - k / 3, 0.00001)
sse = rnd(56.29e6 / (As * j * d), 0.001)
F = 1.1 * 1.0 * 0.90 * (5 * (1 + 2) / (7 * 1 + 8))
c, cs, phi = 90.0, 100.0, 10.0
W = (4 * c + 0.7 * (cs - phi)) * F * (sse / 200000 + 0.0)
print("slab       sigma_se %.3f N/mm2  W %.4f cm  Wlim %.4f cm" %
      (sse, rnd(W * 0.1, 0.0001), rnd(0.0035 * c * 0.1, 0.0001)))
