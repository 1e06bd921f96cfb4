#include "rebar/khyo_file.h"

#include <cmath>
#include <cstdint>

#include "core/design_data.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace rebar {

namespace {

constexpr int kTableCapacity = 200;  // tables 1 .. 200 of PlateCoef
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

}  // namespace

int ReadKhyoFile() {
    core::TextReader in;
    // Built in static storage: the table array is too large for a stack.
    static core::Arr<core::PlateCoefRec, kTableCapacity> loaded;
    loaded = core::Arr<core::PlateCoefRec, kTableCapacity>{};
    const bool ok = in.Open(core::ResolveNoCase(core::D().Path.WorkDir, "Khyo.new")) && LoadTables(in, loaded);
    if (!ok) {
        plat::MsgBox(std::string("Khyo.newファイルの読み込み失敗") + "\r" +
                         "インストールが正常に行われていない可能性があります" + "\r" + "プログラムを終了します",
                     plat::MB_OK | plat::MB_ICONSTOP, "エラー");
        return -1;
    }
    core::D().Tbl.PlateCoef = loaded;
    return 0;
}

}  // namespace rebar
