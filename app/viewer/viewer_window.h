// The report viewer's window: the list of sections and figures on the
// left, the report on the right, and the print and PDF commands.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <filesystem>

#include "app/viewer/report_document.h"

class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QPainter;
class QPrinter;
class QTextDocument;

namespace viewer {

class ViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ViewerWindow(QWidget* parent = nullptr);

    // Reads the report files of the folder and shows them.
    void OpenFolder(const std::filesystem::path& folder);
    // Writes the whole report as a PDF; false (with a message on stderr
    // and in the status bar) when it cannot be written.
    bool ExportPdf(const QString& path);

    const Report& CurrentReport() const { return report_; }
    QTreeWidget* Contents() const { return contents_; }
    QTextBrowser* Page() const { return page_; }

private slots:
    void OnItemActivated(QTreeWidgetItem* item);
    void OnPrint();
    void OnExportPdf();
    void OnReload();

private:
    void FillContents();
    void PrintTo(QPrinter& printer);

    Report report_;
    QTreeWidget* contents_ = nullptr;
    QTextBrowser* page_ = nullptr;
    QTextDocument* doc_ = nullptr;  // the report shown
};

// Where the window opens on a screen whose free area (the screen less its
// task bars and panels) is `available`, as QWidget::setGeometry takes it
// (without the frame): its usual size, 1100 x 800, or smaller where the
// free area has no room for that with `frame`, the borders and title bar
// the window manager adds; frame and all centred on the free area.
QRect OpeningGeometry(const QRect& available, const QMargins& frame);

// The folder to show for the command line: "/PDTOPEN" (any case, as the
// design program starts the viewer, maybe with a trailing blank) asks for
// the current folder; a folder may be named instead. False for anything
// else.
bool FolderFromArguments(const QStringList& args, const std::filesystem::path& current,
                         std::filesystem::path& folder);

// Prints the report of `report` on `printer` (also a PDF printer), every
// page with its number "n / N" in its foot.
void PrintReport(const Report& report, QPrinter& printer);

// Paints page `index` (from 0) of the paginated document `doc` with
// `painter`, whose device has `scale` device pixels per document pixel,
// and its page number "index + 1 / pageCount" centred in the foot margin.
void PaintReportPage(QTextDocument& doc, QPainter& painter, int index, double scale);

// Writes the report of `report` as a PDF file; false when it fails.
bool WriteReportPdf(const Report& report, const QString& path);

}  // namespace viewer
