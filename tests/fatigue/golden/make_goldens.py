#!/usr/bin/env python3
"""Expected report lines of the fatigue stress pages, worked out by hand from
the page layouts (one bottom-slab room, standard direction; one footing side,
the outer footing), independently of the program's writers.

The fixture values below are the ones tests/fatigue/stress_pages_test.cpp
stores before it calls the writers. Run this script to rewrite
room_stress_pages.txt and foot_pages_outer.txt; the report's title and stamp
lines are not part of the expected body.
"""
import math, os

def fnum(w, d, v):
    t = f"{v:.{d}f}"
    if t.startswith("-") and float(t) == 0:
        t = t[1:]
    return t.rjust(w)

def life_text(n):
    e = math.floor(math.log10(n) + 1e-12)
    m = n / 10 ** e
    m = round(m * 1000) / 1000   # the mantissa to 0.001
    return fnum(6, 3, m) + "×10$U" + str(e) + "$Z"

DASH = "  ----×10$U--$Z "

def fld(n, text):
    return f"{n:02d}  {text}"

# ---------------------------------------------------------------- room ----
# Es 200, Ec 28 -> n 7.1; Fck 30 / γc 1.3 -> f'cd 23.1; Fuk 490 / γs 1.05 -> fud 467.
# Check points of the bottom slab (component, point) -> (grid point, row):
PTS = {(1, 1): (5, 2), (1, 2): (1, 2), (2, 1): (5, 1), (2, 2): (9, 3)}
ROW = {1: "Ⅰ", 2: "Ⅱ", 3: "Ⅲ"}

def mom(k, p, s):          # FatMomDesign(k, p, s)
    v = 10 * k + p + s / 4
    return v if k <= 2 else -v

def res(k, p, s):           # FatMomRes(k, p) groups at state s
    return dict(Mom=mom(k, p, s), P=0.002437, PC=0.001217, K=0.2 + 0.01 * s,
                SigC=k + p / 10 + s / 100, SigCF=k + p / 10 + s / 100 - 0.5,
                SigS1=100 * k + 10 * p + s, SigS2=-(100 * k + 10 * p + s) / 2)

LIFE = {(1, 1): [2e6, 3.4567e7, -1, 1], (1, 2): [1e10, 2000001, 2e6, 123456789],
        (2, 1): [9999.6, 5.5e5, 7.77e12, -1], (2, 2): [1, 2e-200, 4.2e6, 1.9e6]}
PHI = {1: {3: 22.2, 4: 19.1}, 2: {3: 25.4, 4: 22.2}}
ALPHA = {22.2: 0.743, 19.1: 0.753, 25.4: 0.734}

def sig_r(i, j, m): return 10 * i + j + m / 10
def sig_p(i, j, m): return -(i + j / 10 + m / 100)

def room():
    dirl = ["", "法線直角方向", "法線平行方向"]
    face = ["", "上側", "下側"]
    loc = ["", "スパン部", "支点部"]
    plab = [f"{ROW[PTS[c, p][1]]} {PTS[c, p][0]}" for c in (1, 2) for p in (1, 2)]
    L = ["$1  2行.pfm", fld(1, "モーメントのまとめ")]
    for f, kinds in ((1, (1, 2)), (2, (3, 4))):
        head = [fld(30, dirl[1]), fld(31, dirl[2]), fld(90, ("i)" if f == 1 else "ii)") + face[f])]
        L += ["$0  Hirou04-1.pfm"] + head + [fld(20 + i, plab[i]) for i in range(4)]
        L += ["$H  Hirou04-2.pfm", "$0  Hirou04-2.pfm"] + head
        n = 56
        for k in kinds:
            for p in (1, 2):
                for s in (1, 2, 3):
                    L.append(fld(n, fnum(8, 2, mom(k, p, s))))
                    n += 1
        L.append("$H")
    kind = {(1, 1): 1, (2, 1): 2, (1, 2): 3, (2, 2): 4}
    for i in (1, 2):
        L.append("$1  2行.pfm")
        if i == 1:
            L.append(fld(1, "応力度の計算－部材の応力度は複鉄筋として行う"))
        for j in (1, 2):
            for f in (1, 2):
                k = kind[i, f]
                L += ["$0  Hirou05-1.pfm", fld(55, f"{dirl[i]}－{loc[j]}({face[f]})"),
                      fld(50, "7.1"), fld(60, face[1]), fld(61, face[2]),
                      fld(51, fnum(6, 2, 12.67)), fld(52, fnum(6, 2, 6.33)),
                      fld(53, fnum(5, 1, 52.0)), fld(54, fnum(5, 1, 8.0)),
                      "$H  Hirou05-2.pfm", "$0  Hirou05-2.pfm", fld(60, face[1]), fld(61, face[2])]
                for s in (1, 2, 3):
                    r = res(k, j, s)
                    L += [fld(s - 1, fnum(8, 2, r["Mom"])), fld(s + 2, fnum(8, 6, r["P"])),
                          fld(s + 5, fnum(8, 6, r["PC"])), fld(s + 8, fnum(5, 3, r["K"])),
                          fld(s + 11, fnum(7, 3, r["SigC"])), fld(s + 14, fnum(7, 3, r["SigCF"])),
                          fld(s + 17, fnum(8, 3, r["SigS1"])), fld(s + 20, fnum(8, 3, r["SigS2"]))]
                L.append("$H")
    L += ["$1  2行.pfm", fld(1, " 疲労強度の算定")]
    for m in (1, 2):
        L += ["$0  Hirou06-1.pfm", fld(52, face[m]), fld(50, fnum(5, 1, 23.1)), fld(51, fnum(4, 1, 1.3)),
              "$H  Hirou06-2.pfm", "$0  Hirou06-2.pfm", fld(55, dirl[1]), fld(56, dirl[2])]
        for i in (1, 2):
            for j in (1, 2):
                b = 2 * i + j
                n = LIFE[i, j][m - 1]
                L += [fld(b, fnum(8, 3, sig_r(i, j, m))), fld(b + 4, fnum(8, 3, sig_p(i, j, m))),
                      fld(b + 8, life_text(n)), fld(b + 20, "＞" if n > 2e6 else "≦")]
        L.append("$H")
    for m in (3, 4):
        L += ["$0  Hirou07-1.pfm", fld(52, face[m - 2]), fld(50, "467"), fld(51, fnum(5, 2, 1.05)),
              "$H  Hirou07-2.pfm", "$0  Hirou07-2.pfm", fld(55, dirl[1]), fld(56, dirl[2])]
        for i in (1, 2):
            for j in (1, 2):
                b = 2 * i + j
                n = LIFE[i, j][m - 1]
                phi = PHI[i][m]
                L += [fld(b, fnum(8, 3, sig_r(i, j, m))), fld(b + 4, fnum(7, 3, sig_p(i, j, m))),
                      fld(b + 12, fnum(4, 1, phi)), fld(b + 16, fnum(5, 3, ALPHA[phi])),
                      fld(b + 8, life_text(n) if n > 0 else DASH),
                      fld(b + 20, ("＞" if n > 2e6 else "≦") if n > 0 else "＞")]
        L.append("$H")
    return L

# ------------------------------------------------------------- footing ----
# Outer footing (side 1). Moments FatFootMom(slot, 1, state) and shears
# FatFootShear(slot, 1, state):
def fmom(j, i): return -(10 * i + 0.5) if j == 1 else 5 * i + 0.25
def fshear(j, i): return -(i + 0.75) if j == 1 else 2 * i

def fres(face, L):          # FatMomRes(face, 1) at state L
    sg = -1 if face == 1 else 1
    return dict(Mom=fmom(face, L), P=0.00176, PC=0.000879, K=0.15 + 0.01 * L,
                SigC=sg * (L + 0.5), SigCF=sg * (L + 0.5) * 0.75,
                SigS1=sg * (10 * L + 1), SigS2=sg * (20 * L + 2))

FLIFE = {1: 2e6, 2: 2.5e6, 3: -1, 4: 1.5e5}
FDIA = {3: 22.2, 4: 19.1}

def footing():
    name = "港外側フーチング"
    L = ["$0  2行.pfm", "01    " + name, "$H  Hirou04F.pfm", "$0  Hirou04F.pfm"]
    for i in (1, 2, 3):
        for j in (1, 2):
            L += [fld(3 * j + i, fnum(8, 2, fmom(j, i))), fld(3 * j + i + 10, fnum(8, 2, fshear(j, i)))]
    L.append("$H")
    L += ["$1  4行.pfm", "01  " + " 応力度の計算", "02  " + "     部材の応力度は複鉄筋として行う"]
    areas = {1: (12.67, 6.33, 72.0, 11.0), 2: (6.33, 12.67, 73.5, 11.0)}
    for face in (1, 2):
        a = areas[face]
        L += ["$0  Hirou05-1.pfm", fld(50, "7.1"), fld(51, fnum(6, 2, a[0])), fld(52, fnum(6, 2, a[1])),
              fld(53, fnum(5, 1, a[2])), fld(54, fnum(5, 1, a[3])),
              fld(55, name + ("(上側)" if face == 1 else "(下側)")), fld(60, "上側"), fld(61, "下側"),
              "$H  Hirou05-2.pfm", "$0  Hirou05-2.pfm", fld(60, "上側"), fld(61, "下側")]
        for st in (1, 2, 3):
            r = fres(face, st)
            L += [fld(st - 1, fnum(8, 2, r["Mom"])), fld(st + 2, fnum(8, 6, r["P"])),
                  fld(st + 5, fnum(8, 6, r["PC"])), fld(st + 8, fnum(5, 3, r["K"])),
                  fld(st + 11, fnum(7, 3, r["SigC"])), fld(st + 14, fnum(7, 3, r["SigCF"])),
                  # 上側 bars are SigS2, 下側 bars SigS1
                  fld(st + 17, fnum(8, 3, r["SigS2"])), fld(st + 20, fnum(8, 3, r["SigS1"]))]
        L.append("$H")
    L += ["$0  3行.pfm", "01  " + " モーメントに対する疲労寿命", "$0  Hirou06F-1.pfm", fld(0, name),
          fld(50, fnum(5, 1, 23.1)), fld(51, fnum(4, 1, 1.3)), "$H  Hirou06F-2.pfm", "$0  Hirou06F-2.pfm"]
    for b in (1, 2):
        n = FLIFE[b]
        L += [fld(b, fnum(8, 3, b + 0.5)), fld(b + 2, fnum(8, 3, -b / 4)), fld(b + 4, life_text(n)),
              fld(b + 6, "≦" if n <= 2e6 else "＞")]
    L.append("$H")
    L += ["$0  Hirou07F-1.pfm", fld(0, name), fld(50, "467"), fld(51, fnum(5, 2, 1.05)),
          "$H  Hirou07F-2.pfm", "$0  Hirou07F-2.pfm"]
    for b in (3, 4):
        n = FLIFE[b]
        L += [fld(b - 2, fnum(8, 3, b + 0.5)), fld(b + 4, fnum(7, 3, -b / 4)), fld(b, fnum(4, 1, FDIA[b])),
              fld(b + 2, fnum(5, 3, ALPHA[FDIA[b]])), fld(b + 6, life_text(n) if n > 0 else DASH),
              fld(b + 8, "≦" if 0 < n <= 2e6 else "＞")]
    L.append("$H")
    return L

here = os.path.dirname(os.path.abspath(__file__))
for name, lines in (("room_stress_pages.txt", room()), ("foot_pages_outer.txt", footing())):
    with open(os.path.join(here, name), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
