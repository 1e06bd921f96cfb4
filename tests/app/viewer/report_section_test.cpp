// Reading report section files and finding a report's files in its folder.
#include <gtest/gtest.h>

#include "app/viewer/report_document.h"
#include "app/viewer/report_section.h"
#include "viewer_test_util.h"

using viewer::ParseSection;
using viewer::ReportItem;
using viewer::ReportItemKind;
using viewer::ReportSection;

namespace {

ReportSection Parse(const std::vector<std::string>& body) {
    std::vector<std::string> lines = {"設計条件", "  24   3  15  14   5   9          K1.pdt"};
    lines.insert(lines.end(), body.begin(), body.end());
    return ParseSection(lines, "K1.pdt");
}

}  // namespace

TEST(ReportSection, TitleAndStamp) {
    ReportSection sec = Parse({});
    EXPECT_EQ(sec.title, "設計条件");
    // The stamp's six numbers are year after 2000, month, day, hour, minute and second. "24 3 15
    // 14 5 9" gives 2024年3月15日 14:05:09, with minute and second padded to two digits but not the
    // hour, and year 0 gives 2000.
    EXPECT_EQ(viewer::StampText(sec.stampLine), "2024年3月15日 14:05:09");
    EXPECT_EQ(viewer::StampText("   0   1   1   0   0   0          ChkSheet.pdt"),
              "2000年1月1日 0:00:00");
    // A line that is no stamp is shown as written.
    EXPECT_EQ(viewer::StampText("  作成日不明 "), "作成日不明");
}

// Each line is parsed alone. $M or $N with a digit makes a heading, $0 or $1 a row with an
// optional template and figure name, "/F" sets closesGroup, $H with a name opens a table and bare
// $H closes it, and anything else is text.
TEST(ReportSection, LineKinds) {
    struct Case {
        std::string line;
        ReportItemKind kind;
        std::string text, templateName, figureName;
        bool closesGroup;
    };
    const std::string pad17(17, ' ');
    const Case cases[] = {
        {"$M0 設計条件", ReportItemKind::Heading, "設計条件", "", "", false},
        {"$N1 配筋結果－底版", ReportItemKind::Heading, "配筋結果－底版", "", "", false},
        {"$1  1行.pfm", ReportItemKind::Row, "", "1行.pfm", "", false},
        {"$0  M帳票1.pfm        KM12.pzk", ReportItemKind::Row, "", "M帳票1.pfm", "KM12.pzk", false},
        {"$1  LB_231.PFM      LB_230.pzk", ReportItemKind::Row, "", "LB_231.PFM", "LB_230.pzk", false},
        {"$0  " + pad17 + "K底All0.pzk", ReportItemKind::Row, "", "", "K底All0.pzk", false},
        // A template name of 16 characters runs straight into the figure name.
        {"$0  ABCDEFGHIJKL.pfmK側Uti3.pzk", ReportItemKind::Row, "", "ABCDEFGHIJKL.pfm",
         "K側Uti3.pzk", false},
        {"$0  M表B.pfm /F", ReportItemKind::Row, "", "M表B.pfm", "", true},
        {"$H  M表H.pfm", ReportItemKind::TableStart, "M表H.pfm", "", "", false},
        {"$H", ReportItemKind::TableEnd, "", "", "", false},
        {"何かの行", ReportItemKind::Text, "何かの行", "", "", false},
    };
    for (const Case& c : cases) {
        ReportSection sec = Parse({c.line});
        // A table left open at the end of the file is said after it.
        const bool open = c.kind == ReportItemKind::TableStart;
        ASSERT_EQ(sec.items.size(), open ? 2u : 1u) << c.line;
        if (open) {
            EXPECT_EQ(sec.items[1].kind, ReportItemKind::Damage);
        }
        const ReportItem& item = sec.items[0];
        EXPECT_EQ(item.kind, c.kind) << c.line;
        EXPECT_EQ(item.text, c.text) << c.line;
        EXPECT_EQ(item.templateName, c.templateName) << c.line;
        EXPECT_EQ(item.figureName, c.figureName) << c.line;
        EXPECT_EQ(item.closesGroup, c.closesGroup) << c.line;
    }
    // The letter after $ goes into family and the digit into level, so "$M3" gives 'M' and 3.
    ReportSection heading = Parse({"$M3 底版(法線直角方向断面)総括"});
    EXPECT_EQ(heading.items[0].family, 'M');
    EXPECT_EQ(heading.items[0].level, 3);
}

// Numbered field lines attach to the latest row. Comment lines (#) and $R marks make no item, so
// four items come out: the Chk1 row, the M表B row, the heading, and a row opened for "01  12.35".
TEST(ReportSection, FieldLinesBelongToTheRowBeforeThem) {
    ReportSection sec = Parse({
        "$1  Chk1.pfm",
        "99  護岸ケーソン",
        "00  1:限界状態設計法",
        "05     3.500",
        "111 [   2.100]",
        "#↓データ行(通常)",
        "$R  21",
        "$0  M表B.pfm",
        "00  ",
        "$M1 側壁",
        "01  12.35",
    });
    ASSERT_EQ(sec.items.size(), 4u);  // comments and region marks draw nothing
    const ReportItem& chk = sec.items[0];
    ASSERT_EQ(chk.fields.size(), 4u);
    EXPECT_EQ(chk.fields[0].number, "99");
    EXPECT_EQ(chk.fields[0].value, "護岸ケーソン");
    // The value is taken from the fifth character on, so "05     3.500" keeps three blanks. In
    // "111 [   2.100]" the three-digit number leaves one blank before "[".
    EXPECT_EQ(chk.fields[2].value, "   3.500");  // the value starts in the fifth column
    EXPECT_EQ(chk.fields[3].number, "111");
    EXPECT_EQ(chk.fields[3].value, "[   2.100]");
    ASSERT_EQ(sec.items[1].fields.size(), 1u);
    EXPECT_EQ(sec.items[1].fields[0].value, "");
    EXPECT_EQ(sec.items[2].kind, ReportItemKind::Heading);
    // Field lines after a heading make a row of their own.
    EXPECT_EQ(sec.items[3].kind, ReportItemKind::Row);
    EXPECT_EQ(sec.items[3].fields[0].value, "12.35");
}

// In SplitSuperscripts, "$U" starts a superscript part and "$Z" ends one. The markers themselves
// are dropped, and text with no marker stays one plain part.
TEST(ReportSection, Superscripts) {
    struct Case {
        std::string value;
        std::vector<std::pair<std::string, bool>> parts;
    };
    const Case cases[] = {
        {" 2.345×10$U6$Z", {{" 2.345×10", false}, {"6", true}}},
        {"1.0×10$U-4$Z mm", {{"1.0×10", false}, {"-4", true}, {" mm", false}}},
        {"12.5", {{"12.5", false}}},
        {"10$U3", {{"10", false}, {"3", true}}},  // an unclosed superscript runs to the end
    };
    for (const Case& c : cases) {
        std::vector<viewer::ValuePart> parts = viewer::SplitSuperscripts(c.value);
        ASSERT_EQ(parts.size(), c.parts.size()) << c.value;
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].text, c.parts[i].first) << c.value;
            EXPECT_EQ(parts[i].superscript, c.parts[i].second) << c.value;
        }
    }
}

// Only .pdt files become sections, whatever the case of their ending, so notes.txt is skipped.
// ChkSheet comes first, then K1 and k2, then C1.
TEST(ReportFolder, SectionsInReportOrderAndFiguresMatchedIgnoringCase) {
    testsupport::TempDir dir;
    const std::string stamp = "  24   3  15  14   5   9          ";
    viewer_test::WriteReportFile(dir, "k2.PDT", {"設計荷重", stamp + "K2.pdt"});
    viewer_test::WriteReportFile(dir, "C1.pdt", {"その他", stamp + "C1.pdt"});
    viewer_test::WriteReportFile(dir, "K1.pdt",
                                 {"設計条件", stamp + "K1.pdt", "$0  M帳票1.pfm        km0.PZK",
                                  "$0  M帳票1.pfm        KM9.pzk"});
    viewer_test::WriteReportFile(dir, "ChkSheet.pdt", {"入力項目一覧", stamp + "ChkSheet.pdt"});
    viewer_test::WriteReportFile(dir, "KM0.pzk", viewer_test::PlateSketchLines());
    viewer_test::WriteReportFile(dir, "K側Uti0.pzk", {"K側Uti0.pzk", "46 21", "L 0 0 100 0 0 1"});
    dir.Write("notes.txt", "x");

    viewer::Report report = viewer::LoadReport(dir.path());
    std::vector<std::string> names;
    for (const viewer::ReportEntry& e : report.sections) names.push_back(e.section.fileName);
    EXPECT_EQ(names, (std::vector<std::string>{"ChkSheet.pdt", "K1.pdt", "k2.PDT", "C1.pdt"}));
    // The section was written as code page 932, and its title comes back as the same UTF-8 text.
    EXPECT_EQ(report.sections[1].section.title, "設計条件");  // read from code page 932

    // The report line says "km0.PZK", the file is "KM0.pzk".
    const viewer::Figure* fig = viewer::FindFigure(report, "km0.PZK");
    ASSERT_NE(fig, nullptr);
    EXPECT_EQ(fig->commands.size(), 35u);
    EXPECT_EQ(viewer::FindFigure(report, "KM9.pzk"), nullptr);
    EXPECT_EQ(report.unreferencedFigures, (std::vector<std::string>{"K側Uti0.pzk"}));
}

// LoadFigure reads the file's bytes. In A an empty line after the K command is its text, B ends
// right after the K line so the text is missing, and C's last line has no CRLF yet is still read.
// A missing file gives one error naming it.
TEST(ReportFolder, FigureFileEndings) {
    testsupport::TempDir dir;
    // An empty text on the last line is a text; a missing one is refused.
    dir.Write("A.pzk", core::Utf8ToCp932("A\r\n46 9\r\nK 0 50 50 50 0 3\r\n\r\n"));
    dir.Write("B.pzk", core::Utf8ToCp932("B\r\n46 9\r\nK 0 50 50 50 0 3\r\n"));
    // The last line may lack its line end.
    dir.Write("C.pzk", core::Utf8ToCp932("C\r\n46 9\r\nK 0 50 50 50 0 3\r\n計"));
    viewer::Figure a = viewer::LoadFigure(dir / "A.pzk");
    viewer::Figure b = viewer::LoadFigure(dir / "B.pzk");
    viewer::Figure c = viewer::LoadFigure(dir / "C.pzk");
    EXPECT_TRUE(a.errors.empty());
    ASSERT_EQ(a.commands.size(), 1u);
    EXPECT_EQ(b.errors.size(), 1u);
    EXPECT_TRUE(b.commands.empty());
    ASSERT_EQ(c.commands.size(), 1u);
    EXPECT_EQ(c.commands[0].text, "計");
    viewer::Figure missing = viewer::LoadFigure(dir / "none.pzk");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find("none.pzk"), std::string::npos);
}
