// ViewQOR2007: shows and prints the report of the last calculation.
//
// The design program starts it as "ViewQOR2007 /PDTOPEN " in the program
// folder and waits for it to end; it then shows the report section files
// and figure files of its current folder.
//
// Without a screen it also writes files:
//   ViewQOR2007 --svg FIGURE.pzk OUT.svg [--scale S]
//   ViewQOR2007 --png FIGURE.pzk OUT.png [--scale S]   (S pixels per unit)
//   ViewQOR2007 --pdf FOLDER OUT.pdf
// Each ends with 0 when the file was written and 1 otherwise; refused lines
// of a figure are listed on stderr and the rest of the figure is drawn. A
// figure without a readable size line writes nothing.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/viewer/figure_file.h"
#include "core/textfile.h"
#include "app/viewer/figure_paint.h"
#include "app/viewer/figure_scene.h"
#include "app/viewer/figure_svg.h"
#include "app/viewer/report_document.h"
#include "app/viewer/viewer_window.h"
#include "platform/qt/qt_platform.h"

namespace {

constexpr double kDefaultPixelsPerUnit = 0.3;

// Through UTF-8, never the process locale: under the C locale a wide-string
// path with Japanese characters cannot be converted and the program aborts.
std::filesystem::path ToPath(const QString& s) { return core::Utf8ToPath(s.toStdString()); }

void PrintErr(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

int Usage() {
    PrintErr("使い方: ViewQOR2007 [/PDTOPEN] [フォルダー]\n"
             "        ViewQOR2007 --svg 図.pzk 出力.svg [--scale 倍率]\n"
             "        ViewQOR2007 --png 図.pzk 出力.png [--scale 倍率]\n"
             "        ViewQOR2007 --pdf フォルダー 出力.pdf");
    return 1;
}

int WriteFigure(const QStringList& args) {
    if (args.size() < 3) return Usage();
    double scale = kDefaultPixelsPerUnit;
    int scaleAt = args.indexOf("--scale");
    if (scaleAt >= 0) {
        bool ok = false;
        if (scaleAt + 1 < args.size()) scale = args[scaleAt + 1].toDouble(&ok);
        if (!ok || scale <= 0 || scale > 10) return Usage();
    }
    std::filesystem::path in = ToPath(args[1]);
    if (!std::filesystem::is_regular_file(in)) {
        PrintErr(args[1].toStdString() + ": 図ファイルがありません。");
        return 1;
    }
    viewer::Figure fig = viewer::LoadFigure(in);
    for (const std::string& e : fig.errors) PrintErr(e);
    // Without its size line a file is no figure: nothing is written rather
    // than an empty picture that looks like a result.
    if (!fig.hasSize) {
        PrintErr(args[1].toStdString() + ": 図ファイルの大きさの行が読めません。何も書き出しません。");
        return 1;
    }
    viewer::FigureScene scene = viewer::BuildScene(fig);
    bool ok = (args[0] == "--svg") ? viewer::WriteSvgFile(scene, ToPath(args[2]), scale)
                                   : viewer::WritePngFile(scene, args[2], scale);
    if (!ok) PrintErr(args[2].toStdString() + " 書き込み中にエラー発生");
    return ok ? 0 : 1;
}

int WritePdf(const QStringList& args) {
    if (args.size() != 3) return Usage();
    std::filesystem::path folder = ToPath(args[1]);
    if (!std::filesystem::is_directory(folder)) {
        PrintErr(args[1].toStdString() + ": フォルダーがありません。");
        return 1;
    }
    viewer::Report report = viewer::LoadReport(folder);
    bool ok = viewer::WriteReportPdf(report, args[2]);
    if (!ok) PrintErr(args[2].toStdString() + " 書き込み中にエラー発生");
    return ok ? 0 : 1;
}

}  // namespace

// Fontconfig keeps its caches until the process ends; the leak checker of
// the debug build is told so. Nothing of ours is hidden by this.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char* argv[]) {
    // The file-writing modes show no window, so they run without a screen.
    bool writesFile = argc > 1 && (std::strcmp(argv[1], "--svg") == 0 ||
                                   std::strcmp(argv[1], "--png") == 0 ||
                                   std::strcmp(argv[1], "--pdf") == 0);
    if (writesFile && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::qt::InstallJapaneseQtTexts();
    QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && (args[0] == "--svg" || args[0] == "--png")) return WriteFigure(args);
    if (!args.isEmpty() && args[0] == "--pdf") return WritePdf(args);

    std::filesystem::path folder;
    if (!viewer::FolderFromArguments(args, std::filesystem::current_path(), folder)) return Usage();
    viewer::ViewerWindow window;
    window.OpenFolder(folder);
    window.show();
    return app.exec();
}
