// Reading figure files: the commands of a sound figure, and damaged lines
// refused with a message while the rest of the figure is kept.
#include <gtest/gtest.h>

#include "app/viewer/figure_file.h"
#include "viewer_test_util.h"

using viewer::Figure;
using viewer::ParseFigure;

// The plate sketch is a sound figure: no error, the name line kept with its leading blanks, and
// the size line "46 9" read into its two numbers.
TEST(FigureFile, PlateSketchReadsEveryCommand) {
    Figure fig = ParseFigure(viewer_test::PlateSketchLines(), "KM0.pzk");
    EXPECT_TRUE(fig.errors.empty());
    EXPECT_EQ(fig.nameLine, "  モーメント計算");
    ASSERT_TRUE(fig.hasSize);
    EXPECT_EQ(fig.sizeAcross, 46);
    EXPECT_EQ(fig.sizeDown, 9);
    // 2 lines, 2 load arrows, 3 texts and 2 dimension arrows of the load
    // and the spans, 10 grid labels, 16 boxes.
    ASSERT_EQ(fig.commands.size(), 35u);

    // A K command is six integers followed by the next line as its text, so that text line is not
    // counted as a command of its own.
    const viewer::FigureCommand& load = fig.commands[4];
    EXPECT_EQ(load.letter, 'K');
    EXPECT_EQ(load.args, (std::vector<int>{2600, 560, 50, 50, 0, 3}));
    EXPECT_EQ(load.text, "   20.00");  // the text line is kept as written
    EXPECT_EQ(fig.commands[5].args[4], 90);
    // Y commands take seven values, one more than the six of L, Q and K.
    EXPECT_EQ(fig.commands[2].args, (std::vector<int>{2500, 100, 2800, 100, 25, 10, 1}));
    EXPECT_EQ(fig.commands.back().args, (std::vector<int>{3600, 400, 3700, 500, 0, 1}));
}

// Operands may be negative and separated by runs of blanks. The final "" is the K command's text,
// not an empty command, so only two commands come out.
TEST(FigureFile, NegativeCoordinatesAndBlankRuns) {
    Figure fig = ParseFigure({"K1.pzk", "46 21", "L  -120   35 0   -7  3 1", "K -5 0  60  60  45 3", ""},
                             "K1.pzk");
    EXPECT_TRUE(fig.errors.empty());
    ASSERT_EQ(fig.commands.size(), 2u);
    EXPECT_EQ(fig.commands[0].args, (std::vector<int>{-120, 35, 0, -7, 3, 1}));
    // An empty text line is a text of its own.
    EXPECT_EQ(fig.commands[1].text, "");
}

// One damaged figure: its lines, the pieces its single message must hold, and how many sound
// commands survive around the damaged line.
struct DamagedCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> expectedInMessage;  // all must appear
    size_t keptCommands;
};

class DamagedFigure : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFigure, RefusesTheLineAndKeepsTheRest) {
    const DamagedCase& c = GetParam();
    Figure fig = ParseFigure(c.lines, "KX1.pzk");
    ASSERT_EQ(fig.errors.size(), 1u) << c.what;
    for (const std::string& part : c.expectedInMessage)
        EXPECT_NE(fig.errors[0].find(part), std::string::npos)
            << c.what << ": \"" << part << "\" not in \"" << fig.errors[0] << "\"";
    EXPECT_EQ(fig.commands.size(), c.keptCommands) << c.what;
}

// When a K line is refused, the line after it is still taken as its text. So in the fourth case "L
// 0 0 1 1 0 1" is skipped and only the last L is kept. A refused size line still lets the commands
// after it through.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFigure,
    ::testing::Values(
        DamagedCase{"text command on the last line without its text",
                    {"KX1.pzk", "46 9", "L 0 0 100 0 0 1", "Q 0 0 50 50 0 1", "K 10 20  50   50  0 3"},
                    {"KX1.pzk", "5行目", "「K」の次に文字の行がありません"},
                    2},
        DamagedCase{"coordinate with decimals",
                    {"KX1.pzk", "46 9", "L 0 0 100 0 0 1", "L 10 2.5 30 40 0 1", "Q 0 0 50 50 0 1"},
                    {"KX1.pzk", "4行目", "「L」の2番目の値「2.5」", "整数ではありません"},
                    2},
        DamagedCase{"coordinate that is a word",
                    {"KX1.pzk", "46 9", "Y 0 0 x 0 25 10 1", "L 0 0 100 0 0 1"},
                    {"3行目", "「Y」の3番目の値「x」", "整数ではありません"},
                    1},
        DamagedCase{"refused text command keeps its text line from being read as a command",
                    {"KX1.pzk", "46 9", "K 10 2.5  50   50  0 3", "L 0 0 1 1 0 1", "L 0 0 100 0 0 1"},
                    {"3行目", "「K」の2番目の値「2.5」"},
                    1},
        DamagedCase{"operand missing",
                    {"KX1.pzk", "46 9", "Q 0 0 50 0 1", "L 0 0 100 0 0 1"},
                    {"3行目", "「Q」には値が6個必要", "5個"},
                    1},
        DamagedCase{"operand too many",
                    {"KX1.pzk", "46 9", "L 0 0 100 0 0 1 7"},
                    {"3行目", "「L」には値が6個必要", "7個"},
                    0},
        DamagedCase{"unknown command letter",
                    {"KX1.pzk", "46 9", "Z 1 2 3", "L 0 0 100 0 0 1"},
                    {"3行目", "不明な描画命令「Z」"},
                    1},
        DamagedCase{"coordinate outside the 16-bit page",
                    {"KX1.pzk", "46 9", "L 0 0 40000 0 0 1", "L 0 0 100 0 0 1"},
                    {"3行目", "「40000」", "範囲"},
                    1},
        DamagedCase{"size line not two numbers",
                    {"KX1.pzk", "46", "L 0 0 100 0 0 1"},
                    {"2行目", "大きさの行"},
                    1}));

// With no lines at all there is one error naming the file and no commands.
TEST(FigureFile, EmptyFileIsReported) {
    Figure fig = ParseFigure({}, "KE.pzk");
    ASSERT_EQ(fig.errors.size(), 1u);
    EXPECT_NE(fig.errors[0].find("KE.pzk"), std::string::npos);
    EXPECT_TRUE(fig.commands.empty());
}
