/*
 * Tests for the writers and readers of the wall and slab moment import files. The fixture gives
 * every element of the moment summary and its label a distinct value. Each test writes a file into
 * a temporary work directory, edits its lines as CP932 text, and reads it back while the scripted
 * platform answers the message boxes queued before the call. Readers return 1 when the file is
 * applied, 0 when nothing is read (no file, or Cancel), and -1 when the file is refused with a
 * message. Refused or cancelled reads are checked against a Snapshot taken beforehand.
 */
#include "core/moment_files.h"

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

// Confirmation prompts queued with each OK or Cancel answer, one for the wall reader and one for
// the slab reader.
const char* const kWallQuestion = "モーメントファイル(側壁)を読み込みますか？";
const char* const kSlabQuestion = "モーメントファイル(底版)を読み込みますか？";

// Item k (0-based) of a line replaced; the files hold no commas in texts.
std::string WithItem(const std::string& line, size_t k, const std::string& item) {
    // Splits on every comma, so "a,b,c" with k=1 and "X" gives "a,X,c". The last substr takes npos
    // - start, which is the rest of the line. Items keep their quotes, so callers quote texts
    // themselves. items.at throws if k is past the last item.
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        items.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    items.at(k) = item;
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
    return out;
}

// Index order as the tests use it: point, row, member, case. Only the first element of the
// innermost dimension is read or written.
double& Mom(int p, int r, int m, int c) { return D().Work.MomSummary[p][r][m][c][0]; }
std::string& Label(int p, int r, int m, int c) { return D().Work.MomSummaryLabel[p][r][m][c][0]; }

// A distinct value for every element, negative for every third one.
double Original(int p, int r, int m, int c) {
    // Example: Original(5,3,53,1) = 10000 + 5300 + 50 + 3 + 0.25 = 15353.25, positive since 61 % 3
    // != 0. Original(1,1,1,1) = -10111.25. The negative values show that reading back stores
    // magnitudes.
    const double v = c * 10000 + m * 100 + p * 10 + r + 0.25;
    return (p + r + m) % 3 == 0 ? -v : v;
}
std::string OriginalLabel(int p, int r, int m, int c) {
    return "L" + std::to_string(c) + "-" + std::to_string(p) + "-" + std::to_string(r) + "-" +
           std::to_string(m);
}

// Covers index 0 and every index the tests touch, so each element starts with a known value.
void FillSummary() {
    for (int p = 0; p <= 9; ++p)
        for (int r = 0; r <= 5; ++r)
            for (int m = 0; m <= 82; ++m)
                for (int c = 0; c <= 4; ++c) {
                    Mom(p, r, m, c) = Original(p, r, m, c);
                    Label(p, r, m, c) = OriginalLabel(p, r, m, c);
                }
}

// Sets all elements to one value and the label "z". After a read, an element still holding the
// value was skipped, and one holding its magnitude was only made non-negative.
void Scramble(double value) {
    for (int p = 0; p <= 9; ++p)
        for (int r = 0; r <= 5; ++r)
            for (int m = 0; m <= 82; ++m)
                for (int c = 0; c <= 4; ++c) {
                    Mom(p, r, m, c) = value;
                    Label(p, r, m, c) = "z";
                }
}

// Numbers go through FormatPlainNumber, so two snapshots compare by formatted text in a fixed
// order, each value followed by its label.
std::vector<std::string> Snapshot() {
    std::vector<std::string> out;
    for (int p = 0; p <= 9; ++p)
        for (int r = 0; r <= 5; ++r)
            for (int m = 0; m <= 82; ++m)
                for (int c = 0; c <= 4; ++c) {
                    out.push_back(core::FormatPlainNumber(Mom(p, r, m, c)));
                    out.push_back(Label(p, r, m, c));
                }
    return out;
}

// Members 13 to 16 are absent: a read leaves member 13 alone, and a file naming it is refused.
const std::vector<int> kWallMembers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19, 20};

class MomentFileTest : public ::testing::Test {
protected:
    // With six divisions the wall has points 1 to 7, one more than the division count. FacilitySw
    // 1 gives the quay-wall titles and 2 the 港外側/港内側 ones. RoomCnt[2] is the slab room count the
    // tests change.
    void SetUp() override {
        D().Path.WorkDir = dir.path();
        D().Opt.FacilitySw = 1;
        D().Opt.MomDivCnt = 6;
        D().Opt.DesignMethodSw = 1;
        D().Inp.RoomCnt = {0, 1, 2};
        FillSummary();
    }
    // D() is shared by all tests, so the work directory is cleared before the TempDir member
    // removes it.
    void TearDown() override { D().Path.WorkDir.clear(); }

    TempDir dir;
    // Answers message boxes from its queue in order and records each call in msgBoxes.
    testsupport::Scripted os;
};

}  // namespace

// ---- Writing -------------------------------------------------------------------

TEST_F(MomentFileTest, LineCountsFollowMethodRoomsAndDivisions) {
    // Lines = 2 header lines + blocks × (1 title + units × lines per unit). Method 1 writes two
    // blocks and method 0 one. A slab unit is a room of 16 lines, whatever the divisions. A wall
    // has 6 lines + 4 per point above point 1 + 2 for point 1, over 4 walls.
    struct Case {
        bool wall;
        int method, divisions, rooms;
        size_t lines;
    } cases[] = {
        // Limit state, two rooms: 2 + 2 x (1 + 2 x 16).
        {false, 1, 8, 2, 68},
        // Allowable stress, six divisions: one block, 32 records per wall.
        {true, 0, 6, 2, 2 + 1 + 4 * 32},
        // Limit state, eight divisions: 6 + 8 x 4 + 2 records per wall.
        {true, 1, 8, 2, 2 + 2 * (1 + 4 * 40)},
        {false, 0, 6, 1, 2 + 1 + 16},
        {false, 0, 6, 8, 2 + 1 + 8 * 16},
    };
    for (const Case& c : cases) {
        // Settings are changed before each write because the writers take the counts from D().
        D().Opt.MomDivCnt = static_cast<std::int16_t>(c.divisions);
        D().Inp.RoomCnt[2] = static_cast<std::int16_t>(c.rooms);
        const int written = c.wall ? core::WriteWallMomentFile("MoSoku.csv", c.method)
                                   : core::WriteSlabMomentFile("MoTei.csv", c.method);
        ASSERT_EQ(written, 0);
        EXPECT_EQ(ReadCp932Lines(dir, c.wall ? "MoSoku.csv" : "MoTei.csv").size(), c.lines)
            << (c.wall ? "wall" : "slab") << " method " << c.method << " divisions " << c.divisions;
    }
}

// Records worked out item by item from the layout of the file.
TEST_F(MomentFileTest, SlabRecordsAreWrittenItemByItem) {
    // One room gives 2 + 2 × (1 + 16) = 36 lines.
    D().Inp.RoomCnt[2] = 1;
    Mom(5, 3, 53, 1) = 3.5;
    Label(5, 3, 53, 1) = "c3";
    Mom(5, 2, 53, 1) = 2.5;
    Label(5, 2, 53, 1) = "c2";
    Mom(5, 1, 53, 1) = 0;
    Label(5, 1, 53, 1) = "";
    Mom(5, 1, 51, 1) = -1;
    Label(5, 1, 51, 1) = "n1";
    Mom(5, 2, 51, 1) = 12;
    Label(5, 2, 51, 1) = "n2";
    Mom(5, 3, 51, 1) = 0.125;
    Label(5, 3, 51, 1) = "n3";
    ASSERT_EQ(core::WriteSlabMomentFile("MoTei.csv", 1), 0);
    const std::vector<std::string> l = ReadCp932Lines(dir, "MoTei.csv");
    ASSERT_EQ(l.size(), 2u + 2 * (1 + 16));
    EXPECT_EQ(l[0], R"~("モーメントインポートファイル底版","Ver",2,"","","","","","","","","","","","//")~");
    EXPECT_EQ(l[1], "1");
    EXPECT_EQ(l[2], R"~("限界終局")~");
    EXPECT_EQ(l[3], R"~("A室","","","","","","","","","","","","","","//")~");
    EXPECT_EQ(l[4], R"~("","部材番号","箇所","有効(1)無効(0)","","","","","部材番号","箇所","有効(1)無効(0)","","","","//")~");
    EXPECT_EQ(l[5], R"~("上段(+)",53,"法平上側",1,"","","","上段(+)",51,"法直上側",1,"","","","//")~");
    EXPECT_EQ(l[6], R"~("下段(-)",54,"法平下側",1,"","","","下段(-)",52,"法直下側",1,"","","","//")~");
    EXPECT_EQ(l[7], R"~("MY","M値","属性","M値","属性","M値","属性","MX","M値","属性","M値","属性","M値","属性","//")~");
    EXPECT_EQ(l[8], R"~("","Ⅲ","","Ⅱ","","Ⅰ","","","Ⅰ","","Ⅱ","","Ⅲ","","//")~");
    EXPECT_EQ(l[9], R"~(5,3.5,"c3",2.5,"c2",0,"",5,-1,"n1",12,"n2",0.125,"n3","//")~");
    EXPECT_EQ(l[10].rfind("5,", 0), 0u);  // the lower row of point 5
    EXPECT_EQ(l[17].rfind("1,", 0), 0u);  // point 1, upper row
    EXPECT_EQ(l[19], R"~("限界使用")~");
}

TEST_F(MomentFileTest, WallRecordsCarryTheCornerRowsExceptAtPointOne) {
    // Harbour titles (港外側/港内側) are expected below.
    D().Opt.FacilitySw = 2;
    Mom(7, 5, 1, 1) = 55;
    Label(7, 5, 1, 1) = "r5";
    Mom(7, 4, 1, 1) = -44;
    Label(7, 4, 1, 1) = "r4";
    ASSERT_EQ(core::WriteWallMomentFile("MoSoku.csv", 0), 0);
    const std::vector<std::string> l = ReadCp932Lines(dir, "MoSoku.csv");
    EXPECT_EQ(l[1], "0");
    EXPECT_EQ(l[2], R"~("許容")~");
    EXPECT_EQ(l[3].rfind(R"~("法線直角方向側壁港外側",)~", 0), 0u) << l[3];
    // The first wall carries members 1 (P+) and 3 (N+), with flag 1 for each.
    EXPECT_EQ(l[5], R"~("上段(+)",1,"法平上側",1,"","","","上段(+)",3,"法直上側",1,"","","","//")~");
    // Point 7 (six divisions): corner row of P+, the two rows, corner row of P-.
    EXPECT_EQ(l[9], R"~(7,55,"r5","","",-44,"r4","","","","","","","","//")~");
    EXPECT_EQ(l[10].rfind("7,", 0), 0u);
    EXPECT_EQ(l[12].rfind("7,", 0), 0u);
    // Point 1 has the two rows only; the next wall follows.
    EXPECT_EQ(l[9 + 6 * 4].rfind("1,", 0), 0u);
    EXPECT_EQ(l[9 + 6 * 4 + 1].rfind("1,", 0), 0u);
    EXPECT_EQ(l[9 + 6 * 4 + 2].rfind(R"~("法線直角方向側壁港内側",)~", 0), 0u);
    // Labels of a quay wall.
    D().Opt.FacilitySw = 1;
    ASSERT_EQ(core::WriteWallMomentFile("MoSoku.csv", 0), 0);
    EXPECT_EQ(ReadCp932Lines(dir, "MoSoku.csv")[3].rfind(R"~("法線直角方向側壁海側",)~", 0), 0u);
}

// ---- Reading back -----------------------------------------------------------------

TEST_F(MomentFileTest, UnchangedFilesRestoreMagnitudesAndLabels) {
    // DesignMethodSw is set to match each file, since the reader refuses a file of another method.
    struct Case {
        bool wall;
        int method;
    } cases[] = {{true, 1}, {true, 0}, {false, 1}, {false, 0}};
    for (const Case& k : cases) {
        D().Opt.DesignMethodSw = static_cast<std::int16_t>(k.method);
        FillSummary();
        ASSERT_EQ(k.wall ? core::WriteWallMomentFile("MoSoku.csv", k.method)
                         : core::WriteSlabMomentFile("MoTei.csv", k.method),
                  0);
        Scramble(-99);
        os.QueueMsgBox(plat::ID_OK, k.wall ? kWallQuestion : kSlabQuestion);
        ASSERT_EQ(k.wall ? core::ReadWallMomentFile(dir / "MoSoku.csv")
                         : core::ReadSlabMomentFile(dir / "MoTei.csv"),
                  1);
        // Block n fills case n: method 0 carries case 1 only, method 1 cases 1 and 2.
        const int lastCase = k.method == 0 ? 1 : 2;
        std::vector<int> members = kWallMembers;
        if (!k.wall) members = {51, 52, 53, 54, 55, 56, 57, 58};
        // The wall uses rows 4 and 5 as corner rows; slab points stop at 5 and rows at 3.
        const int top = k.wall ? 7 : 5, lastRow = k.wall ? 5 : 3;
        for (int c = 1; c <= lastCase; ++c)
            for (int m : members)
                for (int p = 1; p <= top; ++p)
                    for (int r = 1; r <= lastRow; ++r) {
                        // Example: Mom(1,4,m,c) becomes |Original(1,1,m,c)| and Mom(1,5,m,c)
                        // becomes |Original(1,3,m,c)|, while the labels stay "z".
                        if (k.wall && p == 1 && r >= 4) {
                            // Point 1 has no corner rows: rows Ⅰ and Ⅲ stand in.
                            EXPECT_EQ(Mom(p, r, m, c), std::fabs(Original(1, r == 4 ? 1 : 3, m, c)));
                            EXPECT_EQ(Label(p, r, m, c), "z");
                            continue;
                        }
                        // Corner rows are carried for the 法平 members only.
                        const bool parallel = (m - 1) % 4 < 2;
                        // Non-parallel corner rows are not in the file, yet the read turns -99
                        // into 99.
                        if (k.wall && r >= 4 && !parallel) {
                            ASSERT_EQ(Mom(p, r, m, c), 99);
                            continue;
                        }
                        ASSERT_EQ(Mom(p, r, m, c), std::fabs(Original(p, r, m, c)))
                            << "case " << c << " member " << m << " point " << p << " row " << r;
                        ASSERT_EQ(Label(p, r, m, c), OriginalLabel(p, r, m, c));
                    }
        // What the file does not carry is left alone.
        EXPECT_EQ(Mom(2, 1, 13, 1), -99);
        EXPECT_EQ(Mom(2, 1, k.wall ? 51 : 1, 1), -99);
        // Case 3 is never carried; method 0 also leaves case 2.
        EXPECT_EQ(Mom(2, 1, members[0], 3), -99);
        if (k.method == 0) {
            EXPECT_EQ(Mom(2, 1, members[0], 2), -99);
        }
    }
}

TEST_F(MomentFileTest, AFileSavedByASpreadsheetReadsTheSame) {
    // Magnitudes first, so write, read and write again can match byte for byte, since a read
    // stores absolute values.
    for (int p = 0; p <= 9; ++p)
        for (int r = 0; r <= 5; ++r)
            for (int m = 0; m <= 82; ++m)
                for (int c = 0; c <= 4; ++c) Mom(p, r, m, c) = std::fabs(Mom(p, r, m, c));
    ASSERT_EQ(core::WriteWallMomentFile("MoSoku.csv", 1), 0);
    WriteCp932Lines(dir, "A1MoSoku.csv",
                    testsupport::AsSpreadsheetSaves(ReadCp932Lines(dir, "MoSoku.csv"), 15));
    Scramble(-99);
    os.QueueMsgBox(plat::ID_OK, kWallQuestion);
    ASSERT_EQ(core::ReadWallMomentFile(dir / "A1MoSoku.csv"), 1);
    ASSERT_EQ(core::WriteWallMomentFile("Again.csv", 1), 0);
    // Rereading the spreadsheet-saved copy and writing it again must reproduce the first file
    // exactly.
    EXPECT_EQ(dir.Read("Again.csv"), dir.Read("MoSoku.csv"));
}

TEST_F(MomentFileTest, EditsAreAppliedByFlagAndMemberNumber) {
    // The fixture's two rooms give 2 + 2 × (1 + 2 × 16) = 68 lines.
    ASSERT_EQ(core::WriteSlabMomentFile("MoTei.csv", 1), 0);
    const std::vector<std::string> good = ReadCp932Lines(dir, "MoTei.csv");
    // Block 限界終局, room A: line 6 holds the P+/N+ members, line 10 the
    // upper row of point 5; room B's members are on line 22. Block 限界使用
    // has its title on line 36 and room A's first row on line 43.
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> edit;
        std::function<void()> check;
    } cases[] = {
        {"an edited moment with flag 1",
         [](auto& l) { l[9] = WithItem(WithItem(l[9], 5, "-12.5"), 6, "\"edited\""); },
         [] {
             // Item 5 of the point-5 upper row is row Ⅰ of member 53, the last MY column, and item
             // 6 is its label. The -12.5 is stored as 12.5.
             EXPECT_EQ(Mom(5, 1, 53, 1), 12.5);
             EXPECT_EQ(Label(5, 1, 53, 1), "edited");
         }},
        {"the serviceability block replaces case 2",
         [](auto& l) { l[36 + 6] = WithItem(l[36 + 6], 1, "7.75"); },
         [] {
             EXPECT_EQ(Mom(5, 3, 53, 2), 7.75);
             EXPECT_EQ(Mom(5, 3, 53, 1), std::fabs(Original(5, 3, 53, 1)));
         }},
        {"flag 0 of 法直上側 keeps that half, the 法平 half is applied",
         [](auto& l) {
             // Item 10 of the P+/N+ line is the N+ flag and item 3 the P+ flag.
             l[5] = WithItem(l[5], 10, "0");
             l[9] = WithItem(WithItem(l[9], 8, "1000"), 1, "2000");
         },
         [] {
             // The skipped member is still made non-negative, and its label is not touched.
             EXPECT_EQ(Mom(5, 1, 51, 1), 99);
             EXPECT_EQ(Label(5, 1, 51, 1), "z");
             EXPECT_EQ(Mom(5, 3, 53, 1), 2000);
         }},
        {"a flag of 2 counts as not valid",
         [](auto& l) {
             // Any flag other than 1 skips that half.
             l[5] = WithItem(l[5], 3, "2");
             l[9] = WithItem(l[9], 1, "2000");
         },
         [] { EXPECT_EQ(Mom(5, 3, 53, 1), 99); }},
        {"an edited member number sends the block to that member",
         [](auto& l) { l[21] = WithItem(l[21], 1, "53"); },
         [] {
             // Index 21 holds room B's P+ member (57). Renumbering it to 53 makes room B's MY
             // values overwrite member 53 of room A, and member 57 is never written.
             EXPECT_EQ(Mom(5, 3, 53, 1), std::fabs(Original(5, 3, 57, 1)));
             EXPECT_EQ(Label(5, 3, 53, 1), OriginalLabel(5, 3, 57, 1));
             EXPECT_EQ(Mom(5, 3, 57, 1), 99);
             EXPECT_EQ(Label(5, 3, 57, 1), "z");
         }},
    };
    for (const Case& c : cases) {
        // Each case edits a fresh copy of the good lines, and the summary is scrambled before
        // every read.
        std::vector<std::string> lines = good;
        c.edit(lines);
        WriteCp932Lines(dir, "A1MoTei.csv", lines);
        Scramble(-99);
        os.QueueMsgBox(plat::ID_OK, kSlabQuestion);
        SCOPED_TRACE(c.what);
        ASSERT_EQ(core::ReadSlabMomentFile(dir / "A1MoTei.csv"), 1);
        c.check();
    }
}

TEST_F(MomentFileTest, AllFlagsZeroStillMakesTheMomentsNonNegative) {
    ASSERT_EQ(core::WriteWallMomentFile("MoSoku.csv", 1), 0);
    std::vector<std::string> lines = ReadCp932Lines(dir, "MoSoku.csv");
    for (std::string& l : lines) {
        // Items 3 and 10 are the two flags on every member line.
        if (l.rfind("\"上段(+)\"", 0) == 0 || l.rfind("\"下段(-)\"", 0) == 0)
            l = WithItem(WithItem(l, 3, "0"), 10, "0");
    }
    WriteCp932Lines(dir, "MoSoku2.csv", lines);
    Scramble(-3);
    // No prompt is given with this answer.
    os.QueueMsgBox(plat::ID_OK);
    // The read still reports 1 with nothing applied. Carried locations go from -3 to 3, labels
    // stay "z", and member 13 keeps -3.
    ASSERT_EQ(core::ReadWallMomentFile(dir / "MoSoku2.csv"), 1);
    EXPECT_EQ(Mom(3, 2, 5, 1), 3);
    EXPECT_EQ(Mom(3, 2, 5, 2), 3);
    EXPECT_EQ(Label(3, 2, 5, 1), "z");
    EXPECT_EQ(Mom(3, 2, 13, 1), -3);  // not a location of the file
}

// ---- Asking, and files that are not there ----------------------------------------

TEST_F(MomentFileTest, NoFileAsksNothingAndCancelChangesNothing) {
    // A missing file returns 0 before any box is shown.
    EXPECT_EQ(core::ReadWallMomentFile(dir / "A1MoSoku.csv"), 0);
    EXPECT_TRUE(os.msgBoxes.empty());

    ASSERT_EQ(core::WriteWallMomentFile("A1MoSoku.csv", 1), 0);
    const std::vector<std::string> before = Snapshot();
    os.QueueMsgBox(plat::ID_CANCEL, kWallQuestion);
    EXPECT_EQ(core::ReadWallMomentFile(dir / "A1MoSoku.csv"), 0);
    EXPECT_EQ(Snapshot(), before);
    // Cancel returns 0 and leaves every element unchanged. The question offers OK and Cancel with
    // the exclamation icon.
    EXPECT_EQ(os.msgBoxes[0].style, plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION);
}

TEST_F(MomentFileTest, TheEditedCopyIsFoundWhateverTheCaseOfItsName) {
    // The reader is asked for "A1MoTei.csv" but only "a1motei.CSV" exists, so the lookup ignores
    // letter case.
    ASSERT_EQ(core::WriteSlabMomentFile("a1motei.CSV", 1), 0);
    os.QueueMsgBox(plat::ID_OK, kSlabQuestion);
    EXPECT_EQ(core::ReadSlabMomentFile(dir / "A1MoTei.csv"), 1);
}

// ---- Refused files ------------------------------------------------------------------

TEST_F(MomentFileTest, DamagedOrForeignFilesAreRefusedAndChangeNothing) {
    // Eight divisions give 40 lines per wall and 2 + 2 × (1 + 4 × 40) = 324 lines. Each case names
    // the 1-based line at fault.
    D().Opt.MomDivCnt = 8;
    ASSERT_EQ(core::WriteWallMomentFile("MoSoku.csv", 1), 0);
    const std::vector<std::string> good = ReadCp932Lines(dir, "MoSoku.csv");
    // Line 6 holds the P+/N+ members of the first wall, line 10 its first row.
    struct Case {
        const char* what;
        int lineNo;
        const char* reason;
        std::function<void(std::vector<std::string>&)> edit;
        // Runs after the settings are reset, to read the unedited file with other reader settings.
        std::function<void()> layout = [] {};
    } cases[] = {
        {"a member number out of range", 6, "部材番号「99」", [](auto& l) { l[5] = WithItem(l[5], 1, "99"); }},
        {"a location the file does not carry", 6, "部材番号「13」",
         [](auto& l) { l[5] = WithItem(l[5], 8, "13"); }},
        {"member 0", 7, "部材番号「0」", [](auto& l) { l[6] = WithItem(l[6], 1, "0"); }},
        {"a text as member number", 6, "部材番号「abc」", [](auto& l) { l[5] = WithItem(l[5], 1, "abc"); }},
        {"a broken member number", 6, "部材番号「2.5」", [](auto& l) { l[5] = WithItem(l[5], 1, "2.5"); }},
        {"a text as flag", 6, "「yes」が数値ではありません", [](auto& l) { l[5] = WithItem(l[5], 3, "yes"); }},
        {"a text in a moment", 11, "「1O.5」が数値ではありません",
         [](auto& l) { l[10] = WithItem(l[10], 3, "1O.5"); }},
        {"an empty moment", 11, "数値ではありません", [](auto& l) { l[10] = WithItem(l[10], 8, ""); }},
        {"a short line", 12, "項目が15個ありません",
         [](auto& l) { l[11] = l[11].substr(0, l[11].rfind(',')); }},
        {"an extra cell", 10, "15個より多く", [](auto& l) { l[9] += ",\"\""; }},
        {"a file cut short", 40, "途中で終わっています", [](auto& l) { l.resize(39); }},
        {"other moment divisions", 10, "点番号が7ではなく「9」",
         [](auto&) {}, [] { D().Opt.MomDivCnt = 6; }},
        {"another design method", 2, "設計法", [](auto&) {}, [] { D().Opt.DesignMethodSw = 0; }},
        {"a block count that is no block count", 2, "ブロック数「2」", [](auto& l) { l[1] = "2"; }},
        {"a second item beside the block count", 2, "1個より多く", [](auto& l) { l[1] = "1,2"; }},
        {"a newer version", 1, "版3", [](auto& l) { l[0] = WithItem(l[0], 2, "3"); }},
        {"the slab file given as wall file", 1, "モーメントインポートファイル側壁",
         [](auto& l) { l[0] = WithItem(l[0], 0, "\"モーメントインポートファイル底版\""); }},
        {"lines after the last wall", 325, "行が多く", [](auto& l) { l.push_back(l.back()); }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        c.edit(lines);
        WriteCp932Lines(dir, "A1MoSoku.csv", lines);
        // Reset before each case, since a previous case's layout may have changed these settings.
        D().Opt.MomDivCnt = 8;
        D().Opt.DesignMethodSw = 1;
        c.layout();
        const std::vector<std::string> before = Snapshot();
        // Two boxes: the question, then the refusal, which is the last box recorded.
        os.QueueMsgBox(plat::ID_OK, kWallQuestion);
        os.QueueMsgBox(plat::ID_OK);
        // Every refusal must leave the snapshot unchanged.
        EXPECT_EQ(core::ReadWallMomentFile(dir / "A1MoSoku.csv"), -1) << c.what;
        EXPECT_EQ(Snapshot(), before) << c.what << ": the computed moments must stay";
        ASSERT_GE(os.msgBoxes.size(), 2u);
        const plat::MsgBoxCall& box = os.msgBoxes.back();
        EXPECT_NE(box.prompt.find("モーメントファイル(側壁)を読み込めません"), std::string::npos) << box.prompt;
        // The prompt names the file by its UTF-8 path, the 1-based line and the reason.
        EXPECT_NE(box.prompt.find(core::PathToUtf8(dir / "A1MoSoku.csv")), std::string::npos) << box.prompt;
        EXPECT_NE(box.prompt.find(std::to_string(c.lineNo) + "行目"), std::string::npos)
            << c.what << ": " << box.prompt;
        EXPECT_NE(box.prompt.find(c.reason), std::string::npos) << c.what << ": " << box.prompt;
        EXPECT_EQ(box.style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
    }
}

TEST_F(MomentFileTest, FilesOfAnEarlierSystemAreRefused) {
    ASSERT_EQ(core::WriteSlabMomentFile("MoTei.csv", 1), 0);
    std::vector<std::string> lines = ReadCp932Lines(dir, "MoTei.csv");
    // Item 2 of the first line is the version: 2 as written, and 1 here.
    lines[0] = WithItem(lines[0], 2, "1");
    WriteCp932Lines(dir, "A1MoTei.csv", lines);
    const std::vector<std::string> before = Snapshot();
    os.QueueMsgBox(plat::ID_OK, kSlabQuestion);
    os.QueueMsgBox(plat::ID_OK, "以前のシステムで作成したモーメントファイルは読み込めません");
    // Refused with the message queued for older files.
    EXPECT_EQ(core::ReadSlabMomentFile(dir / "A1MoTei.csv"), -1);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(MomentFileTest, SlabFilesOfOtherRoomCountsAreRefused) {
    // The slab file is written for two rooms; reading it with one or three rooms must be refused.
    D().Inp.RoomCnt[2] = 2;
    ASSERT_EQ(core::WriteSlabMomentFile("MoTei.csv", 1), 0);
    WriteCp932Lines(dir, "A1MoTei.csv", ReadCp932Lines(dir, "MoTei.csv"));
    for (int rooms : {1, 3}) {
        D().Inp.RoomCnt[2] = static_cast<std::int16_t>(rooms);
        const std::vector<std::string> before = Snapshot();
        os.QueueMsgBox(plat::ID_OK, kSlabQuestion);
        os.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(core::ReadSlabMomentFile(dir / "A1MoTei.csv"), -1) << rooms << " rooms";
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(MomentFileTest, AFileThatCannotBeWrittenIsReported) {
    os.QueueMsgBox(plat::ID_OK);
    // The directory "missing" does not exist, so the write returns -1 after one box whose prompt
    // names the path.
    EXPECT_EQ(core::WriteSlabMomentFile(dir / "missing" / "MoTei.csv", 1), -1);
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_NE(os.msgBoxes[0].prompt.find("missing"), std::string::npos);
}
