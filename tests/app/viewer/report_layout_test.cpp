// The report as the viewer lays it out: table captions over the columns of
// their field numbers, damaged sections said at their place, the title once
// per section, page numbers, and jumps to a figure's top.
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

#include "app/viewer/report_document.h"
#include "app/viewer/viewer_window.h"
#include "viewer_test_util.h"

namespace {

using viewer_test::WriteReportFile;

const std::string kStamp = "  24   3  15  14   5   9          K3.pdt";

// The moment table block of one plate as the writer's layout gives it:
// captions as fields 04 to 07 of the header template, data rows with the
// row name 00, point 01, X coefficient 02, MX 03, Y coefficient 04, MY 05
// (two points of row Ⅰ are enough).
std::vector<std::string> MomentTableLines() {
    return {
        "$H  M表H.pfm",
        "$0  M表H.pfm",
        "04    X",
        "05   MX",
        "06    Y",
        "07   MY",
        "#↓データ行(通常)",
        "$0  M表B.pfm",
        "00  Ⅰ",
        "01  2",
        "02    0.0123",
        "03     11.11",
        "04    0.0456",
        "05     22.22",
        "#↓データ行(フッター指定)",
        "$0  M表B.pfm /F",
        "00    ",
        "01  1",
        "02    0.0789",
        "03     33.33",
        "04    0.0987",
        "05     44.44",
        "$H",
    };
}

std::unique_ptr<QTextDocument> Build(const testsupport::TempDir& dir, QSizeF page = QSizeF()) {
    viewer::Report report = viewer::LoadReport(dir.path());
    return std::unique_ptr<QTextDocument>(viewer::BuildReportDocument(report, nullptr, page));
}

// The tables of a document, in order.
std::vector<QTextTable*> Tables(QTextDocument& doc) {
    std::vector<QTextTable*> tables;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) tables.push_back(t);
    return tables;
}

QString CellText(QTextTable* t, int row, int column) {
    QTextTableCell cell = t->cellAt(row, column);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText().trimmed();
}

// Left and right edge of a cell's text block as laid out.
std::pair<double, double> CellSpan(QTextDocument& doc, QTextTable* t, int row, int column) {
    const QRectF r = doc.documentLayout()->blockBoundingRect(t->cellAt(row, column).firstCursorPosition().block());
    return {r.left(), r.right()};
}

}  // namespace

TEST(ReportLayout, MomentTableCaptionsStandOverTheirColumns) {
    viewer_test::EnsureApp();
    testsupport::TempDir dir;
    std::vector<std::string> lines = {"各部材に作用する部材力計算", kStamp};
    for (const std::string& l : MomentTableLines()) lines.push_back(l);
    WriteReportFile(dir, "K3.pdt", lines);

    auto doc = Build(dir);
    doc->setTextWidth(900);
    std::vector<QTextTable*> tables = Tables(*doc);
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* t = tables[0];
    ASSERT_EQ(t->columns(), 6);  // fields 00 to 05
    ASSERT_EQ(t->rows(), 3);     // captions and two points

    // Each caption over the value it names, in the same column and at the
    // same place across the page.
    struct Col {
        int column;
        const char* caption;
        const char* first;  // point 2
        const char* second; // point 1
    } const cols[] = {
        {0, "", "Ⅰ", ""},
        {1, "", "2", "1"},
        {2, "X", "0.0123", "0.0789"},
        {3, "MX", "11.11", "33.33"},
        {4, "Y", "0.0456", "0.0987"},
        {5, "MY", "22.22", "44.44"},
    };
    for (const Col& c : cols) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(CellText(t, 0, c.column), QString::fromUtf8(c.caption));
        EXPECT_EQ(CellText(t, 1, c.column), QString::fromUtf8(c.first));
        EXPECT_EQ(CellText(t, 2, c.column), QString::fromUtf8(c.second));
        const auto head = CellSpan(*doc, t, 0, c.column);
        const auto value = CellSpan(*doc, t, 1, c.column);
        EXPECT_NEAR(head.first, value.first, 0.5);
        EXPECT_NEAR(head.second, value.second, 0.5);
    }
}

TEST(ReportLayout, CaptionsFollowFieldNumbersNotWritingOrder) {
    viewer_test::EnsureApp();
    testsupport::TempDir dir;
    // Columns in the order their numbers first appear (02, then 01); the
    // second row writes them the other way round and still lands in them. A
    // caption of a number no data row has is not put over another column
    // but said above the table.
    WriteReportFile(dir, "K3.pdt",
                    {"部材力", kStamp, "$H  T表H.pfm", "$0  T表H.pfm", "02  B", "01  A", "09  注",
                     "$0  T表B.pfm", "02  20", "01  10", "$0  T表B.pfm /F", "01  11", "02  21", "$H"});
    auto doc = Build(dir);
    std::vector<QTextTable*> tables = Tables(*doc);
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* t = tables[0];
    ASSERT_EQ(t->columns(), 2);
    EXPECT_EQ(CellText(t, 0, 0), "B");
    EXPECT_EQ(CellText(t, 0, 1), "A");
    EXPECT_EQ(CellText(t, 1, 0), "20");
    EXPECT_EQ(CellText(t, 1, 1), "10");
    EXPECT_EQ(CellText(t, 2, 0), "21");
    EXPECT_EQ(CellText(t, 2, 1), "11");
    EXPECT_TRUE(doc->toPlainText().contains(QString::fromUtf8("注")));
}

// The red lines of damaged sections, at their place, in the window's
// document and in the printed one.
TEST(ReportLayout, DamagedSectionsSaySoWhereTheDamageIs) {
    viewer_test::EnsureApp();
    testsupport::TempDir dir;
    // K1: cut short inside a table. K2: a byte that is no code page 932
    // character (0x80) on its fourth line; the lines after it still show.
    std::vector<std::string> cut = {"設計条件", kStamp, "$M1 条件", "$H  T表H.pfm",
                                    "$0  T表B.pfm", "01  1.5"};
    WriteReportFile(dir, "K1.pdt", cut);
    dir.Write("K2.pdt", core::Utf8ToCp932("設計荷重\r\n" + kStamp + "\r\n$M1 荷重\r\n") +
                            "$0  1\x80.pfm\r\n" + core::Utf8ToCp932("01  後の行\r\n"));

    const QString cutShort = QString::fromUtf8("帳票ファイル「K1.pdt」は表の途中で終わっています。");
    const QString undecodable =
        QString::fromUtf8("帳票ファイル「K2.pdt」の4行目以降に、シフトJISとして読めない文字があります。");
    for (QSizeF page : {QSizeF(), QSizeF(700, 1000)}) {
        SCOPED_TRACE(page.isValid() ? "printed" : "window");
        auto doc = Build(dir, page);
        const QString text = doc->toPlainText();
        ASSERT_TRUE(text.contains(cutShort)) << text.toStdString();
        ASSERT_TRUE(text.contains(undecodable));
        EXPECT_EQ(text.count(QString::fromUtf8("シフトJISとして読めない")), 1);
        // Where they stand: after the last row of the cut table, and
        // before the damaged line's own content.
        EXPECT_LT(text.indexOf("1.5"), text.indexOf(cutShort));
        EXPECT_LT(text.indexOf(undecodable), text.indexOf(QString::fromUtf8("後の行")));
        // In red.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (b.text().contains(cutShort) || b.text().contains(undecodable)) {
                EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
            }
        }
    }
}

TEST(ReportLayout, SectionTitleOnce) {
    viewer_test::EnsureApp();
    testsupport::TempDir dir;
    WriteReportFile(dir, "K3.pdt",
                    {"各部材に作用する部材力計算", kStamp, "$M0 各部材に作用する部材力計算",
                     "$M1 側壁", "$0  1行.pfm", "01  本文"});
    auto doc = Build(dir);
    EXPECT_EQ(doc->toPlainText().count(QString::fromUtf8("各部材に作用する部材力計算")), 1);
    EXPECT_TRUE(doc->toPlainText().contains(QString::fromUtf8("側壁")));
}

// Every printed page carries "n / N" in its foot.
TEST(ReportLayout, PrintedPagesAreNumbered) {
    viewer_test::EnsureApp();
    testsupport::TempDir dir;
    std::vector<std::string> lines = {"部材力", kStamp};
    for (int i = 0; i < 200; ++i) {
        lines.push_back("$0  1行.pfm");
        lines.push_back("01  行 " + std::to_string(i));
    }
    WriteReportFile(dir, "K3.pdt", lines);
    auto doc = Build(dir, QSizeF(600, 800));
    const int pages = doc->pageCount();
    ASSERT_GE(pages, 3);
    for (int i = 0; i < pages; ++i) {
        SCOPED_TRACE(i);
        // A picture records what is painted, texts included (UTF-16).
        QPicture picture;
        QPainter painter(&picture);
        viewer::PaintReportPage(*doc, painter, i, 1.0);
        painter.end();
        const QString foot = QString("%1 / %2").arg(i + 1).arg(pages);
        const QByteArray utf16(reinterpret_cast<const char*>(foot.utf16()), foot.size() * 2);
        QByteArray swapped;  // the picture's stream may hold either byte order
        for (int k = 0; k + 1 < utf16.size(); k += 2) swapped.append(utf16[k + 1]).append(utf16[k]);
        const QByteArray data(picture.data(), static_cast<int>(picture.size()));
        EXPECT_TRUE(data.contains(utf16) || data.contains(swapped));
    }
}

// Choosing a figure in the contents shows the figure from its top.
TEST(ReportLayout, ContentsShowAFigureFromItsTop) {
    viewer_test::EnsureApp();
    testsupport::TempDir dir;
    std::vector<std::string> lines = {"部材力", kStamp};
    for (int n = 0; n < 6; ++n) {
        for (int i = 0; i < 30; ++i) {
            lines.push_back("$0  1行.pfm");
            lines.push_back("01  行");
        }
        lines.push_back("$0  M帳票1.pfm      KM" + std::to_string(n) + ".pzk");
        WriteReportFile(dir, "KM" + std::to_string(n) + ".pzk", viewer_test::PlateSketchLines());
    }
    WriteReportFile(dir, "K3.pdt", lines);

    viewer::ViewerWindow window;
    window.resize(900, 600);
    window.OpenFolder(dir.path());
    window.show();
    QTreeWidgetItem* section = window.Contents()->topLevelItem(0);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->childCount(), 6);
    QTextDocument* doc = window.Page()->document();
    for (int n : {4, 1}) {
        SCOPED_TRACE(n);
        emit window.Contents()->itemClicked(section->child(n), 0);
        // The figure's block starts at the top of the page.
        QTextBlock figure;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (b.text() == QString(QChar::ObjectReplacementCharacter) && !figure.isValid() &&
                b.begin().fragment().charFormat().anchorNames().contains(
                    viewer::FigureAnchor("KM" + std::to_string(n) + ".pzk")))
                figure = b;
        ASSERT_TRUE(figure.isValid());
        const double top = doc->documentLayout()->blockBoundingRect(figure).top();
        EXPECT_NEAR(window.Page()->verticalScrollBar()->value(), top, 1.0);
    }
}
