/*
 * Writes the exchange file for the settlement program and the pointer file DataPath.Dat that names
 * it. WriteSettlementData first checks that the exchange path fits code page 932. It then fills
 * the exchange writer in a fixed order (header, side walls, partitions, slab, footing), opens the
 * pointer writer and writes its one record, and commits the exchange file before the pointer file.
 * The wall, partition and slab bar blocks go through WriteLocationBlock, which writes a caption, a
 * header and three records (state, main bar, secondary bar) per section, with one cell per point.
 * Each failure shows a message naming the file and returns -1.
 */
#include "core/settlement_export.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/captions.h"
#include "core/design_data.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace core {

namespace {

constexpr int kFileVersion = 2;

std::string JoinedSectionNames(int count) {
    std::string s;
    // With count 3 the three numerals are joined by two "、" separators, with none at either end.
    for (int i = 1; i <= count; ++i) s += (i > 1 ? "、" : "") + SectionNumeral(i);
    return s;
}

// The option code of a group of buttons 1..last; `last + 1` when none is on.
int OptionCode(int stored, int last) {
    // OptionCode(2, 3) gives 2, while 0 or 7 with last 3 gives 4, so a stored value out of range
    // is written as the extra code.
    return stored >= 1 && stored <= last ? stored : last + 1;
}

// A value followed by its label.
void Labelled(TextWriter& out, const Item& value, const std::string& label) {
    out.WriteRecord({value, Item::Txt(label)});
}

void WriteHeader(TextWriter& out) {
    const DesignData& d = D();
    const InputData& in = d.Inp;
    const FootingRec& f = in.Footing[0];
    // Each Labelled call writes one record, value first and label second; the order of the calls
    // is the order of the records in the file.
    Labelled(out, Item::Num(kFileVersion), "ファイルバージョン");
    Labelled(out, Item::Num(d.Opt.FacilitySw), "1:係船岸、2:防波堤");
    Labelled(out, Item::Num(in.RoomCnt[1]), "法線平行方向室数");
    Labelled(out, Item::Num(in.RoomCnt[2]), "法線直角方向室数");

    struct Row {
        double value;
        const char* label;
    };
    // The indices follow the input arrays, not the file order: Dims[5] comes after Dims[19], and
    // the footing values take index 2 of the first footing record.
    const Row rows[] = {
        {in.Dims[1], "端室法線平行方向内のり(m)"},
        {in.Dims[2], "端室法線直角方向内のり(m)"},
        {in.Dims[3], "中央室法線平行方向内のり(m)"},
        {in.Dims[4], "中央室法線直角方向内のり(m)"},
        {in.Level[2], "ケーソン天端(m)"},
        {in.Level[3], "ケーソン下端(m)"},
        {in.WallThick.Front, "前壁厚(m)"},
        {in.WallThick.Rear, "後壁厚(m)"},
        {in.WallThick.Side, "側壁厚(m)"},
        {in.Dims[12], "隔壁厚(m)"},
        {in.Dims[13], "底版厚(m)"},
        {in.Dims[19], "ふた厚(m)"},
        {in.Dims[5], "ハンチ(m)"},
        {static_cast<double>(f.Kind), "フーチングタイプ"},
        {f.Width[2], "フーチング幅(m)"},
        {f.RootHeight[2], "フーチング付根高(m)"},
        {f.TipHeight[2], "フーチング先端高(m)"},
        {f.Haunch[2], "フーチングハンチ(m)"},
    };
    for (const Row& r : rows) Labelled(out, Item::Num(r.value), r.label);

    out.WriteRecord({Item::Txt("かぶり(m)")});
    out.WriteRecord({Item::Txt("側壁外側"), Item::Txt("側壁内側"), Item::Txt("底版下側"),
                     Item::Txt("底版上側"), Item::Txt("フーチング下側"),
                     Item::Txt("フーチング上側")});
    const double covers[] = {in.Dims[14], in.Dims[15], in.Dims[16],
                             in.Dims[17], f.CoverLow,  f.CoverUp};
    std::vector<Item> coverItems;
    // The six covers are rounded to 0.001 by mode 0, so the project rule RoundingSw decides
    // halves. They keep the column order of the caption record above.
    for (double c : covers) coverItems.push_back(Item::Num(RoundValue(c, 0.001, RoundProject)));
    out.WriteRecord(coverItems);

    Labelled(out, Item::Num(OptionCode(d.Opt.RebarPitchSw, 3)),
             "鉄筋ピッチ(1:25cm,2:30cm,3:20cm)");
    // Any count other than 6, including 0, is written as 8.
    Labelled(out, Item::Num(d.Opt.MomDivCnt == 6 ? 6 : 8), "モーメント分割数(6or8)");
    Labelled(out, Item::Num(OptionCode(d.Opt.SlabBarOrderSw, 2)),
             "底版の鉄筋の配筋順(1:法線直角方向鉄筋が外側、2:法線平行方向鉄筋が外側)");
    Labelled(out, Item::Num(OptionCode(d.Opt.RoundingSw, 2)), "丸め方法(1:五捨五入、2:四捨五入)");
    out.WriteRecord({Item::Num(in.DesignCond.AllowStress[1]), Item::Num(in.DesignCond.AllowStress[2]),
                     Item::Num(in.DesignCond.AllowStress[3]),
                     Item::Txt("許容応力度－ケーソン本体用(不等沈下初回計算時の初期値に使用する)(kN/mm)")});
    out.WriteRecord({Item::Txt("配筋データ開始")});
    out.WriteRecord({Item::Txt("状態=1or3:使用限界で決定、2or3:倍ピッチでの配筋")});
}

// The state value handed over for one check cell: 1 for a double-pitch
// arrangement, 0 otherwise (the serviceability flag is not passed on).
double StateValue(int point, int section, int loc) {
    // Only the bit with value 2 is tested, so a flag of 3 gives 1 and a flag of 1 gives 0.
    return (D().Res.BarStateFlg[point][section][loc][0] & 2) != 0 ? 1.0 : 0.0;
}

// One location block: caption, header, and three records per section.
void WriteLocationBlock(TextWriter& out, int loc, const std::string& caption, int sections,
                        int points) {
    // A block with 5 sections and 9 points gives the caption record, a header of 11 cells and 15
    // records of 11 cells: two leading cells, then one cell per point in order.
    const ResultData& r = D().Res;
    out.WriteRecord({Item::Txt(caption)});
    std::vector<Item> header = {Item::Txt("ローマ数字／算数字"), Item::Txt("内容")};
    for (int p = 1; p <= points; ++p) header.push_back(Item::Txt(std::to_string(p)));
    out.WriteRecord(header);
    for (int s = 1; s <= sections; ++s) {
        std::vector<Item> state = {Item::Txt(SectionNumeral(s)), Item::Txt("状態")};
        std::vector<Item> main = {Item::None(), Item::Txt("主筋")};
        std::vector<Item> second = {Item::None(), Item::Txt("副筋")};
        for (int p = 1; p <= points; ++p) {
            state.push_back(Item::Num(StateValue(p, s, loc)));
            main.push_back(Item::Num(r.BarDia1[p][s][loc][0]));
            second.push_back(Item::Num(r.BarDia2[p][s][loc][0]));
        }
        out.WriteRecord(state);
        out.WriteRecord(main);
        out.WriteRecord(second);
    }
}

void WriteSideWalls(TextWriter& out) {
    out.WriteRecord({Item::Txt("側壁(算数字:分割数に関わらず常に1～9、ローマ数字:方向に関わらず常に" +
                               JoinedSectionNames(5) + "とする)")});
    struct Wall {
        const char* caption;
        int firstLoc;
    };
    const Wall walls[] = {
        {"法線直角方向側壁港外側(海側)", 1},
        {"法線直角方向側壁港内側(陸側)", 5},
        {"法線平行方向側壁港外側(海側)", 9},
        {"法線平行方向側壁港内側(陸側)", 17},
    };
    const char* const layer[] = {"鉛直方向外側鉄筋", "水平方向内側鉄筋", "水平方向外側鉄筋",
                                 "鉛直方向内側鉄筋"};  // by location mod 4
    for (const Wall& w : walls) {
        out.WriteRecord({Item::Txt(w.caption)});
        // Every firstLoc leaves remainder 1 when divided by 4, so each wall's four locations take
        // layer[1], layer[2], layer[3], then layer[0]; the walls use locations 1-4, 5-8, 9-12 and
        // 17-20.
        for (int m = w.firstLoc; m < w.firstLoc + 4; ++m)
            WriteLocationBlock(out, m, layer[m % 4], 5, 9);
    }
}

void WritePartitions(TextWriter& out) {
    out.WriteRecord({Item::Txt("隔壁(算数字:分割数に関わらず常に1～9、ローマ数字:方向に関わらず常に" +
                               JoinedSectionNames(3) +
                               "とする、隔壁が存在しなくても両方向出力)")});
    // Odd locations 43 and 45 take the first bar caption and even ones take the second. All four
    // blocks are written on every call, whatever the input.
    for (int m = 43; m <= 46; ++m) {
        if (m == 43) out.WriteRecord({Item::Txt("法線直角方向隔壁")});
        if (m == 45) out.WriteRecord({Item::Txt("法線平行方向隔壁")});
        WriteLocationBlock(out, m, m % 2 == 1 ? "水平方向鉄筋" : "鉛直方向鉄筋", 3, 9);
    }
}

void WriteSlab(TextWriter& out) {
    out.WriteRecord({Item::Txt("底版(算数字:常に1～5、ローマ数字:方向に関わらず常に" +
                               JoinedSectionNames(3) +
                               "とする、法線直角方向室数分、港外側(海側)がA室)")});
    const char* const room[] = {"", "A室", "B室", "C室", "D室", "E室", "F室", "G室", "H室"};
    const char* const layer[] = {"法線直角方向上側配筋用", "法線直角方向下側配筋用",
                                 "法線平行方向上側配筋用", "法線平行方向下側配筋用"};
    // room has names only for 1 to 8, so the count is capped at 8; a count of 0 or less writes no
    // room block.
    const int rooms = std::min<int>(D().Inp.RoomCnt[2], 8);
    for (int k = 1; k <= rooms; ++k) {
        out.WriteRecord({Item::Txt(room[k])});
        // Room k with layer j uses location 51 + 4(k-1) + j, so room 1 takes 51-54 and room 8
        // takes 79-82.
        for (int j = 0; j <= 3; ++j) WriteLocationBlock(out, 51 + 4 * (k - 1) + j, layer[j], 3, 5);
    }
}

void WriteFooting(TextWriter& out) {
    const ResultData& r = D().Res;
    out.WriteRecord({Item::Txt("フーチング(なくても常に出力)")});
    out.WriteRecord({Item::Txt("港外側(海側)フーチング")});
    out.WriteRecord({Item::None(), Item::None(), Item::Txt("港外上側"), Item::Txt("港外下側"),
                     Item::Txt("港内上側"), Item::Txt("港内下側")});
    // Each pair is a (point, section) at location 0, and the four pairs give the four columns of
    // the caption record in that order.
    const int cells[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};  // (point, section)
    std::vector<Item> state = {Item::None(), Item::Txt("状態")};
    std::vector<Item> main = {Item::None(), Item::Txt("主筋")};
    std::vector<Item> second = {Item::None(), Item::Txt("副筋")};
    for (const auto& c : cells) {
        state.push_back(Item::Num(StateValue(c[0], c[1], 0)));
        main.push_back(Item::Num(r.BarDia1[c[0]][c[1]][0][0]));
        second.push_back(Item::Num(r.BarDia2[c[0]][c[1]][0][0]));
    }
    out.WriteRecord(state);
    out.WriteRecord(main);
    out.WriteRecord(second);

    out.WriteRecord({Item::Txt("フーチングのせん断補強")});
    out.WriteRecord({Item::Txt("補強筋の呼径"), Item::Txt("間隔(mm)"), Item::Txt("本数"),
                     Item::Txt("部材軸とのなす角度(度)")});
    for (int i = 1; i <= 2; ++i) {
        const FootShearRebarRec& s = r.FootShearRebar[i];
        out.WriteRecord({Item::Num(s.Dia), Item::Num(s.Spacing), Item::Num(s.BarCnt),
                         Item::Num(s.Angle)});
    }
}

void ShowWriteError(const std::filesystem::path& path) {
    plat::MsgBox(PathToUtf8(path) + "\n書き込み中にエラー発生", plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

}  // namespace

std::filesystem::path SettlementExchangePath() {
    // The suffix is appended to the whole DataBase path as text, so "case.dat" becomes
    // "case.dat.FTR" rather than having its extension replaced.
    return Utf8ToPath(PathToUtf8(D().Path.DataBase) + ".FTR");
}

int WriteSettlementData() {
    const std::filesystem::path exchange = SettlementExchangePath();
    const std::filesystem::path pointer = ResolveNoCase(D().Path.WorkDir, "DataPath.Dat");

    // The settlement program finds the exchange file by the path written in
    // code page 932; a character that code page cannot hold would send it to
    // a file that does not exist. Nothing is written then.
    if (!HoldsInCp932(PathToUtf8(exchange))) {
        plat::MsgBox(PathToUtf8(exchange) +
                         "\rこの場所の名前にはシフトJIS（コードページ932）で書けない文字があるため、"
                         "不等沈下のプログラムに渡せません。\r"
                         "フォルダー名またはファイル名を変えて保存し直してください。",
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return -1;
    }

    // Both files are prepared in full before either replaces its old copy.
    TextWriter ftr;
    if (!ftr.Open(exchange)) {
        ShowWriteError(exchange);
        return -1;
    }
    WriteHeader(ftr);
    WriteSideWalls(ftr);
    WritePartitions(ftr);
    WriteSlab(ftr);
    WriteFooting(ftr);

    // If the pointer file cannot be opened, the function returns without committing ftr.
    TextWriter dat;
    if (!dat.Open(pointer)) {
        ShowWriteError(pointer);
        return -1;
    }
    // The pointer file holds one record: the exchange path that passed the code page test above.
    dat.WriteRecord({Item::Txt(PathToUtf8(exchange))});

    // The exchange file is committed first, so a failing pointer commit comes after the new
    // exchange file has already been committed.
    if (!ftr.Commit()) {
        ShowWriteError(exchange);
        return -1;
    }
    if (!dat.Commit()) {
        ShowWriteError(pointer);
        return -1;
    }
    return 0;
}

}  // namespace core
