# The footing shear fatigue pages, written line by line from the page tables.
import sys, math
from decimal import Decimal, ROUND_HALF_UP
def fmt(w, d, v):
    if isinstance(v, str): return v.rjust(w)
    q = Decimal(repr(float(v))).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP)
    return f"{q:.{d}f}".rjust(w)
def rv(v, unit):
    x = abs(v) / unit; return math.copysign(math.floor(x + 0.501) * unit, v)
def log10(x): return 0.0 if x == 0 else math.log(x) / math.log(10)
def life(N):
    if N <= 0: return ["09  " + "  ----×10$U--$Z ", "10  "]
    e0 = math.floor(log10(N)); e = math.floor(log10(N + 10 ** (e0 - 15))); m = N / 10 ** e
    return ["09  " + fmt(6, 3, rv(m, 0.001)) + "×10$U" + str(int(e)) + "$Z",
            "10  " + ("＞" if N > 2e6 else "≦")]
def pages(sw, R, dep, momdec):
    deep = sw != 0
    L = ["$0  4行.pfm", "01  " + "   コンクリート断面のみとした場合",
         "03  " + ("     Vcd = βd･βp･βa･fdd･bw･d/γb" if deep else "     Vcd = βd･βp･βn･fvcd･bw･d/γb"),
         "$H  Hirou08F.pfm", "$0  Hirou08F.pfm",
         "70  " + ("βa" if deep else "βn"), "71  " + ("fdd" if deep else "fvcd"),
         "01  " + fmt(9, 7, R["Pw"]), "02  " + fmt(7, 5, R["BetaD"]), "03  " + fmt(7, 5, R["BetaP"]),
         "04  " + (fmt(7, 5, R["BetaA"]) if deep else fmt(4, 2, R["BetaN"])),
         "05  " + fmt(6, 3, R["Fdd"] if deep else R["Fvcd"]),
         "06  " + fmt(4, 0, 1000), "07  " + fmt(5, 1, dep), "08  " + fmt(4, 2, R["GammaB"]),
         "09  " + fmt(8, momdec, R["Vcd"]), "$H",
         "$0  1行.pfm", "$0  Hirou09F-1.pfm",
         "01  " + ("波の山" if R["WaveState"] == 1 else "波の谷"),
         "05  " + fmt(8, momdec, R["Vwave"]),
         "$H  Hirou09F-2.pfm", "$0  Hirou09F-2.pfm",
         "02  " + fmt(8, momdec, R["Vcd"]), "03  " + fmt(8, momdec, R["Vpd"]),
         "04  " + fmt(8, momdec, R["Vrd"])] + life(R["LifeC"]) + ["$H"]
    L += ["$0  3行.pfm", "01  " + "   せん断補強筋を考慮した場合", "$0  Hirou10F-1.pfm",
          "$H  Hirou10F-2.pfm", "$0  Hirou10F-2.pfm",
          "00  " + fmt(3, 1, R["Kr"]), "01  " + fmt(4, 0, R["Spacing"]), "02  " + fmt(6, 1, R["Aw"]),
          "03  " + fmt(6, 1, R["Z"]), "04  " + fmt(3, 0, R["Theta"]), "05  " + fmt(8, 3, R["SigWr"]),
          "06  " + fmt(8, 3, R["SigWp"]), "$H",
          "$0  1行.pfm", "$0  Hirou11F-1.pfm", "$H  Hirou11F-2.pfm", "$0  Hirou11F-2.pfm",
          "00  " + fmt(3, 1, R["K0f"]), "01  " + fmt(4, 1, R["PhiW"]), "02  " + fmt(8, 4, R["AlphaW"]),
          "03  " + fmt(6, 1, R["Fuk"]), "04  " + fmt(4, 2, R["GammaS"]), "05  " + fmt(6, 1, R["Fud"]),
          "06  " + fmt(4, 2, R["ExpK"])] + life(R["LifeW"]) + ["$H"]
    return L
# Bar member (FootShearSw 0) with shear bars; moments with 2 decimals
A = dict(Pw=0.0044907, GammaB=1.0, BetaD=1.07457, BetaP=0.76574, BetaN=1.0, Fvcd=0.570,
         Vcd=412.346, Vpd=60.0, Vwave=-123.456, WaveState=2, Vrd=63.456, LifeC=2000000.0,
         BetaA=2.33888, Fdd=1.040673, Kr=0.5, Spacing=250, Aw=253.4, Z=652.2, Theta=45,
         SigWr=12.34, SigWp=45.67, K0f=1.0, PhiW=13, AlphaW=0.771, Fuk=490, GammaS=1.05,
         Fud=467, ExpK=0.12, LifeW=2000001.0)
# Deep beam (FootShearSw 1) without shear bars; moments with 3 decimals; no life
dash = ["---", "---", "----", "-----", "--", "------", "------", "---", "----", "------",
        "-----", "----", "-----", "----"]
B = dict(A)
B.update(WaveState=1, Vwave=88.125, Vcd=60.0, Vpd=60.0, Vrd=28.125, LifeC=-1.0, LifeW=-1.0)
for k, t in zip(["Kr", "Spacing", "Aw", "Z", "Theta", "SigWr", "SigWp", "K0f", "PhiW", "AlphaW",
                 "Fuk", "GammaS", "Fud", "ExpK"], dash):
    B[k] = t
d = sys.argv[1]
open(f"{d}/shear_pages_bar_member.txt", "w", encoding="utf-8").write("\n".join(pages(0, A, 75.0, 2)) + "\n")
open(f"{d}/shear_pages_deep_beam_no_bars.txt", "w", encoding="utf-8").write("\n".join(pages(1, B, 75.0, 3)) + "\n")
