#include "rebar/newtek_file.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "core/bar_series.h"
#include "core/design_data.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace rebar {

namespace {

namespace fs = std::filesystem;

constexpr int kComboCapacity = 200;  // entries 1 .. 200 of a class

// The records of one file before they replace the shared table.
struct ComboTable {
    core::Arr2<core::RebarComboRec, kComboCapacity, 3> entry{};  // (entry, class)
    int count[4] = {0, 0, 0, 0};
};

// Spacing class of a record: 1 for 25 cm, 3 for 20 cm, 2 for any other.
int SpacingClass(double spacing) {
    if (spacing > 24.99 && spacing < 25.01) return 1;
    if (spacing > 19.99 && spacing < 20.01) return 3;
    return 2;
}

// A diameter as the table stores it: a 16-bit whole number, halves to even.
bool ToDiameter(double v, int& dia) {
    const double r = std::nearbyint(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return false;
    dia = static_cast<int>(r);
    return true;
}

// The loader's exchange sort. It is not stable: entries of equal area keep
// or change their order exactly as these exchanges leave them, and bar
// selection takes the first entry that fits, so keep it as it is.
void SortClassByArea(core::Arr2<core::RebarComboRec, kComboCapacity, 3>& e, int cls, int n) {
    for (int j = 1; j <= n - 1; ++j) {
        for (int k = j + 1; k <= n; ++k) {
            if (e[j][cls].Area > e[k][cls].Area) std::swap(e[j][cls], e[k][cls]);
        }
    }
}

void ShowLoadError(const std::string& fileName, const std::string& detail) {
    plat::MsgBox(fileName + "ファイルの読み込み失敗\r" + detail +
                     "\rインストールが正常に行われていない可能性があります",
                 plat::MB_OK | plat::MB_ICONSTOP, "エラー");
}

bool FileExists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string AtLine(int line, const std::string& what) {
    return std::to_string(line) + "行目: " + what;
}

// Reads a whole bar-combination file into `t`. On failure `detail` says
// what is wrong and where.
bool LoadComboFile(const fs::path& path, ComboTable& t, std::string& detail) {
    core::TextReader in;
    if (!in.Open(path)) {
        detail = "ファイルがありません";
        return false;
    }
    while (true) {
        const int line = in.LineNumber();
        double v[4];
        for (double& x : v) {
            const int itemLine = in.LineNumber();
            bool ok = true;
            if (!in.ReadNumber(x, &ok)) {
                detail = "終わりの行(999)がありません";
                return false;
            }
            if (!ok) {
                detail = AtLine(itemLine, "数値でない値があります");
                return false;
            }
        }
        if (v[0] == 999) return true;

        const int cls = SpacingClass(v[0]);
        const int e = t.count[cls] + 1;
        if (e > kComboCapacity) {
            detail = AtLine(line, "一つのピッチの組合せが" + std::to_string(kComboCapacity) +
                                      "を超えています");
            return false;
        }
        int dia1 = 0, dia2 = 0;
        if (!ToDiameter(v[1], dia1) || !ToDiameter(v[2], dia2)) {
            detail = AtLine(line, "鉄筋径が範囲外です");
            return false;
        }
        t.count[cls] = e;
        core::RebarComboRec& r = t.entry[e][cls];
        r.Dia1 = static_cast<decltype(r.Dia1)>(dia1);
        r.Dia2 = static_cast<decltype(r.Dia2)>(dia2);
        r.Area = v[3];
        if (r.Dia2 != 0 && r.Dia1 > r.Dia2) std::swap(r.Dia1, r.Dia2);
    }
}

// "NewTekOpt.txt": the first value, or 0 when the file is missing or does
// not start with a number.
double ReadTableOption(const fs::path& folder) {
    const fs::path opt = core::ResolveNoCase(folder, "NewTekOpt.txt");
    if (!FileExists(opt)) return 0.0;
    core::TextReader in;
    double v = 0.0;
    bool ok = true;
    if (!in.Open(opt) || !in.ReadNumber(v, &ok) || !ok) return 0.0;
    return v;
}

}  // namespace

int ReadNewTekFile(int standardSw) {
    core::TableData& tbl = core::D().Tbl;
    for (int c = 1; c <= 3; ++c) tbl.RebarComboCnt[c] = 0;

    const fs::path folder = core::D().Path.WorkDir;
    std::string fileName;
    double tableVer = 0.0;
    if (standardSw != 0) {
        // The TCVN table has no spacing variants: its class 2 is always 30 cm.
        fileName = "NewTekTCVN.Dat";
    } else {
        const double v = ReadTableOption(folder);
        fileName = "NewTek.Dat";
        if (v > 0.1) {
            const std::string variant = "NewTek" + core::FormatPlainNumber(v) + ".Dat";
            if (FileExists(core::ResolveNoCase(folder, variant))) {
                fileName = variant;
                tableVer = v;
            }
            // Without the variant the 30 cm table is loaded, and class 2 must
            // then keep its 30 cm pitch: the spacing follows the table loaded.
        }
    }
    tbl.BarTableVer = tableVer;

    ComboTable t;
    std::string detail;
    if (!LoadComboFile(core::ResolveNoCase(folder, fileName), t, detail)) {
        tbl.BarTableVer = 0.0;
        ShowLoadError(fileName, detail);
        return -1;
    }
    for (int c = 1; c <= 3; ++c) {
        SortClassByArea(t.entry, c, t.count[c]);
        for (int e = 1; e <= t.count[c]; ++e) tbl.RebarCombo[e][c] = t.entry[e][c];
        tbl.RebarComboCnt[c] = static_cast<std::int16_t>(t.count[c]);
    }
    return 0;
}

void SetBarSizes(int standardSw) {
    core::DesignData& d = core::D();
    const core::BarSeries series = core::GetBarSeries(standardSw);
    d.Tbl.BarDia = {};
    d.Tbl.BarArea = {};
    for (int i = 0; i < series.count; ++i) {
        d.Tbl.BarDia[i] = static_cast<std::int16_t>(series.bars[i].dia);
        d.Tbl.BarArea[series.bars[i].dia] = series.bars[i].area;
    }
    d.Tbl.BarDiaCnt = static_cast<std::int16_t>(series.count);
}

int SetBarStandardData(int standardSw) {
    core::DesignData& d = core::D();
    SetBarSizes(standardSw);
    const auto last = static_cast<std::int16_t>(core::GetBarSeries(standardSw).count - 1);
    if (d.Inp.BarSizeMax > last) d.Inp.BarSizeMax = last;
    if (d.Inp.BarSizeMin > last) d.Inp.BarSizeMin = last;
    return rebar::ReadNewTekFile(standardSw);
}

bool BarStandardInForce(int standardSw) {
    const core::TableData& t = core::D().Tbl;
    const core::BarSeries series = core::GetBarSeries(standardSw);
    if (t.BarDiaCnt != series.count) return false;
    for (int i = 0; i < series.count; ++i) {
        if (t.BarDia[i] != series.bars[i].dia) return false;
    }
    // The combination tables are loaded with the sizes; empty classes mean
    // a table that failed to load.
    return t.RebarComboCnt[1] > 0 || t.RebarComboCnt[2] > 0 || t.RebarComboCnt[3] > 0;
}

}  // namespace rebar
