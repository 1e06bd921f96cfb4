// The viewer on a folder of report files: it lists the report, exports a
// PDF, and its command line writes figures and reports without a screen.
#include <QProcess>
#include <QScreen>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/viewer/viewer_window.h"
#include "core/textfile.h"
#include "viewer_test_util.h"

namespace {

const std::string kStamp = "  24   3  15  14   5   9          ";

// A small report as a calculation leaves it: the input-items list and a
// member-force section with a plate calculation, its sketch and a moment
// table.
void WriteSampleReport(const testsupport::TempDir& dir) {
    viewer_test::WriteReportFile(dir, "ChkSheet.pdt",
                                 {"入力項目一覧", kStamp + "ChkSheet.pdt", "$N0 入力項目一覧",
                                  "$1  Chk1.pfm", "99  テストケーソン", "00  1:限界状態設計法",
                                  "50  1:H19基準を採用", "01  2:防波堤", "05     3.500",
                                  "$R  21", "$1  1行.pfm"});
    viewer_test::WriteReportFile(
        dir, "K3.pdt",
        {"各部材に作用する部材力計算", kStamp + "K3.pdt", "$M0 各部材に作用する部材力計算",
         "$M1 側壁", "$0  M帳票1.pfm        KM0.pzk", "00     4.000", "01     5.000",
         "$H  M表H.pfm", "$0  M表H.pfm", "04  点", "05  Mx", "06  My",
         "#↓データ行(通常)", "$0  M表B.pfm", "00  1", "01    12.35", "02    -3.20",
         "#↓データ行(フッター指定)", "$0  M表B.pfm /F", "00  2", "01  1.2×10$U3$Z",
         "02     0.00", "$H"});
    viewer_test::WriteReportFile(dir, "KM0.pzk", viewer_test::PlateSketchLines());
}

bool StartsWithPdf(const testsupport::TempDir& dir, const std::string& name) {
    return dir.Read(name).rfind("%PDF", 0) == 0;
}

QString ViewerProgram() { return QString(CAISSON_PROGRAM_DIR) + "/ViewQOR2007"; }

int RunViewer(const QStringList& args, const QString& workDir, QString* err = nullptr) {
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(ViewerProgram(), args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        return -1;
    }
    if (err) *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString Q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

TEST(ViewerWindow, OpensAFolderAndExportsAPdf) {
    viewer_test::EnsureApp();
    testsupport::TempDir dir;
    WriteSampleReport(dir);

    viewer::ViewerWindow window;
    window.OpenFolder(dir.path());
    window.show();

    QTreeWidget* contents = window.Contents();
    ASSERT_EQ(contents->topLevelItemCount(), 2);
    EXPECT_TRUE(contents->topLevelItem(0)->text(0).startsWith("ChkSheet.pdt"));
    EXPECT_TRUE(contents->topLevelItem(1)->text(0).startsWith("K3.pdt"));
    ASSERT_EQ(contents->topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(contents->topLevelItem(1)->child(0)->text(0), "KM0.pzk");

    // The page shows the sections' texts and values.
    QString shown = window.findChild<QTextBrowser*>()->toPlainText();
    for (const char* text : {"入力項目一覧", "1:限界状態設計法", "3.500", "側壁", "12.35", "-3.20"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;

    ASSERT_TRUE(window.ExportPdf(Q(dir / "report.pdf")));
    EXPECT_TRUE(StartsWithPdf(dir, "report.pdf"));
    EXPECT_GT(dir.Read("report.pdf").size(), 2000u);
    EXPECT_FALSE(dir.Exists("report.pdf.tmp"));
}

TEST(ViewerWindow, EmptyFolderSaysSo) {
    viewer_test::EnsureApp();
    testsupport::TempDir dir;
    viewer::ViewerWindow window;
    window.OpenFolder(dir.path());
    EXPECT_EQ(window.Contents()->topLevelItemCount(), 0);
    QString shown = window.findChild<QTextBrowser*>()->toPlainText();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("帳票ファイル")));
}

// The window opens at its usual size, 1100 x 800, where the screen has room
// for it with its frame, and smaller where not; either way it lies wholly
// on the screen's free area, centred in it.
TEST(ViewerWindow, OpensWithinTheScreen) {
    const QMargins frame(4, 30, 4, 4);  // borders and a title bar
    struct Row {
        QRect available;
        QSize expected;  // the window without its frame
    };
    const Row rows[] = {
        {QRect(0, 0, 800, 600), QSize(792, 566)},
        {QRect(0, 0, 1024, 768), QSize(1016, 734)},
        {QRect(0, 0, 1280, 960), QSize(1100, 800)},
        {QRect(0, 0, 1920, 1080), QSize(1100, 800)},
        // a second screen to the right, with a panel along its top
        {QRect(1920, 32, 1920, 1048), QSize(1100, 800)},
        {QRect(0, 28, 800, 572), QSize(792, 538)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString("%1x%2+%3+%4")
                         .arg(r.available.width()).arg(r.available.height())
                         .arg(r.available.x()).arg(r.available.y()).toStdString());
        const QRect inside = viewer::OpeningGeometry(r.available, frame);
        const QRect outside = inside.marginsAdded(frame);
        EXPECT_EQ(inside.width(), r.expected.width());
        EXPECT_EQ(inside.height(), r.expected.height());
        EXPECT_TRUE(r.available.contains(outside));
        EXPECT_LE(std::abs(outside.center().x() - r.available.center().x()), 1);
        EXPECT_LE(std::abs(outside.center().y() - r.available.center().y()), 1);
    }

    // The window itself, on the screen of the tests (800 pixels wide under
    // the offscreen platform): its frame lies on the free area, the
    // contents list keeps about 260 pixels and the page has the rest.
    viewer_test::EnsureApp();
    viewer::ViewerWindow window;
    window.show();
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " on "
        << available.width() << "x" << available.height();
    EXPECT_NEAR(window.Contents()->width(), 260, 10);
    EXPECT_GT(window.Page()->width(), window.Contents()->width());
}

TEST(ViewerCommandLine, WritesFiguresAndReports) {
    testsupport::TempDir dir;
    WriteSampleReport(dir);
    viewer_test::WriteReportFile(dir, "KBAD.pzk",
                                 {"KBAD.pzk", "46 9", "L 0 0 100 0 0 1", "L 10 2.5 30 40 0 1",
                                  "K 10 50  50   50  0 3"});
    QString work = Q(dir.path());

    EXPECT_EQ(RunViewer({"--svg", "KM0.pzk", "km0.svg"}, work), 0);
    EXPECT_EQ(dir.Read("km0.svg").rfind("<?xml", 0), 0u);
    EXPECT_EQ(RunViewer({"--png", "KM0.pzk", "km0.png", "--scale", "0.4"}, work), 0);
    EXPECT_EQ(dir.Read("km0.png").substr(1, 3), "PNG");
    EXPECT_EQ(RunViewer({"--pdf", work, "all.pdf"}, work), 0);
    EXPECT_TRUE(StartsWithPdf(dir, "all.pdf"));

    // A damaged figure: its messages on stderr, the rest still drawn.
    QString err;
    EXPECT_EQ(RunViewer({"--svg", "KBAD.pzk", "bad.svg"}, work, &err), 0);
    EXPECT_TRUE(err.contains(QString::fromUtf8("4行目"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QString::fromUtf8("「K」の次に文字の行がありません"))) << err.toStdString();
    EXPECT_NE(dir.Read("bad.svg").find("points=\"0,0 100,0\""), std::string::npos);

    // Failures end with 1 and leave no file.
    EXPECT_EQ(RunViewer({"--svg", "none.pzk", "none.svg"}, work), 1);
    EXPECT_FALSE(dir.Exists("none.svg"));
    EXPECT_EQ(RunViewer({"--pdf", Q(dir / "no-such-folder"), "x.pdf"}, work), 1);
    EXPECT_EQ(RunViewer({"--png", "KM0.pzk", "x.png", "--scale", "zero"}, work), 1);
    EXPECT_EQ(RunViewer({"--svg", "KM0.pzk", Q(dir / "no-such-folder" / "x.svg")}, work), 1);

    // Garbage, or a figure whose size line cannot be read: no picture at
    // all rather than an empty one.
    dir.Write("KJUNK.pzk", std::string("\x89PNG\r\n\x1a\n\x00\x00\xff\xfe garbage", 20));
    viewer_test::WriteReportFile(dir, "KNOSIZE.pzk", {"KNOSIZE.pzk", "46", "L 0 0 100 0 0 1"});
    for (const char* name : {"KJUNK.pzk", "KNOSIZE.pzk"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RunViewer({"--png", name, "junk.png"}, work), 1);
        EXPECT_FALSE(dir.Exists("junk.png"));
        EXPECT_EQ(RunViewer({"--svg", name, "junk.svg"}, work), 1);
        EXPECT_FALSE(dir.Exists("junk.svg"));
    }
}

TEST(ViewerCommandLine, FolderFromArguments) {
    testsupport::TempDir dir;
    const std::filesystem::path cwd = dir.path();
    std::filesystem::create_directory(dir / "report");
    // Japanese folder names must not depend on the process locale (tests run under "C").
    const std::filesystem::path japanese = core::Utf8ToPath("計算書");
    std::filesystem::create_directory(dir / japanese);
    struct Case {
        QStringList args;
        bool ok;
        std::filesystem::path folder;
    };
    const Case cases[] = {
        {{"/PDTOPEN"}, true, cwd},           // as the design program starts it
        {{"/PDTOPEN", " "}, true, cwd},      // with its trailing blank as an argument
        {{"/pdtopen "}, true, cwd},
        {{}, true, cwd},
        {{"report"}, true, cwd / "report"},
        {{Q(dir / "report")}, true, dir / "report"},
        {{QString::fromUtf8("計算書")}, true, cwd / japanese},
        {{"/PDTOPEN", "/NOSUCH"}, false, {}},
        {{"--bad"}, false, {}},
    };
    for (const Case& c : cases) {
        std::filesystem::path folder;
        bool ok = viewer::FolderFromArguments(c.args, cwd, folder);
        EXPECT_EQ(ok, c.ok) << c.args.join(",").toStdString();
        if (c.ok) {
            EXPECT_EQ(folder, c.folder) << c.args.join(",").toStdString();
        }
    }
}
