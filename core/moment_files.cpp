/*
 * Writes the governing side-wall and bottom-slab moments as 15-item CSV records and reads an
 * edited copy back over them. WallKind or SlabKind builds a MomentFileKind from the current shared
 * data, and both the writer and the reader walk it in the same order: header, block count, then
 * for each block a name record and each unit's six heading records and point rows. A MomentReading
 * collects every value as a Replacement. Values go into D().Work.MomSummary only after the whole
 * file has parsed and the end of file is reached; then MakeNonNegative runs. Room count and
 * MomDivCnt must match those used when writing, or point numbers or line counts differ and the
 * file is refused.
 */
#include "core/moment_files.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/csv_records.h"
#include "core/design_data.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace core {

namespace {

// Component 0 of the moment summary, the only one the files carry.
double& Mom(int p, int r, int m, int c) { return D().Work.MomSummary[p][r][m][c][0]; }
// Both helpers return references, so the same call reads a value when writing and assigns it when
// a file is applied.
std::string& MomLabel(int p, int r, int m, int c) { return D().Work.MomSummaryLabel[p][r][m][c][0]; }

// One unit of a file (a side wall or a bottom-slab room) and its four
// rebar locations: P = parallel to the face line (法平), N = perpendicular
// (法直), + upper or inner bars, − lower or outer bars.
struct MomentUnit {
    // The summary's member index m for each of the four locations, written into the member records
    // and used to place the unit's values.
    std::string label;
    int pPlus, pMinus, nPlus, nMinus;
};

// The layout that WriteUnit and MomentReading::Unit both follow; any change must be made to both
// sides at once.
struct MomentFileKind {
    bool wall = false;
    std::string header;    // first item of the header record
    std::string question;  // asked before an edited copy is read
    std::string fileKind;  // names the file in messages
    int topPoint = 0;      // points run from here down to 1
    std::vector<MomentUnit> units;
    // The reader accepts only these member numbers, and MakeNonNegative runs over all of them,
    // whatever flags the file held.
    std::vector<int> members;  // every location the file carries
};

// FacilitySw 1 chooses the sea and land names; any other value chooses the outside and inside
// names. The member numbers are fixed: 1 to 12 and 17 to 20.
MomentFileKind WallKind() {
    const DesignData& d = D();
    const bool quay = d.Opt.FacilitySw == 1;
    MomentFileKind k;
    k.wall = true;
    k.header = "モーメントインポートファイル側壁";
    k.question = "モーメントファイル(側壁)を読み込みますか？";
    k.fileKind = "モーメントファイル(側壁)";
    // Points 1 .. MomDivCnt + 1 of a span, within the summary's bounds.
    k.topPoint = std::clamp(d.Opt.MomDivCnt + 1, 1, 9);
    // With MomDivCnt 4, topPoint is 5; with MomDivCnt 10, the clamp stops it at 9.
    k.units = {
        {quay ? "法線直角方向側壁海側" : "法線直角方向側壁港外側", 1, 2, 3, 4},
        {quay ? "法線直角方向側壁陸側" : "法線直角方向側壁港内側", 5, 6, 7, 8},
        {quay ? "法線平行方向側壁海側" : "法線平行方向側壁港外側", 9, 10, 11, 12},
        {quay ? "法線平行方向側壁陸側" : "法線平行方向側壁港内側", 17, 18, 19, 20},
    };
    for (int m = 1; m <= 12; ++m) k.members.push_back(m);
    for (int m = 17; m <= 20; ++m) k.members.push_back(m);
    return k;
}

// Room j gets base 4(j − 1). For room C (j = 3), base is 8, giving pPlus 61, pMinus 62, nPlus 59
// and nMinus 60. With 0 rooms the file holds no units at all.
MomentFileKind SlabKind() {
    const DesignData& d = D();
    static const char* const kRooms[8] = {"A室", "B室", "C室", "D室", "E室", "F室", "G室", "H室"};
    MomentFileKind k;
    k.header = "モーメントインポートファイル底版";
    k.question = "モーメントファイル(底版)を読み込みますか？";
    k.fileKind = "モーメントファイル(底版)";
    k.topPoint = 5;
    const int rooms = std::clamp<int>(d.Inp.RoomCnt[2], 0, 8);
    for (int j = 1; j <= rooms; ++j) {
        const int base = 4 * (j - 1);
        k.units.push_back({kRooms[j - 1], base + 53, base + 54, base + 51, base + 52});
        for (int m = base + 51; m <= base + 54; ++m) k.members.push_back(m);
    }
    return k;
}

// With no work folder set, a relative name stays relative to the process's current directory.
std::filesystem::path InProgramFolder(const std::filesystem::path& name) {
    if (name.is_absolute() || D().Path.WorkDir.empty()) return name;
    return D().Path.WorkDir / name;
}

// Every padded record ends up with 15 items including the closing "//", which is the count
// ReadCsvItems demands on reading.
void AddEmpty(std::vector<Item>& items, int count) {
    for (int i = 0; i < count; ++i) items.push_back(Item::Txt(""));
}

// ---- Writing ---------------------------------------------------------------

// A row of rows Ⅲ, Ⅱ, Ⅰ of the 法平 member and Ⅰ, Ⅱ, Ⅲ of the 法直 member.
std::vector<Item> MainRow(int p, int pm, int nm, int c) {
    // Item 0 is the point and items 1 to 6 hold P values and labels for rows Ⅲ, Ⅱ, Ⅰ. Item 7
    // repeats the point, and items 8 to 13 hold N rows Ⅰ, Ⅱ, Ⅲ. MomentReading::MainRow takes
    // values at 1, 3, 5 and 8, 10, 12.
    std::vector<Item> row = {Item::Num(p)};
    for (int r : {3, 2, 1}) {
        row.push_back(Item::Num(Mom(p, r, pm, c)));
        row.push_back(Item::Txt(MomLabel(p, r, pm, c)));
    }
    row.push_back(Item::Num(p));
    for (int r : {1, 2, 3}) {
        row.push_back(Item::Num(Mom(p, r, nm, c)));
        row.push_back(Item::Txt(MomLabel(p, r, nm, c)));
    }
    row.push_back(Item::Txt("//"));
    return row;
}

// A side-wall row of the corner-corrected rows 5 ('Ⅲ) and 4 ('Ⅰ).
std::vector<Item> CornerRow(int p, int pm, int c) {
    // Row 5 sits at item 1 and row 4 at item 5, with items 3 and 4 left empty;
    // MomentReading::CornerRow takes exactly these two positions.
    std::vector<Item> row = {Item::Num(p),
                             Item::Num(Mom(p, 5, pm, c)), Item::Txt(MomLabel(p, 5, pm, c)),
                             Item::Txt(""), Item::Txt(""),
                             Item::Num(Mom(p, 4, pm, c)), Item::Txt(MomLabel(p, 4, pm, c))};
    AddEmpty(row, 7);
    row.push_back(Item::Txt("//"));
    return row;
}

// The member numbers land at items 1 and 8, with their valid flags, always written as 1, at items
// 3 and 10. Member reads each flag two items after its number.
std::vector<Item> MemberRecord(const char* face, int pm, const char* pName, int nm,
                               const char* nName) {
    std::vector<Item> rec = {Item::Txt(face), Item::Num(pm), Item::Txt(pName), Item::Num(1)};
    AddEmpty(rec, 3);
    rec.insert(rec.end(), {Item::Txt(face), Item::Num(nm), Item::Txt(nName), Item::Num(1)});
    AddEmpty(rec, 3);
    rec.push_back(Item::Txt("//"));
    return rec;
}

// The six records before the point rows are read back as two skipped records, two member records
// and two more skipped records.
void WriteUnit(TextWriter& out, const MomentFileKind& k, const MomentUnit& u, int c) {
    std::vector<Item> label = {Item::Txt(u.label)};
    AddEmpty(label, 13);
    label.push_back(Item::Txt("//"));
    out.WriteRecord(label);

    std::vector<Item> heads;
    for (int half = 0; half < 2; ++half) {
        heads.insert(heads.end(), {Item::Txt(""), Item::Txt("部材番号"), Item::Txt("箇所"),
                                   Item::Txt("有効(1)無効(0)")});
        AddEmpty(heads, 3);
    }
    heads.push_back(Item::Txt("//"));
    out.WriteRecord(heads);

    out.WriteRecord(MemberRecord("上段(+)", u.pPlus, "法平上側", u.nPlus, "法直上側"));
    out.WriteRecord(MemberRecord("下段(-)", u.pMinus, "法平下側", u.nMinus, "法直下側"));

    std::vector<Item> mHeads;
    for (const char* axis : {"MY", "MX"}) {
        mHeads.push_back(Item::Txt(axis));
        for (int i = 0; i < 3; ++i) {
            mHeads.push_back(Item::Txt("M値"));
            mHeads.push_back(Item::Txt("属性"));
        }
    }
    mHeads.push_back(Item::Txt("//"));
    out.WriteRecord(mHeads);

    std::vector<Item> rowNames;
    for (const char* n : {"", "Ⅲ", "", "Ⅱ", "", "Ⅰ", "", "", "Ⅰ", "", "Ⅱ", "", "Ⅲ", "", "//"})
        rowNames.push_back(Item::Txt(n));
    out.WriteRecord(rowNames);

    // The order per point is: corner +, main +, main −, corner −. Point 1 has no corner rows. For
    // a wall with topPoint 5 this gives 4 × 4 + 2 = 18 point rows per unit.
    for (int p = k.topPoint; p >= 1; --p) {
        const bool corner = k.wall && p != 1;
        if (corner) out.WriteRecord(CornerRow(p, u.pPlus, c));
        out.WriteRecord(MainRow(p, u.pPlus, u.nPlus, c));
        out.WriteRecord(MainRow(p, u.pMinus, u.nMinus, c));
        if (corner) out.WriteRecord(CornerRow(p, u.pMinus, c));
    }
}

int WriteMomentFile(const std::filesystem::path& name, int method, const MomentFileKind& k) {
    const std::filesystem::path path = InProgramFolder(name);
    // The record written is the last block index (0 or 1), not the block count. Block b carries
    // load case b + 1.
    const int lastBlock = method != 0 ? 1 : 0;
    TextWriter out;
    if (out.Open(path)) {
        std::vector<Item> header = {Item::Txt(k.header), Item::Txt("Ver"),
                                    Item::Num(kMomentFileVersion)};
        AddEmpty(header, 11);
        header.push_back(Item::Txt("//"));
        out.WriteRecord(header);
        out.WriteRecord({Item::Num(lastBlock)});
        for (int b = 0; b <= lastBlock; ++b) {
            out.WriteRecord({Item::Txt(lastBlock == 0 ? "許容" : (b == 0 ? "限界終局" : "限界使用"))});
            for (const MomentUnit& u : k.units) WriteUnit(out, k, u, b + 1);
        }
        if (out.Commit()) return 0;
    }
    // Open, any write, or Commit failing all lead here.
    out.Abandon();
    plat::MsgBox(PathToUtf8(path) + "\n書き込み中にエラー発生", plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

// ---- Reading ---------------------------------------------------------------

// One moment taken from the file, stored only when the whole file is valid.
struct Replacement {
    int p, r, m, c;
    double value;
    std::string label;
};

// err is filled either by Fail or by the CSV helpers. found accumulates across all blocks and
// units.
struct MomentReading {
    const MomentFileKind& kind;
    TextReader& in;
    std::vector<Replacement> found;
    CsvError err;

    // Fail returns false so that every check can be written as return Fail(...).
    bool Fail(int line, const std::string& reason) {
        err = {line, reason};
        return false;
    }

    // Reads a member number and its valid flag. A member counts only when
    // its flag is 1; it must then be one of the file's own locations.
    bool Member(const std::vector<std::string>& items, size_t numberAt, int line, int& member,
                bool& valid) {
        double flag = 0;
        if (!ParseCsvNumber(items[numberAt + 2], flag))
            return Fail(line, std::to_string(numberAt + 3) + "番目の項目(有効(1)無効(0))「" +
                                  items[numberAt + 2] + "」が数値ではありません");
        // Only a flag exactly equal to 1 counts. For any other number, member keeps its prior
        // value and that location's values are read only for their point numbers.
        valid = flag == 1;
        if (!valid) return true;
        // For a slab with two rooms, 51 to 58 are accepted and 59 is refused.
        const bool known = ParseCsvWhole(items[numberAt], member) &&
                           std::find(kind.members.begin(), kind.members.end(), member) !=
                               kind.members.end();
        if (!known)
            return Fail(line, "部材番号「" + items[numberAt] + "」はこのファイルの部材ではありません");
        return true;
    }

    // Takes the moment at `at` and its label at `at` + 1.
    bool Take(const std::vector<std::string>& items, size_t at, int line, int p, int r, int m,
              int c) {
        double v = 0;
        if (!ParseCsvNumber(items[at], v))
            return Fail(line, std::to_string(at + 1) + "番目の項目「" + items[at] +
                                  "」が数値ではありません");
        // The label at item at + 1 is taken as it stands, with no check.
        found.push_back({p, r, m, c, v, items[at + 1]});
        return true;
    }

    bool Row(int p, int& line, std::vector<std::string>& items) {
        // The line is taken before reading so that a fault is reported on this row's own line.
        line = in.LineNumber();
        if (!ReadCsvItems(in, 15, items, err)) return false;
        int point = 0;
        // A differing point number usually means the file was written with another MomDivCnt or
        // had rows moved.
        if (!ParseCsvWhole(items[0], point) || point != p)
            return Fail(line, "点番号が" + std::to_string(p) + "ではなく「" + items[0] +
                                  "」です(モーメント分割数または行の並びが異なります)");
        return true;
    }

    bool CornerRow(int p, bool valid, int m, int c) {
        int line = 0;
        std::vector<std::string> items;
        if (!Row(p, line, items)) return false;
        // An invalid location's row is still read and its point checked, so that reading stays in
        // step with the layout.
        if (!valid) return true;
        return Take(items, 1, line, p, 5, m, c) && Take(items, 5, line, p, 4, m, c);
    }

    bool MainRow(int p, bool pValid, int pm, bool nValid, int nm, int c) {
        int line = 0;
        std::vector<std::string> items;
        if (!Row(p, line, items)) return false;
        if (pValid && !(Take(items, 1, line, p, 3, pm, c) && Take(items, 3, line, p, 2, pm, c) &&
                        Take(items, 5, line, p, 1, pm, c)))
            return false;
        if (nValid && !(Take(items, 8, line, p, 1, nm, c) && Take(items, 10, line, p, 2, nm, c) &&
                        Take(items, 12, line, p, 3, nm, c)))
            return false;
        return true;
    }

    bool Unit(int c) {
        // The unit label record and the column heading record are skipped.
        if (!SkipCsvLine(in, err) || !SkipCsvLine(in, err)) return false;
        int pPlus = 0, pMinus = 0, nPlus = 0, nMinus = 0;
        bool pPlusOk = false, pMinusOk = false, nPlusOk = false, nMinusOk = false;
        for (int face = 0; face < 2; ++face) {
            const int line = in.LineNumber();
            std::vector<std::string> items;
            if (!ReadCsvItems(in, 15, items, err)) return false;
            int& pm = face == 0 ? pPlus : pMinus;
            int& nm = face == 0 ? nPlus : nMinus;
            bool& pOk = face == 0 ? pPlusOk : pMinusOk;
            bool& nOk = face == 0 ? nPlusOk : nMinusOk;
            if (!Member(items, 1, line, pm, pOk) || !Member(items, 8, line, nm, nOk)) return false;
        }
        // The MY/MX heading record and the row-name record are skipped.
        if (!SkipCsvLine(in, err) || !SkipCsvLine(in, err)) return false;
        for (int p = kind.topPoint; p >= 1; --p) {
            const bool corner = kind.wall && p != 1;
            if (corner && !CornerRow(p, pPlusOk, pPlus, c)) return false;
            if (!MainRow(p, pPlusOk, pPlus, nPlusOk, nPlus, c)) return false;
            if (!MainRow(p, pMinusOk, pMinus, nMinusOk, nMinus, c)) return false;
            if (corner && !CornerRow(p, pMinusOk, pMinus, c)) return false;
        }
        return true;
    }
};

// Moments are magnitudes: after a file is read every moment of its load
// cases is made non-negative. At point 1 the files hold no corner rows, so
// the corner-corrected rows take the values of rows Ⅰ and Ⅲ there.
void MakeNonNegative(const MomentFileKind& k, int lastCase) {
    const int lastRow = k.wall ? 5 : 3;
    for (int c = 1; c <= lastCase; ++c) {
        for (int m : k.members) {
            for (int p = 1; p <= k.topPoint; ++p) {
                for (int r = 1; r <= lastRow; ++r) {
                    // Because r rises, rows 1 and 3 at point 1 are already made absolute before
                    // rows 4 and 5 copy them.
                    if (k.wall && p == 1 && r == 4) Mom(p, r, m, c) = std::fabs(Mom(1, 1, m, c));
                    else if (k.wall && p == 1 && r == 5) Mom(p, r, m, c) = std::fabs(Mom(1, 3, m, c));
                    else Mom(p, r, m, c) = std::fabs(Mom(p, r, m, c));
                }
            }
        }
    }
}

int ReadMomentFile(const std::filesystem::path& given, const MomentFileKind& k) {
    const std::filesystem::path path =
        ResolveNoCase(given.parent_path().empty() ? "." : given.parent_path(),
                      PathToUtf8(given.filename()));
    std::error_code ec;
    // A missing file, or one that cannot be checked, returns 0 with no question asked.
    if (!std::filesystem::is_regular_file(path, ec)) return 0;
    if (plat::MsgBox(k.question, plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION) == plat::ID_CANCEL)
        return 0;

    auto refuse = [&](const CsvError& err) {
        plat::MsgBox(CsvRefusalText(k.fileKind, path, err), plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return -1;
    };
    TextReader in;
    if (!in.Open(path)) return refuse({0, "ファイルを開けません"});

    CsvError err;
    std::vector<std::string> items;
    if (!ReadCsvItems(in, 15, items, err)) return refuse(err);
    if (items[0] != k.header)
        return refuse({1, "1番目の項目が「" + k.header + "」ではありません"});
    double version = 0;
    if (!ParseCsvNumber(items[2], version))
        return refuse({1, "3番目の項目(版)「" + items[2] + "」が数値ではありません"});
    // An older version gets its own message, without a file name or line, and is still refused
    // with −1.
    if (version < kMomentFileVersion) {
        plat::MsgBox("以前のシステムで作成したモーメントファイルは読み込めません",
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return -1;
    }
    if (version > kMomentFileVersion)
        return refuse({1, "版" + items[2] + "のファイルはこのプログラムでは読めません"});

    const int blockLine = in.LineNumber();
    int lastBlock = 0;
    std::string blocks;
    if (!ReadCsvSingle(in, blocks, err)) return refuse(err);
    if (!ParseCsvWhole(blocks, lastBlock) || lastBlock < 0 || lastBlock > 1)
        return refuse({blockLine, "ブロック数「" + blocks + "」が0または1ではありません"});
    // A file written under the other design method has a different number of blocks, so it is
    // refused here rather than partway through.
    if (lastBlock != (D().Opt.DesignMethodSw != 0 ? 1 : 0))
        return refuse({blockLine, "設計法がファイルを作成したときと異なります"});

    MomentReading reading{k, in, {}, {}};
    for (int b = 0; b <= lastBlock; ++b) {
        if (!SkipCsvLine(in, reading.err)) return refuse(reading.err);
        for (const MomentUnit& u : k.units) {
            (void)u;
            if (!reading.Unit(b + 1)) return refuse(reading.err);
        }
    }
    // For example, a file written for three rooms but read while the project has two leaves lines
    // unread and is refused.
    if (!in.Eof())
        return refuse({in.LineNumber(), "現在の室数・モーメント分割数より行が多くあります"});

    // Reached only when every record has passed, so the stores happen all together or not at all.
    for (const Replacement& x : reading.found) {
        Mom(x.p, x.r, x.m, x.c) = x.value;
        MomLabel(x.p, x.r, x.m, x.c) = x.label;
    }
    MakeNonNegative(k, lastBlock + 1);
    return 1;
}

}  // namespace

// The kind is built on each call, so the room count and MomDivCnt at the time of the call decide
// the layout.
int WriteWallMomentFile(const std::filesystem::path& path, int method) {
    return WriteMomentFile(path, method, WallKind());
}

int WriteSlabMomentFile(const std::filesystem::path& path, int method) {
    return WriteMomentFile(path, method, SlabKind());
}

// Reading must follow a write under the same room count and MomDivCnt; otherwise the layout checks
// refuse the file.
int ReadWallMomentFile(const std::filesystem::path& path) { return ReadMomentFile(path, WallKind()); }

int ReadSlabMomentFile(const std::filesystem::path& path) { return ReadMomentFile(path, SlabKind()); }

}  // namespace core
