/*
 * Builds the report viewer's main window and the free functions it prints and exports through.
 * OpenFolder loads a report, sets a document built from it in the browser on the right, and fills
 * the tree on the left. Each tree entry carries an anchor name that OnItemActivated looks up in
 * that document to scroll to. Printing and PDF export lay out a fresh document on the printer's
 * page and paint it page by page through PaintReportPage, which adds the page number in each foot.
 */
#include "app/viewer/viewer_window.h"

#include "core/textfile.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

namespace viewer {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Item data role holding the anchor name an entry scrolls to; an empty value marks an entry with
// no target.
constexpr int kAnchorRole = Qt::UserRole + 1;

// The window's usual size, and the contents list's width in it.
constexpr QSize kUsualSize(1100, 800);
constexpr int kContentsWidth = 260;
// Room left for the frame a window manager adds: the frame is not known
// before the window is shown, and these cover the usual borders and title
// bars.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);

QTreeWidgetItem* MakeItem(const QString& text, const QString& anchor) {
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kAnchorRole, anchor);
    return item;
}

}  // namespace

ViewerWindow::ViewerWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("帳票ビューア");
    // On a small screen a window of the usual size would hang over its
    // edges, the status line and the page's right side out of sight.
    const QScreen* shownOn = screen();
    // Without a screen the free area is made just big enough for the usual size plus frame, so
    // OpeningGeometry gives 1100 x 800 at (8, 40).
    const QRect available = shownOn ? shownOn->availableGeometry()
                                    : QRect(QPoint(), kUsualSize.grownBy(kFrameAllowance));
    const QRect opening = OpeningGeometry(available, kFrameAllowance);
    setGeometry(opening);

    contents_ = new QTreeWidget;
    contents_->setHeaderHidden(true);
    page_ = new QTextBrowser;
    page_->setOpenLinks(false);
    auto* split = new QSplitter;
    split->addWidget(contents_);
    split->addWidget(page_);
    split->setStretchFactor(1, 1);
    split->setSizes({kContentsWidth, opening.width() - kContentsWidth});
    setCentralWidget(split);

    QMenu* file = menuBar()->addMenu("ファイル(&F)");
    QAction* print = file->addAction("印刷(&P)...", this, &ViewerWindow::OnPrint);
    print->setShortcut(QKeySequence::Print);
    QAction* pdf = file->addAction("PDFに保存(&D)...", this, &ViewerWindow::OnExportPdf);
    QAction* reload = file->addAction("再読み込み(&R)", this, &ViewerWindow::OnReload);
    reload->setShortcut(QKeySequence::Refresh);
    file->addSeparator();
    QAction* quit = file->addAction("終了(&X)", this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
    QToolBar* bar = addToolBar("操作");
    bar->addAction(print);
    bar->addAction(pdf);

    connect(contents_, &QTreeWidget::itemClicked, this, &ViewerWindow::OnItemActivated);
    connect(contents_, &QTreeWidget::itemActivated, this, &ViewerWindow::OnItemActivated);
}

void ViewerWindow::OpenFolder(const std::filesystem::path& folder) {
    report_ = LoadReport(folder);
    // The browser drops its own first document itself; ours are replaced here.
    QTextDocument* old = doc_;
    doc_ = BuildReportDocument(report_, this);
    page_->setDocument(doc_);
    // Deleted only after the browser has been given the new document, so the browser never holds a
    // freed one.
    delete old;
    FillContents();
    setWindowTitle("帳票ビューア - " + QString::fromStdWString(folder.wstring()));
    statusBar()->showMessage(QString("帳票 %1 件、図 %2 件")
                                 .arg(report_.sections.size())
                                 .arg(report_.figures.size()));
}

void ViewerWindow::FillContents() {
    contents_->clear();
    for (const ReportEntry& entry : report_.sections) {
        const ReportSection& sec = entry.section;
        QString text = Q(sec.fileName);
        if (!sec.title.empty()) text += "  " + Q(sec.title);
        // Each section becomes a top-level entry, its file name and then its title after two
        // spaces, with its figures as children; figures no section refers to go under one extra
        // entry whose own anchor is empty.
        QTreeWidgetItem* top = MakeItem(text, SectionAnchor(sec.fileName));
        for (const std::string& fig : entry.figureNames)
            top->addChild(MakeItem(Q(fig), FigureAnchor(fig)));
        contents_->addTopLevelItem(top);
    }
    if (!report_.unreferencedFigures.empty()) {
        QTreeWidgetItem* other = MakeItem("参照されていない図", QString());
        for (const std::string& fig : report_.unreferencedFigures)
            other->addChild(MakeItem(Q(fig), FigureAnchor(fig)));
        contents_->addTopLevelItem(other);
    }
}

void ViewerWindow::OnItemActivated(QTreeWidgetItem* item) {
    if (!item || !doc_) return;
    QString anchor = item->data(0, kAnchorRole).toString();
    // Entries without an anchor, such as the group of unreferenced figures, do nothing.
    if (anchor.isEmpty()) return;
    // The top of the block that holds the anchor comes to the top of the
    // page, so a figure is seen from its top, not from the line it ends on.
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
        // Fragments are scanned in document order and the first whose format names the anchor
        // decides; an anchor not found leaves the scroll position as it is.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().anchorNames().contains(anchor)) continue;
            const QRectF box = doc_->documentLayout()->blockBoundingRect(block);
            page_->verticalScrollBar()->setValue(qRound(box.top()));
            return;
        }
    }
}

void ViewerWindow::OnReload() { OpenFolder(report_.folder); }

void ViewerWindow::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintReport(report_, printer);
}

void ViewerWindow::OnExportPdf() {
    QString path = QFileDialog::getSaveFileName(this, "PDFに保存", "report.pdf", "PDF (*.pdf)");
    if (path.isEmpty()) return;
    if (!ExportPdf(path))
        QMessageBox::warning(this, "帳票印刷", path + " 書き込み中にエラー発生");
}

bool ViewerWindow::ExportPdf(const QString& path) {
    bool ok = WriteReportPdf(report_, path);
    statusBar()->showMessage(ok ? path + " に保存しました。" : path + " 書き込み中にエラー発生");
    return ok;
}

// Shrinks the free area by the frame, caps the usual size to that room, centres the framed size,
// then steps in by the frame's left and top. With frame (8, 40, 8, 8), a 1920 x 1040 area at (0,
// 0) gives 1100 x 800 at (410, 136), and a 1024 x 720 area gives 1008 x 672 at (8, 40).
QRect OpeningGeometry(const QRect& available, const QMargins& frame) {
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = kUsualSize.boundedTo(room);
    const QSize outside = size.grownBy(frame);
    const QPoint corner(available.x() + (available.width() - outside.width()) / 2,
                        available.y() + (available.height() - outside.height()) / 2);
    return QRect(corner + QPoint(frame.left(), frame.top()), size);
}

bool FolderFromArguments(const QStringList& args, const std::filesystem::path& current,
                         std::filesystem::path& folder) {
    // Starts from the current folder; each argument that is not blank or /PDTOPEN replaces it, so
    // the last named folder wins, and relative names are taken from `current`.
    folder = current;
    for (const QString& arg : args) {
        QString word = arg.trimmed();
        if (word.isEmpty() || word.compare("/PDTOPEN", Qt::CaseInsensitive) == 0) continue;
        // A word starting with - or / is taken as a folder only when such a directory exists;
        // otherwise the whole command line is refused.
        if (word.startsWith("-") || word.startsWith("/")) {
            if (!std::filesystem::is_directory(core::Utf8ToPath(word.toStdString())))
                return false;
        }
        folder = core::Utf8ToPath(word.toStdString());
        if (folder.is_relative()) folder = current / folder;
    }
    return true;
}

void PaintReportPage(QTextDocument& doc, QPainter& painter, int index, double scale) {
    const QSizeF page = doc.pageSize();
    // With 1000-pixel pages, index 2 spans document y 2000 to 3000; that strip is moved to the
    // device's top and clipped to.
    const QRectF body(0, index * page.height(), page.width(), page.height());
    painter.save();
    painter.scale(scale, scale);
    painter.translate(0, -body.top());
    painter.setClipRect(body);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = body;
    doc.documentLayout()->draw(&painter, context);
    painter.restore();

    // The foot: the page number in the middle of the bottom margin.
    const double margin = doc.rootFrame()->frameFormat().bottomMargin();
    painter.save();
    painter.scale(scale, scale);
    QFont font = doc.defaultFont();
    font.setPixelSize(11);  // document pixels: about 8 points
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, page.height() - margin, page.width(), margin), Qt::AlignCenter,
                     QString("%1 / %2").arg(index + 1).arg(doc.pageCount()));
    painter.restore();
}

void PrintReport(const Report& report, QPrinter& printer) {
    // Lay the report out on the printer's page, in document pixels (96 dpi).
    QSizeF page = printer.pageLayout().paintRect(QPageLayout::Inch).size() * 96.0;
    std::unique_ptr<QTextDocument> doc(BuildReportDocument(report, nullptr, page));
    QPainter painter;
    // When painting cannot start on the printer, nothing is printed and no error is reported.
    if (!painter.begin(&printer)) return;
    // Device pixels per document pixel, for example 12.5 on a 1200 dpi device.
    const double scale = printer.logicalDpiX() / 96.0;
    const int pages = doc->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) printer.newPage();
        PaintReportPage(*doc, painter, i, scale);
    }
    painter.end();
}

bool WriteReportPdf(const Report& report, const QString& path) {
    // Written beside the target and renamed over it only when complete.
    QString temp = path + ".tmp";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temp);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        PrintReport(report, printer);
    }
    QFile written(temp);
    if (!written.exists() || written.size() == 0) {
        written.remove();
        return false;
    }
    // The target is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(path);
    if (!written.rename(path)) {
        written.remove();
        return false;
    }
    return true;
}

}  // namespace viewer
