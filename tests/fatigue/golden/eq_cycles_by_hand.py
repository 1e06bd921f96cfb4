# Hand calculation of the equivalent-cycle pages, written from the page description.
import math
from decimal import Decimal, ROUND_HALF_UP

def fmt(w, d, v):
    # FormatNum: d decimals, half away from zero, right-aligned in w
    q = Decimal(repr(float(v))).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP)
    s = f"{q:.{d}f}"
    if s.startswith("-") and float(q) == 0: s = s[1:]
    return s.rjust(w)

def rv(v, unit):  # RoundingSw 2: Int(x + 0.501)
    x = abs(v) / unit
    q = math.floor(x + 0.501)
    return math.copysign(q * unit, v)

def log10(x): return 0.0 if x == 0 else math.log(x) / math.log(10)

def mantexp(v):
    e0 = math.floor(log10(v)); w = v + 10 ** (e0 - 15)
    e = math.floor(log10(w)); return v / 10 ** e, e

def count(v):
    if v <= 0: return "  ----×10$U--$Z "
    m, e = mantexp(v)
    return fmt(6, 3, rv(m, 0.001)) + "×10$U" + str(int(e)) + "$Z"

n = {1: 10, 2: 200, 3: 5000, 4: 30000}
hd = {1: 8.5, 2: 6.2, 3: 4.1, 4: 2.0}
gi, gb = 1.1, 1.0

def page(kind, name, rng, perm, life, cnt, rows, eq, S, st, ratio):
    L = []
    if kind == "shear":
        L += ["$1  Hirou22H-1.pfm", "10  せん断による疲労破壊の判定", "00  " + name]
    else:
        L += ["$1  1行.pfm", "00    " + name, "$0  Hirou20H-1.pfm"]
    L += ["01  " + fmt(8, 3, rng[1]), "02  " + fmt(8, 3, perm)]
    if kind == "shear":
        L += ["$0  Hirou22H-2.pfm"]
    else:
        L += ["$H  Hirou20H-2.pfm", "$0  Hirou20H-2.pfm"]
    R = rows if rows > 0 else cnt
    for i in range(1, R + 1):
        L += ["$0  Hirou22.pfm" if kind == "shear" else "$0  Hirou20.pfm",
              "00  " + fmt(7, 3, hd[i]), "01  " + fmt(8, 3, rng[i]), "02  " + count(life[i])]
        if i == rows:
            L += ["03  " + "     --------", "04  " + " ----------- "]
        else:
            L += ["03  " + fmt(13, 3, n[i]), "04  " + count(eq[i])]
    if kind != "shear": L += ["$H"]
    L += ["$0  Hirou23.pfm" if kind == "shear" else "$0  Hirou21.pfm"]
    L += ["00  " + count(S), "01  " + fmt(8, 3, st), "02  " + fmt(5, 2, ratio),
          "10  " + fmt(4, 2, gi), "11  " + fmt(8, 3, rng[1]), "12  " + fmt(8, 3, st), "13  " + fmt(4, 2, gb)]
    L += (["03  ＞ 1.0", "77  OUT"] if ratio > 1.0 else ["03  ≦ 1.0", "77  OK"])
    return L

out = {}
# concrete, bottom slab room A (row 1), standard direction, Dir 1, Part 1
fcd = rv(30 / 1.3, 0.1); perm = -2.5; X = (1 - abs(perm) / fcd) * (0.85 * fcd)
rng = {1: 10.5, 2: 5.1, 3: 3.0, 4: 1.2}
life = {1: 123456, 2: 987654, 3: 1999999.6, 4: 35000000}
eq = {k: n[k] * 1000 * 10 ** ((rng[k] - rng[1]) * 10 / X) for k in (1, 2, 3)}
S = eq[1] + eq[2] + eq[3]; st = X * (1 - log10(S) / 10); ratio = gi * rng[1] / (st / gb)
print("conc", fcd, X, eq, S, st, ratio)
out["conc"] = page("conc", "底版Ａ室法線直角方向スパン部", rng, perm, life, 3, 4, eq, S, st, ratio)
# bars, side wall (row 11), standard direction, Dir 2, Part 2, D22
fud = rv(490 / 1.05, 1); alpha = 0.81 - 0.003 * 22; perm = 35.2
rng = {1: 80.0, 2: 55.5, 3: 40.0, 4: 0.0}
life = {1: 234567, 2: 1456789, 3: 1987654, 4: -1}
eq = {k: n[k] * 1000 * (rng[k] / rng[1]) ** (1 / 0.12) for k in (1, 2, 3)}
S = eq[1] + eq[2] + eq[3]; st = 190 * 10 ** alpha / S ** 0.12 * (1 - abs(perm) / fud) / 1.05
ratio = gi * rng[1] / (st / gb)
print("bar", fud, alpha, eq, S, st, ratio)
out["bar"] = page("bar", "法線平行方向側壁港外側平行方向支点部", rng, perm, life, 3, 4, eq, S, st, ratio)
# shear, outer footing (row 0)
cap = 412.346; perm = 60.0
rng = {1: 150.5, 2: 95.25, 3: 40.0, 4: 10.0}
life = {1: 45678, 2: 456789, 3: 1234567, 4: 9999600}
eq = {k: n[k] * 1000 * 10 ** ((rng[k] - rng[1]) * 11 / cap) for k in (1, 2, 3)}
S = eq[1] + eq[2] + eq[3]; st = cap * (1 - perm / cap) * (1 - log10(S) / 11)
ratio = gi * rng[1] / (st / gb)
print("shear", eq, S, st, ratio)
out["shear"] = page("shear", "港外側フーチング", rng, perm, life, 3, 4, eq, S, st, ratio)
import sys
d = sys.argv[1]
for k, L in out.items():
    open(f"{d}/eq_cycles_{k}.txt", "w", encoding="utf-8").write("\n".join(L) + "\n")
