/*
 * Tests of FigureFile, which records drawing commands as text lines and writes them to a CP932
 * file with CRLF endings. A figure is made in a fixed order: Create, then drawing calls, then
 * Close. A value the format cannot hold marks the figure as failed. Close then returns -1, shows
 * one message, writes no file and drops the report section that names the figure. Message-box
 * answers are queued on os_ before the call that shows the box, and os_ records each prompt and
 * style for the checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/report_file.h"
#include "core/textfile.h"
#include "figures/figure_file.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using figures::FigureFile;

// os_ supplies the scripted message-box answers and keeps the boxes shown; dir_ is a fresh folder
// whose file names and bytes the tests read back.
class FigureFileTest : public testing::Test {
protected:
    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

TEST_F(FigureFileTest, CommandLinesAndFileBytes) {
    FigureFile fig;
    // The last argument of Create becomes the second header line, "46 9". The title's leading
    // spaces are kept in the first line.
    ASSERT_EQ(fig.Create(dir_.path(), "KM0.pzk", "  モーメント計算", 9), 0);
    fig.Line(2500, 100, 2500, 500);
    // Coordinates are rounded half to even, so 3.5 becomes 4 and 2.5 becomes 2. The two trailing
    // arguments, 3 and 1, are written as given in place of the default "0 1".
    fig.Line(-10, 0, 3.5, 2.5, 3, 1);
    fig.Box(3300, 100, 3400, 200);
    fig.Arrow(2500, 100, 2800, 100, 25, 10, 1);
    // A text command is written as two lines: a K line whose size fields come from the style
    // constant, then the text itself.
    fig.Text(2350, 350, figures::kText95, "＝");
    fig.Text(3800, 425, figures::kText50V, "LX=  4.000");
    // An empty text still writes its K line, followed by an empty line.
    fig.Text(0, -60, figures::kText50, "");
    ASSERT_EQ(fig.Close(), 0);
    const std::vector<std::string> expected = {
        "  モーメント計算",
        "46 9",
        "L 2500 100 2500 500 0 1",
        "L -10 0 4 2 3 1",
        "Q 3300 100 3400 200 0 1",
        "Y 2500 100 2800 100 25 10 1",
        "K 2350 350   95   95 0 3",
        "＝",
        "K 3800 425  50   50  90 3",
        "LX=  4.000",
        "K 0 -60  50   50  0 3",
        "",
    };
    EXPECT_EQ(fig.Lines(), expected);
    std::string bytes;
    // Lines() holds UTF-8 text, while the file holds each line converted to CP932 and ended with
    // CRLF.
    for (const auto& l : expected) bytes += core::Utf8ToCp932(l) + "\r\n";
    EXPECT_EQ(dir_.Read("KM0.pzk"), bytes);
    // No temporary or extra file may remain next to the figure.
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"KM0.pzk"});
}

TEST_F(FigureFileTest, ReplacesAnOlderFigureOfTheSameName) {
    // The old file is longer than the new figure, so a file left untruncated would show stray
    // bytes after "46 21".
    dir_.Write("K側Uti0.pzk", "old contents that are longer than the new figure\r\n");
    FigureFile fig;
    ASSERT_EQ(fig.Create(dir_.path(), "K側Uti0.pzk", "K側Uti0.pzk", 21), 0);
    ASSERT_EQ(fig.Close(), 0);
    EXPECT_EQ(dir_.Read("K側Uti0.pzk"), core::Utf8ToCp932("K側Uti0.pzk") + "\r\n46 21\r\n");
}

TEST_F(FigureFileTest, WritesIntoTheProgramFolder) {
    // Create without a folder writes into D().Path.WorkDir, which is cleared afterwards so later
    // tests do not inherit it.
    core::D().Path.WorkDir = dir_.path();
    FigureFile fig;
    ASSERT_EQ(fig.Create("K浮遊時図.pzk", "K浮遊時図.pzk", 30), 0);
    ASSERT_EQ(fig.Close(), 0);
    EXPECT_TRUE(dir_.Exists("K浮遊時図.pzk"));
    core::D().Path.WorkDir.clear();
}

// Every value the format cannot hold fails the figure: no file, a message,
// and the section whose reference line names the figure is dropped. The
// message names the figure by its title and says what cannot be drawn, in
// words the engineer can act on; it names no file of the program folder.
TEST_F(FigureFileTest, RefusedValuesLeaveNeitherFigureNorSection) {
    struct Row {
        const char* what;
        std::function<void(FigureFile&)> draw;
        const char* reason;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const char* const offPage = "寸法または荷重が図に描ける範囲にありません。";
    // Each row gives the call that spoils the figure and the reason expected in the middle line of
    // the message.
    const Row rows[] = {
        {"x above 32767 after rounding", [](FigureFile& f) { f.Line(32767.5, 0, 0, 0); }, offPage},
        {"y below -32768", [](FigureFile& f) { f.Box(0, -32769, 0, 0); }, offPage},
        {"arrow end far off the page", [](FigureFile& f) { f.Arrow(0, 0, 5e6, 0, 25, 10, 1); }, offPage},
        {"coordinate not a number", [nan](FigureFile& f) { f.Text(nan, 0, figures::kText50, "a"); }, offPage},
        {"text with a line break", [](FigureFile& f) { f.Text(0, 0, figures::kText50, "a\r\nb"); },
         "図に書く文字に改行があります。"},
        // A value text formatted from a non-finite number.
        {"value text NaN", [](FigureFile& f) { f.Text(0, 0, figures::kText50, "NaN"); },
         "図に書く値が計算できません（NaN）。"},
        {"value text -Inf", [](FigureFile& f) { f.Text(0, 0, figures::kText50, "M=-Inf"); },
         "図に書く値が計算できません（M=-Inf）。"},
        {"zero scale", [](FigureFile& f) { EXPECT_FALSE(f.CheckScale(0, "版に作用する荷重")); },
         "版に作用する荷重が図に描ける範囲にありません。"},
        {"infinite scale", [](FigureFile& f) { EXPECT_FALSE(f.CheckScale(1.0 / 0.0, "底版の幅")); },
         "底版の幅が図に描ける範囲にありません。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        core::ReportFile& report = core::CurrentReport();
        ASSERT_EQ(report.Open(dir_.path(), "K3.pdt", "各部材に作用する部材力計算"), 0);
        // The section's reference line names KM0.pzk, so the failing figure must close the report
        // and drop that section.
        report.TemplateFigure(0, "M帳票1.pfm", "KM0.pzk");
        FigureFile fig;
        ASSERT_EQ(fig.Create(dir_.path(), "KM0.pzk", "  モーメント計算", 9), 0);
        fig.Line(0, 0, 100, 100);
        r.draw(fig);
        fig.Line(0, 0, 100, 100);  // drawing goes on; the figure is already spoilt
        EXPECT_TRUE(fig.Failed());
        // The answer is queued before Close, because Close shows the message.
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(fig.Close(), -1);
        EXPECT_FALSE(report.IsOpen());
        // The failure has already closed the report, so a second Close finds nothing and returns
        // 0.
        EXPECT_EQ(report.Close(), 0);  // nothing left to close
        EXPECT_TRUE(dir_.Names().empty()) << dir_.Names().size();
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        // The prompt is three lines joined by CR: the title with its leading spaces trimmed, the
        // reason, and a request to check the input.
        EXPECT_EQ(os_.msgBoxes[0].prompt, std::string("図「モーメント計算」を描けません。\r") + r.reason +
                                              "\r入力値を確認してください。");
        os_.msgBoxes.clear();
    }
}

// The title is what the name line holds after the file name, or what the
// writer gives; the first refusal is the one told.
TEST_F(FigureFileTest, TheMessageNamesTheFigureByItsTitle) {
    struct Row {
        const char* name;
        const char* nameLine;
        const char* given;
        const char* figure;
    };
    // A title is taken after the file name and its following spaces, a title given by SetTitle
    // overrides it, and a name line holding only the file name leaves the bare "図".
    const Row rows[] = {
        {"KM0.pzk", "  モーメント計算", "", "図「モーメント計算」"},
        {"K総側0.pzk", "K総側0.pzk  鉄筋のまとめ", "", "図「鉄筋のまとめ」"},
        {"K側Uti0.pzk", "K側Uti0.pzk  β版", "側壁の荷重図（内側からの荷重）", "図「側壁の荷重図（内側からの荷重）」"},
        {"K浮遊時図.pzk", "K浮遊時図.pzk", "", "図"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        FigureFile fig;
        ASSERT_EQ(fig.Create(dir_.path(), r.name, r.nameLine, 21), 0);
        // An empty given title means SetTitle is not called.
        if (*r.given) fig.SetTitle(r.given);
        // Two refusals are made, but only the first reason reaches the single message.
        fig.CheckScale(0, "側壁のスパンまたはケーソンの高さ");
        fig.CheckScale(0, "側壁に作用する荷重");
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(fig.Close(), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        EXPECT_EQ(os_.msgBoxes[0].prompt, std::string(r.figure) + "を描けません。\r"
                                          "側壁のスパンまたはケーソンの高さが図に描ける範囲にありません。\r"
                                          "入力値を確認してください。");
        EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
        os_.msgBoxes.clear();
        EXPECT_TRUE(dir_.Names().empty());
    }
}

TEST_F(FigureFileTest, BoundaryCoordinatesAreWritten) {
    FigureFile fig;
    ASSERT_EQ(fig.Create(dir_.path(), "K.pzk", "", 9), 0);
    // 32767.4 and -32768.4 round back to the limits, while 32767.5 rounds to 32768 and is refused.
    fig.Line(32767, -32768, 32767.4, -32768.4);
    EXPECT_FALSE(fig.Failed());
    // CheckScale accepts small and negative scales; only zero and non-finite scales fail.
    EXPECT_TRUE(fig.CheckScale(0.01, "荷重"));
    EXPECT_TRUE(fig.CheckScale(-3, "荷重"));
    ASSERT_EQ(fig.Close(), 0);
    EXPECT_EQ(fig.Lines().back(), "L 32767 -32768 32767 -32768 0 1");
}

TEST_F(FigureFileTest, FolderThatCannotTakeTheFigure) {
    core::ReportFile& report = core::CurrentReport();
    ASSERT_EQ(report.Open(dir_.path(), "K3.pdt", "x"), 0);
    report.FigureOnly("KM0.pzk");
    FigureFile fig;
    os_.QueueMsgBox(plat::ID_OK);
    // The missing subfolder makes Create return -1, show a write error and close the report whose
    // section names the figure.
    EXPECT_EQ(fig.Create(dir_.path() / "missing", "KM0.pzk", "", 9), -1);
    EXPECT_FALSE(fig.IsOpen());
    EXPECT_FALSE(report.IsOpen());
    EXPECT_TRUE(dir_.Names().empty());
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("書き込み中にエラー発生"), std::string::npos);
    os_.msgBoxes.clear();
    // Commands after a failed start change nothing and Close stays quiet.
    fig.Line(0, 0, 1, 1);
    // No answer is queued here, so Close must show no box; it returns 0.
    EXPECT_EQ(fig.Close(), 0);
}

TEST_F(FigureFileTest, FigureDroppedWithoutCloseLeavesNoFile) {
    {
        FigureFile fig;
        ASSERT_EQ(fig.Create(dir_.path(), "KM3.pzk", "", 9), 0);
        fig.Line(0, 0, 1, 1);
    }
    // Destroying an unclosed FigureFile removes the file it had started.
    EXPECT_TRUE(dir_.Names().empty());
}

TEST_F(FigureFileTest, CounterStopsAtItsSixteenBitLimit) {
    std::int16_t counter = 0;
    // The counter grows by one and returns 0 up to 32767; at 32767 it returns -1, stays unchanged
    // and shows one message.
    EXPECT_EQ(figures::IncrementFigCounter(counter), 0);
    EXPECT_EQ(counter, 1);
    counter = 32766;
    EXPECT_EQ(figures::IncrementFigCounter(counter), 0);
    EXPECT_EQ(counter, 32767);
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(figures::IncrementFigCounter(counter), -1);
    EXPECT_EQ(counter, 32767);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    os_.msgBoxes.clear();
}

}  // namespace
