#include "core/companion_file.h"

#include <system_error>

#include "core/design_data.h"

namespace fs = std::filesystem;

namespace core {

namespace {

// The file beside `base` with the extension `ext`, matched ignoring case;
// base + ext when there is none.
fs::path BesideBase(const fs::path& base, const std::string& ext) {
    const fs::path named = Utf8ToPath(PathToUtf8(base) + ext);
    const fs::path folder = named.has_parent_path() ? named.parent_path() : fs::path(".");
    const fs::path found = ResolveNoCase(folder, PathToUtf8(named.filename()));
    return named.has_parent_path() ? found : found.filename();
}

// Highest rebar location that the table-0 blocks of a file of version v hold.
int LastLocation(int v) {
    if (v < 10) return 40;
    if (v <= 22) return 52;
    return 82;
}

// Provided area and the two diameters, section by section, one line of
// points 1..9 each.
void TransferBarInfo(DataItems& s, ResultData& r, int table, int last) {
    for (int m = 0; m <= last; ++m) {
        s.Marker({Item::Txt("部材情報"), Item::Num(0), Item::Num(m)});
        for (int sec = 1; sec <= 5; ++sec) {
            for (int p = 1; p <= 9; ++p) s.D(r.BarAs[p][sec][m][table]);
            s.EndLine();
            for (int p = 1; p <= 9; ++p) s.I(r.BarDia1[p][sec][m][table]);
            s.EndLine();
            for (int p = 1; p <= 9; ++p) s.I(r.BarDia2[p][sec][m][table]);
            s.EndLine();
        }
    }
}

void TransferBarState(DataItems& s, ResultData& r, int table, int last) {
    s.Marker({Item::Txt("状態部分開始")});
    for (int m = 0; m <= last; ++m) {
        s.Marker({Item::Txt("部材状態"), Item::Num(m)});
        for (int sec = 1; sec <= 5; ++sec) {
            for (int p = 1; p <= 9; ++p) s.I(r.BarStateFlg[p][sec][m][table]);
            s.EndLine();
        }
    }
}

// The arrangement of one location of table 0, points 1..9, sections 1..5.
struct LocationBars {
    Arr2<double, 9, 5> As{};
    Arr2<std::int16_t, 9, 5> Dia1{};
    Arr2<std::int16_t, 9, 5> Dia2{};
    Arr2<std::int16_t, 9, 5> State{};
};

LocationBars GetLocation(const ResultData& r, int m) {
    LocationBars b;
    for (int p = 1; p <= 9; ++p) {
        for (int sec = 1; sec <= 5; ++sec) {
            b.As[p][sec] = r.BarAs[p][sec][m][0];
            b.Dia1[p][sec] = r.BarDia1[p][sec][m][0];
            b.Dia2[p][sec] = r.BarDia2[p][sec][m][0];
            b.State[p][sec] = r.BarStateFlg[p][sec][m][0];
        }
    }
    return b;
}

void PutLocation(ResultData& r, int m, const LocationBars& b) {
    for (int p = 1; p <= 9; ++p) {
        for (int sec = 1; sec <= 5; ++sec) {
            r.BarAs[p][sec][m][0] = b.As[p][sec];
            r.BarDia1[p][sec][m][0] = b.Dia1[p][sec];
            r.BarDia2[p][sec][m][0] = b.Dia2[p][sec];
            r.BarStateFlg[p][sec][m][0] = b.State[p][sec];
        }
    }
}

// Files of version 20 and older numbered the locations the old way: the
// side walls 5..20 in another order, the partitions at 13..16 and the
// bottom slab at 21..n.
void RenumberOldLocations(ResultData& r, int last) {
    for (int f = 0; f <= 3; ++f) {
        const LocationBars was5 = GetLocation(r, 5 + f);
        const LocationBars was9 = GetLocation(r, 9 + f);
        const LocationBars was17 = GetLocation(r, 17 + f);
        PutLocation(r, 9 + f, was5);
        PutLocation(r, 17 + f, was9);
        PutLocation(r, 5 + f, was17);
    }
    // From the top down, so that 51 and 52 are read before they are
    // overwritten.
    for (int m = last; m >= 21; --m) PutLocation(r, m + 30, GetLocation(r, m));
    for (int m = 13; m <= 16; ++m) PutLocation(r, m + 30, GetLocation(r, m));
}

bool DiameterInRange(std::int16_t dia) { return dia >= 0 && dia <= 51; }

// Diameters index the bar-area table by their size in mm: the first one
// outside it, or nullptr.
const std::int16_t* FirstDiameterOutOfRange(const ResultData& r) {
    for (int p = 1; p <= 9; ++p) {
        for (int sec = 1; sec <= 5; ++sec) {
            for (int m = 0; m <= 82; ++m) {
                for (int t = 0; t <= 1; ++t) {
                    if (!DiameterInRange(r.BarDia1[p][sec][m][t])) return &r.BarDia1[p][sec][m][t];
                    if (!DiameterInRange(r.BarDia2[p][sec][m][t])) return &r.BarDia2[p][sec][m][t];
                }
            }
        }
    }
    for (int i = 1; i <= 2; ++i) {
        if (!DiameterInRange(r.FootShearRebar[i].Dia)) return &r.FootShearRebar[i].Dia;
    }
    return nullptr;
}

}  // namespace

fs::path CompanionPath(const fs::path& dataBase) { return BesideBase(dataBase, ".dor"); }

void TransferCompanion(DataItems& s, int v) {
    DesignData& d = D();
    ResultData& r = d.Res;
    const int last = LastLocation(v);

    s.I(d.State.CalcFlg);
    s.I(d.State.EditFlg);
    s.EndLine();

    TransferBarInfo(s, r, 0, last);
    if (v <= 15) s.SkipLines(2 * (last + 1) * 16);  // two blocks no longer used
    if (v >= 3) TransferBarState(s, r, 0, last);
    if (v >= 9) {
        s.Marker({Item::Txt("フーチングのせん断補強筋に関して")});
        for (int i = 1; i <= 2; ++i) {
            FootShearRebarRec& fs = r.FootShearRebar[i];
            s.I(fs.Dia);
            s.D(fs.Spacing);
            s.D(fs.BarCnt);
            s.D(fs.Angle);
            s.EndLine();
        }
    }
    if (v <= 20 && s.Reading()) RenumberOldLocations(r, last);

    if (v >= 23) {
        TransferBarInfo(s, r, 1, 82);
        TransferBarState(s, r, 1, 82);
    }
    if (s.Reading() && s.Ok()) {
        const std::int16_t* bad = FirstDiameterOutOfRange(r);
        if (bad) s.Fail("鉄筋径の値が範囲外です。", bad);
    }
}

bool AddExchangeCopies(const fs::path& oldBase, const fs::path& newBase, FileSet& files, fs::path* failed) {
    if (oldBase.empty()) return true;
    for (const char* ext : {".FTW", ".FTR"}) {
        const std::string from = PathToUtf8(oldBase) + ext;
        const std::string to = PathToUtf8(newBase) + ext;
        if (from == to) continue;
        const fs::path source = BesideBase(oldBase, ext);
        std::error_code ec;
        if (!fs::is_regular_file(source, ec)) continue;
        const fs::path target = BesideBase(newBase, ext);
        if (!files.AddCopy(source, target)) {
            if (failed) *failed = target;
            return false;
        }
    }
    return true;
}

}  // namespace core
