/*
 * Tests the load file, a CP932 CSV of design loads. WriteLoadFile lays out the D().Work tables
 * according to the room and footing layout held in D().Inp. ReadLoadFile in mode 0 reads the
 * values back; in mode 1 it checks only the version. Every test starts from distinct values in
 * every table, so a value that lands in the wrong slot shows up. Snapshot records all that a read
 * may touch, and Scramble clears what the file carries, so a read must restore it. A refused file
 * must leave the Snapshot unchanged.
 */
#include "core/load_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/textfile.h"
#include "support/scripted.h"
#include "support/cp932_lines.h"
#include "support/tempdir.h"

using core::D;
using testsupport::ReadCp932Lines;
using testsupport::TempDir;
using testsupport::WriteCp932Lines;

namespace {

// The file as UTF-8 lines; every line must end in CR LF.
void SetLayout(int roomsStd, int roomsHead, double seaWidth, double landWidth) {
    core::InputData& in = D().Inp;
    // Index 1 takes the head-direction room count and index 2 the standard one. Index 0 is set to
    // 0.
    in.RoomCnt = {0, static_cast<std::int16_t>(roomsHead), static_cast<std::int16_t>(roomsStd)};
    // Both footings are reset first, so only the two widths of footing 0 decide which footing
    // records appear. A width below 0.0001 counts as no footing.
    in.Footing[0] = {};
    in.Footing[1] = {};
    in.Footing[0].Width[0] = seaWidth;
    in.Footing[0].Width[1] = landWidth;
}

// Every value the load file can carry, and some it does not, filled with
// distinct values.
void FillLoads() {
    core::WorkData& w = D().Work;
    double v = 1.25;
    // next() adds 1.5 before it returns, so the values run 2.75, 4.25, 5.75 and so on. Each one
    // differs and ends in .25 or .75, which a double holds exactly, so round trips can be compared
    // for exact equality.
    auto next = [&v] { return v += 1.5; };
    for (int s = 0; s <= 3; ++s) {
        core::WallLoadSumRec& r = w.WallLoadSum[s];
        r.Floating = {next(), next(), ""};
        for (int i = 0; i <= 3; ++i) {
            // Inner lower values are stored negative, so a round trip shows that the sign of inner
            // loads is kept, unlike the outer loads, which the reader makes positive.
            r.Inner[i] = {next(), -next(), ""};
            r.Wave1[i] = {next(), next(), ""};
            r.Wave2[i] = {next(), next(), ""};
            r.Earth[i] = {next(), next(), ""};
            r.InnerAlt[i] = {next(), next(), ""};
        }
    }
    // Every slot is filled, including those the file does not carry, so Snapshot would catch a
    // read that writes outside its own slots.
    for (double& x : w.DesignLoadTbl) x = next();
    for (int c = 0; c <= 36; ++c) {
        for (int i = 0; i <= 9; ++i) {
            for (core::SlabLoadRec* rec : {&w.SlabLoadPerp[c], &w.SlabLoadPara[c]}) {
                rec->Seg[i].Ord[0] = next();
                rec->Seg[i].Ord[1] = -next();
                // The label encodes the case and the segment, so a label restored into the wrong
                // place shows which one it came from.
                rec->Seg[i].CaseLabel = "L" + std::to_string(c) + "-" + std::to_string(i);
            }
        }
    }
    // Index 0 is filled too, although the file holds only indices 1 to 4.
    for (int i = 0; i <= 4; ++i) w.MemberForce[i].T = next();
}

// Everything the reader may touch, for "nothing changed" comparisons.
std::vector<std::string> Snapshot() {
    const core::WorkData& w = D().Work;
    std::vector<std::string> out;
    // Numbers are formatted as text, so the whole state, labels included, compares as one vector
    // of strings.
    auto num = [&out](double x) { out.push_back(core::FormatPlainNumber(x)); };
    for (int s = 0; s <= 3; ++s) {
        const core::WallLoadSumRec& r = w.WallLoadSum[s];
        num(r.Floating.Upper);
        num(r.Floating.Lower);
        for (int i = 0; i <= 3; ++i) {
            for (const core::LoadPairRec* p : {&r.Inner[i], &r.Wave1[i], &r.Wave2[i], &r.Earth[i], &r.InnerAlt[i]}) {
                num(p->Upper);
                num(p->Lower);
            }
        }
    }
    for (double x : w.DesignLoadTbl) num(x);
    for (int c = 0; c <= 36; ++c) {
        for (int i = 0; i <= 9; ++i) {
            for (const core::SlabLoadRec* rec : {&w.SlabLoadPerp[c], &w.SlabLoadPara[c]}) {
                num(rec->Seg[i].Ord[0]);
                num(rec->Seg[i].Ord[1]);
                out.push_back(rec->Seg[i].CaseLabel);
            }
        }
    }
    for (int i = 0; i <= 4; ++i) num(w.MemberForce[i].T);
    return out;
}

// Overwrites what the file carries with other values.
void Scramble() {
    core::WorkData& w = D().Work;
    for (int s = 1; s <= 3; ++s) {
        core::WallLoadSumRec& r = w.WallLoadSum[s];
        r.Floating.Lower = 0;
        for (int i = 0; i <= 3; ++i) {
            r.Inner[i] = {};
            r.Wave1[i] = {};
            r.Wave2[i] = {};
            r.InnerAlt[i] = {};
        }
    }
    // Only slots the file carries are cleared. The tests below show that 3 and 4 come from the
    // floating-slab record, and 30 to 33, 38 and 39 from the earth-pressure record.
    for (int i : {3, 4, 5, 6, 30, 31, 32, 33, 38, 39}) w.DesignLoadTbl[i] = 0;
    // Cases 21 to 36 are the four slab groups of four records each. The label "x" marks segments
    // that a read did not restore.
    for (int c = 21; c <= 36; ++c) {
        for (int i = 0; i <= 9; ++i) {
            for (core::SlabLoadRec* rec : {&w.SlabLoadPerp[c], &w.SlabLoadPara[c]}) {
                rec->Seg[i].Ord[0] = rec->Seg[i].Ord[1] = 0;
                rec->Seg[i].CaseLabel = "x";
            }
        }
    }
    for (int i = 1; i <= 4; ++i) w.MemberForce[i].T = 0;
}

class LoadFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Files are written below by bare name and then read from dir, so WriteLoadFile resolves
        // the name against WorkDir.
        D().Path.WorkDir = dir.path();
        // The default layout: two standard rooms, three head-direction rooms, a sea-side footing
        // of 1.5 and a land-side footing of 1.2.
        SetLayout(2, 3, 1.5, 1.2);
        FillLoads();
    }
    // Clearing WorkDir keeps it from pointing at this test's temporary directory once the test
    // ends.
    void TearDown() override { D().Path.WorkDir.clear(); }

    TempDir dir;
    testsupport::Scripted os;
};

}  // namespace

// ---- Writing -----------------------------------------------------------------

// Records worked out from the layout of the file, item by item.
TEST_F(LoadFileTest, RecordsAreWrittenItemByItem) {
    core::WorkData& w = D().Work;
    w.WallLoadSum[1].Floating.Lower = 12.5;
    w.WallLoadSum[2].Floating.Lower = 10;
    // Outer loads are written negated: Wave1[0] of wall 1, {20, 15}, appears as -20,-15 in record
    // 11.
    w.WallLoadSum[1].Wave1[0] = {20, 15, ""};
    w.WallLoadSum[2].Wave1[0] = {18, 12.25, ""};
    w.WallLoadSum[1].Inner[3] = {1, 2, ""};
    w.WallLoadSum[1].InnerAlt[3] = {3, 4, ""};
    w.WallLoadSum[2].Inner[3] = {5, 6, ""};
    w.WallLoadSum[2].InnerAlt[3] = {7, 8, ""};
    w.WallLoadSum[3].Inner[3] = {9, -10, ""};
    // Each slot gets its own index as its value, so record 17 shows which slot fills which cell,
    // negated as an outer load.
    for (int i : {30, 31, 32, 33, 38, 39}) w.DesignLoadTbl[i] = i;
    // One room in each direction and a sea-side footing only. That gives two standard indices
    // (footing and room A) with four records each, plus four head-direction records.
    SetLayout(1, 1, 0.8, 0);
    for (int c = 21; c <= 36; ++c) {
        w.SlabLoadPerp[c].Seg[0] = {};
        // Only Seg[0], the sea-side footing, is set here. A record joins cases from four groups:
        // upward 1 uses 21, 25, 33 and 29, upward 2 adds 1 to each, and downward 1 adds 2.
        w.SlabLoadPerp[c].Seg[0].Ord[0] = c;
        w.SlabLoadPerp[c].Seg[0].Ord[1] = -c - 0.5;
        w.SlabLoadPerp[c].Seg[0].CaseLabel = "S" + std::to_string(c);
    }
    // Walls 1 and 2 fill the perpendicular partition record, and walls 3 and 4 the parallel one.
    w.MemberForce[1].T = 31.5;
    w.MemberForce[2].T = 0;
    w.MemberForce[3].T = 0.125;
    w.MemberForce[4].T = 2;

    ASSERT_EQ(core::WriteLoadFile("Pattern.csv"), 0);
    const std::vector<std::string> lines = ReadCp932Lines(dir, "Pattern.csv");
    // 17 records, the header and 2 x 4 slab records of the standard direction
    // (sea-side footing and room A), the header and 4 records of the head
    // direction, the pull-out header and two records, six notes.
    ASSERT_EQ(lines.size(), 17u + 1 + 8 + 1 + 4 + 3 + 6);
    const std::string fill11 = R"~("","","","","","","","","","","")~";
    // Every record has 15 cells ending in "//". Three leading cells plus fill11 plus "//" make 15.
    // The reader refuses any other count.
    EXPECT_EQ(lines[0], R"~("荷重ファイルの仕様","Ver",10,)~" + fill11 + R"~(,"//")~");
    EXPECT_EQ(lines[1], R"~("","終局","使用",)~" + fill11 + R"~(,"//")~");
    EXPECT_EQ(lines[2], R"~("浮遊時－側壁",12.5,10,)~" + fill11 + R"~(,"//")~");
    EXPECT_EQ(lines[5], R"~("完成後－側壁","荷重向き","終局旧or波浪谷上","終局旧or波浪谷下","終局内部土圧上",)~"
                        R"~("終局内部土圧下","使用ひび割れ上","使用ひび割れ下","使用圧縮上","使用圧縮下",)~"
                        R"~("地震動水圧上","地震動水圧下","","","//")~");
    // Pairs run wall 1 inner, wall 1 alternate, wall 2 inner, wall 2 alternate, wall 3 inner,
    // giving 1 to 8 and then 9,-10 with the sign kept.
    EXPECT_EQ(lines[9], R"~("法直(堤幹)","内",1,2,3,4,5,6,7,8,9,-10,"","","//")~");
    EXPECT_EQ(lines[10], R"~("法直(堤頭)","外(波圧１)",-20,-15,"","",-18,-12.25,"","","","","","","//")~");
    EXPECT_EQ(lines[16], R"~("法平(陸側)","外(土圧)",-30,-31,-32,-33,-38,-39,"","","","","","","//")~");
    EXPECT_EQ(lines[17], R"~("完成後－底版&ﾌｰﾁﾝｸﾞ－標準方向","荷重向き","終局海側","終局陸側","終局状態",)~"
                         R"~("使用ひび割れ海側","使用ひび割れ陸側","使用ひび割れ状態","使用圧縮海側",)~"
                         R"~("使用圧縮陸側","使用圧縮状態","地震海側","地震陸側","地震状態","//")~");
    // Groups: ultimate 21, crack width 25, compression 33, seismic 29.
    EXPECT_EQ(lines[18], R"~("海側フーチング","上向き1",21,-21.5,"S21",25,-25.5,"S25",33,-33.5,"S33",)~"
                         R"~(29,-29.5,"S29","//")~");
    EXPECT_EQ(lines[19], R"~("","上向き2",22,-22.5,"S22",26,-26.5,"S26",34,-34.5,"S34",30,-30.5,"S30","//")~");
    EXPECT_EQ(lines[22], R"~("海側フーチング","下向き1",23,-23.5,"S23",27,-27.5,"S27",35,-35.5,"S35",)~"
                         R"~(31,-31.5,"S31","//")~");
    // The head-direction section repeats the standard header.
    EXPECT_EQ(lines[26], lines[17]);
    // Head-direction rooms are named by number, not by letter.
    EXPECT_EQ(lines[27].rfind(R"~("１室","上向き1",)~", 0), 0u) << lines[27];
    EXPECT_EQ(lines[31], R"~("隔壁の抜出力(kN/m)","側壁と隔壁","底版と隔壁",)~" + fill11 + R"~(,"//")~");
    EXPECT_EQ(lines[32], R"~("法直隔壁",31.5,0,)~" + fill11 + R"~(,"//")~");
    EXPECT_EQ(lines[33], R"~("法平隔壁",0.125,2,)~" + fill11 + R"~(,"//")~");
    EXPECT_EQ(lines[34], "※1 本ファイルを読み込むと計算結果を無視して、読み込んだ値を設計荷重とする");
    EXPECT_EQ(lines[39], "※6 空白部分を編集しないこと");
}

// Which indices of a section are present, and how they are named.
TEST_F(LoadFileTest, SlabRecordsFollowRoomsAndFootings) {
    // The line count is 17 + 1 + 4 per standard index + 1 + 4 per head-direction room + 3 + 6. One
    // room each and no footing give 17+1+4+1+4+3+6 = 36.
    struct Case {
        int roomsStd, roomsHead;
        double sea, land;
        size_t lineCount;
        std::vector<std::string> stdNames;  // first item of each upward record pair
    } cases[] = {
        // One room in each direction and no footing: one index, four records each.
        {1, 1, 0, 0, 36, {"Ａ室"}},
        // A sea-side footing only.
        {1, 1, 1.0, 0, 40, {"海側フーチング", "Ａ室"}},
        // Footings narrower than 0.0001 are absent.
        {2, 1, 0.00009, 0.00009, 40, {"Ａ室", "Ｂ室"}},
        // Both footings and eight rooms: segments 0 to 9.
        {8, 2, 1.0, 1.0, 17 + 1 + 40 + 1 + 8 + 3 + 6,
         {"海側フーチング", "Ａ室", "Ｂ室", "Ｃ室", "Ｄ室", "Ｅ室", "Ｆ室", "Ｇ室", "Ｈ室", "陸側フーチング"}},
    };
    for (const Case& c : cases) {
        SetLayout(c.roomsStd, c.roomsHead, c.sea, c.land);
        ASSERT_EQ(core::WriteLoadFile("Pattern.csv"), 0);
        const std::vector<std::string> lines = ReadCp932Lines(dir, "Pattern.csv");
        EXPECT_EQ(lines.size(), c.lineCount) << c.roomsStd << " rooms";
        for (size_t k = 0; k < c.stdNames.size(); ++k) {
            // Each standard index writes its two upward records in a row, so the first of index k
            // is at 18 + 2k.
            const std::string& line = lines[18 + 2 * k];
            EXPECT_EQ(line.substr(0, c.stdNames[k].size() + 2), "\"" + c.stdNames[k] + "\"")
                << "line " << 19 + 2 * k;
        }
    }
}

// ---- Reading back -------------------------------------------------------------

TEST_F(LoadFileTest, ReadBackRestoresEveryValueItHolds) {
    ASSERT_EQ(core::WriteLoadFile("Pattern.csv"), 0);
    // Scramble clears everything the file carries, so the byte-for-byte match below can only hold
    // if the read restores every written value.
    Scramble();
    core::WorkData& w = D().Work;
    // Wave1[3] is not in the file, but it is set negative here to show that the read still makes
    // it positive.
    w.WallLoadSum[1].Wave1[3] = {-7, -8, ""};

    ASSERT_EQ(core::ReadLoadFile(dir / "Pattern.csv", 0), 0);
    // Written again, the tables give the same file byte for byte.
    ASSERT_EQ(core::WriteLoadFile("Again.csv"), 0);
    EXPECT_EQ(dir.Read("Again.csv"), dir.Read("Pattern.csv"));
    // Wall 3 is not in the file, but its outer loads are made positive too.
    EXPECT_EQ(w.WallLoadSum[1].Wave1[3].Upper, 7);
    EXPECT_EQ(w.WallLoadSum[1].Wave1[3].Lower, 8);
    // Segments the layout leaves out keep what they held.
    EXPECT_EQ(w.SlabLoadPerp[21].Seg[9].CaseLabel, "x");
    EXPECT_EQ(w.SlabLoadPara[36].Seg[0].CaseLabel, "x");
}

TEST_F(LoadFileTest, AFileSavedByASpreadsheetReadsTheSame) {
    ASSERT_EQ(core::WriteLoadFile("Pattern.csv"), 0);
    // The read must not depend on the writer's exact text: a file passed through
    // AsSpreadsheetSaves gives the same tables.
    WriteCp932Lines(dir, "Saved.csv",
                    testsupport::AsSpreadsheetSaves(ReadCp932Lines(dir, "Pattern.csv"), 15));
    Scramble();
    ASSERT_EQ(core::ReadLoadFile(dir / "Saved.csv", 0), 0);
    ASSERT_EQ(core::WriteLoadFile("Again.csv"), 0);
    EXPECT_EQ(dir.Read("Again.csv"), dir.Read("Pattern.csv"));
}

TEST_F(LoadFileTest, OuterLoadsAreReadAsMagnitudes) {
    ASSERT_EQ(core::WriteLoadFile("Pattern.csv"), 0);
    std::vector<std::string> lines = ReadCp932Lines(dir, "Pattern.csv");
    // Signs are mixed in the edited records. The read keeps magnitudes, so -11 becomes 11 and -2
    // becomes 2.
    lines[10] = R"~("法直(堤頭)","外(波圧１)",10,-11,"","",12.5,13,"","","","","","","//")~";
    lines[16] = R"~("法平(陸側)","外(土圧)",1,-2,3,-4,5,-6,"","","","","","","//")~";
    WriteCp932Lines(dir, "Edited.csv", lines);
    ASSERT_EQ(core::ReadLoadFile(dir / "Edited.csv", 0), 0);
    const core::WorkData& w = D().Work;
    EXPECT_EQ(w.WallLoadSum[1].Wave1[0].Upper, 10);
    EXPECT_EQ(w.WallLoadSum[1].Wave1[0].Lower, 11);
    EXPECT_EQ(w.WallLoadSum[2].Wave1[0].Upper, 12.5);
    EXPECT_EQ(w.WallLoadSum[2].Wave1[0].Lower, 13);
    const int elements[6] = {30, 31, 32, 33, 38, 39};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(w.DesignLoadTbl[elements[k]], k + 1) << elements[k];
}

TEST_F(LoadFileTest, ReadBackIgnoresEditedNamesAndDirectionLabelsOfValueRecords) {
    ASSERT_EQ(core::WriteLoadFile("Pattern.csv"), 0);
    std::vector<std::string> lines = ReadCp932Lines(dir, "Pattern.csv");
    // Direction cell of the first slab record, the label of a wall record,
    // and the second (unnamed) record of a pair.
    lines[18].replace(lines[18].find("上向き1"), std::string("上向き1").size(), "up-1");
    lines[6].replace(lines[6].find("\"内\""), std::string("\"内\"").size(), "\"inside\"");
    WriteCp932Lines(dir, "Edited.csv", lines);
    Scramble();
    ASSERT_EQ(core::ReadLoadFile(dir / "Edited.csv", 0), 0);
    ASSERT_EQ(core::WriteLoadFile("Again.csv"), 0);
    EXPECT_EQ(dir.Read("Again.csv"), dir.Read("Pattern.csv"));
}

TEST_F(LoadFileTest, AnEditedValueReplacesTheComputedLoad) {
    ASSERT_EQ(core::WriteLoadFile("Pattern.csv"), 0);
    std::vector<std::string> lines = ReadCp932Lines(dir, "Pattern.csv");
    // A value in exponent form is read as a number (1E+2 gives 100). A negative value in this
    // non-outer record keeps its sign.
    lines[3] = R"~("浮遊時－底版",-3.5,1E+2,"","","","","","","","","","","","//")~";
    WriteCp932Lines(dir, "Edited.csv", lines);
    ASSERT_EQ(core::ReadLoadFile(dir / "Edited.csv", 0), 0);
    EXPECT_EQ(D().Work.DesignLoadTbl[3], -3.5);
    EXPECT_EQ(D().Work.DesignLoadTbl[4], 100);
}

// ---- Import (version check) ---------------------------------------------------

TEST_F(LoadFileTest, ImportChecksTheVersionOnly) {
    ASSERT_EQ(core::WriteLoadFile("Pattern.csv"), 0);
    std::vector<std::string> lines = ReadCp932Lines(dir, "Pattern.csv");
    struct Case {
        const char* version;
        int result;
    } cases[] = {{"8", 1}, {"8.9", 1}, {"9", 0}, {"10", 0}, {"11", 0}};
    for (const Case& c : cases) {
        lines[0] = std::string(R"~("荷重ファイルの仕様","Ver",)~") + c.version +
                   R"~(,"","","","","","","","","","","","//")~";
        WriteCp932Lines(dir, "Import.csv", lines);
        if (c.result == 1)
            os.QueueMsgBox(plat::ID_OK,
                           "以前のシステムで作成した荷重ファイルは読み込めません！再計算をしてください！");
        const std::vector<std::string> before = Snapshot();
        // In mode 1 the result is 1 for a refused version and 0 otherwise, and no table value
        // changes either way.
        EXPECT_EQ(core::ReadLoadFile(dir / "Import.csv", 1), c.result) << c.version;
        EXPECT_EQ(Snapshot(), before) << "the import reads no value";
    }
    ASSERT_EQ(os.msgBoxes.size(), 2u);
    EXPECT_EQ(os.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

// ---- Refused files ---------------------------------------------------------------

TEST_F(LoadFileTest, DamagedOrForeignFilesAreRefusedAndChangeNothing) {
    ASSERT_EQ(core::WriteLoadFile("Pattern.csv"), 0);
    const std::vector<std::string> good = ReadCp932Lines(dir, "Pattern.csv");
    struct Case {
        const char* what;
        int lineNo;          // line named in the message
        const char* reason;  // part of the message
        std::function<void(std::vector<std::string>&)> edit;
        // The file is always written with two standard rooms. This field sets the layout used when
        // reading it back.
        int roomsStd = 2;    // layout when reading
    } cases[] = {
        {"a deleted cell", 8, "項目が15個ありません",
         [](auto& l) { l[7].erase(l[7].find(','), l[7].find(',', l[7].find(',') + 1) - l[7].find(',')); }},
        {"an extra cell", 12, "15個より多く", [](auto& l) { l[11] = l[11] + ",1"; }},
        {"a text in a number cell", 4, "数値ではありません",
         [](auto& l) { l[3] = R"~("浮遊時－底版",abc,1,"","","","","","","","","","","","//")~"; }},
        {"an empty number cell", 5, "数値ではありません",
         [](auto& l) { l[4] = R"~("据付時－隔壁",,1,"","","","","","","","","","","","//")~"; }},
        {"a number with trailing text", 7, "数値ではありません",
         [](auto& l) { l[6].replace(l[6].find(",\"内\",") + 7, 0, "x"); }},
        {"a file cut short", 21, "途中で終わっています", [](auto& l) { l.resize(20); }},
        {"an old version", 0, "以前のシステム",
         [](auto& l) { l[0].replace(l[0].find(",10,"), 4, ",8,"); }},
        // Written for two rooms and both footings, read with one room: room
        // B stands where the land-side footing is expected.
        {"fewer rooms", 23, "「陸側フーチング」ではなく「Ｂ室」", [](auto&) {}, 1},
        // Read with three rooms: room C is expected where the land-side
        // footing stands.
        {"more rooms", 25, "「Ｃ室」ではなく「陸側フーチング」", [](auto&) {}, 3},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        c.edit(lines);
        WriteCp932Lines(dir, "Edited.csv", lines);
        // The head-direction count stays 3, as when the file was written, so only the standard
        // layout differs.
        SetLayout(c.roomsStd, 3, 1.5, 1.2);
        const std::vector<std::string> before = Snapshot();
        os.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(core::ReadLoadFile(dir / "Edited.csv", 0), 1) << c.what;
        // A refused file changes nothing: the read does not store part of the values before it
        // stops.
        EXPECT_EQ(Snapshot(), before) << c.what << ": the tables must stay as they were";
        ASSERT_FALSE(os.msgBoxes.empty());
        const std::string& prompt = os.msgBoxes.back().prompt;
        EXPECT_NE(prompt.find(c.reason), std::string::npos) << c.what << ": " << prompt;
        if (c.lineNo > 0) {
            EXPECT_NE(prompt.find(core::PathToUtf8(dir / "Edited.csv")), std::string::npos) << prompt;
            EXPECT_NE(prompt.find(std::to_string(c.lineNo) + "行目"), std::string::npos)
                << c.what << ": " << prompt;
        }
        EXPECT_EQ(os.msgBoxes.back().style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
    }
}

TEST_F(LoadFileTest, AMissingFileIsRefusedWithItsName) {
    os.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(core::ReadLoadFile(dir / "gone.csv", 0), 1);
    os.QueueMsgBox(plat::ID_OK);
    // A missing file gives 1 in both modes.
    EXPECT_EQ(core::ReadLoadFile(dir / "gone.csv", 1), 1);
    ASSERT_EQ(os.msgBoxes.size(), 2u);
    EXPECT_NE(os.msgBoxes[0].prompt.find("gone.csv"), std::string::npos);
}

TEST_F(LoadFileTest, AFileThatCannotBeWrittenIsReported) {
    os.QueueMsgBox(plat::ID_OK);
    // A write failure returns -1, unlike the reader's 1, and no folder is created for the file.
    EXPECT_EQ(core::WriteLoadFile(dir / "no-such-folder" / "Pattern.csv"), -1);
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_NE(os.msgBoxes[0].prompt.find("no-such-folder"), std::string::npos);
    EXPECT_FALSE(dir.Exists("no-such-folder"));
}
