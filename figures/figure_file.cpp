#include "figures/figure_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace figures {

namespace {

// The viewer reads coordinates as 16-bit integers.
constexpr double kCoordMin = std::numeric_limits<std::int16_t>::min();
constexpr double kCoordMax = std::numeric_limits<std::int16_t>::max();

// The page: 46 hundreds across (the size line's first number), and the
// size line's second number in hundreds down.
constexpr double kPageAcross = 4600;
constexpr double kSizeStep = 100;

// A coordinate outside the page comes from a length or a load too large
// (or too small) for the figure's scale.
constexpr const char* kOffThePage = "寸法または荷重が図に描ける範囲にありません。";

// The title on the name line: what follows the file name, blanks trimmed
// ("K総側0.pzk  鉄筋のまとめ" -> "鉄筋のまとめ", "  モーメント計算" ->
// "モーメント計算").
std::string NameLineTitle(const std::string& name, const std::string& nameLine) {
    std::string t = nameLine.compare(0, name.size(), name) == 0 ? nameLine.substr(name.size()) : nameLine;
    const size_t first = t.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

bool HasLineBreak(const std::string& text) {
    return text.find('\r') != std::string::npos || text.find('\n') != std::string::npos;
}

// The report section that names a failed figure must not survive it: the
// reference line is already in it. It is dropped, together with any older
// file of its name, so that nothing stale is mistaken for it.
void DropSectionNamingFigure() {
    core::ReportFile& report = core::CurrentReport();
    if (!report.IsOpen()) return;
    const std::filesystem::path sectionPath = report.Path();
    report.Abandon();
    std::error_code ec;
    std::filesystem::remove(sectionPath, ec);
}

bool keepTextsApart = true;
FigureWatch figureWatch;

// A stroke where the figure file puts it: at whole units.
FigureLine Stroke(double x1, double y1, double x2, double y2) {
    auto at = [](double v) { return std::isfinite(v) ? core::FigRound(v) : 0.0; };
    return {at(x1), at(y1), at(x2), at(y2)};
}

}  // namespace

void SetKeepTextsApart(bool on) { keepTextsApart = on; }

void SetFigureWatch(FigureWatch watch) { figureWatch = std::move(watch); }

FigureFile::~FigureFile() { Abandon(); }

int FigureFile::Create(const std::filesystem::path& folder, const std::string& name,
                       const std::string& nameLine, int size) {
    Abandon();
    path_ = folder / core::Utf8ToPath(name);
    title_ = NameLineTitle(name, nameLine);
    lines_.clear();
    texts_.clear();
    textLines_.clear();
    strokes_.clear();
    pageBottom_ = size * kSizeStep;
    refused_.clear();
    open_ = true;
    if (HasLineBreak(name) || name.empty()) Refuse("図のファイル名が正しくありません。");
    if (HasLineBreak(nameLine)) Refuse("図の名前に改行があります。");
    lines_.push_back(nameLine);
    lines_.push_back("46 " + core::Format(size, "0"));
    // Knowing now that the folder cannot take the file spares the work of
    // drawing a figure that could never be written.
    core::TextWriter probe;
    if (!probe.Open(path_)) return Fail("");
    probe.Abandon();
    if (Failed()) return Fail(refused_.front());
    return 0;
}

int FigureFile::Create(const std::string& name, const std::string& nameLine, int size) {
    return Create(core::D().Path.WorkDir, name, nameLine, size);
}

std::string FigureFile::Coord(double value) {
    const double r = std::isfinite(value) ? core::FigRound(value) : 0;
    if (!std::isfinite(value) || r < kCoordMin || r > kCoordMax) {
        Refuse(kOffThePage);
        return "0";
    }
    return core::Format(r, "0");
}

void FigureFile::Line(double x1, double y1, double x2, double y2, int style, int pen) {
    if (!open_) return;
    strokes_.push_back(Stroke(x1, y1, x2, y2));
    lines_.push_back("L " + Coord(x1) + " " + Coord(y1) + " " + Coord(x2) +
                     " " + Coord(y2) + " " + std::to_string(style) + " " +
                     std::to_string(pen));
}

void FigureFile::Box(double x1, double y1, double x2, double y2, int style, int pen) {
    if (!open_) return;
    strokes_.push_back(Stroke(x1, y1, x2, y1));
    strokes_.push_back(Stroke(x2, y1, x2, y2));
    strokes_.push_back(Stroke(x2, y2, x1, y2));
    strokes_.push_back(Stroke(x1, y2, x1, y1));
    lines_.push_back("Q " + Coord(x1) + " " + Coord(y1) + " " + Coord(x2) +
                     " " + Coord(y2) + " " + std::to_string(style) + " " +
                     std::to_string(pen));
}

void FigureFile::Arrow(double x1, double y1, double x2, double y2, int head1, int head2,
                       int kind) {
    if (!open_) return;
    AddArrowStrokes(Stroke(x1, y1, x2, y2), head1, head2, kind);
    lines_.push_back("Y " + Coord(x1) + " " + Coord(y1) + " " + Coord(x2) +
                     " " + Coord(y2) + " " + std::to_string(head1) + " " +
                     std::to_string(head2) + " " + std::to_string(kind));
}

void FigureFile::Text(double x, double y, const std::string& attributes,
                      const std::string& text) {
    if (!open_) return;
    // A line break would shift every later command by one line.
    if (HasLineBreak(attributes) || HasLineBreak(text)) Refuse("図に書く文字に改行があります。");
    if (core::HasNonFiniteText(text)) Refuse("図に書く値が計算できません（" + text + "）。");
    lines_.push_back(TextCommand(x, y, attributes));
    // A figure that failed is never written, so its texts need no place.
    if (!Failed()) {
        texts_.push_back({static_cast<int>(core::FigRound(x)), static_cast<int>(core::FigRound(y)), attributes, text});
        textLines_.push_back(lines_.size() - 1);
    }
    lines_.push_back(text);
}

// An arrow's shaft, and the sides of its head: `head1` long from the tip
// back along the shaft and `head2` wide, at the end point, and for a
// dimension arrow (kind 2) at both ends.
void FigureFile::AddArrowStrokes(const FigureLine& shaft, int head1, int head2, int kind) {
    strokes_.push_back(shaft);
    const double dx = shaft.x2 - shaft.x1;
    const double dy = shaft.y2 - shaft.y1;
    const double len = std::hypot(dx, dy);
    if (len <= 0) return;
    const double ux = dx / len;
    const double uy = dy / len;
    const double headLen = std::min<double>(std::abs(head1), kind == 2 ? len / 2 : len);
    const double half = std::abs(head2) / 2.0;
    auto head = [&](double tx, double ty, double sx, double sy) {
        const double bx = tx - sx * headLen;
        const double by = ty - sy * headLen;
        const FigureLine side1{tx, ty, bx - sy * half, by + sx * half};
        const FigureLine side2{tx, ty, bx + sy * half, by - sx * half};
        strokes_.push_back(side1);
        strokes_.push_back(side2);
        strokes_.push_back({side1.x2, side1.y2, side2.x2, side2.y2});
    };
    head(shaft.x2, shaft.y2, ux, uy);
    if (kind == 2) head(shaft.x1, shaft.y1, -ux, -uy);
}

std::string FigureFile::TextCommand(double x, double y, const std::string& attributes) {
    return "K " + Coord(x) + " " + Coord(y) + attributes;
}

void FigureFile::ClearOverprintedTexts() {
    if (!keepTextsApart) return;
    for (size_t i : KeepTextsApart(texts_, strokes_, kPageAcross, pageBottom_)) {
        lines_[textLines_[i]] = TextCommand(texts_[i].x, texts_[i].y, texts_[i].attributes);
    }
}

bool FigureFile::CheckScale(double scale, const std::string& inputs) {
    if (std::isfinite(scale) && scale != 0) return true;
    Refuse(inputs + "が図に描ける範囲にありません。");
    return false;
}

void FigureFile::Refuse(const std::string& why) {
    if (!open_) return;
    refused_.push_back(why);
}

int FigureFile::Fail(const std::string& why) {
    lines_.clear();
    open_ = false;
    DropSectionNamingFigure();
    const std::string file = core::PathToUtf8(path_);
    if (why.empty()) {
        plat::MsgBox(file + "書き込み中にエラー発生", plat::MB_OK | plat::MB_ICONEXCLAMATION);
    } else {
        const std::string figure = title_.empty() ? "図" : "図「" + title_ + "」";
        plat::MsgBox(figure + "を描けません。\r" + why + "\r入力値を確認してください。",
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
    }
    return -1;
}

int FigureFile::Close() {
    if (!open_) return 0;
    if (Failed()) return Fail(refused_.front());
    const std::vector<std::string> drawn = figureWatch ? lines_ : std::vector<std::string>();
    ClearOverprintedTexts();
    core::TextWriter writer;
    if (!writer.Open(path_)) return Fail("");
    for (const std::string& line : lines_) writer.WriteLine(line);
    if (!writer.Commit()) return Fail("");
    open_ = false;
    if (figureWatch) figureWatch(path_, drawn, lines_);
    return 0;
}

void FigureFile::Abandon() {
    open_ = false;
    refused_.clear();
}

int IncrementFigCounter(std::int16_t& counter) {
    if (counter >= std::numeric_limits<std::int16_t>::max()) {
        DropSectionNamingFigure();
        plat::MsgBox("図形ファイルの番号が上限(32767)を超えます", plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return -1;
    }
    ++counter;
    return 0;
}

}  // namespace figures
