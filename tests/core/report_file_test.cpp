/*
 * Tests core::ReportFile, which gathers the lines of one report section in memory and writes them
 * to disk in code page 932 when it is closed. Open puts the section title and a stamp line from
 * the scripted clock first; the heading, template, field and raw-line writers then append lines
 * that must match exact column layouts. Lines outside the allowed ranges, or holding a value that
 * is not finite, are refused, and Close then returns -1, shows a message and leaves no file.
 * Nothing is written to disk before Close, and a write while nothing is open is dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/report_file.h"
#include "core/textfile.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using core::ReportFile;

// Each of the six clock fields is right-aligned in four characters, and the year keeps only its
// last two digits, so its first row gives "  24" and its second "   0". Ten spaces and the text
// follow, which makes 24 + 10 = 34 characters before the text, as the size check below expects.
TEST(MakeStampLine, ClockFieldsRightAlignedInFour) {
    struct Row {
        int year, month, day, hour, minute, second;
        const char* text;
        const char* expected;
    };
    // An empty text still gives the full 34-character prefix, trailing spaces included.
    const Row rows[] = {
        {2024, 3, 15, 14, 5, 9, "K1.pdt", "  24   3  15  14   5   9          K1.pdt"},
        {2000, 1, 1, 0, 0, 0, "ChkSheet.pdt", "   0   1   1   0   0   0          ChkSheet.pdt"},
        {2005, 12, 31, 23, 59, 59, "K5.pdt", "   5  12  31  23  59  59          K5.pdt"},
        {2026, 7, 4, 9, 30, 0, "", "  26   7   4   9  30   0          "},
    };
    testsupport::Scripted os;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.expected);
        // The scripted clock is set before each call because MakeStampLine reads the current time
        // from it.
        os.SetNow(r.year, r.month, r.day, r.hour, r.minute, r.second);
        const std::string line = core::MakeStampLine(r.text);
        EXPECT_EQ(line, r.expected);
        EXPECT_EQ(line.size(), 34u + std::string(r.text).size());
    }
}

// The mantissa is printed with three decimals in a field six wide and is not normalised, so 10
// with exponent 2 gives "10.000". The exponent goes through Superscript, which wraps it in $U and
// $Z.
TEST(PowerOfTenText, MantissaThenSuperscriptExponent) {
    EXPECT_EQ(core::PowerOfTenText(2.345, 6), " 2.345×10$U6$Z");
    EXPECT_EQ(core::PowerOfTenText(5, -1), " 5.000×10$U-1$Z");
    EXPECT_EQ(core::PowerOfTenText(10, 2), "10.000×10$U2$Z");
    EXPECT_EQ(core::Superscript("2"), "$U2$Z");
}

// A section in a fresh folder, with the clock fixed.
class ReportFileTest : public testing::Test {
protected:
    // Every test here sees the same clock, so stamp lines can be compared as fixed strings.
    void SetUp() override { os_.SetNow(2024, 3, 15, 14, 5, 9); }

    // Besides the clock, this object scripts and records the message boxes that the failure tests
    // check.
    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

TEST_F(ReportFileTest, EveryLineKind) {
    ReportFile r;
    // Open has already added the title and stamp lines, so the rows' lines start at index 2 of
    // Lines().
    ASSERT_EQ(r.Open(dir_.path(), "K1.pdt", "設計条件"), 0);
    struct Row {
        void (*write)(ReportFile&);
        const char* expected;
    };
    // TemplateFigure pads the template name with spaces to 16 characters, counting each kanji as
    // one, so the figure name always starts at the same character. A name of exactly 16 characters
    // takes no space at all. Field prints its number with at least two digits. It also drops CR
    // and LF from the text, so a field never spans two lines.
    const Row rows[] = {
        {[](ReportFile& f) { f.HeadingM(0, "設計条件"); }, "$M0 設計条件"},
        {[](ReportFile& f) { f.HeadingM(3, "底版(法線直角方向断面)総括"); },
         "$M3 底版(法線直角方向断面)総括"},
        {[](ReportFile& f) { f.HeadingN(0, "入力項目一覧"); }, "$N0 入力項目一覧"},
        {[](ReportFile& f) { f.HeadingN(4, "x"); }, "$N4 x"},
        {[](ReportFile& f) { f.Template(1, "1行.pfm"); }, "$1  1行.pfm"},
        {[](ReportFile& f) { f.Template(0, "有効厚a.pfm"); }, "$0  有効厚a.pfm"},
        {[](ReportFile& f) { f.Template(0, "M表B.pfm", true); }, "$0  M表B.pfm /F"},
        {[](ReportFile& f) { f.TemplateFigure(0, "M帳票1.pfm", "KM12.pzk"); },
         "$0  M帳票1.pfm        KM12.pzk"},
        {[](ReportFile& f) { f.TemplateFigure(1, "LB_231.PFM", "LB_230.pzk"); },
         "$1  LB_231.PFM      LB_230.pzk"},
        {[](ReportFile& f) { f.TemplateFigure(0, "ABCDEFGHIJKL.pfm", "F.pzk"); },
         "$0  ABCDEFGHIJKL.pfmF.pzk"},  // exactly 16 characters
        {[](ReportFile& f) { f.FigureOnly("LG_230A.PZK"); },
         "$0                   LG_230A.PZK"},
        {[](ReportFile& f) { f.TableHeader("M表H.pfm"); }, "$H  M表H.pfm"},
        {[](ReportFile& f) { f.TableEnd(); }, "$H"},
        {[](ReportFile& f) { f.RegionMark(20); }, "$R  20"},
        {[](ReportFile& f) { f.RegionMark(21); }, "$R  21"},
        {[](ReportFile& f) { f.Comment("↓データ行(通常)"); }, "#↓データ行(通常)"},
        {[](ReportFile& f) { f.Field(1, "  12.35"); }, "01    12.35"},
        {[](ReportFile& f) { f.Field(0, "1:限界状態設計法"); }, "00  1:限界状態設計法"},
        {[](ReportFile& f) { f.Field(99, "x"); }, "99  x"},
        {[](ReportFile& f) { f.Field(100, "x"); }, "100 x"},
        {[](ReportFile& f) { f.Field(171, "x"); }, "171 x"},
        {[](ReportFile& f) { f.Field(20, ""); }, "20  "},
        {[](ReportFile& f) { f.FieldNum(1, 8, 2, 12.345); }, "01     12.35"},
        {[](ReportFile& f) { f.Field(9, core::PowerOfTenText(2.345, 6)); },
         "09   2.345×10$U6$Z"},
        {[](ReportFile& f) { f.Field(10, "名前\r\n続き"); }, "10  名前続き"},  // one line
        {[](ReportFile& f) { f.Line("00        Pdw"); }, "00        Pdw"},
    };
    for (const auto& row : rows) row.write(r);
    ASSERT_EQ(r.Lines().size(), 2 + std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(r.Lines()[2 + i], rows[i].expected);
    }
    EXPECT_EQ(r.Close(), 0);
    EXPECT_TRUE(r.Refused().empty());
}

TEST_F(ReportFileTest, FieldValuesStartInTheFifthColumn) {
    ReportFile r;
    ASSERT_EQ(r.Open(dir_.path(), "K4.pdt", "部材の設計"), 0);
    // Two-digit numbers get two spaces and three-digit numbers one, so the value stays at index 4
    // up to 999.
    for (int n : {0, 7, 42, 99, 100, 171, 999}) {
        r.Field(n, "V");
        EXPECT_EQ(r.Lines().back().find('V'), 4u) << n;
    }
    EXPECT_EQ(r.Close(), 0);
}

// Close writes the title, the stamp, then every body line converted with Utf8ToCp932, each line
// ending in CR LF.
TEST_F(ReportFileTest, WrittenSectionReadsBackByteForByte) {
    const std::vector<std::string> body = {
        "$M0 設計条件",
        "$1  1行.pfm",
        "00  側壁Ⅰ～Ⅲ ±0.000 －12.250 ｹｰｿﾝ",
        "$H  M表H.pfm",
        "#↓データ行(フッター指定)",
        "$0  M表B.pfm /F",
        "05     -1.50",
        "$H",
    };
    ReportFile r;
    ASSERT_EQ(r.Open(dir_.path(), "K1.pdt", "設計条件"), 0);
    r.HeadingM(0, "設計条件");
    r.Template(1, "1行.pfm");
    r.Field(0, "側壁Ⅰ～Ⅲ ±0.000 －12.250 ｹｰｿﾝ");
    r.TableHeader("M表H.pfm");
    r.Comment("↓データ行(フッター指定)");
    r.Template(0, "M表B.pfm", true);
    r.FieldNum(5, 8, 2, -1.5);
    r.TableEnd();
    ASSERT_EQ(r.Close(), 0);
    EXPECT_FALSE(r.IsOpen());

    // On disk: code page 932, no byte-order mark, CR LF after every line.
    const std::string bytes = dir_.Read("K1.pdt");
    const std::string titleCp932 = "\x90\xdd\x8c\x76\x8f\xf0\x8c\x8f\r\n";  // 設計条件
    ASSERT_GE(bytes.size(), titleCp932.size());
    EXPECT_EQ(bytes.substr(0, titleCp932.size()), titleCp932);
    const std::string stamp = "  24   3  15  14   5   9          K1.pdt\r\n";
    EXPECT_EQ(bytes.substr(titleCp932.size(), stamp.size()), stamp);
    // The file ends right after the last CR LF, with no extra bytes.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "$H\r\n");
    size_t crlf = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(bytes[i - 1], '\r') << "line end at byte " << i;
            ++crlf;
        }
    }
    // Every line end must be CR LF: the title, the stamp and the eight body lines give ten.
    EXPECT_EQ(crlf, 2 + body.size());

    std::string expectedBytes;
    expectedBytes += titleCp932 + stamp;
    for (const auto& line : body) expectedBytes += core::Utf8ToCp932(line) + "\r\n";
    EXPECT_EQ(bytes, expectedBytes);

    // Read back through the text layer, line for line.
    core::TextReader reader;
    ASSERT_TRUE(reader.Open(dir_ / "K1.pdt"));
    std::vector<std::string> lines;
    std::string line;
    while (!reader.Eof() && reader.ReadLine(line)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2 + body.size());
    EXPECT_EQ(lines[0], "設計条件");
    EXPECT_EQ(lines[1], "  24   3  15  14   5   9          K1.pdt");
    for (size_t i = 0; i < body.size(); ++i) EXPECT_EQ(lines[2 + i], body[i]);
    EXPECT_EQ(lines, r.Lines());
}

// Only the last data row of a table carries the /F footer flag. With points = 3, rows 1 and 2 are
// plain and row 3 is flagged.
TEST_F(ReportFileTest, MomentTableExample) {
    ReportFile r;
    ASSERT_EQ(r.Open(dir_.path(), "K3.pdt", "各部材に作用する部材力計算"), 0);
    r.TableHeader("M表H.pfm");
    r.Template(0, "M表H.pfm");
    for (int f = 4; f <= 7; ++f) r.Field(f, "c");
    const int points = 3;
    for (int p = 1; p <= points; ++p) {
        const bool last = p == points;
        r.Comment(last ? "↓データ行(フッター指定)" : "↓データ行(通常)");
        r.Template(0, "M表B.pfm", last);
        // Width 8 with 2 decimals turns p = 1 into "    1.00" after the field number "00" and two
        // spaces.
        r.FieldNum(0, 8, 2, p);
    }
    r.TableEnd();
    const std::vector<std::string> expected = {
        "各部材に作用する部材力計算",
        "  24   3  15  14   5   9          K3.pdt",
        "$H  M表H.pfm",
        "$0  M表H.pfm",
        "04  c", "05  c", "06  c", "07  c",
        "#↓データ行(通常)", "$0  M表B.pfm", "00      1.00",
        "#↓データ行(通常)", "$0  M表B.pfm", "00      2.00",
        "#↓データ行(フッター指定)", "$0  M表B.pfm /F", "00      3.00",
        "$H",
    };
    EXPECT_EQ(r.Lines(), expected);
    EXPECT_EQ(r.Close(), 0);
    EXPECT_TRUE(dir_.Exists("K3.pdt"));
}

// The new section replaces the older, longer file completely, and the folder is left holding only
// that one file.
TEST_F(ReportFileTest, ANewSectionReplacesAnOlderFile) {
    dir_.Write("K2.pdt", "old contents that are longer than the new section\r\n");
    ReportFile r;
    ASSERT_EQ(r.Open(dir_.path(), "K2.pdt", "設計荷重"), 0);
    r.HeadingM(1, "側壁");
    ASSERT_EQ(r.Close(), 0);
    EXPECT_EQ(dir_.Read("K2.pdt"),
              core::Utf8ToCp932("設計荷重\r\n  24   3  15  14   5   9          K2.pdt\r\n$M1 側壁\r\n"));
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"K2.pdt"});  // no temporary left
}

// Open fails in a folder that does not exist and does not create it. It shows one exclamation box
// whose prompt is the file path followed by the error text, and returns -1. Later writes are
// dropped, and Close returns 0.
TEST_F(ReportFileTest, OpenFailureNamesTheFileAndLeavesNothing) {
    const auto missing = dir_.path() / "no-such-folder";
    const std::string shown = (missing / "K1.pdt").string() + "書き込み中にエラー発生";
    os_.QueueMsgBox(plat::ID_OK, shown);
    ReportFile r;
    EXPECT_EQ(r.Open(missing, "K1.pdt", "設計条件"), -1);
    EXPECT_FALSE(r.IsOpen());
    r.HeadingM(0, "lost");  // nothing open: quietly lost, no crash
    EXPECT_EQ(r.Close(), 0);
    EXPECT_FALSE(std::filesystem::exists(missing));
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

// The allowed ranges are: HeadingM kinds 0 to 3, HeadingN from 0 (4 is accepted), Template kinds 0
// and 1, a template name of at most 16 characters next to a figure, region marks 20 and 21, and
// field numbers 0 to 999. The lines written before and after the bad one are kept, yet the single
// refusal makes Close fail and removes the older file of the same name.
TEST_F(ReportFileTest, RefusedLinesFailTheSectionWithoutAFile) {
    struct Row {
        void (*write)(ReportFile&);
        const char* why;
    };
    const Row rows[] = {
        {[](ReportFile& f) { f.HeadingM(4, "x"); }, "heading $M4"},
        {[](ReportFile& f) { f.HeadingN(-1, "x"); }, "heading $N-1"},
        {[](ReportFile& f) { f.Template(2, "x.pfm"); }, "template kind 2"},
        {[](ReportFile& f) { f.TemplateFigure(0, "ABCDEFGHIJKLM.pfm", "F.pzk"); },
         "template longer than 16"},
        {[](ReportFile& f) { f.RegionMark(22); }, "region 22"},
        {[](ReportFile& f) { f.Field(1000, "x"); }, "field 1000"},
        {[](ReportFile& f) { f.Field(-1, "x"); }, "field -1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        dir_.Write("K4.pdt", "older section\r\n");
        // The message box is queued up front because Close shows it, not the refused write.
        os_.QueueMsgBox(plat::ID_OK, (dir_ / "K4.pdt").string() + "書き込み中にエラー発生");
        ReportFile r;
        ASSERT_EQ(r.Open(dir_.path(), "K4.pdt", "部材の設計"), 0);
        r.Field(1, "before");
        row.write(r);
        r.Field(2, "after");
        EXPECT_EQ(r.Refused().size(), 1u);
        EXPECT_EQ(r.Close(), -1);
        // Neither a wrong section nor the older one stays behind.
        EXPECT_TRUE(dir_.Names().empty());
    }
}

// A value that is not a finite number never reaches a section: the section
// fails and the message names the field.
TEST_F(ReportFileTest, NonFiniteValuesFailTheSectionNamingTheField) {
    // The message names the field in the form its line uses, such as "field 07:" for 7. For a raw
    // line it quotes the whole line.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        std::function<void(ReportFile&)> write;
        const char* named;
    } rows[] = {
        {"FieldNum NaN", [nan](ReportFile& f) { f.FieldNum(12, 8, 2, nan); }, "field 12:"},
        {"FieldNum -Inf", [inf](ReportFile& f) { f.FieldNum(7, 8, 2, -inf); }, "field 07:"},
        {"Field text", [](ReportFile& f) { f.Field(130, "  Inf kN"); }, "field 130:"},
        {"whole field line", [](ReportFile& f) { f.Line("01 NaN"); }, "01 NaN"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ReportFile r;
        ASSERT_EQ(r.Open(dir_.path(), "K2.pdt", "設計荷重"), 0);
        row.write(r);
        r.Field(2, "after");
        // The box is queued only now because the check is made at Close.
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(r.Close(), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        EXPECT_NE(os_.msgBoxes[0].prompt.find("K2.pdt"), std::string::npos);
        EXPECT_NE(os_.msgBoxes[0].prompt.find(row.named), std::string::npos) << os_.msgBoxes[0].prompt;
        EXPECT_TRUE(dir_.Names().empty());
        // Clearing the recorded boxes makes the next row's count start from zero again.
        os_.msgBoxes.clear();
    }
    // Words that merely contain the letters are ordinary text.
    ReportFile r;
    ASSERT_EQ(r.Open(dir_.path(), "K2.pdt", "設計荷重"), 0);
    // A non-finite value is refused only when the letters stand as a word of their own, as in "
    // Inf kN".
    r.Field(1, "Info Nano NaNa");
    EXPECT_EQ(r.Close(), 0);
}

// A ReportFile destroyed while still open writes nothing. Abandon closes a section without writing
// it.
TEST_F(ReportFileTest, UnclosedSectionLeavesNoFile) {
    {
        ReportFile r;
        ASSERT_EQ(r.Open(dir_.path(), "K5.pdt", "疲労限界状態の検討"), 0);
        r.HeadingM(0, "疲労");
    }
    EXPECT_TRUE(dir_.Names().empty());

    ReportFile r;
    ASSERT_EQ(r.Open(dir_.path(), "K1.pdt", "設計条件"), 0);
    r.Abandon();
    EXPECT_FALSE(r.IsOpen());
    EXPECT_TRUE(dir_.Names().empty());
}

TEST_F(ReportFileTest, OpeningAgainDropsTheUnfinishedSection) {
    ReportFile r;
    ASSERT_EQ(r.Open(dir_.path(), "K1.pdt", "設計条件"), 0);
    r.HeadingM(0, "設計条件");
    // Opening a second section throws away the lines of the first, so only the new title and stamp
    // remain and only K2.pdt is written.
    ASSERT_EQ(r.Open(dir_.path(), "K2.pdt", "設計荷重"), 0);
    EXPECT_EQ(r.Lines().size(), 2u);
    ASSERT_EQ(r.Close(), 0);
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"K2.pdt"});
}

// Open with a SectionFile takes its folder from D().Path.WorkDir and its file name and title from
// the entry. The test points WorkDir at the temporary folder and restores it afterwards.
TEST_F(ReportFileTest, SectionFilesOpenInTheProgramFolderWithTheirTitles) {
    auto& workDir = core::D().Path.WorkDir;
    const auto saved = workDir;
    workDir = dir_.path();
    const core::SectionFile sections[] = {
        core::kChkSheetSection, core::kDesignCondSection, core::kDesignLoadSection,
        core::kMemberForceSection, core::kMemberDesignSection, core::kFatigueSection,
    };
    for (const auto& s : sections) {
        ReportFile r;
        ASSERT_EQ(r.Open(s), 0);
        ASSERT_EQ(r.Close(), 0);
        core::TextReader reader;
        ASSERT_TRUE(reader.Open(dir_ / s.name));
        std::string title, stamp;
        reader.ReadLine(title);
        reader.ReadLine(stamp);
        EXPECT_EQ(title, s.title);
        EXPECT_EQ(stamp, std::string("  24   3  15  14   5   9          ") + s.name);
        // A section closed straight after Open holds only its title and stamp, so the reader is at
        // the end after two lines.
        EXPECT_TRUE(reader.Eof());
    }
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"ChkSheet.pdt", "K1.pdt", "K2.pdt",
                                                      "K3.pdt", "K4.pdt", "K5.pdt"}));
    workDir = saved;
}

TEST_F(ReportFileTest, CurrentReportIsOneSectionForAllWriters) {
    // CurrentReport returns the same object on every call, so a section opened in one place can be
    // written to from any procedure and must be closed there.
    EXPECT_EQ(&core::CurrentReport(), &core::CurrentReport());
    ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K1.pdt", "設計条件"), 0);
    // A procedure that writes part of a section prints to the current one.
    auto writeChapter = [] { core::CurrentReport().HeadingM(1, "側壁"); };
    writeChapter();
    EXPECT_EQ(core::CurrentReport().Lines().back(), "$M1 側壁");
    ASSERT_EQ(core::CurrentReport().Close(), 0);
    EXPECT_TRUE(dir_.Exists("K1.pdt"));
}

}  // namespace
