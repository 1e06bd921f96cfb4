// "ChkK4.csv": the fixed list of 24 blocks, 2 + 44 n + 180 lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asd_fixture.h"
#include "core/design_data.h"
#include "design_asd/asd_check_files.h"
#include "support/cp932_lines.h"

namespace {

// Fixture for the check table "ChkK4.csv": the base fixture's project settings, with the file read
// back from the temporary folder.
class CheckTableTest : public testsupport::AsdTest {
protected:
    std::vector<std::string> FileLines() const {
        return testsupport::ReadCp932Lines(dir_, design_asd::kAsdCheckTableFile);
    }
    // Index of the first line that starts with prefix (rfind at position 0 is a starts-with test),
    // or -1 when none does.
    static int FirstLine(const std::vector<std::string>& lines, const std::string& prefix) {
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }
};

TEST_F(CheckTableTest, SixDivisions) {
    core::DesignData& d = core::D();
    // The indices read as point, section, location: point 1 of section Ⅰ at location 3 feeds the
    // row "Ⅰ-1" of the first block.
    d.Work.MomSummary[1][1][3][1][0] = 47.25;
    d.Res.AsdChkA[1][1][3][0] = 182.3;
    d.Res.AsdChkB[1][1][3][0] = 5.16;
    d.Res.AsdChkB[2][1][3][0] = 12.34;  // wider than its field: written whole
    ASSERT_EQ(design_asd::WriteCheckTableKyo(), 0);
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 490u);  // 2 + 44 * 7 + 180
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], ",\"部材名\",\"M\",\"σs\",\"σc\"");
    EXPECT_EQ(lines[2], "\"側壁鉛直内側\",\"Ⅰ-1\",\"   47.25\",\" 182.300\",\"5.16\"");
    EXPECT_EQ(lines[3], "\"側壁鉛直内側\",\"Ⅰ-2\",\"    0.00\",\"   0.000\",\"12.34\"");
    EXPECT_EQ(lines[9], "\"側壁鉛直内側\",\"Ⅱ-1\",\"    0.00\",\"   0.000\",\"0.00\"");
    // Horizontal blocks run the corrected sections first.
    EXPECT_EQ(FirstLine(lines, "\"側壁水平内側\",\"Ⅲ'-1\""), 2 + 42);
    // Rooms A, C, B; a perpendicular slab block runs Ⅲ-1, Ⅱ-1, Ⅰ-1, Ⅲ-2.
    const int a = FirstLine(lines, "\"底版A室法直上側\"");
    EXPECT_LT(FirstLine(lines, "\"底版A室"), FirstLine(lines, "\"底版C室"));
    EXPECT_LT(FirstLine(lines, "\"底版C室"), FirstLine(lines, "\"底版B室"));
    // Guards the indexing below: a must be a found line, not -1.
    ASSERT_GT(a, 0);
    EXPECT_EQ(lines[a].rfind("\"底版A室法直上側\",\"Ⅲ-1\"", 0), 0u);
    EXPECT_EQ(lines[a + 1].rfind("\"底版A室法直上側\",\"Ⅱ-1\"", 0), 0u);
    EXPECT_EQ(lines[a + 3].rfind("\"底版A室法直上側\",\"Ⅲ-2\"", 0), 0u);
    EXPECT_EQ(lines.back().rfind("\"法平隔壁(縦隔壁)水平\",\"Ⅰ-7\"", 0), 0u);
    EXPECT_GT(FirstLine(lines, "\"法平隔壁(縦隔壁)鉛直\",\"Ⅰ-1\""), 0);
}

// Eight divisions give nine points per run, so there are 2 + 44 * 9 = 578 lines.
TEST_F(CheckTableTest, EightDivisions) {
    core::D().Opt.MomDivCnt = 8;
    ASSERT_EQ(design_asd::WriteCheckTableKyo(), 0);
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 578u);  // 2 + 44 * 9 + 180
    EXPECT_GT(FirstLine(lines, "\"側壁水平内側\",\"Ⅲ'-9\""), 0);
    // The horizontal block ends with section Ⅰ, points 1 to 9.
    const int next = FirstLine(lines, "\"側壁水平外側\"");
    EXPECT_EQ(lines[next - 1].rfind("\"側壁水平内側\",\"Ⅰ-9\"", 0), 0u);
}

// The queued OK answers the message box of the failed write; the only name allowed to remain is
// the report's temporary file that the fixture opened.
TEST_F(CheckTableTest, FailedWriteLeavesNoFile) {
    core::D().Path.WorkDir = dir_ / "missing";
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_asd::WriteCheckTableKyo(), -1);
    EXPECT_TRUE(dir_.Names().empty() || dir_.Names() == std::vector<std::string>{"K4.pdt.~tmp0"});
    // A folder in the file's place: the rename fails, no temporary file stays.
    core::D().Path.WorkDir = dir_.path();
    std::filesystem::create_directory(dir_ / design_asd::kAsdCheckTableFile);
    // The folder gets a child so that it is not empty and the rename over it fails.
    std::filesystem::create_directory(dir_ / (std::string(design_asd::kAsdCheckTableFile) + "/x"));
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_asd::WriteCheckTableKyo(), -1);
    for (const std::string& n : dir_.Names()) EXPECT_EQ(n.find("ChkK4.csv.~tmp"), std::string::npos) << n;
}

}  // namespace
