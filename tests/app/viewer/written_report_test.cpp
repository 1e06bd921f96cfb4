// The viewer on report files as the program's own writers leave them: a
// member-force section with a plate calculation, its sketch and a moment
// table, and the input-items heading.
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/viewer/viewer_window.h"
#include "core/report_file.h"
#include "figures/figure_file.h"
#include "support/scripted.h"
#include "viewer_test_util.h"

namespace {

// The sketch of a type-2 plate (LX 4, LY 5, uniform load 20.00), drawn with
// the figure writer at the coordinates of its drawing rules.
int WritePlateSketch(const std::filesystem::path& folder, const std::string& name) {
    // Each sketch holds 35 commands, which is the count checked after loading: 9 lines, arrows and
    // texts for the load and sizes, 5 line names, 5 row numbers and 16 grid boxes.
    figures::FigureFile fig;
    // A failed Create gives -1, so the caller's ASSERT_EQ against 0 stops there.
    if (fig.Create(folder, name, "  モーメント計算", 9) != 0) return -1;
    fig.Line(2500, 100, 2500, 500);
    fig.Line(2800, 100, 2800, 500);
    fig.Arrow(2500, 100, 2800, 100, 25, 10, 1);
    fig.Arrow(2500, 500, 2800, 500, 25, 10, 1);
    fig.Text(2600, 560, figures::kText50, "   20.00");
    fig.Text(3800, 425, figures::kText50V, "LX=  4.000");
    fig.Arrow(3725, 100, 3725, 500, 25, 10, 2);
    fig.Text(3375, 50, figures::kText50, "LY=  5.000");
    fig.Arrow(3300, 75, 3700, 75, 25, 10, 2);
    // These are the same names and coordinates that PlateSketchLines writes out by hand, so the
    // writer's file and the hand-written one describe the same drawing.
    const char* lineNames[] = {"Ⅲ", "Ⅱ", "Ⅰ", "Ⅱ", "Ⅲ"};
    for (int i = 0; i < 5; ++i) fig.Text(3250 + 100 * i, 650, figures::kText95, lineNames[i]);
    for (int i = 0; i <= 4; ++i) fig.Text(3200, 150 + 100 * i, figures::kText95, std::to_string(5 - i));
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            fig.Box(3300 + 100 * i, 100 + 100 * j, 3400 + 100 * i, 200 + 100 * j);
    return fig.Close();
}

void WriteMemberForceSection(const std::filesystem::path& folder) {
    core::ReportFile sec;
    ASSERT_EQ(sec.Open(folder, core::kMemberForceSection.name, core::kMemberForceSection.title), 0);
    sec.HeadingM(0, "各部材に作用する部材力計算");
    sec.HeadingM(1, "側壁");
    // Each figure reference is followed by writing that figure, so every sketch in the folder is
    // referenced; the test expects exactly KM0.pzk and KM1.pzk and no unreferenced figures.
    for (int n = 0; n < 2; ++n) {
        std::string name = "KM" + std::to_string(n) + ".pzk";
        sec.TemplateFigure(0, "M帳票1.pfm", name);
        ASSERT_EQ(WritePlateSketch(folder, name), 0);
        sec.FieldNum(0, 8, 3, 4.0);
        sec.FieldNum(1, 8, 3, 5.0);
    }
    // The table gives three rows without a figure: the header template, one plain data row and one
    // footer row. Those are the three rows the test collects.
    sec.TableHeader("M表H.pfm");
    sec.Template(0, "M表H.pfm");
    sec.Field(4, "点");
    sec.Field(5, "Mx");
    sec.Comment("↓データ行(通常)");
    sec.Template(0, "M表B.pfm");
    sec.Field(0, "1");
    // Width 8 with 2 decimals gives "   12.35", with three leading blanks, which is the value
    // checked below.
    sec.FieldNum(1, 8, 2, 12.35);
    sec.Comment("↓データ行(フッター指定)");
    // The true flag makes this row the footer, which the loader reports as closesGroup on the
    // third row.
    sec.Template(0, "M表B.pfm", true);
    sec.Field(0, "2");
    // The loader later splits this text into parts, and the second part is "6" marked as
    // superscript.
    sec.Field(1, core::PowerOfTenText(2.345, 6));
    sec.TableEnd();
    ASSERT_EQ(sec.Close(), 0);

    core::ReportFile chk;
    ASSERT_EQ(chk.Open(folder, core::kChkSheetSection.name, core::kChkSheetSection.title), 0);
    chk.HeadingN(0, "入力項目一覧");
    chk.Template(1, "Chk1.pfm");
    chk.Field(0, "1:限界状態設計法");
    chk.RegionMark(21);
    ASSERT_EQ(chk.Close(), 0);
}

}  // namespace

TEST(WrittenReport, ViewerReadsWhatTheWritersWrite) {
    viewer_test::EnsureApp();
    testsupport::Scripted os;  // no box may appear
    testsupport::TempDir dir;
    WriteMemberForceSection(dir.path());

    // The input-items section comes first in the loaded report even though it is written after the
    // member-force section.
    viewer::Report report = viewer::LoadReport(dir.path());
    ASSERT_EQ(report.sections.size(), 2u);
    EXPECT_EQ(report.sections[0].section.title, "入力項目一覧");
    const viewer::ReportEntry& k3 = report.sections[1];
    EXPECT_EQ(k3.section.title, "各部材に作用する部材力計算");
    EXPECT_EQ(k3.figureNames, (std::vector<std::string>{"KM0.pzk", "KM1.pzk"}));
    EXPECT_TRUE(report.unreferencedFigures.empty());

    for (const char* name : {"KM0.pzk", "KM1.pzk"}) {
        const viewer::Figure* fig = viewer::FindFigure(report, name);
        ASSERT_NE(fig, nullptr) << name;
        EXPECT_TRUE(fig->errors.empty()) << name;
        EXPECT_EQ(fig->sizeDown, 9);
        EXPECT_EQ(fig->commands.size(), 35u) << name;
    }

    // The moment table: header row, a row, and the row closing the group
    // with its superscript.
    std::vector<const viewer::ReportItem*> rows;
    // Rows that carry a figure name come from TemplateFigure, so they are left out of the table
    // rows.
    for (const viewer::ReportItem& item : k3.section.items)
        if (item.kind == viewer::ReportItemKind::Row && item.figureName.empty()) rows.push_back(&item);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->fields[1].value, "   12.35");
    EXPECT_TRUE(rows[2]->closesGroup);
    std::vector<viewer::ValuePart> parts = viewer::SplitSuperscripts(rows[2]->fields[1].value);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].text, "6");
    EXPECT_TRUE(parts[1].superscript);

    viewer::ViewerWindow window;
    window.OpenFolder(dir.path());
    window.show();
    // The contents list has one top-level item per section file, and here there are two.
    EXPECT_EQ(window.Contents()->topLevelItemCount(), 2);
    ASSERT_TRUE(window.ExportPdf(QString::fromStdString((dir / "report.pdf").string())));
    EXPECT_EQ(dir.Read("report.pdf").rfind("%PDF", 0), 0u);
}
