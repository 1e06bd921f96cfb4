#include "rebar/khyo_file.h"

#include <cmath>
#include <cstdint>

#include "core/design_data.h"
#include "core/format.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace rebar {

namespace {
constexpr int kTableCapacity = 200;  // tables 1 .. 200 of PlateCoef
}  // namespace

const double kPlateRatios[kPlateRatioCount] = {0.3,  0.4,  0.5,  0.75, 1.0,  1.25, 1.5,
                                               1.75, 2.0,  2.25, 2.5,  2.75, 3.0,  3.25,
                                               3.5,  3.75, 4.0,  4.25, 4.5,  4.75, 5.0};

int RatioCountOfKind(int kind) { return kind == 3 ? kQuarteredRatioCount : kPlateRatioCount; }

int FindPlateTable(const core::Arr<core::PlateCoefRec, 200>& tables, int kind, double ratio, int loadKind) {
    for (int j = 1; j <= kTableCapacity; ++j) {
        const core::PlateCoefRec& t = tables[j];
        if (t.Kind == kind && std::fabs(t.Ratio - ratio) < 1e-10 && t.LoadKind == loadKind) return j;
    }
    return 0;
}

std::string PlateTableName(int kind, double ratio, int loadKind) {
    const char* plate = "";
    switch (kind) {
        case 1: plate = "三辺固定一辺自由版(六等分)"; break;
        case 2: plate = "三辺固定一辺自由版(八等分)"; break;
        case 3: plate = "四辺固定版(四等分)"; break;
        case 4: plate = "四辺固定版(六等分)"; break;
        case 5: plate = "四辺固定版(八等分)"; break;
        default: break;
    }
    const char* load = loadKind == 1 ? "等分布荷重" : loadKind == 2 ? "三角形分布荷重" : "荷重種別不明";
    return std::string(plate) + "(種別" + std::to_string(kind) + ")  辺長比 " + core::Format(ratio, "0.00") +
           "  " + load;
}

namespace {

constexpr int kLinesPerTable = 6;
constexpr int kCoefPerLine = 9;

// A kind or load-kind code as the table stores it: a 16-bit whole number.
bool ToCode(double v, std::int16_t& code) {
    const double r = std::nearbyint(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return false;
    code = static_cast<std::int16_t>(r);
    return true;
}

// Reads the whole file into `tables`; false at the first fault.
bool LoadTables(core::TextReader& in, core::Arr<core::PlateCoefRec, kTableCapacity>& tables) {
    int table = 1;
    int line = 1;  // line of the current table, 1 .. 6
    while (!in.Eof()) {
        if (table > kTableCapacity) return false;
        double v[3 + kCoefPerLine];
        for (double& x : v) {
            bool ok = true;
            if (!in.ReadNumber(x, &ok) || !ok) return false;
        }
        core::PlateCoefRec& t = tables[table];
        if (!ToCode(v[0], t.Kind) || !ToCode(v[2], t.LoadKind)) return false;
        t.Ratio = v[1];
        for (int k = 0; k < kCoefPerLine; ++k) t.Coef[kCoefPerLine * (line - 1) + 1 + k] = v[3 + k];
        if (line == kLinesPerTable) {
            ++table;
            line = 1;
        } else {
            ++line;
        }
    }
    // A table cut short would leave rows of zeros that look like coefficients.
    return line == 1;
}

// The first table the lookup can ask for that the file lacks ("" when every
// one is there), named for the engineer.
std::string FirstMissingTable(const core::Arr<core::PlateCoefRec, kTableCapacity>& tables) {
    for (int kind = 1; kind <= kPlateKindCount; ++kind) {
        for (int loadKind = 1; loadKind <= kLoadKindCount; ++loadKind) {
            for (int r = 0; r < RatioCountOfKind(kind); ++r) {
                if (FindPlateTable(tables, kind, kPlateRatios[r], loadKind) == 0) {
                    return PlateTableName(kind, kPlateRatios[r], loadKind);
                }
            }
        }
    }
    return "";
}

}  // namespace

int ReadKhyoFile() {
    core::TextReader in;
    // Built in static storage: the table array is too large for a stack.
    static core::Arr<core::PlateCoefRec, kTableCapacity> loaded;
    loaded = core::Arr<core::PlateCoefRec, kTableCapacity>{};
    const bool ok = in.Open(core::ResolveNoCase(core::D().Path.WorkDir, "Khyo.new")) && LoadTables(in, loaded);
    const std::string missing = ok ? FirstMissingTable(loaded) : "";
    if (!ok || !missing.empty()) {
        std::string text = "Khyo.newファイルの読み込み失敗";
        if (!missing.empty()) text += "\r係数表がありません: " + missing;
        plat::MsgBox(text + "\r" + "インストールが正常に行われていない可能性があります" + "\r" + "プログラムを終了します",
                     plat::MB_OK | plat::MB_ICONSTOP, "エラー");
        return -1;
    }
    core::D().Tbl.PlateCoef = loaded;
    return 0;
}

}  // namespace rebar
