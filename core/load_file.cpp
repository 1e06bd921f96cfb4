#include "core/load_file.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/captions.h"
#include "core/csv_records.h"
#include "core/design_data.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace core {

namespace {

// The tables the load file carries, copied out of the shared data. The
// writer writes a copy; the reader fills a copy and puts it back only when
// the whole file was valid.
struct LoadTables {
    std::array<WallLoadSumRec, 4> wall{};  // design states 1..3
    std::array<double, 51> tbl{};          // DesignLoadTbl
    std::array<SlabLoadRec, 37> perp{};    // SlabLoadPerp
    std::array<SlabLoadRec, 37> para{};    // SlabLoadPara
    std::array<double, 5> pull{};          // first value of MemberForce(1..4)
};

LoadTables CopyFromShared() {
    const WorkData& d = D().Work;
    LoadTables t;
    for (int s = 1; s <= 3; ++s) t.wall[s] = d.WallLoadSum[s];
    for (int i = 0; i <= 50; ++i) t.tbl[i] = d.DesignLoadTbl[i];
    for (int c = 0; c <= 36; ++c) {
        t.perp[c] = d.SlabLoadPerp[c];
        t.para[c] = d.SlabLoadPara[c];
    }
    for (int i = 1; i <= 4; ++i) t.pull[i] = d.MemberForce[i].T;
    return t;
}

void CopyToShared(const LoadTables& t) {
    WorkData& d = D().Work;
    for (int s = 1; s <= 3; ++s) d.WallLoadSum[s] = t.wall[s];
    for (int i = 0; i <= 50; ++i) d.DesignLoadTbl[i] = t.tbl[i];
    for (int c = 0; c <= 36; ++c) {
        d.SlabLoadPerp[c] = t.perp[c];
        d.SlabLoadPara[c] = t.para[c];
    }
    for (int i = 1; i <= 4; ++i) d.MemberForce[i].T = t.pull[i];
}

// ---- The layout, once for the writer and the reader --------------------

const char* const kWallNames[4] = {"法直(堤頭)", "法平(海側)", "法平(陸側)", "法直(堤幹)"};
const char* const kSlabHeader = "完成後－底版&ﾌｰﾁﾝｸﾞ－標準方向";
const char* const kPullHeader = "隔壁の抜出力(kN/m)";

const char* const kNoteLines[6] = {
    "※1 本ファイルを読み込むと計算結果を無視して、読み込んだ値を設計荷重とする",
    "※2 荷重以外の寸法、設計条件は既に入力されていること(底版反力の幅も入力済みであること)",
    "※3 内側、上向荷重はプラスで、外側、下向荷重はマイナスで入力すること(浮遊時のみ外側でもプラス)",
    "※4 完成後－側壁の外(波圧１，２)の入力値は防波堤のみ、外(土圧)－外側)の入力値は係船岸のみ有効",
    "※5 ※4以外に、条件の組み合わせによっては入力しても反映されない箇所があります",
    "※6 空白部分を編集しないこと",
};

// Items of record 6 (the side-wall column headings), after its first item.
const char* const kWallHeadings[14] = {
    "荷重向き",       "終局旧or波浪谷上", "終局旧or波浪谷下", "終局内部土圧上",
    "終局内部土圧下", "使用ひび割れ上",   "使用ひび割れ下",   "使用圧縮上",
    "使用圧縮下",     "地震動水圧上",     "地震動水圧下",     "",
    "",               "//"};

// Items of the bottom-slab header, after its first item.
const char* const kSlabHeadings[14] = {
    "荷重向き",         "終局海側",         "終局陸側",     "終局状態",
    "使用ひび割れ海側", "使用ひび割れ陸側", "使用ひび割れ状態", "使用圧縮海側",
    "使用圧縮陸側",     "使用圧縮状態",     "地震海側",     "地震陸側",
    "地震状態",         "//"};

// Record 1 is handled apart (it carries the version); every other record
// is one of these.
struct Record {
    bool skipLine = false;     // the reader skips the whole line
    std::vector<CsvCell> cells;
};

void AddFiller(std::vector<CsvCell>& cells, int count) {
    for (int i = 0; i < count; ++i) cells.push_back(CsvCell::Fixed(""));
}

// One record: a first text, `values` numbers, fillers, then "//".
Record ValueRecord(const std::string& first, std::vector<double*> values) {
    Record r;
    r.cells.push_back(CsvCell::Fixed(first));
    for (double* v : values) r.cells.push_back(CsvCell::Number(v));
    AddFiller(r.cells, 13 - static_cast<int>(values.size()));
    r.cells.push_back(CsvCell::Fixed("//"));
    return r;
}

// Index i of a section is present unless it is a footing of width below
// 0.0001; a footing is named only when its width exceeds 0.0001.
struct SlabIndex {
    int i;
    std::string name;
};

std::vector<SlabIndex> PresentIndices(int dirNo) {
    const InputData& d = D().Inp;
    const int n = d.RoomCnt[dirNo == 0 ? 2 : 1];
    const double seaWidth = d.Footing[dirNo].Width[0];
    const double landWidth = d.Footing[dirNo].Width[1];
    std::vector<SlabIndex> out;
    if (!(seaWidth < 0.0001)) out.push_back({0, seaWidth > 0.0001 ? "海側フーチング" : ""});
    for (int i = 1; i <= n && i <= 8; ++i) out.push_back({i, RoomWord(i, dirNo)});
    if (!(landWidth < 0.0001) && n + 1 <= 9)
        out.push_back({n + 1, landWidth > 0.0001 ? "陸側フーチング" : ""});
    return out;
}

// The bottom-slab records of one direction: the upward pair of every
// present index, then the downward pair of every present index.
void AddSlabRecords(std::vector<Record>& out, std::array<SlabLoadRec, 37>& cases, int dirNo) {
    // Column groups: ultimate, serviceability crack width, serviceability
    // compression, seismic; first case of each group for "上向き1".
    static const int kGroupBase[4] = {21, 25, 33, 29};
    static const char* const kDirLabels[4] = {"上向き1", "上向き2", "下向き1", "下向き2"};
    const std::vector<SlabIndex> present = PresentIndices(dirNo);
    for (int half = 0; half < 2; ++half) {          // 0 upward, 1 downward
        for (const SlabIndex& idx : present) {
            for (int k = 0; k < 2; ++k) {
                const int offset = 2 * half + k;     // 0..3 within a state
                Record r;
                // The name cell tells the reader whether the file was made
                // for the same rooms and footings.
                r.cells.push_back(k == 0 ? CsvCell::Key(idx.name) : CsvCell::Fixed(""));
                r.cells.push_back(CsvCell::Fixed(kDirLabels[offset]));
                for (int g = 0; g < 4; ++g) {
                    SlabLoadSegRec& seg = cases[kGroupBase[g] + offset].Seg[idx.i];
                    r.cells.push_back(CsvCell::Number(&seg.Ord[0]));
                    r.cells.push_back(CsvCell::Number(&seg.Ord[1]));
                    r.cells.push_back(CsvCell::Label(&seg.CaseLabel));
                }
                r.cells.push_back(CsvCell::Fixed("//"));
                out.push_back(r);
            }
        }
    }
}

Record HeadingRecord(const std::string& first, const char* const rest[14], bool key) {
    Record r;
    r.cells.push_back(key ? CsvCell::Key(first) : CsvCell::Fixed(first));
    for (int i = 0; i < 14; ++i) r.cells.push_back(CsvCell::Fixed(rest[i]));
    return r;
}

// Every record after record 1, bound to the tables of `t`.
std::vector<Record> BuildLayout(LoadTables& t) {
    std::vector<Record> out;

    Record r2;
    r2.skipLine = true;
    r2.cells = {CsvCell::Fixed(""), CsvCell::Fixed("終局"), CsvCell::Fixed("使用")};
    AddFiller(r2.cells, 11);
    r2.cells.push_back(CsvCell::Fixed("//"));
    out.push_back(r2);

    out.push_back(ValueRecord("浮遊時－側壁", {&t.wall[1].Floating.Lower, &t.wall[2].Floating.Lower}));
    out.push_back(ValueRecord("浮遊時－底版", {&t.tbl[3], &t.tbl[4]}));
    out.push_back(ValueRecord("据付時－隔壁", {&t.tbl[5], &t.tbl[6]}));

    Record r6 = HeadingRecord("完成後－側壁", kWallHeadings, false);
    r6.skipLine = true;
    out.push_back(r6);

    for (int w = 0; w <= 3; ++w) {
        Record r;
        r.cells = {CsvCell::Fixed(kWallNames[w]), CsvCell::Fixed("内")};
        LoadPairRec* pairs[5] = {&t.wall[1].Inner[w], &t.wall[1].InnerAlt[w], &t.wall[2].Inner[w],
                                 &t.wall[2].InnerAlt[w], &t.wall[3].Inner[w]};
        for (LoadPairRec* p : pairs) {
            r.cells.push_back(CsvCell::Number(&p->Upper));
            r.cells.push_back(CsvCell::Number(&p->Lower));
        }
        AddFiller(r.cells, 2);
        r.cells.push_back(CsvCell::Fixed("//"));
        out.push_back(r);
    }

    // Outer loads are negative in the file.
    for (int w = 0; w <= 2; ++w) {
        for (int wave = 1; wave <= 2; ++wave) {
            LoadPairRec& s1 = wave == 1 ? t.wall[1].Wave1[w] : t.wall[1].Wave2[w];
            LoadPairRec& s2 = wave == 1 ? t.wall[2].Wave1[w] : t.wall[2].Wave2[w];
            Record r;
            r.cells = {CsvCell::Fixed(kWallNames[w]),
                       CsvCell::Fixed(wave == 1 ? "外(波圧１)" : "外(波圧２)"),
                       CsvCell::Negated(&s1.Upper), CsvCell::Negated(&s1.Lower),
                       CsvCell::Fixed(""), CsvCell::Fixed(""),
                       CsvCell::Negated(&s2.Upper), CsvCell::Negated(&s2.Lower)};
            AddFiller(r.cells, 6);
            r.cells.push_back(CsvCell::Fixed("//"));
            out.push_back(r);
        }
    }

    Record r17;
    r17.cells = {CsvCell::Fixed("法平(陸側)"), CsvCell::Fixed("外(土圧)")};
    for (int i : {30, 31, 32, 33, 38, 39}) r17.cells.push_back(CsvCell::Negated(&t.tbl[i]));
    AddFiller(r17.cells, 6);
    r17.cells.push_back(CsvCell::Fixed("//"));
    out.push_back(r17);

    out.push_back(HeadingRecord(kSlabHeader, kSlabHeadings, true));
    AddSlabRecords(out, t.perp, 0);
    out.push_back(HeadingRecord(kSlabHeader, kSlabHeadings, true));
    AddSlabRecords(out, t.para, 1);

    Record pullHead;
    pullHead.cells = {CsvCell::Key(kPullHeader), CsvCell::Fixed("側壁と隔壁"),
                      CsvCell::Fixed("底版と隔壁")};
    AddFiller(pullHead.cells, 11);
    pullHead.cells.push_back(CsvCell::Fixed("//"));
    out.push_back(pullHead);
    out.push_back(ValueRecord("法直隔壁", {&t.pull[1], &t.pull[2]}));
    out.push_back(ValueRecord("法平隔壁", {&t.pull[3], &t.pull[4]}));
    return out;
}

std::vector<CsvCell> VersionRecord(double* version) {
    std::vector<CsvCell> cells = {CsvCell::Fixed("荷重ファイルの仕様"), CsvCell::Fixed("Ver"),
                                  CsvCell::Number(version)};
    AddFiller(cells, 11);
    cells.push_back(CsvCell::Fixed("//"));
    return cells;
}

std::filesystem::path InProgramFolder(const std::filesystem::path& name) {
    if (name.is_absolute() || D().Path.WorkDir.empty()) return name;
    return D().Path.WorkDir / name;
}

void ShowOldVersion() {
    plat::MsgBox("以前のシステムで作成した荷重ファイルは読み込めません！再計算をしてください！",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

void ShowRefused(const std::filesystem::path& path, const CsvError& err) {
    plat::MsgBox(CsvRefusalText("荷重ファイル", path, err), plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

// Reads record 1 and checks the version. 0 accepted, 1 refused.
int ReadVersion(TextReader& in, const std::filesystem::path& path) {
    double version = 0;
    CsvError err;
    if (!ReadCsvRecord(in, VersionRecord(&version), err)) {
        ShowRefused(path, err);
        return 1;
    }
    if (version < kLoadFileOldestVersion) {
        ShowOldVersion();
        return 1;
    }
    return 0;
}

}  // namespace

int WriteLoadFile(const std::filesystem::path& fileName) {
    const std::filesystem::path path = InProgramFolder(fileName);
    LoadTables t = CopyFromShared();
    TextWriter out;
    if (out.Open(path)) {
        double version = kLoadFileVersion;
        WriteCsvRecord(out, VersionRecord(&version));
        for (const Record& r : BuildLayout(t)) WriteCsvRecord(out, r.cells);
        for (const char* note : kNoteLines) out.WriteLine(note);
        if (out.Commit()) return 0;
    }
    out.Abandon();
    plat::MsgBox(PathToUtf8(path) + "\n書き込み中にエラー発生", plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

int ReadLoadFile(const std::filesystem::path& fileName, int mode) {
    const std::filesystem::path path = InProgramFolder(fileName);
    TextReader in;
    if (!in.Open(path)) {
        ShowRefused(path, CsvError{0, "ファイルを開けません"});
        return 1;
    }
    if (ReadVersion(in, path) != 0) return 1;
    if (mode != 0) return 0;

    LoadTables t = CopyFromShared();
    CsvError err;
    for (const Record& r : BuildLayout(t)) {
        const bool ok = r.skipLine ? SkipCsvLine(in, err) : ReadCsvRecord(in, r.cells, err);
        if (!ok) {
            ShowRefused(path, err);
            return 1;
        }
    }
    // Outer loads are kept as magnitudes, whatever sign the file gave them.
    for (int s = 1; s <= 2; ++s) {
        for (int w = 0; w <= 3; ++w) {
            for (LoadPairRec* p : {&t.wall[s].Wave1[w], &t.wall[s].Wave2[w]}) {
                p->Upper = std::fabs(p->Upper);
                p->Lower = std::fabs(p->Lower);
            }
        }
    }
    for (int i : {30, 31, 32, 33, 38, 39}) t.tbl[i] = std::fabs(t.tbl[i]);
    CopyToShared(t);
    return 0;
}

}  // namespace core
